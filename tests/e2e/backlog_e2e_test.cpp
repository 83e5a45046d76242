// The backlog end to end: small games played headless, the viewer opened with Page Up and
// driven by input scripts, its pages, voice buttons and scroll bar read from screenshots, the
// voices from the mixed audio.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sound_fixtures.h"
#include "support/test_game.h"

using testsupport::Colour;
using testsupport::Near;
using testsupport::Picture;
using testsupport::ReadPng;
using testsupport::ReadVariables;
using testsupport::TestGame;

namespace {

// "system.bmp": the arrows (normal at x 0, pressed at x 20, rows 65–144), the voice button
// (idle at (40, 65), playing at (40, 85)) and the thumb (rows 145–166), all opaque; the rest
// transparent.
constexpr Colour kArrow{200, 200, 200}, kArrowPressed{100, 100, 100};
constexpr Colour kVoiceIdle{0, 0, 255}, kVoicePlaying{255, 0, 255};
constexpr Colour kThumb{255, 255, 0};

bool InBox(int x, int y, int left, int top, int w, int h) { return x >= left && x < left + w && y >= top && y < top + h; }

void AddSystemSheet(TestGame& g) {
  auto colour = [](int x, int y) {
    if (InBox(x, y, 0, 65, 20, 80)) return kArrow;
    if (InBox(x, y, 20, 65, 20, 80)) return kArrowPressed;
    if (InBox(x, y, 40, 65, 20, 20)) return kVoiceIdle;
    if (InBox(x, y, 40, 85, 20, 20)) return kVoicePlaying;
    if (InBox(x, y, 0, 145, 20, 22)) return kThumb;
    return Colour{};
  };
  auto alpha = [](int x, int y) {
    return uint8_t(InBox(x, y, 0, 65, 60, 40) || InBox(x, y, 0, 105, 40, 62) ? 255 : 0);
  };
  g.AddPicture("system.bmp", 200, 200, colour, alpha);
}

// Page n's text is one block in a colour of its own; `voice` is played with it.
Colour PageColour(int n) { return Colour{uint8_t(n), 40, 100}; }
std::string Page(int n, const std::string& voice = "") {
  const Colour c = PageColour(n);
  std::ostringstream s;
  s << "<WinClear>\n<Mov page," << n << ">\n";
  if (!voice.empty()) s << "<SndPlay voice01, " << voice << ">\n";
  s << "<WinFontColor " << int(c.r) << "," << int(c.g) << "," << int(c.b) << ">\n■<KW>\n";
  return s.str();
}
std::string Pages(int count) {
  std::string script;
  for (int n = 1; n <= count; ++n) script += Page(n);
  return script;
}

// The middle of the block of the page laid out at y: text from (30, y), its line one gap lower.
Colour TextAt(const Picture& p, int pageY) { return p.At(40, pageY + 23); }
// A page of one line is 43 high, and pages are 20 apart.
constexpr int kSecondPageY = 63;

// The first and last rows of the thumb in the bar's column, −1 when it is not drawn.
std::pair<int, int> ThumbRows(const Picture& p) {
  int first = -1, last = -1;
  for (int y = 0; y < 600; ++y) {
    if (!(p.At(790, y) == kThumb)) continue;
    if (first < 0) first = y;
    last = y;
  }
  return {first, last};
}

struct Played {
  std::vector<Picture> shots;
  std::map<std::string, int> vars;
  std::vector<int16_t> audio;
};

// Plays main.txt headless for `frames` with the input script, screenshots after the frames.
Played Play(TestGame& g, int frames, const std::string& input, const std::vector<int>& shotFrames, bool audio = false,
            const std::vector<std::string>& extra = {}) {
  std::ofstream(g.File("input.txt")) << input;
  std::vector<std::string> args{"--start", "main.txt", "--frames", std::to_string(frames), "--input", g.File("input.txt"),
                                "--dump-vars", g.File("vars.txt")};
  args.insert(args.end(), extra.begin(), extra.end());
  for (size_t i = 0; i < shotFrames.size(); ++i) {
    args.push_back("--screenshot");
    args.push_back(std::to_string(shotFrames[i]) + ":" + g.File("shot" + std::to_string(i) + ".png"));
  }
  if (audio) {
    args.push_back("--audio-out");
    args.push_back(g.File("out.wav"));
  }
  auto r = g.Run(args);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  Played run;
  for (size_t i = 0; i < shotFrames.size(); ++i) {
    Picture p;
    EXPECT_TRUE(ReadPng(g.File("shot" + std::to_string(i) + ".png"), p)) << "frame " << shotFrames[i];
    run.shots.push_back(std::move(p));
  }
  run.vars = ReadVariables(g.File("vars.txt"));
  if (audio) { EXPECT_TRUE(fixtures::readWav16(g.File("out.wav"), run.audio)); }
  return run;
}

// Input lines: `key NAME` on every `every` frames from `first`, `count` times.
std::string Repeat(int first, int count, int every, const std::string& event) {
  std::string s;
  for (int i = 0; i < count; ++i) s += std::to_string(first + i * every) + " " + event + "\n";
  return s;
}

// How long after its last sound a streamed voice's channel can still report playing: the refill
// (every 500 ms) stops the buffer at its third refill past the end of the data.
constexpr int kStreamEndLatencyMs = 1500 + 100;

double RmsBetween(const std::vector<int16_t>& s, uint32_t fromMs, uint32_t toMs) {
  const size_t a = std::min(s.size(), size_t{fromMs} * 441 / 10 * 2);
  const size_t b = std::min(s.size(), size_t{toMs} * 441 / 10 * 2);
  return b > a ? fixtures::rms(s.data() + a, b - a) : 0;
}

void BuildGame(TestGame& g, const std::string& script) {
  AddSystemSheet(g);
  g.AddVariable("page", 0, 0, 1000);
  // The game's own window at the bottom, its text at (44, 439) and on.
  g.AddScript("main.txt", "<WinMode adv>\n" + script);
  ASSERT_EQ(g.Build(), "");
}

TEST(Backlog, KeepsTheLastHundredPagesAndTheThumbFollowsTheWheel) {
  TestGame g;
  BuildGame(g, Pages(150));
  // 149 clicks with Enter, each after the page has been typed out; then Page Up, and the wheel
  // turned forward, a step a frame.
  const int opened = 5 + 149 * 5 + 10;
  std::string input = Repeat(5, 149, 5, "key enter") + std::to_string(opened - 3) + " key pageup\n" +
                      Repeat(opened + 5, 10, 1, "wheel 1") + Repeat(opened + 20, 90, 1, "wheel 1");
  const int atOpen = opened + 2, afterTen = opened + 17, atTop = opened + 115;
  Played run = Play(g, atTop + 3, input, {atOpen, afterTen, atTop});
  EXPECT_EQ(run.vars["page"], 150);
  ASSERT_EQ(run.shots.size(), 3u);
  // The newest page at the top, nothing under it.
  EXPECT_TRUE(Near(TextAt(run.shots[0], 0), PageColour(150))) << int(TextAt(run.shots[0], 0).r);
  EXPECT_EQ(TextAt(run.shots[0], kSecondPageY), run.shots[0].At(400, kSecondPageY + 23));
  // Scrolled back as far as it goes: the 51st page is the oldest kept, the 52nd under it.
  EXPECT_TRUE(Near(TextAt(run.shots[2], 0), PageColour(51))) << int(TextAt(run.shots[2], 0).r);
  EXPECT_TRUE(Near(TextAt(run.shots[2], kSecondPageY), PageColour(52)));
  EXPECT_TRUE(Near(TextAt(run.shots[1], 0), PageColour(140)));
  // The thumb at position × 514 ÷ 100 + 40, step + 4 rows high: positions 99, 89 and 0.
  struct Case {
    int shot, position;
  };
  for (Case c : {Case{0, 99}, Case{1, 89}, Case{2, 0}}) {
    auto [first, last] = ThumbRows(run.shots[c.shot]);
    const int top = int(c.position * 5.14 + 40);
    EXPECT_EQ(first, top) << "position " << c.position;
    EXPECT_EQ(last, top + 5 + 3) << "position " << c.position;
  }
  // The arrows are drawn, none pressed.
  for (int y : {10, 30, 570, 590}) EXPECT_EQ(run.shots[0].At(790, y), kArrow) << y;
}

TEST(Backlog, ThumbStepIsTheTrackOverThePageCount) {
  // Few pages: long steps. Position after k steps forward from the newest, never below 0.
  for (int pages : {1, 3, 7}) {
    SCOPED_TRACE(pages);
    TestGame g;
    BuildGame(g, Pages(pages));
    const int opened = 5 + (pages - 1) * 5 + 10;
    std::string input = Repeat(5, pages - 1, 5, "key enter") + std::to_string(opened - 3) + " key pageup\n" +
                        Repeat(opened + 5, pages, 3, "wheel 1");
    std::vector<int> shots;
    for (int k = 0; k <= pages; ++k) shots.push_back(opened + 4 + 3 * k);
    Played run = Play(g, shots.back() + 2, input, shots);
    const double step = 514.0 / pages;
    for (int k = 0; k <= pages; ++k) {
      const int position = std::max(pages - 1 - k, 0);
      auto [first, last] = ThumbRows(run.shots[k]);
      EXPECT_EQ(first, int(position * step + 40)) << k << " steps";
      EXPECT_EQ(last, int(position * step + 40) + int(step) + 3) << k << " steps";
      EXPECT_TRUE(Near(TextAt(run.shots[k], 0), PageColour(position + 1))) << k << " steps";
    }
  }
}

TEST(Backlog, ClosesOnTheNewestPageEnterTheRightButtonAndAClickOutside) {
  // Each of these closes the viewer: the frozen screen comes back, and the scene, which saw none
  // of it, waits on its page until the next click.
  for (const char* closing : {"key pagedown", "wheel -1", "key enter", "rclick 400 300", "click 400 300"}) {
    SCOPED_TRACE(closing);
    TestGame g;
    BuildGame(g, Pages(4));
    std::string input = std::string("5 key enter\n") + "15 key pageup\n" + "25 " + closing + "\n" + "40 click 400 300\n";
    Played run = Play(g, 50, input, {14, 22, 32, 39});
    const Picture &before = run.shots[0], &open = run.shots[1], &closed = run.shots[2];
    EXPECT_TRUE(Near(TextAt(open, 0), PageColour(2)));
    for (auto [x, y] : {std::pair{400, 300}, std::pair{40, 23}, std::pair{60, 460}, std::pair{790, 300}}) {
      EXPECT_EQ(closed.At(x, y), before.At(x, y)) << x << ", " << y;
    }
    EXPECT_FALSE(closed.At(40, 23) == open.At(40, 23));
    // The window still shows page 2 until the click after the viewer.
    EXPECT_TRUE(Near(run.shots[3].At(54, 449), PageColour(2)));
    EXPECT_EQ(run.vars["page"], 3);
  }
}

TEST(Backlog, AVoiceButtonReplaysThePagesVoiceAndAPageWithoutOneHasNone) {
  TestGame g;
  const auto tone = fixtures::sine(22050, 1, 22050, 660);
  g.AddMember("voice0", "hello.ogg", fixtures::encodeOgg(tone, 1, 22050));
  BuildGame(g, Page(1, "hello.ogg") + Page(2));
  // Page 2 after the voice; the viewer with page 1 at the top (page 2 below it); a click on the
  // voice button; later a click where page 2's button would be.
  const std::string input =
      "45 click 400 300\n60 key pageup\n70 wheel 1\n80 click 140 14\n140 click 140 77\n";
  Played run = Play(g, 200, input, {66, 75, 90, 135, 150}, true);
  const Picture &newest = run.shots[0], &both = run.shots[1], &playing = run.shots[2], &after = run.shots[3];
  // The newest page has no voice: no button where it would be.
  EXPECT_FALSE(newest.At(140, 14) == kVoiceIdle);
  EXPECT_FALSE(newest.At(140, 14) == kVoicePlaying);
  EXPECT_EQ(both.At(140, 14), kVoiceIdle);
  EXPECT_FALSE(both.At(140, kSecondPageY + 14) == kVoiceIdle);
  EXPECT_TRUE(Near(TextAt(both, kSecondPageY), PageColour(2)));
  EXPECT_EQ(playing.At(140, 14), kVoicePlaying);
  EXPECT_EQ(after.At(140, 14), kVoiceIdle);  // the replay has ended
  // Closed by the click on nothing: the frozen screen again.
  EXPECT_FALSE(run.shots[4].At(140, 14) == kVoiceIdle);
  EXPECT_EQ(run.vars["page"], 2);

  // Heard: first on its page, then from the button (press at frame 81, the request two frames on)
  // at the same level, the voice volume of the settings; silence between and after.
  const auto& a = run.audio;
  const double heard = RmsBetween(a, 100, 900);
  EXPECT_NEAR(heard, 12000 / std::sqrt(2.0), 600);
  EXPECT_LT(RmsBetween(a, 1600, 2600), 5);
  EXPECT_NEAR(RmsBetween(a, 2900, 3600), heard, 200);
  EXPECT_LT(RmsBetween(a, 4000, 6600), 5);
}

TEST(Backlog, TheWindowsButtonOpensItAndASpeakersPageHasItsPlate) {
  TestGame g;
  constexpr Colour kPlate{200, 40, 40};
  g.AddPicture(
      "syswin.bmp", 400, 60, [&](int x, int y) { return InBox(x, y, 200, 0, 114, 26) ? kPlate : Colour{}; },
      [](int x, int y) { return uint8_t(InBox(x, y, 200, 0, 114, 26) ? 255 : 0); });
  g.AddTable("name_plate.csv", "Hana,200,0\n");
  const Colour c = PageColour(2);
  BuildGame(g, Page(1) + "<WinClear>\n<Mov page,2>\n<WinFontColor " + std::to_string(c.r) + ",40,100>\n【Hana】\n■<KW>\n" +
                   Page(3));
  // Page 2, then the backlog button of the window (hit at its place even where it is not drawn).
  Played run = Play(g, 40, "5 key enter\n15 click 765 439\n25 wheel 1\n", {22, 32});
  EXPECT_EQ(run.vars["page"], 2);
  // The speaker's page: the plate at its top left, the text 40 lower.
  const Picture& top = run.shots[0];
  EXPECT_EQ(top.At(8, 0), kPlate);
  EXPECT_EQ(top.At(121, 25), kPlate);
  EXPECT_TRUE(Near(TextAt(top, 40), PageColour(2)));
  // Under page 1 it sits 63 lower; a page without a speaker has no plate.
  const Picture& both = run.shots[1];
  EXPECT_TRUE(Near(TextAt(both, 0), PageColour(1)));
  EXPECT_FALSE(both.At(8, 0) == kPlate);
  EXPECT_EQ(both.At(8, kSecondPageY), kPlate);
  EXPECT_TRUE(Near(TextAt(both, kSecondPageY + 40), PageColour(2)));
}

TEST(Backlog, DrawsOverTheSceneWithoutTheMessageWindowsText) {
  TestGame g;
  BuildGame(g, Page(1) + Page(2));
  Played run = Play(g, 40, "20 key pageup\n", {18, 30});
  // Before: page 2's block in the message window, from (44, 439).
  const Picture& page = run.shots[0];
  int text = 0;
  for (int y = 430; y < 480; ++y)
    for (int x = 30; x < 100; ++x) text += Near(page.At(x, y), PageColour(2));
  ASSERT_GT(text, 20);
  // In the viewer the lower quarter is the tinted scene alone (the pages lie at the top).
  const Picture& viewer = run.shots[1];
  int other = 0;
  for (int y = 450; y < 600; ++y)
    for (int x = 0; x < 770; ++x) other += !(viewer.At(x, y) == viewer.At(400, 590));
  EXPECT_EQ(other, 0);
  EXPECT_TRUE(Near(TextAt(viewer, 0), PageColour(2)));
}

TEST(Backlog, RainIsFrozenUnderTheViewerAndFallsAgainAfterIt) {
  TestGame g;
  BuildGame(g, "<Rain on>\n" + Page(1) + Page(2));
  Played run = Play(g, 70, "20 key pageup\n45 key enter\n", {12, 18, 30, 40, 54, 62});
  auto same = [](const Picture& a, const Picture& b) { return a.rgb == b.rgb; };
  EXPECT_FALSE(same(run.shots[0], run.shots[1]));  // the drops move
  EXPECT_TRUE(same(run.shots[2], run.shots[3]));   // none drawn over the viewer
  EXPECT_TRUE(Near(TextAt(run.shots[3], 0), PageColour(1)));
  EXPECT_FALSE(same(run.shots[4], run.shots[5]));  // falling again once it has closed
  EXPECT_EQ(run.vars["page"], 1);
}

// In every pixel format the viewer draws in (the blends differ per format).
class BacklogIn : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(BacklogIn, AChoiceListIsAPage) {
  TestGame g;
  BuildGame(g, Page(1) + "<WinClear>\n<WinFontColor 200,30,10>\n<SltAdd 0, yes, ■■>\n<SltAdd 1, no, ■■>\n"
                         "<SltRun>\n*yes\n*no\n<Mov page,9>\n<KW>\n");
  // Opened with the wheel; turned once more to the older page; a click on the top arrow, drawn
  // pressed in the frame its button goes up, normal again after.
  Played run = Play(g, 45, "5 key enter\n15 wheel 1\n25 wheel 1\n35 click 790 10\n", {22, 32, 37, 40}, false,
                    GetParam());
  // The choice list is the newest page: two lines of its colour.
  EXPECT_TRUE(Near(TextAt(run.shots[0], 0), Colour{200, 30, 10}));
  EXPECT_TRUE(Near(run.shots[0].At(40, 23 + 33), Colour{200, 30, 10}));
  EXPECT_TRUE(Near(TextAt(run.shots[1], 0), PageColour(1)));
  EXPECT_TRUE(Near(TextAt(run.shots[1], kSecondPageY), Colour{200, 30, 10}));
  EXPECT_EQ(run.vars["page"], 1);
  // The bar over the tinted screen.
  EXPECT_TRUE(Near(run.shots[1].At(790, 10), kArrow));
  EXPECT_TRUE(Near(run.shots[1].At(790, 41), kThumb));
  EXPECT_TRUE(Near(run.shots[2].At(790, 10), kArrowPressed));
  EXPECT_TRUE(Near(run.shots[3].At(790, 10), kArrow));
  EXPECT_TRUE(Near(TextAt(run.shots[3], 0), PageColour(1)));  // still open, at the oldest page
}

INSTANTIATE_TEST_SUITE_P(PixelFormats, BacklogIn,
                         ::testing::Values(std::vector<std::string>{"--pixel-format", "8888"},
                                           std::vector<std::string>{"--pixel-format", "565"},
                                           std::vector<std::string>{"--pixel-format", "888"},
                                           std::vector<std::string>{"/USEDIB"}));

TEST(AutoPage, ALongVoiceIsHeardToItsEndAndThePageTurnsAfterTheDelayWithVoice) {
  TestGame g;
  const int voiceMs = 10000;
  g.AddMember("voice0", "long.ogg", fixtures::encodeOgg(fixtures::sine(22050, 1, 22050 * voiceMs / 1000, 660), 1, 22050));
  g.AddMember("se", "beep.ogg", fixtures::encodeOgg(fixtures::sine(22050, 1, 11025, 440), 1, 22050));
  BuildGame(g, Page(1, "long.ogg") + "<SndPlay se01, beep.ogg>\n" + Page(2));
  // Auto page on (Space) while the voice plays; 16 seconds.
  Played run = Play(g, 480, "3 key space\n", {}, true);
  EXPECT_EQ(run.vars["page"], 2);
  // In 10 ms windows: the voice runs to its end, then silence until the next page's sound.
  const auto& a = run.audio;
  auto loud = [&](int ms) { return RmsBetween(a, ms, ms + 10) > 1000; };
  int voiceStart = -1, voiceEnd = -1, nextPage = -1;
  for (int ms = 0; ms < 15900; ms += 10) {
    if (!loud(ms)) continue;
    if (voiceStart < 0) voiceStart = ms;
    if (nextPage < 0 && voiceEnd >= 0 && ms > voiceEnd + 100) nextPage = ms;
    if (nextPage < 0) voiceEnd = ms + 10;
  }
  EXPECT_NEAR(voiceEnd - voiceStart, voiceMs, 30);
  // 500 + 500 × 7 (the default with-voice speed) after the voice's end. The voice channel
  // reports its end when the refill finds only silence, up to a second and a half of
  // stream refills after the last sound is heard.
  ASSERT_GT(nextPage, 0);
  EXPECT_GE(nextPage - voiceEnd, 4000);
  EXPECT_LE(nextPage - voiceEnd, 4000 + kStreamEndLatencyMs);
}

}  // namespace
