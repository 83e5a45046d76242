// A small game with the title and every picture of the four extra screens in flat colours, so
// that a screenshot tells which screen, page, look or picture is shown, and runs of it that
// open the screens from the title's buttons.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/text_codec.h"
#include "support/test_game.h"

namespace extras {

using testsupport::Colour;
using testsupport::Picture;
using testsupport::TestGame;

constexpr Colour kTitle{40, 40, 200};
constexpr Colour kButtonNormal{100, 100, 100};
// Backgrounds (the buttons at rest) and button sheets (lit at the same places).
constexpr Colour kCgBack{200, 170, 60}, kCgSheet{250, 240, 200};
constexpr Colour kSceneBack{60, 170, 200}, kSceneSheet{200, 240, 250};
constexpr Colour kMusicBack{170, 60, 200}, kMusicSheet{240, 200, 250};
constexpr Colour kProfileBack{60, 200, 110}, kProfileNormal{30, 120, 60}, kProfileLit{150, 250, 180};
// Thumbnail and entry pictures: page p unlocked, and the locked look.
inline Colour PageColour(int page) { return Colour{static_cast<uint8_t>(30 + 60 * page), 220, 30}; }
constexpr Colour kLocked{80, 80, 80};
// The CG gallery's digit glyphs: digit d a flat cell.
inline Colour DigitColour(int d) { return Colour{static_cast<uint8_t>(20 * d + 10), 0, 120}; }
// Music rows: off, hovered, playing.
constexpr Colour kRowOff{90, 90, 30}, kRowOn{150, 150, 60}, kRowPlaying{240, 240, 90};
inline Colour ProfilePage(int k) { return Colour{static_cast<uint8_t>(20 + 30 * k), 60, 160}; }

// The title buttons of the extra screens (centres) and the title's ready frame.
constexpr int kCgButton[2] = {120, 545}, kSceneButton[2] = {310, 545}, kMusicButton[2] = {500, 545},
              kProfileButton[2] = {690, 545};
// The opening without skips ends its last fade by about frame 290; the buttons answer then.
constexpr int kTitleReady = 330;

struct GameSetup {
  int titleSheetHeight = 210;
  std::string cgTable;  // rows of cg.csv
  std::string sceneTable;
  std::string bgmTable;
  std::string mainScript = "#\n";
};

inline void AddTitle(TestGame& g, int sheetHeight) {
  g.AddSolidPicture(platform::cp932ToUtf8(platform::sjis("ブランドロゴ.bmp")), 800, 600, Colour{200, 40, 40});
  g.AddSolidPicture(platform::cp932ToUtf8(platform::sjis("NVAロゴ.bmp")), 800, 600, Colour{200, 40, 40});
  for (int i = 1; i <= 5; ++i) g.AddSolidPicture("title_base00" + std::to_string(i) + ".bmp", 800, 600, kTitle);
  g.AddPicture("Title_button.bmp", 510, sheetHeight, [](int x, int) {
    uint8_t v = static_cast<uint8_t>(100 + (x / 170) * 60);
    return Colour{v, v, v};
  });
}

inline void AddScreens(TestGame& g) {
  // CG gallery: the digits in the sheet's column at x 70.
  g.AddSolidPicture("cgmode_back.bmp", 800, 600, kCgBack);
  g.AddPicture("cgmode_button.bmp", 800, 600, [](int x, int y) {
    return x >= 70 && x < 82 && y < 200 ? DigitColour(y / 20) : kCgSheet;
  });
  for (int p = 0; p < 3; ++p) g.AddSolidPicture("cgmode_page" + std::to_string(p + 1) + ".bmp", 360, 270, PageColour(p));
  g.AddSolidPicture("cgmode_lock.bmp", 360, 270, kLocked);
  // Recollection.
  g.AddSolidPicture("kaisou_back.bmp", 800, 600, kSceneBack);
  g.AddSolidPicture("kaisou_button.bmp", 800, 600, kSceneSheet);
  for (int p = 0; p < 3; ++p)
    g.AddSolidPicture("kaisou_mode_page" + std::to_string(p + 1) + ".bmp", 552, 416, PageColour(p));
  g.AddSolidPicture("kaisou_lock.bmp", 552, 416, kLocked);
  // Music room.
  g.AddSolidPicture("sound_back.bmp", 800, 600, kMusicBack);
  g.AddSolidPicture("sound_button.bmp", 800, 600, kMusicSheet);
  for (int p = 0; p < 3; ++p) {
    const std::string n = "sound_mode_page" + std::to_string(p + 1);
    // Page p's rows carry p in their blue channel, so the page shows in a row's colour.
    auto tint = [p](Colour c) { return Colour{c.r, c.g, static_cast<uint8_t>(30 + 80 * p)}; };
    g.AddSolidPicture(n + "_off.bmp", 720, 352, tint(kRowOff));
    g.AddSolidPicture(n + "_on.bmp", 720, 352, tint(kRowOn));
    g.AddSolidPicture(n + "_play.bmp", 720, 352, tint(kRowPlaying));
  }
  // Profile: the seven buttons' normal and lit columns, and the seven pages.
  g.AddSolidPicture("profile_back.bmp", 800, 600, kProfileBack);
  g.AddPicture("profile_button.bmp", 404, 294, [](int x, int) { return x < 202 ? kProfileNormal : kProfileLit; });
  for (int k = 1; k <= 7; ++k) g.AddSolidPicture("b0" + std::to_string(k) + ".bmp", 800, 600, ProfilePage(k));
}

inline void Build(TestGame& g, const GameSetup& s) {
  AddTitle(g, s.titleSheetHeight);
  AddScreens(g);
  // Tables left empty keep the test game's header-only default.
  if (!s.cgTable.empty()) g.AddTable("cg.csv", s.cgTable);
  if (!s.sceneTable.empty()) g.AddTable("scene.csv", s.sceneTable);
  if (!s.bgmTable.empty()) g.AddTable("bgm.csv", s.bgmTable);
  g.AddScript("main.txt", s.mainScript);
  ASSERT_EQ(g.Build(), "");
}

// One headless run: input lines, screenshots at frames, variables read back.
struct Outcome {
  std::vector<Picture> shots;
  std::map<std::string, int> vars;
  std::string err;
};

// `start` runs main.txt first (the title comes after it ends); frames are absolute.
inline Outcome Play(TestGame& g, const std::string& input, const std::vector<int>& shotFrames, int frames, bool start,
                const std::vector<std::string>& extraArgs = {}) {
  std::ofstream(g.File("input.txt")) << input;
  std::vector<std::string> args{"--frames", std::to_string(frames), "--input", g.File("input.txt"), "--dump-vars",
                                g.File("vars.txt")};
  if (start) {
    args.push_back("--start");
    args.push_back("main.txt");
  }
  for (size_t i = 0; i < shotFrames.size(); ++i) {
    args.push_back("--screenshot");
    args.push_back(std::to_string(shotFrames[i]) + ":" + g.File("shot" + std::to_string(i) + ".png"));
  }
  for (const std::string& a : extraArgs) args.push_back(a);
  auto r = g.Run(args);
  Outcome out;
  out.err = r.err;
  EXPECT_EQ(r.exitCode, 0) << r.err;
  for (size_t i = 0; i < shotFrames.size(); ++i) {
    Picture p;
    EXPECT_TRUE(testsupport::ReadPng(g.File("shot" + std::to_string(i) + ".png"), p)) << "shot at " << shotFrames[i];
    out.shots.push_back(p);
  }
  out.vars = testsupport::ReadVariables(g.File("vars.txt"));
  return out;
}

inline std::string Line(int frame, const std::string& verb, int x, int y) {
  return std::to_string(frame) + " " + verb + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

inline std::string Describe(Colour c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// A look under the white veil of alpha 128 that marks the slot under the pointer.
inline Colour Veiled(Colour c) {
  auto half = [](uint8_t v) { return static_cast<uint8_t>(v + (255 - v) / 2); };
  return Colour{half(c.r), half(c.g), half(c.b)};
}

struct Point {
  int x, y;
};

// What one screenshot of a run should show at a point.
struct ScreenCheck {
  int shot;
  Point where;
  Colour expected;
  const char* what;
};

inline void ExpectColours(const Outcome& r, std::initializer_list<ScreenCheck> checks) {
  for (const ScreenCheck& c : checks) {
    ASSERT_LT(size_t(c.shot), r.shots.size()) << c.what;
    const Colour got = r.shots[c.shot].At(c.where.x, c.where.y);
    EXPECT_TRUE(testsupport::Near(got, c.expected)) << c.what << ": " << Describe(got);
  }
}

}  // namespace extras
