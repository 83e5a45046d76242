// The engine in a real window under a virtual X server: it opens, takes scripted input, asks
// before closing and ends cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <unistd.h>
#include <string>

#include "support/engine_pictures.h"
#include "support/run_process.h"
#include "support/test_game.h"

using testsupport::BuiltProgram;
using testsupport::RunProcess;
using testsupport::TempDir;

TEST(RealWindow, OpensAndClosesThroughTheConfirmation) {
  if (system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TestGame game;
  game.AddSolidPicture("bg.bmp", 8, 8, {0, 0, 0});
  testsupport::AddEnginePictures(game);  // it opens at the title
  ASSERT_EQ(game.Build(), "");
  std::string script = game.File("input.txt");
  FILE* f = fopen(script.c_str(), "w");
  ASSERT_TRUE(f);
  fputs("10 move 400 300\n20 answer ok\n20 close\n", f);
  fclose(f);
  // The X and D-Bus client libraries that SDL's video driver loads keep allocations past exit;
  // the leak checker would count them against the engine in sanitizer builds.
  std::string asan = getenv("ASAN_OPTIONS") ? getenv("ASAN_OPTIONS") : "";
  setenv("ASAN_OPTIONS", (asan.empty() ? asan : asan + ":").append("detect_leaks=0").c_str(), 1);
  auto r = RunProcess("/usr/bin/xvfb-run", {"-a", "-s", "-screen 0 1024x768x24", BuiltProgram("src/tsumugi"), "--verbose",
                                            "--frames", "100000", "--input", script, game.Folder()},
                    "", 120);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("-> ok"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Shutdown after 21 frames"), std::string::npos) << r.err;
}

// The X11 input method's Compose table is parsed from the locale's file at the first start only:
// libX11 keeps the parsed table in the engine's cache folder and reads it from there next time.
// libX11 keeps no cache for root, so as root the engine runs as nobody.
TEST(RealWindow, TheComposeTableIsKeptInTheCacheFolder) {
  if (system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const bool root = getuid() == 0;
  if (root && system("command -v setpriv >/dev/null 2>&1") != 0) GTEST_SKIP() << "setpriv is not installed";
  testsupport::TestGame game;
  game.AddSolidPicture("bg.bmp", 8, 8, {0, 0, 0});
  testsupport::AddEnginePictures(game);
  ASSERT_EQ(game.Build(), "");
  TempDir home;
  if (root) {
    // nobody reads the game and writes the home folder.
    const std::string give = "chmod -R a+rwX '" + game.Folder() + "' '" + home.path() + "' && chmod a+x '" +
                             std::filesystem::path(game.Folder()).parent_path().string() + "' && chown -R 65534:65534 '" +
                             home.path() + "'";
    ASSERT_EQ(system(give.c_str()), 0);
  }
  std::string asan = getenv("ASAN_OPTIONS") ? getenv("ASAN_OPTIONS") : "";
  asan = (asan.empty() ? asan : asan + ":") + "detect_leaks=0";
  std::vector<std::string> args = {"-a", "-s", "-screen 0 1024x768x24 -ac"};
  if (root) args.insert(args.end(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
  args.insert(args.end(), {"/usr/bin/env", "-u", "XCOMPOSECACHE", "-u", "XDG_CACHE_HOME", "HOME=" + home.path(),
                           "LANG=C.UTF-8", "LC_ALL=C.UTF-8", "ASAN_OPTIONS=" + asan, BuiltProgram("src/tsumugi"),
                           "--frames", "30", game.Folder()});
  auto r = RunProcess("/usr/bin/xvfb-run", args, "", 120);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::filesystem::path cache = std::filesystem::path(home.path()) / ".cache" / "tsumugi" / "compose";
  std::error_code ec;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(cache, ec)) files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1) << cache << (ec ? ": " + ec.message() : "");
  EXPECT_EQ(std::filesystem::status(cache, ec).permissions() & std::filesystem::perms::all, std::filesystem::perms::owner_all);
}

namespace {

// The root window as xwd writes it (ZPixmap, 24 or 32 bits per pixel), as 8-bit RGB.
bool ReadXwd(const std::string& path, testsupport::Picture& out) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return false;
  std::vector<uint8_t> b;
  uint8_t buf[65536];
  for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) b.insert(b.end(), buf, buf + n);
  fclose(f);
  auto u32 = [&](size_t i) -> uint32_t {
    if (i * 4 + 4 > b.size()) return 0;
    const uint8_t* p = &b[i * 4];
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
  };
  const uint32_t headerSize = u32(0), format = u32(2), width = u32(4), height = u32(5), byteOrder = u32(7);
  const uint32_t bitsPerPixel = u32(11), bytesPerLine = u32(12), redMask = u32(14), colours = u32(19);
  if (format != 2 || (bitsPerPixel != 32 && bitsPerPixel != 24) || width == 0 || height == 0) return false;
  const size_t start = headerSize + size_t{colours} * 12;
  if (start + size_t{bytesPerLine} * height > b.size()) return false;
  out.width = int(width);
  out.height = int(height);
  out.rgb.assign(size_t{width} * height * 3, 0);
  const int bpp = int(bitsPerPixel / 8);
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      const uint8_t* p = &b[start + size_t{y} * bytesPerLine + size_t{x} * bpp];
      uint32_t v = 0;
      for (int k = 0; k < bpp; ++k) v |= uint32_t(p[k]) << (byteOrder == 0 ? 8 * k : 8 * (bpp - 1 - k));
      const bool redHigh = redMask == 0xFF0000;
      uint8_t* o = &out.rgb[(size_t{y} * width + x) * 3];
      o[0] = uint8_t(redHigh ? v >> 16 : v);
      o[1] = uint8_t(v >> 8);
      o[2] = uint8_t(redHigh ? v : v >> 16);
    }
  }
  return true;
}

}  // namespace

TEST(RealWindow, TheSKeyOpensTheSaveDialogWithItsRowsThumbnailAndButtons) {
  if (system("command -v xvfb-run >/dev/null 2>&1") != 0 || system("command -v xdotool >/dev/null 2>&1") != 0 ||
      system("command -v xwd >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "xvfb-run, xdotool or xwd is not installed";
  }
  const testsupport::Colour scene{10, 200, 90};
  testsupport::TestGame game;
  game.AddSolidPicture("bg.bmp", 800, 600, scene);
  game.AddSolidPicture("win.bmp", 800, 150, {40, 40, 40});
  game.AddScript("main.txt", "<WinImage win.bmp>\n<BgSet bg.bmp>\n<UpDate Normal>\nセーブのテスト<KW>\n#\n");
  ASSERT_EQ(game.Build(), "");
  // Slot 1 saved in a headless run first, so the dialog has a row with a thumbnail to show.
  std::string save = game.File("save.txt");
  FILE* f = fopen(save.c_str(), "w");
  ASSERT_TRUE(f);
  fputs("20 key s\n22 select 0\n24 answer ok\n24 control 1067\n", f);
  fclose(f);
  auto saved = game.Run({"--start", "main.txt", "--frames", "40", "--input", save});
  ASSERT_EQ(saved.exitCode, 0) << saved.err;

  std::string asan = getenv("ASAN_OPTIONS") ? getenv("ASAN_OPTIONS") : "";
  setenv("ASAN_OPTIONS", (asan.empty() ? asan : asan + ":").append("detect_leaks=0").c_str(), 1);
  const std::string shot = game.File("dialog.xwd");
  // The engine runs in the background; the S key goes to its window, the screen is grabbed,
  // and the engine (started here, by its process id) is stopped.
  const std::string script = "\"$1\" --start main.txt \"$2\" & pid=$!; "
                             "w=$(xdotool search --sync --onlyvisible --pid $pid | head -n 1); sleep 2; "
                             "xdotool windowfocus --sync $w; xdotool mousemove --window $w 400 300; xdotool key s; sleep 2; "
                             "xwd -root -silent > \"$3\"; kill $pid; wait $pid; exit 0";
  auto r = RunProcess("/usr/bin/xvfb-run", {"-a", "-s", "-screen 0 1024x768x24", "sh", "-c", script, "sh",
                                            BuiltProgram("src/tsumugi"), game.Folder(), shot},
                      "", 120);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  testsupport::Picture p;
  ASSERT_TRUE(ReadXwd(shot, p)) << r.err;

  // The list: the rows whose white runs are longer than 300 pixels, and those runs' extent.
  int left = p.width, top = p.height, right = -1, bottom = -1, white = 0;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width;) {
      int end = x;
      while (end < p.width && p.At(end, y) == testsupport::Colour{255, 255, 255}) ++end;
      if (end - x > 300) {
        white += end - x;
        left = std::min(left, x), right = std::max(right, end - 1), top = std::min(top, y), bottom = std::max(bottom, y);
      }
      x = end + 1;
    }
  }
  ASSERT_GT(white, 60000) << "no list rows on the screen";
  // Row texts: dark pixels inside the list.
  int ink = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      const testsupport::Colour c = p.At(x, y);
      ink += c.r < 80 && c.g < 80 && c.b < 80;
    }
  EXPECT_GT(ink, 500);
  // The thumbnail right of the list: the saved scene's colour, shrunk.
  int thumb = 0;
  for (int y = top; y < std::min(p.height, top + 130); ++y)
    for (int x = right + 1; x < std::min(p.width, right + 200); ++x) thumb += testsupport::Near(p.At(x, y), scene, 24);
  EXPECT_GT(thumb, 5000);
  // The buttons below the list: faces and texts, not the scene.
  int buttons = 0;
  for (int y = bottom + 4; y < std::min(p.height, bottom + 60); ++y)
    for (int x = left; x <= right; ++x) buttons += !testsupport::Near(p.At(x, y), scene, 24);
  EXPECT_GT(buttons, 10000);
}
