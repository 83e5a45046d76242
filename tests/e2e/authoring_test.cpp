// The authoring workflow end to end: tsumugi-new writes a source folder, tsumugi-arc build makes
// it a game (lint clean), the engine plays it headless to its end, each ending reached by a seed;
// and the build's conversions, its rebuilding of only what changed, and its findings' places.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <fstream>
#include <sstream>

#include "platform/png_rgba.h"
#include "platform/text_codec.h"
#include "support/run_process.h"
#include "support/test_game.h"

using testsupport::BuiltProgram;
using testsupport::RunProcess;
using testsupport::TempDir;

namespace {

namespace fs = std::filesystem;
// Built only together with the demo, so it may be absent; SetUp looks for it before a test relies
// on it.
const std::string kNew = BuiltProgram("tools/new/tsumugi-new");
const std::string kArc = BuiltProgram("tools/arc/tsumugi-arc");

// A file that cannot be opened reads as an empty string. Binary mode keeps CR LF and the picture
// bytes as they are on disk.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Creates the parent folders and replaces an existing file. The tests use this to overwrite single
// files of a valid source tree.
void writeAll(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// One new game for the whole suite (painting it takes a few seconds of the machine).
class Authoring : public ::testing::Test {
 protected:
  // Runs once before the first test. The result is only stored here, and SetUp checks it for each
  // test, so a failed run is reported with its stderr by every test that needed it.
  static void SetUpTestSuite() {
    dir = new TempDir;
    result = new testsupport::ProcessResult(RunProcess(kNew, {dir->file("src")}));
  }
  static void TearDownTestSuite() {
    delete dir;
    delete result;
  }
  void SetUp() override {
    // Has to come before the exit code check, or a build without the demo would fail these tests
    // instead of skipping them. A skip or a failed assertion in SetUp keeps the test body from
    // running.
    if (!fs::exists(kNew)) GTEST_SKIP() << "tsumugi-new is built with the demo";
    ASSERT_EQ(result->exitCode, 0) << result->err;
  }
  // A copy of the new game's source, to change.
  std::string copySource(const TempDir& to) {
    // The tests share one generated game, so any test that edits files must work on its own copy,
    // or the outcome would depend on the order in which they run.
    fs::copy(dir->file("src"), to.file("src"), fs::copy_options::recursive);
    return to.file("src");
  }
  // Static because the suite-wide setup has no test object to store them in. Treat the folder as
  // read-only.
  static TempDir* dir;
  static testsupport::ProcessResult* result;
};
TempDir* Authoring::dir = nullptr;
testsupport::ProcessResult* Authoring::result = nullptr;

TEST_F(Authoring, NewGameBuildsLintCleanAndPlaysToEachEndingBySeed) {
  TempDir out;
  auto built = RunProcess(kArc, {"build", dir->file("src"), out.file("game")});
  ASSERT_EQ(built.exitCode, 0) << built.err;
  EXPECT_NE(built.out.find("lint: clean"), std::string::npos) << built.out;
  EXPECT_EQ(built.err, "");
  for (const char* arc : {"Script.arc", "Pict.arc", "Bgm.arc", "Se.arc", "Voice0.arc", "Voice1.arc", "tsumugi.ini"})
    EXPECT_TRUE(fs::exists(out.file("game/") + arc)) << arc;
  auto lint = RunProcess(BuiltProgram("tools/lint/tsumugi-lint"), {out.file("game")});
  EXPECT_EQ(lint.exitCode, 0) << lint.out;

  // Seeded choices: each ending comes up within the first few seeds; every run plays to the end.
  std::map<int, int> seedOfEnding;
  // Stops as soon as two different endings have been seen, and gives up after seed 6.
  for (int seed = 1; seed <= 6 && seedOfEnding.size() < 2; ++seed) {
    TempDir play;
    // Each seed plays a fresh copy, so nothing an earlier run wrote into the game folder can
    // influence the next.
    fs::copy(out.file("game"), play.file("game"), fs::copy_options::recursive);
    auto r = RunProcess(BuiltProgram("src/tsumugi"),
                        {"--headless", "--frames", "20000", "--autoplay=" + std::to_string(seed), "--verbose",
                         "--dump-vars", play.file("vars.txt"), play.file("game")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("messagebox:"), std::string::npos) << r.err;
    // A run cut off by the frame limit also exits with 0, so only this message tells it from one
    // that reached the end.
    EXPECT_EQ(r.err.find("Shutdown after 20000 frames"), std::string::npos) << "seed " << seed << ": the run never ended";
    auto vars = testsupport::ReadVariables(play.file("vars.txt"));
    EXPECT_EQ(vars["G_clear"], 1) << "seed " << seed;
    EXPECT_EQ(vars["route"], vars["ending_no"]) << "seed " << seed;
    // emplace keeps the first seed for an ending, and the size of the map counts the different
    // endings for the loop condition.
    seedOfEnding.emplace(vars["ending_no"], seed);
  }
  EXPECT_TRUE(seedOfEnding.count(1)) << "no seed reached ending 1";
  EXPECT_TRUE(seedOfEnding.count(2)) << "no seed reached ending 2";
}

TEST_F(Authoring, BuildStoresScriptsAsCp932WithCrLfAndTablesWithoutComments) {
  TempDir out;
  ASSERT_EQ(RunProcess(kArc, {"build", "--no-lint", dir->file("src"), out.file("game")}).exitCode, 0);
  ASSERT_EQ(RunProcess(kArc, {"unpack", out.file("game/Script.arc"), out.file("script")}).exitCode, 0);
  std::string main = readAll(out.file("script/main.txt"));
  std::string expected;
  std::string source = readAll(dir->file("src/script/main.txt"));
  // The expected text is made from the source itself, so the test keeps holding when the
  // template's wording changes.
  ASSERT_TRUE(platform::utf8ToCp932(source, expected));
  // Each LF becomes CR LF, and the search moves on by two. Moving by less would find the LF just
  // inserted and never finish. Searching bytes is enough, as 0x0A is never the second byte of a
  // CP932 character.
  size_t at = 0;
  while ((at = expected.find('\n', at)) != std::string::npos) expected.replace(at, 1, "\r\n"), at += 2;
  EXPECT_EQ(main, expected);
  std::string num = readAll(out.file("script/num.csv"));
  // rfind with position 0 matches only at the very start, so the header and the first row must
  // come before anything else.
  EXPECT_EQ(num.rfind("name,initial,min,max\r\ng_scene_mode,0,0,1\r\n", 0), 0u) << num;
  EXPECT_EQ(num.find('#'), std::string::npos);
}

TEST_F(Authoring, BuildRebuildsOnlyWhatChanged) {
  TempDir out;
  std::string src = copySource(out);
  ASSERT_EQ(RunProcess(kArc, {"build", "--no-lint", src, out.file("game")}).exitCode, 0);
  // Taken after the first build; the same value at the end shows that neither later build rewrote
  // the pictures.
  auto pictTime = fs::last_write_time(out.file("game/Pict.arc"));
  auto again = RunProcess(kArc, {"build", "--no-lint", src, out.file("game")});
  ASSERT_EQ(again.exitCode, 0) << again.err;
  for (const char* arc : {"Script.arc", "Pict.arc", "Bgm.arc", "Se.arc", "Voice0.arc", "Voice1.arc"})
    EXPECT_NE(again.out.find(std::string(arc) + " is up to date"), std::string::npos) << again.out;
  // A changed script: Script.arc again, with that one file converted; the pictures untouched.
  std::ofstream(src + "/script/ending.txt", std::ios::app) << "// one more line\n";
  auto changed = RunProcess(kArc, {"build", src, out.file("game")});
  ASSERT_EQ(changed.exitCode, 0) << changed.err;
  // Only ending.txt was touched, so the other ten members must be reused and not converted again.
  EXPECT_NE(changed.out.find("built Script.arc: 11 members, 1 converted"), std::string::npos) << changed.out;
  EXPECT_NE(changed.out.find("Pict.arc is up to date"), std::string::npos) << changed.out;
  EXPECT_NE(changed.out.find("lint: clean"), std::string::npos) << changed.out;
  EXPECT_EQ(fs::last_write_time(out.file("game/Pict.arc")), pictTime);
}

TEST_F(Authoring, LintFindingsPointAtTheSourceFilesAndLines) {
  TempDir out;
  std::string src = copySource(out);
  // A missing picture on line 3 of a script; a variable in the condition on its line 4 that
  // num.csv lacks; a num.csv row with its initial value outside its bounds after the comments.
  writeAll(src + "/script/extra.txt", "// extra\n[extra]\n<BgSet nothere.bmp>\n<If extra,nosuch=1>\n");
  std::string num = readAll(src + "/csv/num.csv");
  writeAll(src + "/csv/num.csv", num + "# a bad row\nbad,5,0,1\n");
  // The old text ends in a newline, so with n newlines the added comment is line n + 1 and the bad
  // row n + 2. For 10 lines that is 12. The number must refer to the source, although the stored
  // table has lost its comment lines.
  int numLine = int(std::count(num.begin(), num.end(), '\n')) + 2;
  auto r = RunProcess(kArc, {"build", src, out.file("game")});
  // Findings are reported but do not fail the build.
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("script/extra.txt:3: "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("script/extra.txt:4: "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("csv/num.csv:" + std::to_string(numLine) + ": "), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("lint: clean"), std::string::npos);
}

TEST_F(Authoring, BuildStopsAtAFileItCannotConvertAndSaysWhereAndWhy) {
  TempDir out;
  struct Case {
    const char* file;
    std::string content;
    // The text that stderr must contain: the path inside the source folder, then the place where
    // there is one, then the reason.
    const char* message;
  } cases[] = {
      {"script/main.txt", "<KW>\nまだ\xF0\x9F\x98\x80\n", "script/main.txt: line 2: not UTF-8, or a character Shift-JIS (CP932) cannot hold"},
      {"csv/num.csv", "name,initial,min,max\n\xFF,0,0,1\n", "csv/num.csv: line 2: not UTF-8"},
      {"Pict/bad.png", "\x89PNG\r\n\x1a\nbroken", "Pict/bad.png: damaged PNG file"},
      {"Pict/bad.bmp", "BM and nothing more", "Pict/bad.bmp: not a BMP file"},
      {"Se/bad.wav", "RIFF", "Se/bad.wav: not a RIFF WAVE file"},
      {"Pict/a.bmp", "", "both become Pict.arc member a.bmp"},
  };
  for (const Case& c : cases) {
    // Each case starts from a minimal valid source of its own, so the one bad file is all that can
    // stop the build. A case that names main.txt or num.csv overwrites it.
    TempDir dir;
    writeAll(dir.file("src/script/main.txt"), "#\n");
    writeAll(dir.file("src/csv/num.csv"), "name,initial,min,max\n");
    writeAll(dir.file(std::string("src/") + c.file), c.content);
    // a.png is converted to a.bmp, so the two files collide on one member name. Both are given PNG
    // bytes here in place of the empty content in the table, and the clash must be what is
    // reported.
    if (std::string(c.file) == "Pict/a.bmp") {
      platform::RgbaPicture p;
      p.width = p.height = 1;
      p.rgba = {1, 2, 3, 255};
      std::vector<uint8_t> png;
      ASSERT_TRUE(platform::encodePng(p, false, png));
      writeAll(dir.file("src/Pict/a.png"), std::string(png.begin(), png.end()));
      writeAll(dir.file("src/Pict/a.bmp"), std::string(png.begin(), png.end()));
    }
    auto r = RunProcess(kArc, {"build", dir.file("src"), dir.file("game")});
    EXPECT_EQ(r.exitCode, 1) << c.file << ": " << r.out;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.file << ": " << r.err;
  }
}

TEST_F(Authoring, PicturesAndSoundsConvertAndPicturesComeBackAsPng) {
  TempDir out;
  std::string src = out.file("small");
  // A PNG with transparency, a PNG without, a 32-bit BMP with alpha, one WAVE.
  platform::RgbaPicture p;
  p.width = 3, p.height = 2, p.alpha = true;
  // Six pixels of R, G, B, A, top row first. The first is red with alpha 0, to show that the
  // colour of a fully transparent pixel survives the conversion.
  p.rgba = {255, 0, 0, 0, 0, 255, 0, 128, 0, 0, 255, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 255};
  std::vector<uint8_t> png;
  ASSERT_TRUE(platform::encodePng(p, true, png));
  writeAll(src + "/Pict/soft.png", std::string(png.begin(), png.end()));
  // The same pixels encoded without their alpha, reusing the buffer.
  ASSERT_TRUE(platform::encodePng(p, false, png));
  writeAll(src + "/Pict/flat.png", std::string(png.begin(), png.end()));
  std::string bmp(54, '\0');
  // BMP fields are little-endian: the low byte goes first.
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp[at + i] = char(v >> (8 * i));
  };
  // The pixels start at 54 = 14 + 40, the sizes of the two headers. The negative height marks rows
  // stored from the top down. At 32 bits a row is 3 * 4 = 12 bytes and needs no padding.
  bmp[0] = 'B', bmp[1] = 'M', put32(10, 54), put32(14, 40), put32(18, 3), put32(22, uint32_t(-2)), bmp[26] = 1, bmp[28] = 32;
  for (size_t i = 0; i < 6; ++i)  // top-down rows of B, G, R, A
    bmp += {char(p.rgba[i * 4 + 2]), char(p.rgba[i * 4 + 1]), char(p.rgba[i * 4]), char(p.rgba[i * 4 + 3])};
  writeAll(src + "/Pict/deep.bmp", bmp);
  std::string wav = "RIFF";
  // Appends the low n bytes of v, low byte first, as RIFF fields are stored.
  auto add = [&](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) wav += char(v >> (8 * i));
  };
  // The RIFF size counts what follows it: 36 header bytes and 8820 of samples. The format is PCM,
  // one channel, 16 bits at 22050 Hz, hence 2 bytes a frame and 44100 a second.
  add(36 + 8820, 4), wav += "WAVEfmt ", add(16, 4), add(1, 2), add(1, 2), add(22050, 4), add(44100, 4), add(2, 2), add(16, 2);
  wav += "data", add(8820, 4);
  // A sawtooth of 50 samples a period, 441 Hz, running from -20000 to 19200. 4410 samples of 2
  // bytes are the 8820 announced above and last 0.2 seconds.
  for (int i = 0; i < 4410; ++i) add(uint32_t(uint16_t(int16_t((i % 50 - 25) * 800))), 2);
  writeAll(src + "/Se/beep.wav", wav);
  writeAll(src + "/script/main.txt", "#\n");
  writeAll(src + "/csv/num.csv", "name,initial,min,max\nx,0,0,1\n");

  ASSERT_EQ(RunProcess(kArc, {"build", "--no-lint", src, out.file("game")}).exitCode, 0);
  auto list = RunProcess(kArc, {"list", out.file("game/Se.arc")});
  EXPECT_NE(list.out.find("beep.ogg"), std::string::npos) << list.out;
  ASSERT_EQ(RunProcess(kArc, {"unpack", out.file("game/Se.arc"), out.file("se")}).exitCode, 0);
  EXPECT_EQ(readAll(out.file("se/beep.ogg")).substr(0, 4), "OggS");
  // A second output folder, so the archives with the converted sound cannot be taken as up to
  // date.
  ASSERT_EQ(RunProcess(kArc, {"build", "--no-lint", "--keep-wav", src, out.file("kept")}).exitCode, 0);
  ASSERT_EQ(RunProcess(kArc, {"unpack", out.file("kept/Se.arc"), out.file("kept_se")}).exitCode, 0);
  EXPECT_EQ(readAll(out.file("kept_se/beep.wav")), wav);

  // The pictures in the engine's format: a plane where the source had alpha.
  ASSERT_EQ(RunProcess(kArc, {"unpack", out.file("game/Pict.arc"), out.file("bmp")}).exitCode, 0);
  std::string soft = readAll(out.file("bmp/soft.bmp"));
  // A row is 3 * 3 = 9 bytes, padded to 12. Two rows follow the 54 header bytes, then one alpha
  // byte for each of the six pixels: 84 in all.
  ASSERT_EQ(soft.size(), 54u + 2 * 12 + 6);
  // This byte is a reserved field in a plain BMP; here 1 means that an alpha plane follows the
  // rows, and flat.bmp below has 0.
  EXPECT_EQ(soft[6], 1);
  // Bottom row first, B, G, R: pixel (0, 1) is R 10, G 20, B 30; the plane after the padded rows.
  EXPECT_EQ(uint8_t(soft[54]), 30);
  EXPECT_EQ(uint8_t(soft[56]), 10);
  // The plane starts at 54 + 24 = 78 and is also bottom row first: 40, 80, 255, then 0, 128, 255.
  // Byte 81 is therefore the alpha of the top left pixel.
  EXPECT_EQ(uint8_t(soft[54 + 24]), 40);
  EXPECT_EQ(uint8_t(soft[54 + 27]), 0);
  EXPECT_EQ(readAll(out.file("bmp/flat.bmp"))[6], 0);
  // A top-down 32-bit BMP and a PNG of the same pixels must end as identical bytes.
  EXPECT_EQ(readAll(out.file("bmp/deep.bmp")), soft);

  // And back: PNG with alpha for the pictures with a plane, without for the others.
  ASSERT_EQ(RunProcess(kArc, {"unpack", "--to-png", out.file("game/Pict.arc"), out.file("png")}).exitCode, 0);
  for (const char* name : {"soft", "flat", "deep"}) {
    std::string bytes = readAll(out.file("png/") + name + ".png");
    platform::RgbaPicture back;
    ASSERT_TRUE(platform::decodePngRgba(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), back)) << name;
    EXPECT_EQ(back.alpha, std::string(name) != "flat") << name;
    // flat has lost its alpha, so its pixels come back opaque: the same colours with every fourth
    // byte at 255.
    std::vector<uint8_t> want = p.rgba;
    if (!back.alpha)
      for (size_t i = 3; i < want.size(); i += 4) want[i] = 255;
    EXPECT_EQ(back.rgba, want) << name;
  }
}

}  // namespace
