// The demo played through by the autoplayer, from the title to the end: in each pixel format;
// and along every way of its choices, one seed per way, each chapter checked at its key moments
// (a transition mid-way, the weather, the letter, a choice with its highlight), by the variables
// of the way taken and by the music, effects and voices heard in its stretch of the mix; then
// every replay of the recollection, at the same moments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "app/system_data.h"
#include "support/run_process.h"
#include "support/test_game.h"
#include "support/wav_mix.h"

using testsupport::BuiltProgram;
using testsupport::Mix;
using testsupport::Picture;
using testsupport::ReadPng;
using testsupport::RunProcess;
using testsupport::TempDir;

namespace {

namespace fs = std::filesystem;

// Headless runs keep 30 frames a second on the virtual clock, and the mix follows that clock.
constexpr double kFrameSeconds = 1.0 / 30;

// The frames of the screenshots a run wrote, by path, from its "screenshot: FRAME PATH" lines.
std::map<std::string, uint64_t> LoggedShots(const std::string& err) {
  std::map<std::string, uint64_t> shots;
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("screenshot: ", 0) != 0) continue;
    std::istringstream fields(line.substr(12));
    uint64_t frame = 0;
    std::string path;
    if (fields >> frame && std::getline(fields >> std::ws, path)) shots[path] = frame;
  }
  return shots;
}

// Distinct colours among a grid of samples: a real picture, not a flat fill.
size_t Colours(const Picture& p) {
  std::map<int, int> seen;
  for (int y = 0; y < p.height; y += 20)
    for (int x = 0; x < p.width; x += 20) {
      auto c = p.At(x, y);
      seen[c.r << 16 | c.g << 8 | c.b]++;
    }
  return seen.size();
}

TEST(Autoplay, PlaysTheDemoToItsEndInEveryPixelFormat) {
  for (std::vector<std::string> format : {std::vector<std::string>{"--pixel-format", "8888"},
                                          std::vector<std::string>{"--pixel-format", "565"},
                                          std::vector<std::string>{"/USEDIB"}}) {
    TempDir dir;
    testsupport::CopyBuiltDemo(dir.file("game"));
    // Frame 330: the title with its buttons; frame 700: the story under way.
    std::vector<std::string> args = format;
    args.insert(args.end(), {"--headless", "--frames", "40000", "--autoplay", "--verbose", "--dump-vars", dir.file("vars.txt"),
                             "--screenshot", "330:" + dir.file("title.png"), "--screenshot", "700:" + dir.file("story.png"),
                             dir.file("game")});
    auto result = RunProcess(BuiltProgram("src/tsumugi"), args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err.find("messagebox:"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("Shutdown after 40000 frames"), std::string::npos) << "the run never ended";
    EXPECT_EQ(testsupport::ReadVariables(dir.file("vars.txt"))["G_clear"], 1) << format[0] << ": the ending was not reached";
    // The frame-numbered screenshots are logged with their frames.
    auto logged = LoggedShots(result.err);
    EXPECT_EQ(logged[dir.file("title.png")], 330u) << result.err;
    EXPECT_EQ(logged[dir.file("story.png")], 700u);
    for (const char* shot : {"title.png", "story.png"}) {
      Picture p;
      ASSERT_TRUE(ReadPng(dir.file(shot), p)) << format[0] << " " << shot;
      EXPECT_GT(Colours(p), 40u) << format[0] << " " << shot;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The story's key moments, found in the scripts by what their lines hold (so that they follow
// the story when its lines move), and the checks of each chapter.

std::vector<std::string> ScriptText(const std::string& script) {
  std::ifstream in(std::string(TSUMUGI_BINARY_DIR) + "/game/demo/text/" + script);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The line (from 1) holding the last of `markers`, each searched from the line after the one
// that held the marker before it; 0 when one is missing.
int LineOf(const std::string& script, const std::vector<std::string>& markers) {
  static std::map<std::string, std::vector<std::string>> texts;
  if (!texts.count(script)) texts[script] = ScriptText(script);
  const auto& lines = texts[script];
  size_t at = 0;
  int found = 0;
  for (const std::string& marker : markers) {
    while (at < lines.size() && lines[at].find(marker) == std::string::npos) ++at;
    if (at == lines.size()) return 0;
    found = static_cast<int>(++at);
  }
  return found;
}

enum Weather { kNoWeather, kRain, kSnow, kPetals };
enum Sound { kMusic = 1, kEffects = 2, kVoices = 4 };

struct Chapter {
  const char* name;
  const char* script;
  // The chapter's transition: the line of its UpDate (its first key moment, where the chapter's
  // stretch of the mix starts) and its length in frames.
  std::vector<std::string> transition;
  int transitionFrames;
  // The weather, seen where nothing but it moves over the scene (the text types below it),
  // some seconds after it started, once it has come down into the view.
  Weather weather = kNoWeather;
  std::vector<std::string> weatherLine = {};
  int weatherFrames = 0;
  std::vector<std::string> letter = {};       // the letter's first line
  std::vector<std::string> choice = {};       // a text choice's SltRun
  const char* choiceFlag = "";                // set when its first way is taken
  int sounds = 0;                             // what its stretch of the mix holds
  const char* endingFlag = "";                // an ending: the value of ending_no that leads here
  int ending = 0;
};

const std::vector<Chapter>& Chapters() {
  static const std::vector<Chapter> chapters = {
      // The prologue is a narrator's page over music: no voice, no effect.
      {"prologue", "main.txt", {"<UpDate Scroll"}, 120, kNoWeather, {}, 0, {}, {}, "", kMusic},
      // The petals at the choice, as its lines are shown (before the highlight comes).
      {"chapter 1", "main.txt", {"[riverbank]", "<UpDate Circle"}, 36, kPetals, {"[first_choice]", "<SltRun>"}, 3, {},
       {"[first_choice]", "<SltRun>"}, "f_walk", kMusic | kEffects | kVoices},
      // The rain comes into the window at once.
      {"chapter 2", "night.txt", {"[night_start]", "<UpDate Circle"}, 36, kRain, {"[night_start]", "<Rain on>"}, 20,
       {"[letter]", "<WinFontColor"}, {}, "", kMusic | kEffects | kVoices},
      {"chapter 3", "main.txt", {"<UpDate ZoomR"}, 36, kNoWeather, {}, 0, {}, {}, "", kMusic | kEffects | kVoices},
      {"chapter 4", "main.txt", {"[scene_snow]", "<UpDate Water"}, 36, kSnow, {"[promise_choice]", "<SltRun>"}, 3, {},
       {"[promise_choice]", "<SltRun>"}, "f_promise", kMusic | kEffects | kVoices},
      // The petals on the last page of the ending's own way.
      {"ending 1", "main.txt", {"[ending_spring]", "<UpDate Pattern"}, 36, kPetals, {"[ending_spring]", "<If ending_walk"}, 2,
       {}, {}, "", kMusic | kEffects | kVoices, "ending_no", 1},
      {"ending 2", "main.txt", {"[ending_letter]", "<UpDate Blind"}, 36, kPetals, {"[ending_letter]", "<If ending_walk2"}, 2,
       {"[second_letter]", "<WinFontColor"}, {}, "", kMusic | kEffects | kVoices, "ending_no", 2},
  };
  return chapters;
}

// A screenshot at a script moment, named after its chapter and what it shows.
struct Moment {
  std::string name;
  const char* script;
  std::vector<std::string> markers;
  int frames;
};

// The ending movie: its sound is the movie's own, whatever the settings, so the last chapter's
// stretch of the mix ends where it starts.
const Moment kMovie{"movie", "main.txt", {"[ending_merge]", "<MoviePlay"}, 0};

// The frames after the choice's SltRun at which the highlight lies on the way the autoplayer
// takes: the pointer glides to the first way (200 ms), then rests on the one it takes.
// Before it, at 3, the lines are shown with no highlight yet.
constexpr int kChoiceShot = 12;
constexpr int kChoiceShown = 3;
constexpr int kLetterShot = 15;  // the letter under way: its first words typed

std::vector<Moment> Moments(const Chapter& c, bool startOnly = false) {
  const std::string n = c.name;
  std::vector<Moment> m{{n + " start", c.script, c.transition, 0}};
  if (startOnly) return m;
  m.push_back({n + " mid", c.script, c.transition, c.transitionFrames / 2});
  m.push_back({n + " after", c.script, c.transition, c.transitionFrames + 10});
  if (c.weather != kNoWeather) {
    m.push_back({n + " sky0", c.script, c.weatherLine, c.weatherFrames});
    m.push_back({n + " sky1", c.script, c.weatherLine, c.weatherFrames + 2});
  }
  if (!c.letter.empty()) m.push_back({n + " letter", c.script, c.letter, kLetterShot});
  if (!c.choice.empty()) {
    m.push_back({n + " choice shown", c.script, c.choice, kChoiceShown});
    m.push_back({n + " choice", c.script, c.choice, kChoiceShot});
  }
  return m;
}

// One headless run of the demo with screenshots at moments.
struct DemoRun {
  TempDir dir;
  testsupport::ProcessResult result;
  std::map<std::string, uint64_t> logged;

  std::string Shot(const std::string& moment) const {
    std::string file = moment;
    for (char& ch : file) ch = ch == ' ' ? '_' : ch;
    return dir.file(file + ".png");
  }
  bool Has(const std::string& moment) const { return logged.count(Shot(moment)) > 0; }
  uint64_t Frame(const std::string& moment) const { return logged.at(Shot(moment)); }
  Picture Load(const std::string& moment) const {
    Picture p;
    EXPECT_TRUE(ReadPng(Shot(moment), p)) << moment;
    return p;
  }
  std::vector<std::string> ShotArgs(const std::vector<Moment>& moments) const {
    std::vector<std::string> args;
    for (const Moment& m : moments) {
      const int line = LineOf(m.script, m.markers);
      EXPECT_GT(line, 0) << m.name << ": no such line in " << m.script;
      args.push_back("--screenshot-line=" + std::string(m.script) + ":" + std::to_string(line) + "+" +
                     std::to_string(m.frames) + ":" + Shot(m.name));
    }
    return args;
  }
  void Start(std::vector<std::string> args) {
    args.insert(args.begin(), "--headless");
    args.push_back(dir.file("game"));
    result = RunProcess(BuiltProgram("src/tsumugi"), args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err.find("messagebox:"), std::string::npos) << result.err;
    logged = LoggedShots(result.err);
  }
};

// The sounds a run plays: two of the three kinds muted in sys/system.dat, as the menu stores it.
void MuteAllBut(const std::string& game, int kept) {
  auto r = RunProcess(BuiltProgram("src/tsumugi"), {"--headless", "--frames", "1", game});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (auto [kind, offset] : {std::pair{kMusic, offsetof(SystemData, bgmMute)}, {kEffects, offsetof(SystemData, seMute)},
                              {kVoices, offsetof(SystemData, voiceMute)}})
    ASSERT_TRUE(testsupport::SetStoredSetting(game, offset, kind == kept ? 0 : 1));
}

// Samples (every 4th pixel each way) of a rectangle where two pictures differ.
int Differing(const Picture& a, const Picture& b, int x0 = 0, int y0 = 0, int x1 = 800, int y1 = 600, int step = 4) {
  int n = 0;
  for (int y = y0; y < y1; y += step)
    for (int x = x0; x < x1; x += step) n += !(a.At(x, y) == b.At(x, y));
  return n;
}

// The night room's window (bg_room_night): its panes, open to the sky, and its frame, which
// the weather mask keeps in front of the rain, with the curtains and the wall around it.
struct Box {
  int x0, y0, x1, y1;
};
constexpr Box kPanes[] = {{446, 92, 574, 204}, {586, 92, 724, 204}, {446, 216, 574, 328}, {586, 216, 724, 328}};
constexpr Box kStill[] = {{0, 0, 800, 78},      {0, 0, 376, 380},     {444, 80, 726, 89},  {577, 92, 583, 328},
                           {444, 207, 726, 212}, {444, 331, 726, 338}, {382, 60, 436, 380}, {732, 60, 788, 380}};

void CheckWeather(const DemoRun& run, const Chapter& c, const std::string& where) {
  const std::string n = where + c.name;
  Picture a = run.Load(std::string(c.name) + " sky0"), b = run.Load(std::string(c.name) + " sky1");
  if (c.weather == kRain) {
    int sky = 0;
    for (const Box& r : kPanes) sky += Differing(a, b, r.x0, r.y0, r.x1, r.y1, 1);
    EXPECT_GT(sky, 100) << n << ": the rain falls in the window";
    for (const Box& r : kStill)
      EXPECT_EQ(Differing(a, b, r.x0, r.y0, r.x1, r.y1, 1), 0) << n << ": the rain passes the window frame at " << r.x0 << ", " << r.y0;
  } else {
    // Snow and petals move over the whole scene above the message window (a petal far off is
    // a few pixels: a few dozen changed pixels are some of them moving).
    EXPECT_GT(Differing(a, b, 0, 0, 800, 380, 1), 30) << n << ": the " << (c.weather == kSnow ? "snow" : "petals") << " move";
  }
}

// Message text lines: 20 pixels high, 33 apart, from 53 below the window's top edge (386).
int LineTop(int line) { return 386 + 53 + 33 * line; }

double Brightness(const Picture& p, int x0, int y0, int x1, int y1) {
  double sum = 0;
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; x += 2, ++n) {
      auto c = p.At(x, y);
      sum += c.r + c.g + c.b;
    }
  return n ? sum / n : 0;
}

void CheckChoice(const DemoRun& run, const Chapter& c, bool firstWay, const std::string& where) {
  // Line 0 is the heading; the ways are lines 1 and 2. The bar lightens the one being taken
  // and nothing else.
  Picture shown = run.Load(std::string(c.name) + " choice shown"), lit = run.Load(std::string(c.name) + " choice");
  auto band = [&](const Picture& p, int line) { return Brightness(p, 60, LineTop(line) - 2, 560, LineTop(line) + 22); };
  const int taken = firstWay ? 1 : 2, other = firstWay ? 2 : 1;
  EXPECT_GT(band(lit, taken), band(shown, taken) + 20) << where << c.name << ": no highlight on the way taken";
  EXPECT_NEAR(band(lit, other), band(shown, other), 3) << where << c.name << ": the other way is lit";
  EXPECT_NEAR(band(lit, 0), band(shown, 0), 3) << where << c.name << ": the heading is lit";
}

void CheckLetter(const DemoRun& run, const Chapter& c, const std::string& where) {
  // The paper (WIN1.BMP, light) fills the window's place; the first words stand on it in the
  // letter's dark brown, and nothing is written in the usual white.
  Picture p = run.Load(std::string(c.name) + " letter");
  int paper = 0, ink = 0, white = 0, all = 0;
  for (int y = 400; y < 580; y += 2)
    for (int x = 30; x < 760; x += 2, ++all) {
      auto px = p.At(x, y);
      paper += px.r > 200 && px.g > 180 && px.b > 140;
      ink += testsupport::Near(px, {80, 50, 30}, 40);
      white += px.r > 245 && px.g > 245 && px.b > 245;
    }
  EXPECT_GT(paper, all * 8 / 10) << where << c.name << ": the letter's paper";
  EXPECT_GT(ink, 40) << where << c.name << ": the letter's words";
  EXPECT_LT(white, 20) << where << c.name;
}

void CheckTransition(const DemoRun& run, const Chapter& c, const std::string& where) {
  const std::string n = c.name;
  Picture before = run.Load(n + " start"), mid = run.Load(n + " mid"), after = run.Load(n + " after");
  // A picture of 200 × 150 samples: a transition half done differs from both ends in more than
  // a twentieth of them.
  EXPECT_GT(Differing(mid, before), 1500) << where << n << ": mid-way as before";
  EXPECT_GT(Differing(mid, after), 1500) << where << n << ": mid-way as after";
}

// Whether a stretch of one kind's mix holds it: music for two seconds in all, an effect or a
// voice for a quarter of a second. Voices are mono, so their side signal stays silent.
void CheckHeard(const Mix& mix, int kind, double from, double to, const std::string& what) {
  int loud = 0;
  for (double t = from; t + 0.25 <= to; t += 0.25) {
    auto [mid, side] = mix.Rms(t, t + 0.25);
    loud += std::max(mid, side) > 200;
    if (kind == kVoices) {
      EXPECT_LT(side, 1) << what << ": more than a voice at " << t << " s";
    }
  }
  EXPECT_GE(loud, kind == kMusic ? 8 : 1) << what << " from " << from << " s to " << to << " s";
}

// The ways a seed takes (docs/demo.md lists them): choice 1, the place, choice 2.
struct Way {
  const char* seed;  // the --autoplay argument
  bool walk;
  int place;
  bool promise;
};
constexpr Way kWays[] = {
    {"--autoplay", true, 1, true},
    {"--autoplay=1", true, 3, false},
    {"--autoplay=3", false, 1, false},
    {"--autoplay=13", false, 2, true},
};

TEST(Autoplay, TheSeedsTakeEveryWay) {
  std::map<std::string, int> ways;
  for (const Way& w : kWays) {
    ways[w.walk ? "walk" : "rest"]++;
    ways["place " + std::to_string(w.place)]++;
    ways[w.promise ? "promise" : "silence"]++;
  }
  for (const char* way : {"walk", "rest", "place 1", "place 2", "place 3", "promise", "silence"})
    EXPECT_GE(ways[way], 1) << way << " never taken";
}

void CheckVariables(const std::map<std::string, int>& vars, const Way& way) {
  auto v = vars;
  EXPECT_EQ(v["f_walk"], way.walk) << way.seed;
  EXPECT_EQ(v["f_rest"], !way.walk) << way.seed;
  EXPECT_EQ(v["place"], way.place) << way.seed;
  EXPECT_EQ(v["f_promise"], way.promise) << way.seed;
  // What each way adds up to, and the ending that follows the promise.
  EXPECT_EQ(v["love_tsumugi"], 10 * v["f_walk"]) << way.seed;
  EXPECT_EQ(v["love_hiyori"], 10 * v["f_rest"] + 5 * v["f_promise"]) << way.seed;
  EXPECT_EQ(v["ending_no"], way.promise ? 1 : 2) << way.seed;
  EXPECT_EQ(v["G_ending1"], way.promise) << way.seed;
  EXPECT_EQ(v["G_ending2"], !way.promise) << way.seed;
  for (const char* seen : {"G_clear", "G_scene1", "G_scene2", "G_scene3", "night_seen"}) EXPECT_EQ(v[seen], 1) << way.seed << " " << seen;
  EXPECT_EQ(v["calc"], 3) << way.seed;
  EXPECT_EQ(v["loop_i"], 3) << way.seed;
}

// The moments a replay read by clicks shows as the autoplayer's play does: the choices, and the
// petals and snow seen at them, are the autoplayer's (the clicks take a choice at once; the
// snow's replay ends before its choice).
std::vector<Moment> ReplayMoments(const Chapter& c) {
  std::vector<Moment> moments;
  for (const Moment& m : Moments(c))
    if (m.name.find("choice") == std::string::npos && (c.weather == kRain || m.name.find("sky") == std::string::npos))
      moments.push_back(m);
  return moments;
}

// The recollection's three entries replayed in turn from the title of a game whose story was
// played, each read with clicks on the window and on nothing of the page: each shows its
// chapter's moments on the way and ends on the recollection page again.
void CheckReplays(DemoRun& run) {
  const int title = 360, page = title + 100, each = 1600;
  const int entries[3][2] = {{250, 150}, {434, 150}, {618, 150}};
  const char* replayed[3] = {"chapter 1", "chapter 2", "chapter 4"};
  std::vector<const Chapter*> chapters;
  for (const char* name : replayed)
    for (const Chapter& c : Chapters())
      if (c.name == std::string(name)) chapters.push_back(&c);
  std::ostringstream in;
  std::vector<std::string> args{"--input", run.dir.file("input.txt"), "--dump-vars", run.dir.file("replay-vars.txt")};
  auto shot = [&](int frame, const std::string& name) {
    args.insert(args.end(), {"--screenshot", std::to_string(frame) + ":" + run.Shot(name)});
  };
  in << title << " click 310 545\n" << title + 30 << " move 10 300\n";
  shot(page, "recollection");
  for (int k = 0; k < 3; ++k) {
    const int start = page + 5 + k * each;
    in << start << " click " << entries[k][0] << ' ' << entries[k][1] << '\n';
    // The first text choice's first way is at y 482; on the page that is an empty slot.
    for (int f = start + 40, n = 0; f < start + each - 100; f += 12, ++n)
      in << f << " click " << (n % 2 ? 700 : 400) << ' ' << (n % 2 ? 90 : 482) << '\n';
    in << start + each - 90 << " move 10 300\n";
    shot(start + each - 10, "back " + std::to_string(k));
  }
  std::vector<Moment> moments;
  for (const Chapter* c : chapters) {
    for (const Moment& m : ReplayMoments(*c)) moments.push_back(m);
  }
  auto lineShots = run.ShotArgs(moments);
  args.insert(args.end(), lineShots.begin(), lineShots.end());
  std::ofstream(run.dir.file("input.txt")) << in.str();
  args.insert(args.end(), {"--frames", std::to_string(page + 3 * each + 5)});
  run.Start(args);

  Picture recollection = run.Load("recollection");
  for (int k = 0; k < 3; ++k) {
    const Chapter& c = *chapters[static_cast<size_t>(k)];
    const uint64_t start = static_cast<uint64_t>(page + 5 + k * each), end = start + each;
    for (const Moment& m : ReplayMoments(c)) {
      ASSERT_TRUE(run.Has(m.name)) << "replay " << k << ": " << m.name << " never came";
      EXPECT_GE(run.Frame(m.name), start) << m.name;
      EXPECT_LT(run.Frame(m.name), end) << m.name;
    }
    // The clicks cut transitions short and turn the letter's page at once: the rain is what
    // they leave to be seen.
    if (c.weather == kRain) CheckWeather(run, c, "replay: ");
    Picture back = run.Load("back " + std::to_string(k));
    for (auto [x, y] : {std::pair{100, 60}, {434, 560}, {250, 150}, {618, 150}})
      EXPECT_EQ(back.At(x, y), recollection.At(x, y)) << "replay " << k << " did not come back, at " << x << ", " << y;
  }
  auto vars = testsupport::ReadVariables(run.dir.file("replay-vars.txt"));
  EXPECT_EQ(vars["g_scene_mode"], 1);
  EXPECT_EQ(vars["g_scene_no"], 3) << "the last replay was the third entry";
}

void PrintTo(const Way& way, std::ostream* out) { *out << way.seed; }

class AutoplayWay : public ::testing::TestWithParam<Way> {};

TEST_P(AutoplayWay, EveryChapterShowsItsMomentsAndSoundsAlongTheWay) {
  const Way& way = GetParam();
  // Three plays of the same way, each with one kind of sound left: the music's also takes the
  // screenshots and the variables. The virtual clock makes the three plays alike.
  std::map<int, DemoRun> runs;
  for (int kind : {kMusic, kEffects, kVoices}) {
    DemoRun& run = runs[kind];
    testsupport::CopyBuiltDemo(run.dir.file("game"));
    MuteAllBut(run.dir.file("game"), kind);
    std::vector<Moment> moments{kMovie};
    for (const Chapter& c : Chapters())
      for (const Moment& m : Moments(c, kind != kMusic)) moments.push_back(m);
    std::vector<std::string> args{way.seed, "--frames", "40000", "--audio-out", run.dir.file("mix.wav"), "--dump-vars", run.dir.file("vars.txt")};
    auto shots = run.ShotArgs(moments);
    args.insert(args.end(), shots.begin(), shots.end());
    run.Start(args);
    ASSERT_EQ(run.result.err.find("Shutdown after 40000 frames"), std::string::npos) << "the run never ended";
  }
  std::map<int, Mix> mixes;
  for (auto& [kind, run] : runs) ASSERT_TRUE(mixes[kind].Load(run.dir.file("mix.wav")));
  DemoRun& pictures = runs[kMusic];
  auto vars = testsupport::ReadVariables(pictures.dir.file("vars.txt"));
  CheckVariables(vars, way);

  // The chapters this way passes, in the order of the story; every moment of each is on its way.
  std::vector<const Chapter*> passed;
  for (const Chapter& c : Chapters()) {
    const bool expected = !*c.endingFlag || vars[c.endingFlag] == c.ending;
    EXPECT_EQ(pictures.Has(std::string(c.name) + " start"), expected) << way.seed << ": " << c.name;
    if (!expected) continue;
    passed.push_back(&c);
    for (const Moment& m : Moments(c)) ASSERT_TRUE(pictures.Has(m.name)) << way.seed << ": " << m.name << " never came";
  }
  for (size_t i = 1; i < passed.size(); ++i)
    EXPECT_LT(pictures.Frame(std::string(passed[i - 1]->name) + " start"), pictures.Frame(std::string(passed[i]->name) + " start"));
  // The three plays keep the same time, frame for frame, whatever they mute.
  for (int kind : {kEffects, kVoices}) {
    for (const Chapter* c : passed)
      EXPECT_EQ(runs[kind].Frame(std::string(c->name) + " start"), pictures.Frame(std::string(c->name) + " start")) << c->name;
    EXPECT_EQ(mixes[kind].samples.size(), mixes[kMusic].samples.size());
  }
  // Together they are the whole mix: music, effects and voices fill the story; only the turns
  // between scenes are quiet.
  Mix all = mixes[kMusic];
  for (int kind : {kEffects, kVoices})
    for (size_t i = 0; i < std::min(all.samples.size(), mixes[kind].samples.size()); ++i)
      all.samples[i] = static_cast<int16_t>(std::clamp(all.samples[i] + mixes[kind].samples[i], -32768, 32767));
  int sounding = 0, halves = 0;
  for (double t = pictures.Frame(std::string(passed[0]->name) + " start") * kFrameSeconds, end = pictures.Frame("movie") * kFrameSeconds;
       t + 0.5 <= end; t += 0.5, ++halves) {
    auto [mid, side] = all.Rms(t, t + 0.5);
    sounding += std::max(mid, side) > 100;
  }
  EXPECT_GT(sounding, halves * 8 / 10) << way.seed << ": " << sounding << " of " << halves << " half seconds sound";

  for (size_t i = 0; i < passed.size(); ++i) {
    const Chapter& c = *passed[i];
    const std::string where = std::string(way.seed) + ": ";
    CheckTransition(pictures, c, where);
    if (c.weather != kNoWeather) CheckWeather(pictures, c, where);
    if (!c.letter.empty()) CheckLetter(pictures, c, where);
    if (!c.choice.empty()) CheckChoice(pictures, c, vars[c.choiceFlag] == 1, where);
    // The chapter's stretch of each kind's mix: from its first moment to the next chapter's.
    for (int kind : {kMusic, kEffects, kVoices}) {
      if (!(c.sounds & kind)) continue;
      const DemoRun& run = runs[kind];
      const Mix& mix = mixes[kind];
      const double from = run.Frame(std::string(c.name) + " start") * kFrameSeconds;
      const double to = (i + 1 < passed.size() ? run.Frame(std::string(passed[i + 1]->name) + " start") : run.Frame("movie")) * kFrameSeconds;
      CheckHeard(mix, kind, from, to, where + c.name + (kind == kMusic ? ": music" : kind == kEffects ? ": effects" : ": voices"));
    }
  }
  // The way the recollection entries are replayed after a whole play; once is enough.
  if (way.seed == std::string("--autoplay=3")) CheckReplays(pictures);
}

INSTANTIATE_TEST_SUITE_P(Autoplay, AutoplayWay, ::testing::ValuesIn(kWays), [](const ::testing::TestParamInfo<Way>& info) {
  return info.index == 0 ? std::string("first_choices") : "seed_" + std::string(info.param.seed).substr(11);
});

}  // namespace
