// The demo's key moments as a player meets them, each started at its label in the story: the
// highlight bar following the pointer over a choice, the third window, the full page of novel
// mode, what the mix holds (a voice alone, an effect alone, the music), the read colour and
// skip-to-unread on a second play, the backlog's voice replay, and a save with its comment and
// thumbnail loaded back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>

#include "app/system_data.h"
#include "platform/text_codec.h"
#include "support/run_process.h"
#include "support/test_game.h"
#include "support/wav_mix.h"

using testsupport::BuiltProgram;
using testsupport::Picture;
using testsupport::ReadPng;
using testsupport::RunProcess;
using testsupport::TempDir;

namespace {

namespace fs = std::filesystem;

// One headless run of a fresh copy of the demo, from a label, with clicks and moves at frames.
struct StoryRun {
  TempDir dir;
  testsupport::ProcessResult result;
  bool questions = false;  // the run answers the save and load dialogs' questions

  void Play(const std::string& start, int frames, const std::string& input, const std::vector<int>& shots,
            bool audio = false) {
    // A later run plays the same copy again, with what the earlier ones left in its sys/ folder.
    if (!fs::exists(dir.file("game")))
      testsupport::CopyBuiltDemo(dir.file("game"));
    std::ofstream(dir.file("input.txt")) << input;
    std::vector<std::string> args{"--headless", "--start", start, "--frames", std::to_string(frames), "--input",
                                  dir.file("input.txt")};
    for (int f : shots) args.insert(args.end(), {"--screenshot", std::to_string(f) + ":" + Shot(f)});
    if (audio) args.insert(args.end(), {"--audio-out", dir.file("mix.wav")});
    args.push_back(dir.file("game"));
    result = RunProcess(BuiltProgram("src/tsumugi"), args);
    EXPECT_EQ(result.exitCode, 0) << start << ": " << result.err;
    // With questions allowed, only errors and warnings are faults.
    for (const char* box : {"messagebox: ERROR", "messagebox: 警告"})
      EXPECT_EQ(result.err.find(questions ? box : "messagebox:"), std::string::npos) << start << ": " << result.err;
  }
  std::string Shot(int frame) const { return dir.file(std::to_string(frame) + ".png"); }
  Picture Load(int frame) const {
    Picture p;
    EXPECT_TRUE(ReadPng(Shot(frame), p)) << "frame " << frame;
    return p;
  }
};

// Mean brightness (R + G + B) of a rectangle.
double Brightness(const Picture& p, int x0, int y0, int x1, int y1) {
  double sum = 0;
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++n) {
      auto c = p.At(x, y);
      sum += c.r + c.g + c.b;
    }
  return n ? sum / n : 0;
}

// Pixels of a rectangle within `tolerance` of a colour.
int CountNear(const Picture& p, int x0, int y0, int x1, int y1, int r, int g, int b, int tolerance) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      auto c = p.At(x, y);
      n += std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
    }
  return n;
}

// Message text lines: 20 pixels high, 13 apart, from 53 below the window's top edge.
int LineTop(int windowTop, int line) { return windowTop + 53 + 33 * line; }

TEST(DemoStory, TheHighlightBarFollowsThePointerOverTheChoice) {
  // The first choice of the story: a heading line that cannot be picked and two ways. Clicks
  // above the window read the chapter up to it (they pick nothing once it is shown); then the
  // pointer rests on the first way, then on the second. The bar moves with it and never lights
  // the heading.
  StoryRun run;
  const int top = 386;
  const int first = LineTop(top, 1) + 10, second = LineTop(top, 2) + 10;
  std::string input;
  for (int f = 30; f < 1200; f += 12) input += std::to_string(f) + " click 300 300\n";
  input += "1205 move 300 " + std::to_string(first) + "\n1245 move 300 " + std::to_string(second) + "\n";
  run.Play("main.txt:scene_sakura", 1285, input, {1240, 1280});
  Picture a = run.Load(1240), b = run.Load(1280);
  auto band = [&](const Picture& p, int line) { return Brightness(p, 60, LineTop(top, line) - 2, 560, LineTop(top, line) + 22); };
  EXPECT_GT(std::abs(band(a, 1) - band(b, 1)), 10) << "the bar left the first way";
  EXPECT_GT(std::abs(band(a, 2) - band(b, 2)), 10) << "the bar came to the second way";
  EXPECT_NEAR(band(a, 0), band(b, 0), 3) << "the heading stays as it is";
  // The lit line is the one under the pointer: in each shot it differs from the other way in the
  // same direction.
  EXPECT_GT((band(a, 1) - band(b, 1)) * (band(b, 2) - band(a, 2)), 0);
}

TEST(DemoStory, TheThirdWindowShowsTheMessageInTheMiddle) {
  // The phone message is typed in window 2, placed at y 190: its two lines in the sender's blue,
  // with the bottom window empty.
  StoryRun run;
  run.Play("night.txt:phone_message", 130, "", {120});
  Picture shot = run.Load(120);
  const int top = 190;
  for (int line = 0; line < 2; ++line)
    EXPECT_GT(CountNear(shot, 40, LineTop(top, line), 700, LineTop(top, line) + 20, 190, 225, 255, 25), 40) << "line " << line;
  EXPECT_LT(CountNear(shot, 40, LineTop(386, 1), 700, LineTop(386, 1) + 20, 190, 225, 255, 25), 5);
}

TEST(DemoStory, TheProloguesNovelPageFillsTheScreen) {
  // The prologue's page in novel mode gathers its lines down the whole screen; after the last
  // wait but one, white text stands on eight lines from the top of the screen down.
  StoryRun run;
  std::string clicks;
  for (int f = 400; f <= 700; f += 100) clicks += std::to_string(f) + " click 400 300\n";
  run.Play("main.txt", 790, clicks, {780});
  Picture shot = run.Load(780);
  int linesWithText = 0, lowest = 0;
  for (int y = 0; y + 20 <= 600; y += 20) {
    if (CountNear(shot, 40, y, 760, y + 20, 255, 255, 255, 30) > 60) ++linesWithText, lowest = y;
  }
  EXPECT_GE(linesWithText, 8);
  EXPECT_LT(lowest, 386 + 40) << "the page is laid out from the top, not in the bottom window";
}

using testsupport::Mix;

TEST(DemoStory, TheMixHoldsAVoiceAloneThenAnEffectThenTheMusic) {
  // The first chapter opens on the teacher's voice with nothing else playing; the next page
  // rings the school chime; two pages later the riverbank's music fades in. The voices are mono,
  // so left equals right; the chime and the music are spread across the two sides.
  StoryRun run;
  run.Play("main.txt:scene_sakura", 700, "150 click 400 300\n250 click 400 300\n350 click 400 300\n450 click 400 300\n",
           {}, true);
  Mix mix;
  ASSERT_TRUE(mix.Load(run.dir.file("mix.wav")));
  const double frame = 1.0 / 30;
  auto [voiceMid, voiceSide] = mix.Rms(0.3, 1.5);
  EXPECT_GT(voiceMid, 300) << "the voice is heard";
  EXPECT_LT(voiceSide, 1) << "nothing but the voice";
  auto [chimeMid, chimeSide] = mix.Rms(151 * frame, 175 * frame);
  EXPECT_GT(chimeMid, 300) << "the chime is heard";
  EXPECT_GT(chimeSide, 100) << "the chime, not a voice";
  auto [musicMid, musicSide] = mix.Rms(600 * frame, 700 * frame);
  EXPECT_GT(musicMid, 300) << "the music is heard";
  EXPECT_GT(musicSide, 20) << "the music, not a voice";
}

}  // namespace

namespace {

// The cells a stretch of script text takes in the window: one per character, one per {icon},
// the base text of a ruby and the digits of a number. Other commands take none.
int Cells(const std::string& text) {
  int cells = 0;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      size_t end = text.find('>', i);
      std::string command = text.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
      if (command.rfind("WinRubi ", 0) == 0) cells += Cells(command.substr(8, command.find(',') - 8));
      if (command.rfind("WinNumber ", 0) == 0) {
        // A number as written, with a comma every three digits when asked; a variable's value
        // is taken as two digits.
        std::string value = command.substr(10, command.find(',') - 10);
        bool literal = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
        int digits = literal ? int(value.size()) : 2;
        cells += digits + (command.find("Comma") != std::string::npos ? (digits - 1) / 3 : 0);
      }
      i = end == std::string::npos ? text.size() : end + 1;
    } else if (text[i] == '{') {
      size_t end = text.find('}', i);
      ++cells;
      i = end == std::string::npos ? text.size() : end + 1;
    } else {
      ++cells;
      const unsigned char c = static_cast<unsigned char>(text[i]);
      i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    }
  }
  return cells;
}

TEST(DemoStory, EveryLineOfTheStoryFitsTheWindowWithoutWrapping) {
  // The window ends a line by itself from its 30th cell, which can cut a word ("playi / ng"); the
  // story breaks its lines with CR instead. Text runs on over the script's line breaks until a
  // CR or a WinClear, so the count goes on with it; a speaker's 【name】 goes to the name plate.
  for (const char* script : {"main.txt", "night.txt"}) {
    std::ifstream in(std::string(TSUMUGI_BINARY_DIR) + "/game/demo/text/" + script);
    ASSERT_TRUE(in) << script;
    int number = 0, cells = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // A page starts afresh after WinClear, a line after CR; a label starts a way of its own.
      if (line == "<WinClear>" || line == "<CR>" || (!line.empty() && line[0] == '[')) cells = 0;
      if (line.empty() || line[0] == '[' || line[0] == '/' || line[0] == '#' || line.rfind("【", 0) == 0) continue;
      const bool commandAlone = line[0] == '<' && line.back() == '>' && (line.find('<', 1) == std::string::npos || line.rfind("<If ", 0) == 0);
      if (commandAlone) continue;
      for (size_t from = 0;;) {
        size_t cr = line.find("<CR>", from);
        cells += Cells(line.substr(from, cr == std::string::npos ? std::string::npos : cr - from));
        EXPECT_LE(cells, 29) << script << ":" << number << ": " << line;
        if (cr == std::string::npos) break;
        cells = 0, from = cr + 4;
      }
    }
  }
}

}  // namespace

namespace {

TEST(DemoStory, WithTheOptionOnTheMusicIsLoweredWhileTsumugiSpeaks) {
  // The riverbank read page by page, once as the settings come and once with "lower the music
  // for voices" on (set in sys/system.dat, where the option page stores it). The voices are mono,
  // so the side signal (L − R) / 2 is the music alone: with the option it drops by about 14 dB
  // while Tsumugi's first line plays, and it is never louder than without.
  std::string clicks;
  for (int f = 60; f < 700; f += 45) clicks += std::to_string(f) + " click 400 300\n";
  Mix mixes[2];
  for (int lower = 0; lower < 2; ++lower) {
    StoryRun run;
    run.Play("main.txt:riverbank", 30, "", {});
    ASSERT_TRUE(testsupport::SetStoredSetting(run.dir.file("game"), offsetof(SystemData, lowerBgmForVoice), lower));
    std::ofstream(run.dir.file("input.txt")) << clicks;
    auto r = RunProcess(BuiltProgram("src/tsumugi"), {"--headless", "--start", "main.txt:riverbank", "--frames", "720", "--input",
                                                      run.dir.file("input.txt"), "--audio-out", run.dir.file("mix.wav"), run.dir.file("game")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_TRUE(mixes[lower].Load(run.dir.file("mix.wav")));
  }
  int lowered = 0;
  for (double t = 3; t + 0.25 <= 23; t += 0.25) {
    auto [midPlain, sidePlain] = mixes[0].Rms(t, t + 0.25);
    auto [midLowered, sideLowered] = mixes[1].Rms(t, t + 0.25);
    EXPECT_LE(sideLowered, sidePlain * 1.05 + 1) << "at " << t << " s the music is louder with the option";
    if (sideLowered < sidePlain * 0.35 && midPlain > 2 * sidePlain) ++lowered;
  }
  EXPECT_GE(lowered, 3) << "no stretch of speech with the music lowered";
}

// The first text line of the window in the classroom that opens chapter 1 (nothing moves there).
struct TextLine {
  static constexpr int x0 = 30, y0 = 435, x1 = 720, y1 = 463;
  // Pixels of glyphs: white, the read colour (cyan) and the teacher's light green all have far
  // more green than the dark window behind them.
  static int Glyphs(const Picture& p) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += p.At(x, y).g > 150;
    return n;
  }
  static int Cyan(const Picture& p) { return CountNear(p, x0, y0, x1, y1, 0, 255, 255, 60); }
  static int White(const Picture& p) { return CountNear(p, x0, y0, x1, y1, 255, 255, 255, 40); }
  // Glyph pixels where one picture has them and the other not.
  static int Differ(const Picture& a, const Picture& b) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += (a.At(x, y).g > 150) != (b.At(x, y).g > 150);
    return n;
  }
};

TEST(DemoStory, ASecondPlayShowsReadPagesInTheReadColourAndSkipStopsAtTheFirstUnread) {
  // Three plays of the chapter's opening in one copy of the game. The first reads two pages
  // (the teacher, the chime). The second presses Ctrl on the first page: skip passes the two read pages and
  // stops on the third, shown unread. The third play clicks through again: the second page is
  // now in the read colour, and the third page (read by the skip) is the one the skip stopped at.
  StoryRun run;
  run.Play("main.txt:scene_sakura", 151, "80 click 300 200\n", {150});
  Picture firstUnread = run.Load(150);

  run.Play("main.txt:scene_sakura", 241, "60 keydown ctrl\n64 keyup ctrl\n", {150, 240});
  Picture skipStop = run.Load(150), skipLater = run.Load(240);

  run.Play("main.txt:scene_sakura", 241, "80 click 300 200\n160 click 300 200\n", {150, 240});
  Picture secondRead = run.Load(150), thirdRead = run.Load(240);

  ASSERT_GT(TextLine::Glyphs(firstUnread), 300) << "the chime's page is written";
  EXPECT_EQ(TextLine::Cyan(firstUnread), 0) << "read for the first time: white";
  EXPECT_GT(TextLine::White(firstUnread), 300);
  EXPECT_LT(TextLine::Differ(firstUnread, secondRead), 20) << "the same page on the second reading";
  EXPECT_GT(TextLine::Cyan(secondRead), 300) << "read before: the read colour";
  EXPECT_LT(TextLine::White(secondRead), 20);

  ASSERT_GT(TextLine::Glyphs(skipStop), 100) << "the skip stopped on a page";
  EXPECT_EQ(TextLine::Differ(skipStop, skipLater), 0) << "and stays there";
  EXPECT_GT(TextLine::Differ(skipStop, firstUnread), 200) << "past the read pages";
  EXPECT_EQ(TextLine::Cyan(skipStop), 0) << "the page it stopped at is unread";
  EXPECT_LT(TextLine::Differ(skipStop, thirdRead), 40) << "the page after the read ones";
  EXPECT_GT(TextLine::Cyan(thirdRead), 100) << "reached by the skip, so read now";
}

TEST(DemoStory, TheBacklogReplaysTheTeachersVoiceFromItsButton) {
  // The teacher speaks, the chime rings on the next page; when all is quiet the backlog is
  // opened and turned one page older, so that the teacher's page is at the top with its voice
  // button beside the name plate. Pressing it plays the voice again: mono, like every voice.
  StoryRun run;
  const double frame = 1.0 / 30;
  run.Play("main.txt:scene_sakura", 500,
           "80 click 300 200\n300 key pageup\n320 wheel 1\n400 move 140 14\n420 click 140 14\n", {410}, true);
  Picture backlog = run.Load(410);
  EXPECT_GT(CountNear(backlog, 10, 2, 120, 26, 0x8C, 0xC0, 0x7C, 60), 200) << "the teacher's plate heads the view";
  Mix mix;
  ASSERT_TRUE(mix.Load(run.dir.file("mix.wav")));
  auto [quietMid, quietSide] = mix.Rms(330 * frame, 415 * frame);
  EXPECT_LT(quietMid, 30) << "nothing plays while the backlog is read";
  auto [voiceMid, voiceSide] = mix.Rms(425 * frame, 480 * frame);
  EXPECT_GT(voiceMid, 300) << "the button replays the voice";
  EXPECT_LT(voiceSide, 1) << "a voice, not the chime";
}

TEST(DemoStory, ASaveInTheNightRoomKeepsItsChapterCommentAndThumbnailAndLoadsBackIntoTheRoom) {
  // On the first page of the rainy night the player saves with S into the first slot, then
  // opens the dialog again and gives the save a comment of their own. The file holds the chapter's name, the comment and a thumbnail of the
  // room with its lamp whitened through the demo's highlight mask. A later run, reading in the
  // classroom, loads it with L and is back in the dark room.
  StoryRun run;
  run.questions = true;
  run.Play("night.txt:night_start", 260,
           "200 key s\n202 select 0\n204 answer ok\n204 control 1067\n"
           "220 key s\n222 select 0\n224 set 1059 雨の夜に\n226 control 1081\n228 control 1071\n",
           {});
  std::ifstream in(run.dir.file("game/save/File1.sav"), std::ios::binary);
  std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(file.size(), 180260u) << run.result.err;
  EXPECT_EQ(platform::cp932ToUtf8(file.c_str() + 38), "第二話　夜の窓辺");
  EXPECT_EQ(platform::cp932ToUtf8(file.c_str() + 90), "雨の夜に");
  // 128 × 96 pixels of blue, green, red from byte 360, top row first: a fifth of the screen each
  // way and a little more (640 × 480 averaged in 5 × 5 blocks).
  auto at = [&](int x, int y) {
    const auto* p = reinterpret_cast<const unsigned char*>(file.data()) + 360 + (y * 96 / 600) * 384 + (x * 128 / 800) * 3;
    return p[0] + p[1] + p[2];
  };
  EXPECT_GT(at(160, 330), 720) << "the lamp, whitened";
  EXPECT_LT(at(40, 40), 200) << "the dark wall";

  run.Play("main.txt:scene_sakura", 300, "150 key l\n152 select 0\n154 answer ok\n154 control 1067\n", {140, 290});
  Picture classroom = run.Load(140), loaded = run.Load(290);
  EXPECT_GT(Brightness(classroom, 0, 0, 400, 60), 550) << "the classroom's light wall";
  EXPECT_LT(Brightness(loaded, 0, 0, 400, 60), 250) << "the night room again";
}

}  // namespace
