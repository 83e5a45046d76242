// Values are checked when read, end to end: a right-sized sys/system.dat whose settings lie
// outside their ranges, and a save whose state does, play as the nearest values in range would
// (no overflow on the way: the sanitizer pass runs these too).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game_config.h"
#include "persist/save_file_layout.h"
#include "persist/scramble.h"
#include "support/test_game.h"

using testsupport::Picture;
using testsupport::ReadPng;
using testsupport::ReadVariables;
using testsupport::TestGame;

namespace {

namespace fs = std::filesystem;

// Byte positions of two settings in sys/system.dat. The test patches a value there and reads four
// bytes back from the same place, so both must follow the stored layout.
constexpr size_t kTextSpeedOffset = 92;
constexpr size_t kBgmVolumeOffset = 10700;

class ValuesChecked : public ::testing::Test {
 protected:
  void SetUp() override {
    game.AddSolidPicture("bg.bmp", 800, 600, testsupport::Colour{0, 0, 120});
    game.AddSolidPicture("win.bmp", 800, 150, testsupport::Colour{40, 40, 40});
    game.AddVariable("page");
    // Every page sets its number before its text, so the dumped value tells how far the story got:
    // 2 means the second page was reached but not clicked past.
    game.AddScript("main.txt",
                   "<WinImage win.bmp>\n<BgSet bg.bmp>\n<UpDate Normal>\n"
                   "<Mov page,1>\nいちまいめのページです<KW>\n<Mov page,2>\nにまいめのページです<KW>\n"
                   "<Mov page,3>\nさんまいめのページです<KW>\n#\n");
    ASSERT_EQ(game.Build(), "");
  }
  // A negative `shot` takes no screenshot. Frames count from 0, so a shot at frame 60 needs at
  // least 61 frames.
  testsupport::ProcessResult Run(const std::string& input, int frames, int shot = -1) {
    std::ofstream(game.File("input.txt")) << input;
    std::vector<std::string> args{"--start", "main.txt", "--frames", std::to_string(frames), "--input",
                                  game.File("input.txt"), "--dump-vars", game.File("vars.txt")};
    if (shot >= 0) {
      args.push_back("--screenshot");
      args.push_back(std::to_string(shot) + ":" + game.File("shot.png"));
    }
    return game.Run(args);
  }
  // Pixels of text (white, or the cyan of read text) over the dark blue picture.
  int TextPixels() {
    Picture p;
    EXPECT_TRUE(ReadPng(game.File("shot.png"), p));
    int n = 0;
    // Green alone decides: the picture has 0 and the window 40, while white and cyan text both
    // pass 160.
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) n += p.At(x, y).g > 160;
    return n;
  }

  TestGame game;
};

TEST_F(ValuesChecked, SettingsOutOfTheirRangesPlayAsTheNearestInRange) {
  Run("", 5);  // sys/system.dat with the defaults
  struct Case {
    const char* what;
    size_t offset;
    int32_t value;
    bool textShown;  // the first page typed out by frame 60
  } cases[] = {
      {"text speed 2,000,000,000 is the slowest speed, 10", kTextSpeedOffset, 2000000000, true},
      {"text speed -7 is the fastest, 0", kTextSpeedOffset, -7, true},
      {"music volume 2^30 is the quietest, 100", kBgmVolumeOffset, 1 << 30, true},
  };
  // The cases share one system.dat, so each run starts from what the one before wrote back: the
  // volume case plays with the text speed left by the -7 case.
  for (const Case& c : cases) {
    ASSERT_TRUE(testsupport::SetStoredSetting(game.Folder(), c.offset, c.value));
    auto r = Run("", 61, 60);
    ASSERT_EQ(r.exitCode, 0) << c.what << "\n" << r.err;
    EXPECT_EQ(TextPixels() > 100, c.textShown) << c.what;
    // Written back at the end in range.
    std::ifstream in(game.Folder() + "/sys/system.dat", std::ios::binary);
    int32_t stored = 0;
    in.seekg(static_cast<std::streamoff>(c.offset));
    in.read(reinterpret_cast<char*>(&stored), 4);
    EXPECT_GE(stored, 0) << c.what;
    // The upper limit depends on the setting: 2^30 stored as the volume must come back as 100 or
    // less, a text speed as 10 or less.
    EXPECT_LE(stored, c.offset == kTextSpeedOffset ? 10 : 100) << c.what;
  }
}

TEST_F(ValuesChecked, ASaveWhoseStateIsOutOfRangeLoadsAndTheStoryGoesOn) {
  // Saved on page 2.
  auto r = Run("30 click 400 300\n60 key s\n62 select 0\n64 answer ok\n64 control 1067\n", 80);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Slots are selected from 0 but files are numbered from 1: select 0 wrote File1.sav, and select
  // 1 below writes File2.sav.
  const std::string path = game.Folder() + "/save/File1.sav";
  auto file = std::make_unique<SaveFileLayout>();
  {
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.read(reinterpret_cast<char*>(file.get()), sizeof *file)) << r.err;
  }
  const std::string key(kDefaultSaveKey);
  // Only `data` is scrambled; the rest of the layout goes back as it was read. The kAdd call below
  // must use the same key and size, or the game could not decode the file.
  Scramble(ScrambleMode::kSubtract, key, reinterpret_cast<uint8_t*>(&file->data), sizeof file->data);
  // A reference into the buffer, so once File2.sav is read into the same buffer, `s` shows the
  // second save.
  SaveImage& s = file->data.image;
  // Proves the unscrambling worked before any field is changed.
  ASSERT_EQ(std::string(s.scriptName), "main.txt");
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
  // Fits in 32 bits by itself, but adding a width of 6 or more would overflow.
  s.windows[0].cells[0].x = kMax - 5;
  s.windows[0].cells[1].width = kMax;
  s.windows[0].cellCount = 100000;
  s.windows[0].rubyCount = -3;
  s.fonts[0].width = kMax;
  s.fonts[0].originX = kMax;
  s.layouts[0].x = kMin;
  s.layouts[0].textX = kMax;
  s.currentWindow = 77;
  s.callStack.depth = 5000;
  s.displayed.layers[0].x = kMax;
  s.displayed.scrollX = kMin;
  s.displayed.order[0] = 1000;
  s.windowOrder[0] = -9;
  s.prepared.layers[1].slot = 5000;
  s.textChoiceCount = 1000;
  s.weather[0].cameraPosition[0] = kMax;
  // Leaves no terminating zero, so reading the name as a C string would run past the array; the
  // last field checked below expects the zero back.
  std::memset(s.sceneName, 'x', sizeof s.sceneName);
  Scramble(ScrambleMode::kAdd, key, reinterpret_cast<uint8_t*>(&file->data), sizeof file->data);
  {
    // The block closes the stream, so the whole file is on disk before the next run loads it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.get()), sizeof *file);
  }
  // Loaded on page 1, saved again into slot 2, then a click: the story goes on from the saved
  // page, and the state it goes on with is in range.
  r = Run("20 key l\n22 select 0\n24 answer ok\n24 control 1067\n40 key s\n42 select 1\n44 answer ok\n"
          "44 control 1067\n60 click 400 300\n",
          100);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // A sanitizer can report an error and let the program carry on to exit code 0, so its text is
  // searched for as well.
  EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
  // The load moves play from page 1 to page 2 and the click turns to 3; had the load failed, the
  // same click would give 2.
  EXPECT_EQ(ReadVariables(game.File("vars.txt"))["page"], 3) << r.err;
  {
    std::ifstream in(game.Folder() + "/save/File2.sav", std::ios::binary);
    ASSERT_TRUE(in.read(reinterpret_cast<char*>(file.get()), sizeof *file)) << r.err;
  }
  Scramble(ScrambleMode::kSubtract, key, reinterpret_cast<uint8_t*>(&file->data), sizeof file->data);
  // The values are copied out of `s` here, so the table has to come after the unscrambling.
  struct Field {
    const char* name;
    int64_t value, minimum, maximum;
  } fields[] = {
      {"currentWindow", s.currentWindow, 0, 2},
      {"callStack.depth", s.callStack.depth, 0, 99},
      {"cellCount", s.windows[0].cellCount, 0, 900},
      {"rubyCount", s.windows[0].rubyCount, 0, 16},
      {"cell x", s.windows[0].cells[0].x, -65536, 65536},
      {"font width", s.fonts[0].width, 0, 1024},
      {"window x", s.layouts[0].x, -65536, 65536},
      {"layer x", s.displayed.layers[0].x, -65536, 65536},
      {"scroll x", s.displayed.scrollX, -65536, 65536},
      {"order", s.displayed.order[0], 0, 5},
      {"window order", s.windowOrder[0], 0, 9},
      {"slot", s.prepared.layers[1].slot, -1, 99},
      {"text choices", s.textChoiceCount, 0, 5},
      {"scene name end", s.sceneName[sizeof s.sceneName - 1], 0, 0},
  };
  for (const Field& f : fields) {
    EXPECT_GE(f.value, f.minimum) << f.name;
    EXPECT_LE(f.value, f.maximum) << f.name;
  }
}

}  // namespace
