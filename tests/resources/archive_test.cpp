// CArchive: table scrambling, name folding, lookup, reading stored and compressed members, and
// damaged archives.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "resource_fixture.h"
#include "app/setting_ini.h"
#include "app/error_log.h"
#include "resources/archive.h"
#include "resources/member_limits.h"
#include "resources/setting_ini_source.h"

namespace {

// "<prefix><n><suffix>" (built without operator+, which GCC 12 warns about wrongly).
std::string numbered(const char* prefix, int n, const char* suffix) {
  // snprintf writes at most 64 bytes including the NUL, so a longer name comes back cut to 63
  // characters instead of overrunning the buffer.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s%d%s", prefix, n, suffix);
  return buffer;
}

// The order and the lengths are relied on below. main.txt is entry 1, so its table entry starts at
// 8 + 44, where kDamage patches it. The data lengths are 9, 17 and 11 bytes, and "data cut short"
// counts back from the end through cg.csv into main.txt.
std::vector<ArchiveInput> sampleMembers() {
  return {{"Title_button.bmp", bytesOf("BM-button")},
          {"main.txt", bytesOf("<BgSet 1,a.bmp>\r\n")},
          {"cg.csv", bytesOf("1,cg01.bmp\n")}};
}

TEST(Archive, LookupIgnoresTheCaseOfAsciiLetters) {
  TempFolder dir;
  for (bool compress : {false, true}) {
    CArchive arc;
    arc.SetKey("TSMG");
    ASSERT_EQ(arc.Open(writeArchive(dir, "a.arc", sampleMembers(), compress, "TSMG")), 1);
    for (const char* name : {"Title_button.bmp", "title_button.bmp", "TITLE_BUTTON.BMP"}) {
      const ArchiveMember* m = arc.Find(name);
      ASSERT_NE(m, nullptr) << name;
      EXPECT_EQ(m->position, 0u);
      std::vector<uint8_t> out;
      ASSERT_EQ(arc.ReadAll(name, out), 1);
      EXPECT_EQ(out, bytesOf("BM-button"));
    }
    // The start value of 99 matters for the miss further down: GetSize has to write 0 itself when
    // the name is unknown, or the old size would still be there.
    uint32_t size = 99;
    EXPECT_EQ(arc.GetSize("MAIN.TXT", &size), 1);
    EXPECT_EQ(size, 17u);
    EXPECT_EQ(arc.Find("cg.csv")->position, 2u);
    EXPECT_EQ(arc.GetSize("missing.txt", &size), 0);
    EXPECT_EQ(size, 0u);
  }
}

// The characters @ and [ stand directly before "A" and after "Z", and ` and { directly around "a"
// to "z". A range test that is off by one at either end would change one of them.
TEST(Archive, NameFoldingChangesOnlyAsciiLetters) {
  // 0x83 0x41 is katakana "ア": its second byte is "A" and folds to "a"; other bytes stay.
  EXPECT_EQ(ArchiveKeyOf("\x83\x41Z@[`{"), std::string("\x83\x61z@[`{"));
  TempFolder dir;
  CArchive arc;
  ASSERT_EQ(arc.Open(writeArchive(dir, "k.arc", {{"\x83\x41.bmp", bytesOf("x")}}, false, "")), 1);
  EXPECT_NE(arc.Find("\x83\x61.bmp"), nullptr);  // the same rule on both sides
}

TEST(Archive, TableKeyRunsAcrossEntryBoundaries) {
  // With no compression the file is 8 bytes of header, 3 × 44 = 132 bytes of table and 1 + 2 + 3
  // bytes of data, so the data starts at 140. Scrambling subtracts the key byte modulo 256 and
  // reading adds it back.
  std::vector<ArchiveInput> members = {{"a", bytesOf("1")}, {"b", bytesOf("22")}, {"c", bytesOf("333")}};
  std::vector<uint8_t> plain, scrambled;
  ASSERT_TRUE(BuildArchive(members, false, "", plain));
  ASSERT_TRUE(BuildArchive(members, false, "WXYZ", scrambled));
  ASSERT_EQ(plain.size(), scrambled.size());
  const std::string key = "WXYZ";
  for (size_t i = 0; i < 132; ++i)  // 3 entries × 44 bytes, key byte i mod 4
    ASSERT_EQ(uint8_t(scrambled[8 + i] + key[i % 4]), plain[8 + i]) << i;
  EXPECT_EQ(std::memcmp(plain.data(), scrambled.data(), 8), 0);  // the header is not scrambled
  EXPECT_TRUE(std::equal(plain.begin() + 140, plain.end(), scrambled.begin() + 140));

  TempFolder dir;
  writeBytes(dir.file("s.arc"), scrambled);
  // An entry's offset field is at byte 40, and both 40 and 44 are multiples of the key length 4,
  // so the low byte of each offset also uses key byte 0. "Q" is 6 less than "W": the true offsets
  // 140, 141 and 143 decode as 134, 135 and 137, all below the table's end at 140.
  CArchive right, wrong, none;
  right.SetKey("WXYZ");
  wrong.SetKey("QXYZ");  // the first name byte of every entry uses key byte 0
  ASSERT_EQ(right.Open(dir.file("s.arc")), 1);
  EXPECT_NE(right.Find("c"), nullptr);
  // The wrong key moves every offset into the table itself: the table is refused as not decoding.
  EXPECT_EQ(wrong.Open(dir.file("s.arc")), 0);
  EXPECT_EQ(wrong.OpenStatus(), ArchiveOpenStatus::kKeyMismatch);
  EXPECT_EQ(wrong.Find("c"), nullptr);
  // An empty key reads the table unchanged.
  writeBytes(dir.file("p.arc"), plain);
  ASSERT_EQ(none.Open(dir.file("p.arc")), 1);
  EXPECT_NE(none.Find("b"), nullptr);
}

// Tables read with another key are refused as not decoding, whatever the keys' lengths and the
// archive's size; the right key (or the empty key on an unscrambled table) still opens them.
TEST(Archive, AWrongKeyIsRefusedAsAKeyMismatch) {
  struct Shape {
    const char* what;
    int members;
    size_t memberBytes;
    bool compress;
  };
  // The shapes vary how much evidence the table gives. With a single member there is just one
  // entry from which to tell a wrong key.
  const Shape shapes[] = {{"one small member", 1, 5, false},
                          {"a few members", 3, 300, true},
                          {"many members", 40, 2000, false}};
  struct Keys {
    const char* written;
    const char* read;
  };
  // The pairs cover a key differing in one byte, an empty key on either side, a key that is a
  // prefix of the other, and one with no byte in common at the same place. "TSMG" read as "TSMH"
  // adds 1 to byte 3 of each group of four, which is the top byte of the sizes and offsets, so an
  // offset grows by 16777216, far past the end of these files.
  const Keys keys[] = {{"TSMG", "TSMH"}, {"TSMG", ""},   {"", "TSMG"},       {"ABCD", "TSMG"},
                       {"TSMG", "T"},    {"K", "KEY!"}, {"TSMG", "TSMGXY"}};
  TempFolder dir;
  for (const Shape& shape : shapes) {
    std::vector<ArchiveInput> members;
    for (int i = 0; i < shape.members; ++i)
      members.push_back({numbered("member", i, ".bmp"), randomData(shape.memberBytes, uint32_t(i), shape.compress)});
    for (const Keys& k : keys) {
      // The same path is rewritten for each pair, so both readers must be new objects that open
      // the file after this line.
      std::string path = writeArchive(dir, "k.arc", members, shape.compress, k.written);
      CArchive right, wrong;
      right.SetKey(k.written);
      EXPECT_EQ(right.Open(path), 1) << shape.what << " " << k.written;
      EXPECT_EQ(right.OpenStatus(), ArchiveOpenStatus::kOk);
      wrong.SetKey(k.read);
      EXPECT_EQ(wrong.Open(path), 0) << shape.what << ": written with '" << k.written << "', read with '" << k.read << "'";
      EXPECT_EQ(wrong.OpenStatus(), ArchiveOpenStatus::kKeyMismatch) << shape.what << " " << k.read;
      EXPECT_FALSE(wrong.IsOpen());
    }
  }
  CArchive missing;
  EXPECT_EQ(missing.Open(dir.file("none.arc")), 0);
  EXPECT_EQ(missing.OpenStatus(), ArchiveOpenStatus::kMissing);
}

TEST(Archive, StoredMembersReadBackExactly) {
  TempFolder dir;
  std::vector<ArchiveInput> members;
  // The lengths run from 0 for m0 to 19 × 977 = 18563 bytes. m0 is therefore an empty member like
  // empty.txt, which is why the reading loop starts at 1.
  for (int i = 0; i < 20; ++i) members.push_back({numbered("m", i, ""), randomData(i * 977, i, i % 2)});
  members.push_back({"empty.txt", {}});
  CArchive arc;
  ASSERT_EQ(arc.Open(writeArchive(dir, "s.arc", members, false, "")), 1);
  for (const auto& e : arc.Entries()) EXPECT_EQ(e.unpackedSize, e.storedSize);
  for (int i = 1; i < 20; ++i) {
    std::vector<uint8_t> out;
    ASSERT_EQ(arc.ReadAll(numbered("m", i, ""), out), 1);
    EXPECT_EQ(out, members[size_t(i)].data);
  }
  // Stored size 0 counts as absent: an empty file cannot be a member.
  EXPECT_EQ(arc.Find("empty.txt"), nullptr);
  EXPECT_EQ(arc.Find("m0"), nullptr);
}

TEST(Archive, CompressedRoundTripOfRandomData) {
  TempFolder dir;
  std::vector<ArchiveInput> members;
  // The lengths step by one across 18 and across 4096, so a decoder that miscounts at either
  // length returns different bytes. The last one is long enough to pass 4096 many times.
  const size_t sizes[] = {1, 2, 3, 18, 19, 4095, 4096, 4097, 12345, 200000};
  for (size_t i = 0; i < std::size(sizes); ++i)
    members.push_back({numbered("r", int(i), ".bin"), randomData(sizes[i], uint32_t(i), i % 2)});
  CArchive arc;
  arc.SetKey("TSMG");
  ASSERT_EQ(arc.Open(writeArchive(dir, "c.arc", members, true, "TSMG")), 1);
  EXPECT_NE(arc.Compressed(), 0u);
  for (const auto& m : members) {
    std::vector<uint8_t> out;
    ArchiveReadStatus status;
    ASSERT_EQ(arc.ReadAll(m.name, out, &status), 1) << m.name;
    EXPECT_EQ(status, ArchiveReadStatus::kOk);
    EXPECT_EQ(out, m.data) << m.name;
  }
}

TEST(Archive, LaterEntryOfTheSameNameWins) {
  // Build two entries "dup" by hand (the builder refuses duplicates).
  std::vector<uint8_t> bytes;
  // The empty key leaves the table as plain text, so the name bytes can be patched directly. The
  // second name field starts at 8 + 44. "DUQ" differs from "dup" in one letter after folding,
  // which is enough for the builder to accept it.
  ASSERT_TRUE(BuildArchive({{"dup", bytesOf("first")}, {"DUQ", bytesOf("second")}}, false, "", bytes));
  bytes[8 + 44 + 1] = 'u';  // "DUQ" → "DuQ"
  bytes[8 + 44 + 2] = 'P';  // → "DuP", folds to "dup"
  TempFolder dir;
  writeBytes(dir.file("d.arc"), bytes);
  CArchive arc;
  ASSERT_EQ(arc.Open(dir.file("d.arc")), 1);
  std::vector<uint8_t> out;
  ASSERT_EQ(arc.ReadAll("dup", out), 1);
  EXPECT_EQ(out, bytesOf("second"));
  EXPECT_EQ(arc.Find("dup")->position, 1u);
}

TEST(Archive, MissingFileShowsItsMessage) {
  // The recorder has to exist before Open, because the message is shown during that call.
  MessageRecorder messages;
  CArchive arc;
  EXPECT_EQ(arc.Open("/nonexistent/Pict.arc"), 0);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.texts()[0], "/nonexistent/Pict.arcファイルが見当たりません\n");
  EXPECT_EQ(messages.messages[0].caption, "");
  EXPECT_FALSE(messages.messages[0].ownedByMainWindow);
  EXPECT_FALSE(arc.IsOpen());
}

TEST(Archive, VanishedFileFailsTheRead) {
  TempFolder dir;
  CArchive arc;
  ASSERT_EQ(arc.Open(writeArchive(dir, "v.arc", sampleMembers(), false, "")), 1);
  // Open has already read the table, so the lookup of main.txt still succeeds. The data itself has
  // to come from the path again, and that is where the read fails, with one message. The recorder
  // is created after Open so that it counts the read's messages alone.
  fs::remove(dir.file("v.arc"));
  MessageRecorder messages;
  std::vector<uint8_t> out;
  ArchiveReadStatus status;
  EXPECT_EQ(arc.ReadAll("main.txt", out, &status), 0);
  EXPECT_EQ(status, ArchiveReadStatus::kFileError);
  EXPECT_EQ(messages.messages.size(), 1u);
}

// One way to break a good archive. The damage function is a plain function pointer, so the lambdas
// in the table cannot capture anything. When openResult is 0 nothing is read, and the readStatus
// of that row is not looked at.
struct DamageCase {
  const char* what;
  void (*damage)(std::vector<uint8_t>&);
  int openResult;
  ArchiveReadStatus readStatus;  // reading "main.txt" when it opened
};

// Overwrites one 32-bit field in the machine's own byte order. at + 4 must not exceed the size of
// the vector. memcpy is used because a field at an arbitrary byte offset need not be aligned for a
// uint32_t.
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) { std::memcpy(&b[at], &v, 4); }

// Offsets into the bytes: the member count is at 0 and the table starts at 8. Within a 44-byte
// entry the name takes bytes 0 to 31, then come the unpacked size at 32, the stored size at 36 and
// the offset at 40. Damage to the header or table stops Open, while a bad entry for main.txt still
// opens and shows up when that member is read. The last row removes 14 bytes: the 11 of cg.csv and
// the final 3 of main.txt.
const DamageCase kDamage[] = {
    {"empty file", [](std::vector<uint8_t>& b) { b.clear(); }, 0, ArchiveReadStatus::kMissing},
    {"half a header", [](std::vector<uint8_t>& b) { b.resize(6); }, 0, ArchiveReadStatus::kMissing},
    {"count larger than the file", [](std::vector<uint8_t>& b) { put32(b, 0, 0x10000000); }, 0,
     ArchiveReadStatus::kMissing},
    {"count of 2^32 - 1", [](std::vector<uint8_t>& b) { put32(b, 0, 0xFFFFFFFF); }, 0, ArchiveReadStatus::kMissing},
    {"table cut short", [](std::vector<uint8_t>& b) { b.resize(8 + 44 * 2 + 10); }, 0, ArchiveReadStatus::kMissing},
    {"offset past the end", [](std::vector<uint8_t>& b) { put32(b, 8 + 44 + 40, 0x7FFFFFF0); }, 1,
     ArchiveReadStatus::kOutsideFile},
    {"stored size past the end", [](std::vector<uint8_t>& b) { put32(b, 8 + 44 + 36, 0xFFFFFFF0); }, 1,
     ArchiveReadStatus::kOutsideFile},
    {"unpacked size larger than stored", [](std::vector<uint8_t>& b) { put32(b, 8 + 44 + 32, 100); }, 1,
     ArchiveReadStatus::kTruncated},
    {"data cut short", [](std::vector<uint8_t>& b) { b.resize(b.size() - 14); }, 1, ArchiveReadStatus::kOutsideFile},
};

TEST(Archive, DamagedArchivesGiveClearResults) {
  TempFolder dir;
  std::vector<uint8_t> good;
  ASSERT_TRUE(BuildArchive(sampleMembers(), false, "", good));
  for (const auto& c : kDamage) {
    std::vector<uint8_t> bytes = good;
    c.damage(bytes);
    writeBytes(dir.file("x.arc"), bytes);
    CArchive arc;
    ASSERT_EQ(arc.Open(dir.file("x.arc")), c.openResult) << c.what;
    if (!c.openResult) continue;
    std::vector<uint8_t> out;
    ArchiveReadStatus status = ArchiveReadStatus::kOk;
    int r = arc.ReadAll("main.txt", out, &status);
    EXPECT_EQ(status, c.readStatus) << c.what;
    // A truncated member still counts as read: main.txt has 17 stored bytes but claims 100, so the
    // call returns 1 and out has 100 bytes. A member outside the file returns 0.
    EXPECT_EQ(r, c.readStatus == ArchiveReadStatus::kTruncated ? 1 : 0) << c.what;
    if (r) {
      EXPECT_EQ(out.size(), arc.Find("main.txt")->entry.unpackedSize);
    }
  }
}

TEST(Archive, NameWithoutNulIsCutAtItsField) {
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(BuildArchive({{"abc", bytesOf("data")}}, false, "", bytes));
  // Fills the whole 32-byte name field, so no NUL is left before the unpacked size that follows
  // it. Reading the name as a C string would run on into the size bytes and the lookup with 32
  // letters would miss.
  std::memset(&bytes[8], 'n', 32);
  TempFolder dir;
  writeBytes(dir.file("n.arc"), bytes);
  CArchive arc;
  ASSERT_EQ(arc.Open(dir.file("n.arc")), 1);
  std::vector<uint8_t> out;
  EXPECT_EQ(arc.ReadAll(std::string(32, 'N'), out), 1);
  EXPECT_EQ(out, bytesOf("data"));
}

TEST(Archive, CompressedMemberRunningOutIsZeroFilled) {
  std::vector<uint8_t> bytes;
  std::vector<uint8_t> data(5000, 'q');
  // Breaks up the run of 'q' so that the stream holds changing bytes as well as long repeats. The
  // comparison of the first 5000 bytes then notices output that is shifted or repeated wrongly.
  for (size_t i = 0; i < data.size(); i += 7) data[i] = uint8_t(i);
  ASSERT_TRUE(BuildArchive({{"big.bmp", data}}, true, "", bytes));
  // Claim a larger unpacked size than the stored bytes produce.
  put32(bytes, 8 + 32, 6000);
  TempFolder dir;
  writeBytes(dir.file("t.arc"), bytes);
  CArchive arc;
  ASSERT_EQ(arc.Open(dir.file("t.arc")), 1);
  std::vector<uint8_t> out;
  ArchiveReadStatus status;
  ASSERT_EQ(arc.ReadAll("big.bmp", out, &status), 1);
  EXPECT_EQ(status, ArchiveReadStatus::kTruncated);
  ASSERT_EQ(out.size(), 6000u);
  EXPECT_TRUE(std::equal(data.begin(), data.end(), out.begin()));
  EXPECT_EQ(std::count(out.begin() + 5000, out.end(), 0), 1000);
}

TEST(Archive, CompressedMemberClaimingMoreThanItsBytesCanHoldIsRefusedBeforeAllocating) {
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(BuildArchive({{"big.bmp", std::vector<uint8_t>(100, 'q')}}, true, "", bytes));
  put32(bytes, 8 + 32, 0xFFFFFFF0u);  // 4 GB from a few stored bytes: no LZSS stream makes that
  TempFolder dir;
  writeBytes(dir.file("h.arc"), bytes);
  CArchive arc;
  ASSERT_EQ(arc.Open(dir.file("h.arc")), 1);
  std::vector<uint8_t> out;
  ArchiveReadStatus status = ArchiveReadStatus::kOk;
  EXPECT_EQ(arc.ReadAll("big.bmp", out, &status), 0);
  EXPECT_EQ(status, ArchiveReadStatus::kImplausible);
  EXPECT_TRUE(out.empty());
  // Reading by position has to apply the same check as reading by name, since both take the size
  // from the same table entry.
  EXPECT_EQ(arc.ReadAt(0, out, &status), 0);
  EXPECT_TRUE(out.empty());
}

// A table entry claiming far more than its stored bytes, or more than any member of its kind may
// have, is refused before anything is allocated; the log names the archive and the member.
TEST(Archive, ImpossibleAndOversizedMembersAreRefusedBeforeAllocating) {
  TempFolder dir;
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(BuildArchive({{"num.csv", std::vector<uint8_t>(822, 'n')}}, false, "", bytes));
  put32(bytes, 8 + 32, 4294967280u);  // stored as is: 822 bytes cannot unpack to 4 GB
  writeBytes(dir.file("s.arc"), bytes);
  CArchive arc;
  ASSERT_EQ(arc.Open(dir.file("s.arc")), 1);
  std::vector<uint8_t> out;
  ArchiveReadStatus status = ArchiveReadStatus::kOk;
  EXPECT_EQ(arc.ReadAll("num.csv", out, &status), 0);
  EXPECT_EQ(status, ArchiveReadStatus::kImplausible);
  // A capacity of 0 proves more than an empty vector does: a buffer that was allocated and then
  // cleared would keep its capacity. It works only while out has never held data, so the
  // successful big.bmp read has to stay last.
  EXPECT_EQ(out.capacity(), 0u);
  EXPECT_NE(errorLog().LastMessage().find("s.arc: num.csv"), std::string::npos) << errorLog().LastMessage();
  EXPECT_EQ(arc.ReadAt(0, out, &status), 0);
  EXPECT_EQ(status, ArchiveReadStatus::kImplausible);
  EXPECT_EQ(out.capacity(), 0u);

  // Compressed, its claim within what LZSS can give, but more than a table may hold.
  std::vector<uint8_t> noise(700000);
  uint32_t x = 12345;
  // A linear congruential generator, unsigned so that it wraps at 2^32, of which the top byte is
  // kept. Such bytes hardly compress, so the stored size stays large enough for the claim made
  // below to be possible.
  for (auto& b : noise) b = uint8_t((x = x * 1103515245u + 12345u) >> 24);
  ASSERT_TRUE(BuildArchive({{"cg.csv", noise}, {"big.bmp", noise}}, true, "", bytes));
  // 5 MB is about 7.5 times the 700000 original bytes. It is above the 4 MB limit of a table and
  // below the 64 MB limit of a picture, so the same claim is refused for cg.csv and accepted for
  // big.bmp.
  put32(bytes, 8 + 32, 5u << 20);
  put32(bytes, 8 + 44 + 32, 5u << 20);
  writeBytes(dir.file("c.arc"), bytes);
  ASSERT_EQ(arc.Open(dir.file("c.arc")), 1);
  EXPECT_EQ(arc.ReadAll("cg.csv", out, &status), 0);
  EXPECT_EQ(status, ArchiveReadStatus::kTooLarge);
  EXPECT_EQ(out.capacity(), 0u);
  EXPECT_NE(errorLog().LastMessage().find("c.arc: cg.csv"), std::string::npos) << errorLog().LastMessage();
  // A picture may be that large: it reads (its stored bytes end early, the rest is zero).
  EXPECT_EQ(arc.ReadAll("big.bmp", out, &status), 1);
  EXPECT_EQ(out.size(), 5u << 20);
}

// The limit follows from the file name alone, and the extension is matched without regard to case.
// The values are in bytes: 4u << 20 is 4194304, and the largest, 256u << 20, still fits in 32
// bits.
TEST(Archive, EveryKindOfMemberHasItsLimit) {
  EXPECT_EQ(MemberLimitOf("a.BMP").bytes, 64u << 20);
  EXPECT_STREQ(MemberLimitOf("mask.bmp").kind, "picture");
  EXPECT_EQ(MemberLimitOf("chrparts.csv").bytes, 4u << 20);
  EXPECT_EQ(MemberLimitOf("main.txt").bytes, 64u << 20);
  EXPECT_EQ(MemberLimitOf("bgm01.ogg").bytes, 256u << 20);
  EXPECT_EQ(MemberLimitOf("setting.ini").bytes, 1u << 20);
}

TEST(Archive, ReadRefusesASmallBuffer) {
  TempFolder dir;
  CArchive arc;
  ASSERT_EQ(arc.Open(writeArchive(dir, "b.arc", sampleMembers(), true, "")), 1);
  char buffer[8];
  std::memset(buffer, 'k', sizeof buffer);
  ArchiveReadStatus status;
  // main.txt unpacks to 17 bytes and the buffer has 8. The size is checked before anything is
  // written, so the 'k' bytes stay and the caller never gets a partial member.
  EXPECT_EQ(arc.Read("main.txt", buffer, sizeof buffer, &status), 0);
  EXPECT_EQ(status, ArchiveReadStatus::kBufferTooSmall);
  EXPECT_EQ(std::string(buffer, 8), "kkkkkkkk");
}

TEST(Archive, CompressedReadsGoThroughTheDecodeCacheUnlessItsLimitIsZero) {
  TempFolder dir;
  std::vector<uint8_t> first, second;
  ASSERT_TRUE(BuildArchive({{"m.txt", bytesOf("AAAAAAAAAAAAAAAA")}}, true, "", first));
  ASSERT_TRUE(BuildArchive({{"m.txt", bytesOf("BBBBBBBBBBBBBBBB")}}, true, "", second));
  ASSERT_EQ(first.size(), second.size());
  // The file is exchanged between two reads of one open archive. With a limit of 1000 the second
  // read is answered from the cache and still gives the A bytes; with 0 it goes to the file and
  // gives the B bytes. Equal archive sizes matter because the table from the first Open goes on
  // being used.
  for (uint32_t limit : {1000u, 0u}) {
    writeBytes(dir.file("c.arc"), first);
    CArchive arc;
    arc.SetCacheLimit(limit);
    ASSERT_EQ(arc.Open(dir.file("c.arc")), 1);
    std::vector<uint8_t> out;
    ASSERT_EQ(arc.ReadAll("m.txt", out), 1);
    writeBytes(dir.file("c.arc"), second);  // same table, other bytes
    ASSERT_EQ(arc.ReadAll("M.TXT", out), 1);
    EXPECT_EQ(out, bytesOf(limit ? "AAAAAAAAAAAAAAAA" : "BBBBBBBBBBBBBBBB")) << limit;
    EXPECT_EQ(arc.Cache().Items().size(), limit ? 1u : 0u);
  }
}

TEST(Archive, ReadResourceFallsBackToLooseFiles) {
  TempFolder dir;
  writeBytes(dir.file("Title_Base.bmp"), bytesOf("loose"));
  std::vector<uint8_t> out;
  // Without an archive the name is looked up in the folder, ignoring case even where the file
  // system does not. With an archive that has the member, the packed data is used although the
  // loose file exists.
  EXPECT_EQ(ReadResource(nullptr, "title_base.BMP", out, dir.path().string()), 1);
  EXPECT_EQ(out, bytesOf("loose"));
  EXPECT_EQ(ReadResource(nullptr, "missing.bmp", out, dir.path().string()), 0);
  CArchive arc;
  ASSERT_EQ(arc.Open(writeArchive(dir, "p.arc", {{"title_base.bmp", bytesOf("packed")}}, true, "")), 1);
  EXPECT_EQ(ReadResource(&arc, "TITLE_BASE.BMP", out, dir.path().string()), 1);
  EXPECT_EQ(out, bytesOf("packed"));
}

TEST(Archive, SettingsFilesFromAnArchiveOrLoose) {
  TempFolder dir;
  CArchive arc;
  ASSERT_EQ(arc.Open(writeArchive(dir, "s.arc", {{"debug.ini", bytesOf("Key = packed\r\n")}}, true, "")), 1);
  // This loose file is present during the first load too, which shows that the archive comes
  // first. The spaces around "=" in the packed version are not part of the key or the value.
  writeBytes(dir.file("DEBUG.INI"), bytesOf("Key=loose\r\n"));
  CSettingIni packed, loose, none;
  EXPECT_EQ(LoadSettingIni(packed, "debug.ini", &arc, dir.path().string()), 1);
  EXPECT_EQ(packed.Get("Key"), "packed");
  EXPECT_EQ(LoadSettingIni(loose, "debug.ini", nullptr, dir.path().string()), 1);
  EXPECT_EQ(loose.Get("Key"), "loose");
  EXPECT_EQ(LoadSettingIni(none, "other.ini", &arc, dir.path().string()), 0);
}

TEST(Archive, ReopeningReplacesTheTable) {
  TempFolder dir;
  CArchive arc;
  ASSERT_EQ(arc.Open(writeArchive(dir, "1.arc", {{"one", bytesOf("1")}}, true, "")), 1);
  // The second archive is stored, not compressed, so the compression flag has to be replaced
  // together with the names. Keeping the old flag would decode plain bytes as a compressed stream.
  ASSERT_EQ(arc.Open(writeArchive(dir, "2.arc", {{"two", bytesOf("2")}}, false, "")), 1);
  EXPECT_EQ(arc.Find("one"), nullptr);
  EXPECT_NE(arc.Find("two"), nullptr);
  EXPECT_EQ(arc.Compressed(), 0u);
}

}  // namespace
