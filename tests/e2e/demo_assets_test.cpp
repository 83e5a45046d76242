// The built demo game: its six archives and movie, the pictures the engine draws from with the
// layouts the screens cut them by, the tables naming only members that exist, sounds that are
// not silent, a clean lint, and an asset generator that makes the same bytes every time.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "support/run_process.h"

using testsupport::BuiltProgram;
using testsupport::RunProcess;
using testsupport::TempDir;

namespace {

namespace fs = std::filesystem;

// The archives and the movie come from the build tree, but the CSV tables come from the source
// tree, so the table test compares the source tables with what was really packed.
const std::string kDemo = std::string(TSUMUGI_BINARY_DIR) + "/demo";
const std::string kTables = std::string(TSUMUGI_SOURCE_DIR) + "/game/demo/csv";
const char* const kArchives[] = {"Script", "Pict", "Bgm", "Se", "Voice0", "Voice1"};

// A file that cannot be opened gives an empty string, not an error, so callers find out through a
// size, emptiness or format check.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Each archive is unpacked when a test first needs it (member names come out as UTF-8).
class DemoGame : public ::testing::Test {
 protected:
  // gtest calls this once before the suite's first test, so the tests share one folder and an
  // archive is unpacked at most once.
  static void SetUpTestSuite() { unpacked_ = new TempDir; }
  static void TearDownTestSuite() {
    delete unpacked_;
    unpacked_ = nullptr;
    // Forgetting the results along with the folder makes a repeated run of the suite in the same
    // process unpack again.
    unpackedOk_.clear();
  }
  // Returns the path without checking that the member exists: has() tests for it, and the loaders
  // fail on it.
  static std::string member(const std::string& archive, const std::string& name) {
    if (!unpackedOk_.count(archive)) {
      auto r = RunProcess(BuiltProgram("tools/arc/tsumugi-arc"),
                          {"unpack", kDemo + "/" + archive + ".arc", unpacked_->file(archive)});
      // The result is stored on failure too, so a broken archive is reported once, by the test
      // that first needed it. EXPECT is used because ASSERT cannot return from a function that has
      // a value.
      unpackedOk_[archive] = r.exitCode == 0;
      EXPECT_EQ(r.exitCode, 0) << archive << ".arc did not unpack: " << r.err;
    }
    return unpacked_->file(archive + "/" + name);
  }
  static bool has(const std::string& archive, const std::string& name) { return fs::exists(member(archive, name)); }

  static TempDir* unpacked_;
  static std::map<std::string, bool> unpackedOk_;
};
TempDir* DemoGame::unpacked_ = nullptr;
std::map<std::string, bool> DemoGame::unpackedOk_;

// A 24-bit BMP with its optional alpha plane, read as the engine's loader reads it.
struct Bmp {
  int width = 0, height = 0;
  bool alpha = false;
  std::string bytes;
  // Offset of the colour rows in bytes, and the length of one row with its padding.
  size_t pixels = 0, row = 0;
  // On true, the colour rows and the alpha plane, if there is one, lie wholly inside bytes. a()
  // and channel() count on this and do not check their coordinates.
  bool load(const std::string& path) {
    bytes = readFile(path);
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    auto u16 = [&](size_t at) { return unsigned(uint8_t(bytes[at])) | unsigned(uint8_t(bytes[at + 1])) << 8; };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    // The alpha plane is announced by a non-zero value in the BMP header's first reserved field.
    alpha = u16(6) != 0;
    pixels = u32(10), width = int(u32(18)), height = int(u32(22));
    // BMP rows are padded to a multiple of 4 bytes: a width of 510 needs 1530 bytes and takes
    // 1532.
    row = (size_t(width) * 3 + 3) & ~size_t(3);
    // The height is read as signed, so a BMP stored top-down, which has a negative height, is
    // refused.
    if (u16(28) != 24 || width <= 0 || height <= 0) return false;
    return bytes.size() >= pixels + row * height + (alpha ? size_t(width) * height : 0);
  }
  // Top-down coordinates, as the engine turns the rows over.
  uint8_t a(int x, int y) const {
    // The alpha plane follows the colour rows, one byte a pixel with no row padding, also bottom
    // row first. Without a plane every pixel counts as opaque.
    return alpha ? uint8_t(bytes[pixels + row * height + size_t(width) * (height - 1 - y) + x]) : 255;
  }
  // c is 0 for blue, 1 for green and 2 for red, the byte order of a BMP.
  uint8_t channel(int x, int y, int c) const { return uint8_t(bytes[pixels + row * (height - 1 - y) + 3 * x + c]); }
};

// Splits at every comma, with no quoting. A blank line becomes a row with no fields, and an empty
// field after a last comma is dropped: "a,b," gives two fields. With header set, the first line is
// skipped.
std::vector<std::vector<std::string>> readCsv(const std::string& path, bool header) {
  std::istringstream in(readFile(path));
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    if (header) {
      header = false;
      continue;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    std::istringstream f(line);
    for (std::string field; std::getline(f, field, ',');) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

TEST_F(DemoGame, ArchivesVerifyAndTheMovieIsBeside) {
  for (const char* a : kArchives) {
    auto r = RunProcess(BuiltProgram("tools/arc/tsumugi-arc"), {"verify", kDemo + "/" + a + ".arc"});
    EXPECT_EQ(r.exitCode, 0) << a << ": " << r.err;
  }
  const std::string movie = readFile(kDemo + "/Movie/ending.mpg");
  ASSERT_GT(movie.size(), 10000u);
  // The length is given because the text starts with zero bytes, where a plain C string would end.
  EXPECT_EQ(movie.substr(0, 4), std::string("\x00\x00\x01\xBA", 4)) << "an MPEG program stream";
}

TEST_F(DemoGame, PicturesTheEngineNamesHaveTheirSizes) {
  struct Case {
    const char* name;
    // The exact size when exact is set, otherwise the least size that holds all the parts cut from
    // the sheet.
    int minWidth, minHeight;
    bool alpha;
    bool exact;
  };
  const Case cases[] = {
      {"ブランドロゴ.bmp", 800, 600, false, true}, {"NVAロゴ.bmp", 800, 600, false, true},
      {"title_base001.bmp", 800, 600, false, true}, {"title_base002.bmp", 800, 600, false, true},
      {"title_base003.bmp", 800, 600, false, true}, {"title_base004.bmp", 800, 600, false, true},
      {"title_base005.bmp", 800, 600, false, true}, {"Title_button.bmp", 510, 210, true, false},
      {"syswin.bmp", 768, 252, true, false},        {"system.bmp", 60, 168, true, false},
      {"namechip.bmp", 114, 26, true, false},       {"WIN1.BMP", 768, 200, true, false},
      {"yuki.bmp", 8, 8, true, false},
      // The leaf sheets: frame width × frame count by frame height, colour-keyed (below).
      {"sakura00.bmp", 48 * 6, 48, false, true},     {"sakura01.bmp", 48 * 8, 48, false, true},
      {"sakura02.bmp", 48 * 8, 48, false, true},     {"midoriha00.bmp", 80 * 6, 64, false, true},
      {"midoriha01.bmp", 80 * 8, 80, false, true},   {"midoriha02.bmp", 112 * 8, 48, false, true},
      {"chaha00.bmp", 80 * 6, 64, false, true},      {"chaha01.bmp", 80 * 8, 80, false, true},
      {"chaha02.bmp", 112 * 8, 48, false, true},
      {"b01.bmp", 800, 600, false, true},           {"b07.bmp", 800, 600, false, true},
  };
  for (const Case& c : cases) {
    Bmp b;
    ASSERT_TRUE(b.load(member("Pict", c.name))) << c.name;
    if (c.exact) {
      EXPECT_EQ(b.width, c.minWidth) << c.name;
      EXPECT_EQ(b.height, c.minHeight) << c.name;
    } else {
      EXPECT_GE(b.width, c.minWidth) << c.name;
      EXPECT_GE(b.height, c.minHeight) << c.name;
    }
    // Checked both ways: a picture listed without alpha must not have gained a plane.
    EXPECT_EQ(b.alpha, c.alpha) << c.name;
  }
}

// The falling leaves are drawn turned with the colour key: each frame's corner is pure green
// (B, G, R bytes 0, 255, 0) and its centre a leaf.
TEST_F(DemoGame, LeafSheetsAreColourKeyedRoundEachLeaf) {
  struct Case {
    const char* name;
    int frameWidth, frameHeight, frames;
  };
  const Case cases[] = {{"sakura00.bmp", 48, 48, 6},   {"midoriha01.bmp", 80, 80, 8}, {"chaha02.bmp", 112, 48, 8}};
  for (const Case& c : cases) {
    Bmp b;
    ASSERT_TRUE(b.load(member("Pict", c.name))) << c.name;
    for (int f = 0; f < c.frames; ++f) {
      // Frames lie side by side. For frame 2 of sakura00.bmp, x0 is 96, so the corner is (96, 0)
      // and the centre (120, 24).
      const int x0 = f * c.frameWidth;
      EXPECT_EQ(b.channel(x0, 0, 0), 0) << c.name << " frame " << f;
      EXPECT_EQ(b.channel(x0, 0, 1), 255) << c.name << " frame " << f;
      EXPECT_EQ(b.channel(x0, 0, 2), 0) << c.name << " frame " << f;
      const int cx = x0 + c.frameWidth / 2, cy = c.frameHeight / 2;
      EXPECT_FALSE(b.channel(cx, cy, 0) == 0 && b.channel(cx, cy, 1) == 255 && b.channel(cx, cy, 2) == 0)
          << c.name << " frame " << f;
    }
  }
}

TEST_F(DemoGame, WindowSheetHoldsEveryPartWhereItIsCut) {
  Bmp s;
  ASSERT_TRUE(s.load(member("Pict", "syswin.bmp")));
  // Centres of the window buttons (normal and hovered) and of both page-wait icon frames.
  const int points[][2] = {{645, 15}, {585, 15}, {675, 15}, {615, 15}, {640, 40}, {580, 40},
                           {660, 40}, {600, 40}, {680, 40}, {620, 40}, {703, 12}, {703, 40}};
  // An alpha above 128 means the point is more than half opaque, so a part that has moved off its
  // place shows up as clear.
  for (auto& p : points) EXPECT_GT(s.a(p[0], p[1]), 128) << "(" << p[0] << ", " << p[1] << ")";
  // The frame area (0, 52)–(768, 252): an opaque border round a see-through middle.
  EXPECT_GT(s.a(3, 52 + 110), 200);
  EXPECT_GT(s.a(764, 52 + 110), 200);
  // The same limit of 200 divides border from middle, halfway down the 200-pixel frame area at y
  // 162.
  EXPECT_LT(s.a(384, 52 + 110), 200);
  EXPECT_EQ(s.a(384, 52 + 5), 0) << "the strip above the panel, where the name plate goes, stays clear";
  // A 114 × 26 plate for every speaker of name_plate.csv.
  auto plates = readCsv(kTables + "/name_plate.csv", false);
  // Without this, a missing or empty table would pass, as the loop would have nothing to check.
  ASSERT_FALSE(plates.empty());
  for (auto& row : plates) {
    ASSERT_EQ(row.size(), 3u);
    int x = std::stoi(row[1]), y = std::stoi(row[2]);
    // The plate must fit in the sheet before its pixels are read, since a() does not check its
    // coordinates.
    ASSERT_LE(x + 114, s.width) << row[0];
    ASSERT_LE(y + 26, s.height) << row[0];
    // For a plate at (0, 0) this is its centre, (57, 13).
    EXPECT_EQ(s.a(x + 57, y + 13), 255) << row[0];
    EXPECT_EQ(s.a(x, y), 0) << row[0] << ": rounded corners";
  }
}

TEST_F(DemoGame, BacklogSheetHoldsArrowsVoiceButtonAndThumb) {
  Bmp s;
  ASSERT_TRUE(s.load(member("Pict", "system.bmp")));
  // The arrows sit on a grid of 20-pixel cells, and the points are the cell centres: two columns
  // by four rows.
  for (int x : {10, 30})
    for (int y : {75, 95, 115, 135}) EXPECT_GT(s.a(x, y), 128) << "arrow at (" << x << ", " << y << ")";
  for (int y : {75, 95}) EXPECT_GT(s.a(50, y), 128) << "voice button at y " << y;
  for (int y : {145, 146, 147, 150, 166, 167}) EXPECT_EQ(s.a(10, y), 255) << "thumb row " << y;
  // The thumb body is stretched: its rows from 147 on must be alike.
  for (int c = 0; c < 3; ++c) EXPECT_EQ(s.channel(8, 147, c), s.channel(8, 166, c));
}

TEST_F(DemoGame, TitleButtonsHaveThreeDistinctLooks) {
  Bmp s;
  ASSERT_TRUE(s.load(member("Pict", "Title_button.bmp")));
  // Buttons are 170 × 30 with the three looks side by side, so 510 × 210 holds seven rows; the
  // first, second and last are sampled. For row 30 the points are (14, 45), (184, 45) and (354,
  // 45).
  for (int row : {0, 30, 180}) {
    // The pill's fill, left of the label, differs between normal, highlighted and pressed.
    auto colour = [&](int look) { return s.channel(170 * look + 14, row + 15, 2) * 65536 + s.channel(170 * look + 14, row + 15, 1) * 256 + s.channel(170 * look + 14, row + 15, 0); };
    // The three colour bytes are packed into one number, so a difference in any of them is enough.
    EXPECT_NE(colour(0), colour(1)) << "row " << row;
    EXPECT_NE(colour(1), colour(2)) << "row " << row;
  }
}

TEST_F(DemoGame, BackgroundsAreNotUniformAndCharactersHaveSoftEdges) {
  for (const char* name : {"bg_riverbank.bmp", "bg_room_night.bmp", "bg_snow_street.bmp", "title_base005.bmp", "ev_sakura.bmp"}) {
    Bmp b;
    ASSERT_TRUE(b.load(member("Pict", name))) << name;
    double sum = 0, sq = 0;
    int n = 0;
    // Every seventh pixel both ways is enough for a spread: an 800 × 600 picture gives 115 × 86 =
    // 9890 samples.
    for (int y = 0; y < b.height; y += 7)
      for (int x = 0; x < b.width; x += 7) {
        // Green alone stands for the brightness here.
        double v = b.channel(x, y, 1);
        sum += v, sq += v * v, ++n;
      }
    double mean = sum / n;
    // The standard deviation, from the mean of the squares less the square of the mean. One flat
    // colour gives 0; half the samples at 0 and half at 40 give exactly 20, which still fails.
    EXPECT_GT(std::sqrt(sq / n - mean * mean), 20.0) << name << " looks flat";
  }
  for (const char* name : {"chr_tsumugi_normal.bmp", "chr_tsumugi_smile.bmp", "chr_hiyori_sad.bmp"}) {
    Bmp b;
    ASSERT_TRUE(b.load(member("Pict", name))) << name;
    // Needed before the alpha checks, because a() answers 255 everywhere for a picture without a
    // plane.
    ASSERT_TRUE(b.alpha) << name;
    EXPECT_EQ(b.a(0, 0), 0) << name;
    EXPECT_EQ(b.a(200, 220), 255) << name << ": the face";
    int partial = 0;
    for (int y = 0; y < b.height; ++y)
      for (int x = 0; x < b.width; ++x) partial += b.a(x, y) > 0 && b.a(x, y) < 255;
    EXPECT_GT(partial, 500) << name << ": edges are anti-aliased";
  }
  // Expressions differ in the face.
  Bmp a, b;
  ASSERT_TRUE(a.load(member("Pict", "chr_tsumugi_normal.bmp")));
  ASSERT_TRUE(b.load(member("Pict", "chr_tsumugi_smile.bmp")));
  // Counts pixels whose blue byte differs in a 140 × 100 box over the face; more than 200 of the
  // 14000 must.
  int differ = 0;
  for (int y = 180; y < 280; ++y)
    for (int x = 130; x < 270; ++x) differ += a.channel(x, y, 0) != b.channel(x, y, 0);
  EXPECT_GT(differ, 200);
}

TEST_F(DemoGame, TablesNameOnlyMembersThatExist) {
  // This table has a header line, unlike the others read here; its third field is the picture.
  for (auto& row : readCsv(kTables + "/iconlist.csv", true)) {
    ASSERT_EQ(row.size(), 3u);
    EXPECT_TRUE(has("Pict", row[2])) << row[2];
  }
  for (auto& row : readCsv(kTables + "/highlight.csv", false))
    for (auto& name : row) EXPECT_TRUE(has("Pict", name)) << name;
  for (auto& row : readCsv(kTables + "/cg.csv", false)) {
    // The fields come in pairs with the picture second, so a row of four has pictures at 1 and 3.
    ASSERT_EQ(row.size() % 2, 0u);
    for (size_t i = 1; i < row.size(); i += 2) EXPECT_TRUE(has("Pict", row[i])) << row[i];
  }
  for (auto& row : readCsv(kTables + "/bgm.csv", false)) EXPECT_TRUE(has("Bgm", row[0])) << row[0];
  for (auto& row : readCsv(kTables + "/scene.csv", false)) EXPECT_TRUE(has("Script", row[0])) << row[0];
  for (const char* s : {"se001.ogg", "se002.ogg"}) EXPECT_TRUE(has("Se", s)) << s;
  for (const char* s : {"BGM_01.ogg", "bgm17.ogg", "bgm18.ogg"}) EXPECT_TRUE(has("Bgm", s)) << s;
  EXPECT_TRUE(has("Script", "main.txt"));
  // Scripts are stored with CR LF line ends: the script reader ends statements at CR.
  const std::string main = readFile(member("Script", "main.txt"));
  // At least one line end must exist, or the loop below would check nothing.
  ASSERT_NE(main.find('\n'), std::string::npos);
  for (size_t i = main.find('\n'); i != std::string::npos; i = main.find('\n', i + 1))
    ASSERT_TRUE(i > 0 && main[i - 1] == '\r') << "a bare LF at byte " << i;
}

struct Decoded {
  long rate = 0;
  int channels = 0;
  // The length in seconds, and the root mean square of the samples on a scale where full volume is
  // 1.
  double seconds = 0, rms = 0;
};

// The read callback for vorbisfile, working like fread on a string: src is a pair of the bytes and
// the position reached. With 10 bytes left, a request for 4096 single bytes gives 10, and the next
// gives 0, the end of the data.
size_t readMem(void* dst, size_t size, size_t n, void* src) {
  auto* s = static_cast<std::pair<std::string, size_t>*>(src);
  size_t want = std::min(size * n, s->first.size() - s->second);
  std::memcpy(dst, s->first.data() + s->second, want);
  s->second += want;
  return size ? want / size : 0;
}

// Decodes the whole file to measure its length and loudness. A missing file reads as empty and so
// fails to open.
bool decode(const std::string& path, Decoded& d) {
  std::pair<std::string, size_t> src{readFile(path), 0};
  OggVorbis_File vf;
  // With no seek callback the stream counts as unseekable, so its length is found by counting
  // samples. With no close callback, ov_clear leaves src alone, which is a local.
  ov_callbacks cb{readMem, nullptr, nullptr, nullptr};
  if (ov_open_callbacks(&src, &vf, nullptr, 0, cb) != 0) return false;
  vorbis_info* vi = ov_info(&vf, -1);
  d.rate = vi->rate, d.channels = vi->channels;
  char buf[4096];
  int section = 0;
  double sum = 0;
  long n = 0;
  // Asks for little-endian, 2-byte, signed samples. got is a number of bytes; 0 at the end and a
  // negative error code both stop the loop.
  for (long got; (got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section)) > 0;) {
    const int16_t* s = reinterpret_cast<const int16_t*>(buf);
    // n counts the samples of all channels together, as they are interleaved.
    for (long k = 0; k < got / 2; ++k, ++n) sum += double(s[k]) * s[k] / (32768.0 * 32768.0);
  }
  // 88200 samples in 2 channels at 44100 Hz make 1 second.
  d.seconds = double(n) / d.channels / d.rate;
  d.rms = n ? std::sqrt(sum / n) : 0;
  ov_clear(&vf);
  return true;
}

TEST_F(DemoGame, MusicEffectsAndVoicesPlayAndAreNotSilent) {
  struct Case {
    const char* archive;
    const char* name;
    long rate;
    int channels;
    // Wide limits: they catch a sound that is cut off or runs on, not a small change in length.
    double minSeconds, maxSeconds;
  };
  const Case cases[] = {{"Bgm", "BGM_01.ogg", 44100, 2, 20, 120},  {"Bgm", "bgm17.ogg", 44100, 2, 15, 120},
                        {"Bgm", "bgm18.ogg", 44100, 2, 15, 120},   {"Se", "se001.ogg", 44100, 2, 0.05, 1},
                        {"Se", "se002.ogg", 44100, 2, 0.05, 1},    {"Se", "se_rain.ogg", 44100, 2, 2, 20},
                        {"Voice0", "v_tsu_001.ogg", 22050, 1, 0.5, 10}, {"Voice1", "v_hiy_001.ogg", 22050, 1, 0.5, 10}};
  for (const Case& c : cases) {
    Decoded d;
    ASSERT_TRUE(decode(member(c.archive, c.name), d)) << c.name;
    EXPECT_EQ(d.rate, c.rate) << c.name;
    EXPECT_EQ(d.channels, c.channels) << c.name;
    EXPECT_GE(d.seconds, c.minSeconds) << c.name;
    EXPECT_LE(d.seconds, c.maxSeconds) << c.name;
    // 0.02 of full scale is about 655 out of 32768.
    EXPECT_GT(d.rms, 0.02) << c.name << " is (almost) silent";
  }
}

TEST_F(DemoGame, LintReportsNothing) {
  const std::string lint = BuiltProgram("tools/lint/tsumugi-lint");
  // A build without the linter skips this test instead of failing it.
  if (!fs::exists(lint)) GTEST_SKIP() << "tsumugi-lint is not built";
  auto r = RunProcess(lint, {kDemo});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  // Anything printed to standard output fails the test, even when the exit code is 0.
  EXPECT_EQ(r.out, "");
}

TEST_F(DemoGame, GeneratorMakesTheSameBytesEveryTime) {
  const std::string tool = BuiltProgram("tools/demo-assets/tsumugi-demo-assets");
  TempDir a, b;
  // Two separate runs into two empty folders, kept short by making one picture, one effect, one
  // piece of music and one voice.
  for (TempDir* d : {&a, &b}) {
    auto r = RunProcess(tool, {d->path(), "--only", "syswin.bmp", "--only", "se001.ogg", "--only", "bgm17.ogg",
                               "--only", "v_tsu_001.ogg"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
  for (const char* f : {"Pict/syswin.bmp", "Se/se001.ogg", "Bgm/bgm17.ogg", "Voice0/v_tsu_001.ogg"}) {
    const std::string first = readFile(a.file(f));
    // Two missing files would both read as empty and compare equal.
    ASSERT_FALSE(first.empty()) << f;
    EXPECT_EQ(first, readFile(b.file(f))) << f;
  }
  // The fresh picture must also match the one unpacked from the built archive, so a demo built
  // from other output, or packing that alters the bytes, is noticed.
  EXPECT_EQ(readFile(a.file("Pict/syswin.bmp")), readFile(member("Pict", "syswin.bmp")));
}

}  // namespace
