// tsumugi-arc: pack → verify → list → unpack round trips, CP932 conversion, damaged archives
// and bad usage, through the built tool.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/text_codec.h"
#include "support/run_process.h"

using testsupport::BuiltProgram;
using testsupport::RunProcess;
using testsupport::TempDir;

namespace {

namespace fs = std::filesystem;
// The tests run the built tool as a separate process and hold it to three exit codes: 0 for
// success, 1 for input it refuses or cannot process whole, 2 for arguments it cannot use. Error
// texts are matched on stderr, mostly by fragments, so rewording a message in the tool means
// changing it here too.
const std::string kArc = BuiltProgram("tools/arc/tsumugi-arc");

// Creates missing parent folders first, so a test can name a nested path straight away. Binary
// mode matters: the CR LF and CP932 checks need the exact bytes on disk. An existing file is
// replaced.
void writeFile(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string, so a comparison with non-empty content
// also proves that the file exists.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Gives the same n bytes for the same seed, so a failure can be repeated.
std::string randomBytes(size_t n, uint32_t seed) {
  std::mt19937 rng(seed);
  std::string s;
  // Runs copied from earlier bytes between random ones: what pictures and scripts look like to LZSS.
  while (s.size() < n) {
    // The first 65 bytes are random, to have something to copy from. After that about three steps
    // in four copy a run and one adds a random byte.
    if (s.size() > 64 && rng() % 4) {
      // The start lies 1 to 3000 bytes back from the end. With 65 bytes so far, the remainder is 0
      // to 63 and from is 1 to 64, so it is inside the string.
      size_t from = s.size() - 1 - rng() % std::min<size_t>(s.size() - 1, 3000);
      // A run is 4 to 19 bytes long and may overtake its own start: with from on the last byte,
      // that byte is repeated. s[from + k] exists even then, since each push adds the byte a later
      // step reads.
      for (size_t k = 0, len = 4 + rng() % 16; k < len; ++k) s.push_back(s[from + k]);
    } else {
      s.push_back(char(rng()));
    }
  }
  // The last run can overshoot n by up to 18 bytes; cut it to the exact size asked for.
  s.resize(n);
  return s;
}

TEST(ArcTool, PackVerifyListUnpackRoundTrip) {
  TempDir dir;
  const std::string picture = randomBytes(70000, 1);
  writeFile(dir.file("game/pict/立ち絵_A.bmp"), picture);
  writeFile(dir.file("game/main.txt"), "【葵】こんにちは\r\n");
  writeFile(dir.file("game/num.csv"), "name,init,min,max\r\nG_FLAG,0,0,1\r\n");
  writeFile(dir.file("extra.ogg"), "OggS-data");
  writeFile(dir.file("game/.gitkeep"), "");         // hidden files and folders stay out
  writeFile(dir.file("game/.git/objects/ab12"), "x");
  // Both passes write the same Script.arc, the compressed one last, so the size check after the
  // loop measures the compressed archive.
  for (bool compress : {false, true}) {
    std::vector<std::string> args = {"pack", "--from-utf8", dir.file("Script.arc"), dir.file("game"),
                                     dir.file("extra.ogg")};
    // Goes in right after the command word, ahead of the archive name and the inputs.
    if (compress) args.insert(args.begin() + 1, "--compress");
    auto packed = RunProcess(kArc, args);
    ASSERT_EQ(packed.exitCode, 0) << packed.err;

    auto verified = RunProcess(kArc, {"verify", dir.file("Script.arc")});
    EXPECT_EQ(verified.exitCode, 0) << verified.err;
    // Four are the picture, main.txt, num.csv and extra.ogg; a count of five or six would mean a
    // hidden file got in.
    EXPECT_NE(verified.out.find("4 members"), std::string::npos) << verified.out;

    auto listed = RunProcess(kArc, {"list", dir.file("Script.arc")});
    ASSERT_EQ(listed.exitCode, 0);
    EXPECT_NE(listed.out.find(compress ? "compressed" : "stored"), std::string::npos);
    EXPECT_NE(listed.out.find("立ち絵_A.bmp"), std::string::npos) << listed.out;
    // The listing gives the unpacked size in both passes, also when the member is compressed.
    EXPECT_NE(listed.out.find("70000"), std::string::npos);

    auto unpacked = RunProcess(kArc, {"unpack", dir.file("Script.arc"), dir.file("out")});
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err;
    // Members carry no folder: game/pict/立ち絵_A.bmp comes back directly under out/.
    EXPECT_EQ(readFile(dir.file("out/立ち絵_A.bmp")), picture);
    EXPECT_EQ(readFile(dir.file("out/main.txt")), platform::sjis("【葵】こんにちは\r\n"));  // texts become CP932
    EXPECT_EQ(readFile(dir.file("out/extra.ogg")), "OggS-data");
    // Without this the second pass could succeed on files left by the first.
    fs::remove_all(dir.file("out"));
  }
  // Compression pays on this data.
  EXPECT_LT(fs::file_size(dir.file("Script.arc")), 60000u);
}

TEST(ArcTool, TheKeyMustMatch) {
  TempDir dir;
  writeFile(dir.file("a.txt"), "hello");
  ASSERT_EQ(RunProcess(kArc, {"pack", "--key", "ABCD", dir.file("k.arc"), dir.file("a.txt")}).exitCode, 0);
  EXPECT_EQ(RunProcess(kArc, {"verify", "--key", "ABCD", dir.file("k.arc")}).exitCode, 0);
  // A wrong key is told as such by every command that reads, with nothing printed as a listing.
  for (const char* key : {"ABCE", "TSMG", "A", "a much longer key than the right one"}) {
    for (const char* command : {"verify", "list", "unpack"}) {
      std::vector<std::string> args = {command, "--key", key, dir.file("k.arc")};
      // unpack needs its output folder; without it the run would end as bad usage with 2 and never
      // get to the key.
      if (std::string(command) == "unpack") args.push_back(dir.file("out"));
      auto wrong = RunProcess(kArc, args);
      EXPECT_EQ(wrong.exitCode, 1) << command << " " << key;
      EXPECT_NE(wrong.err.find("the key does not match"), std::string::npos) << command << " " << key << ": " << wrong.err;
      EXPECT_NE(wrong.err.find("--archive-key"), std::string::npos) << wrong.err;
      EXPECT_EQ(wrong.out, "") << command << " " << key;
    }
  }
}

TEST(ArcTool, UnpackToUtf8MirrorsPackFromUtf8) {
  TempDir dir;
  const std::string script = "【葵】こんにちは\r\n<KW>\r\n";
  writeFile(dir.file("game/main.txt"), script);
  writeFile(dir.file("game/名前.CSV"), "葵,1\r\n");
  writeFile(dir.file("game/voice.ogg"), "OggS\x82\xa0");  // not text: never converted
  // The two bytes after OggS in voice.ogg are not UTF-8, but in CP932 they are one character.
  // Converting the file would therefore fail or change it in either direction, and the equal bytes
  // below show that it was left alone.
  ASSERT_EQ(RunProcess(kArc, {"pack", "--from-utf8", dir.file("s.arc"), dir.file("game")}).exitCode, 0);
  auto r = RunProcess(kArc, {"unpack", "--to-utf8", dir.file("s.arc"), dir.file("out")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(readFile(dir.file("out/main.txt")), script);
  // The upper-case extension still counts as text, or this would come back as CP932 bytes.
  EXPECT_EQ(readFile(dir.file("out/名前.CSV")), "葵,1\r\n");
  EXPECT_EQ(readFile(dir.file("out/voice.ogg")), "OggS\x82\xa0");

  // A text member that is not CP932 is written as stored, and the run says so and fails.
  writeFile(dir.file("bad/bad.txt"), "ok\x81\x20");
  // Packed without --from-utf8, so the broken bytes go in as they are and the fault shows only
  // when unpacking has to convert them.
  ASSERT_EQ(RunProcess(kArc, {"pack", dir.file("b.arc"), dir.file("bad")}).exitCode, 0);
  auto bad = RunProcess(kArc, {"unpack", "--to-utf8", dir.file("b.arc"), dir.file("out2")});
  EXPECT_EQ(bad.exitCode, 1);
  // Byte 2 is the count of good bytes, "ok". 0x81 opens a two-byte character and 0x20 cannot be
  // its second byte.
  EXPECT_NE(bad.err.find("not CP932 text after byte 2"), std::string::npos) << bad.err;
  EXPECT_EQ(readFile(dir.file("out2/bad.txt")), "ok\x81\x20");
}

TEST(ArcTool, DamagedArchivesExitWithOneAndSayWhat) {
  TempDir dir;
  writeFile(dir.file("big.bin"), randomBytes(5000, 2));
  writeFile(dir.file("small.txt"), "abc");
  ASSERT_EQ(RunProcess(kArc, {"pack", "--compress", dir.file("g.arc"), dir.file("big.bin"), dir.file("small.txt")})
                .exitCode,
            0);
  // Kept unchanged as the base from which the damaged copies are made.
  std::string good = readFile(dir.file("g.arc"));

  writeFile(dir.file("cut.arc"), good.substr(0, good.size() - 100));
  auto cut = RunProcess(kArc, {"verify", dir.file("cut.arc")});
  EXPECT_EQ(cut.exitCode, 1);
  // The three bytes of small.txt cannot make up the 100 that are missing, so the cut reaches into
  // big.bin and the message must name it.
  EXPECT_NE(cut.err.find("big.bin"), std::string::npos) << cut.err;

  std::string huge = good;
  // Byte 3 is the top byte of the little-endian count of 2. At 44 bytes an entry, a 32-bit product
  // would wrap: 0x40000002 * 44 leaves 88, the true size of the table. The tool must still see
  // that the count is too large.
  huge[3] = '\x40';  // entry count 0x40000002
  writeFile(dir.file("huge.arc"), huge);
  auto h = RunProcess(kArc, {"list", dir.file("huge.arc")});
  EXPECT_EQ(h.exitCode, 1);
  EXPECT_NE(h.err.find("does not fit"), std::string::npos) << h.err;

  // Three bytes do not even fill the 8-byte header. The next case is a file that does not exist,
  // which is also 1 and not a usage error.
  writeFile(dir.file("tiny.arc"), "abc");
  EXPECT_EQ(RunProcess(kArc, {"verify", dir.file("tiny.arc")}).exitCode, 1);
  EXPECT_EQ(RunProcess(kArc, {"verify", dir.file("none.arc")}).exitCode, 1);
}

// A size the table gives but its stored bytes cannot is told as such, and nothing of it is
// allocated (a 4 GB claim for 822 bytes); a file cut short inside its members is damaged.
TEST(ArcTool, ImpossibleSizesAndCutFilesAreToldForWhatTheyAre) {
  TempDir dir;
  writeFile(dir.file("m/num.csv"), std::string(822, 'n'));
  ASSERT_EQ(RunProcess(kArc, {"pack", "--key", "", dir.file("s.arc"), dir.file("m")}).exitCode, 0);
  std::string bytes = readFile(dir.file("s.arc"));
  const uint32_t huge = 4294967280u;
  // An entry follows the 8-byte header and starts with a 32-byte name, so its first size field is
  // at byte 40. The stored size and the offset stay as packed.
  std::memcpy(&bytes[8 + 32], &huge, 4);  // the unpacked size of the only entry (no key)
  writeFile(dir.file("s.arc"), bytes);
  for (const char* command : {"verify", "unpack"}) {
    std::vector<std::string> args = {command, "--key", "", dir.file("s.arc")};
    if (std::string(command) == "unpack") args.push_back(dir.file("out"));
    auto r = RunProcess(kArc, args);
    EXPECT_EQ(r.exitCode, 1) << command;
    EXPECT_NE(r.err.find("entry 0 (num.csv): its unpacked size cannot come from its stored bytes"), std::string::npos)
        << r.err;
    // The stored bytes still lie inside the file, so blaming the end of the file would send the
    // user after the wrong damage.
    EXPECT_EQ(r.err.find("past the end"), std::string::npos) << r.err;
  }

  // Seeds 10 to 15 give six different pictures of 4000 bytes each.
  for (int i = 0; i < 6; ++i) writeFile(dir.file("p/p" + std::to_string(i) + ".bmp"), randomBytes(4000, 10 + i));
  ASSERT_EQ(RunProcess(kArc, {"pack", dir.file("p.arc"), dir.file("p")}).exitCode, 0);
  std::string pictures = readFile(dir.file("p.arc"));
  // A table of 8 + 6 * 44 = 272 bytes and 24000 bytes of pictures make about 24272. A third, some
  // 8090 bytes, keeps the table whole and loses most of the pictures.
  writeFile(dir.file("p.arc"), pictures.substr(0, pictures.size() / 3));
  auto cut = RunProcess(kArc, {"verify", dir.file("p.arc")});
  EXPECT_EQ(cut.exitCode, 1);
  EXPECT_NE(cut.err.find("the file is cut short"), std::string::npos) << cut.err;
  // The table still reads correctly, so the short file must not be mistaken for one opened with a
  // wrong key.
  EXPECT_EQ(cut.err.find("key does not match"), std::string::npos) << cut.err;
}

// Text saved as UTF-8 packed without --from-utf8 is warned about; --from-utf8 converts it and
// ends its lines in CR LF, as the engine reads them.
TEST(ArcTool, PackWarnsOfUtf8TextAndFromUtf8EndsLinesInCrLf) {
  TempDir dir;
  writeFile(dir.file("g/main.txt"), "【葵】こんにちは\n<KW>\n");
  writeFile(dir.file("g/plain.txt"), "<KW>\r\n");
  auto r = RunProcess(kArc, {"pack", dir.file("a.arc"), dir.file("g")});
  EXPECT_EQ(r.exitCode, 0);
  // The whole of stderr is compared, so there is exactly one warning. plain.txt is pure ASCII, the
  // same bytes in UTF-8 and CP932, and gets none.
  EXPECT_EQ(r.err, "tsumugi-arc: main.txt looks like UTF-8: pack it with --from-utf8\n");
  auto converted = RunProcess(kArc, {"pack", "--from-utf8", dir.file("b.arc"), dir.file("g")});
  EXPECT_EQ(converted.exitCode, 0);
  EXPECT_EQ(converted.err, "");
  ASSERT_EQ(RunProcess(kArc, {"unpack", "--to-utf8", dir.file("b.arc"), dir.file("out")}).exitCode, 0);
  EXPECT_EQ(readFile(dir.file("out/main.txt")), "【葵】こんにちは\r\n<KW>\r\n");
  // A line that already ends in CR LF must not gain a second CR.
  EXPECT_EQ(readFile(dir.file("out/plain.txt")), "<KW>\r\n");
}

TEST(ArcTool, UnpackRefusesNamesThatLeaveTheFolder) {
  TempDir dir;
  // An unscrambled archive (empty key) holding "../evil" and "ok".
  std::string arc(8 + 2 * 44, '\0');
  uint32_t header[2] = {2, 0};
  std::memcpy(&arc[0], header, 8);
  // Fills one 44-byte record: the name in a 32-byte field, then three 32-bit values. The
  // terminator is not copied because the string is already all zeros.
  auto entry = [&](int i, const char* name, uint32_t size, uint32_t offset) {
    std::memcpy(&arc[8 + 44 * i], name, std::strlen(name));
    uint32_t fields[3] = {size, size, offset};
    std::memcpy(&arc[8 + 44 * i + 32], fields, 12);
  };
  // The table ends at 8 + 2 * 44 = 96. EVIL takes bytes 96 to 99 and ok starts at 100, which are
  // the two offsets given here.
  entry(0, "../evil", 4, 96);
  entry(1, "ok", 2, 100);
  arc += "EVILok";
  writeFile(dir.file("bad.arc"), arc);
  auto r = RunProcess(kArc, {"unpack", "--key", "", dir.file("bad.arc"), dir.file("out")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("../evil"), std::string::npos) << r.err;
  // This is where out/../evil would land.
  EXPECT_FALSE(fs::exists(dir.file("evil")));
  // One refused name fails the run but does not keep the other members from being written.
  EXPECT_EQ(readFile(dir.file("out/ok")), "ok");
}

TEST(ArcTool, PackRefusesWhatTheFormatCannotHold) {
  TempDir dir;
  writeFile(dir.file("sushi.txt"), "\xF0\x9F\x8D\xA3");  // not in CP932
  EXPECT_EQ(RunProcess(kArc, {"pack", "--from-utf8", dir.file("a.arc"), dir.file("sushi.txt")}).exitCode, 1);
  writeFile(dir.file("n/\xF0\x9F\x8D\xA3.bmp"), "x");
  // The file's content is fine here; it is the member name that CP932 cannot hold.
  EXPECT_EQ(RunProcess(kArc, {"pack", "--from-utf8", dir.file("a.arc"), dir.file("n")}).exitCode, 1);
  writeFile(dir.file("d1/Same.txt"), "1");
  writeFile(dir.file("d2/same.TXT"), "2");
  // The folders d1 and d2 are not part of the member names and case is ignored, so both files
  // claim the same name.
  auto dup = RunProcess(kArc, {"pack", dir.file("a.arc"), dir.file("d1"), dir.file("d2")});
  EXPECT_EQ(dup.exitCode, 1);
  EXPECT_NE(dup.err.find("two members"), std::string::npos);
  // A name of 32 bytes would fill the whole name field and leave no room for a closing zero.
  writeFile(dir.file(std::string(32, 'L')), "x");
  EXPECT_EQ(RunProcess(kArc, {"pack", dir.file("a.arc"), dir.file(std::string(32, 'L'))}).exitCode, 1);
  EXPECT_EQ(RunProcess(kArc, {"pack", dir.file("a.arc"), dir.file("missing")}).exitCode, 1);
}

TEST(ArcTool, BadUsageExitsWithTwo) {
  // In order: no command, an unknown one, missing operands for pack, list and unpack, an unknown
  // option, --key without its value, and an option that list does not take.
  const std::vector<std::vector<std::string>> cases = {
      {}, {"frobnicate"}, {"pack", "out.arc"}, {"list"}, {"unpack", "a.arc"}, {"verify", "--bogus", "a.arc"},
      {"list", "--key"}, {"list", "--compress", "a.arc"}};
  for (const auto& args : cases) {
    auto r = RunProcess(kArc, args);
    // The first case is empty, so args[0] may be read only after this check.
    EXPECT_EQ(r.exitCode, 2) << (args.empty() ? "" : args[0]);
    EXPECT_NE(r.err.find("usage:"), std::string::npos);
  }
  EXPECT_EQ(RunProcess(kArc, {"--help"}).exitCode, 0);
}

}  // namespace
