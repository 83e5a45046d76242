// LZSS decoding of picture-like and script-like data in MB/s of output, beside zlib's inflate of the
// same data, the plain byte-at-a-time decoder and memcpy; the same for a folder of real pictures
// (TSUMUGI_BENCH_PICTURES); and opening an archive of 10,000 members.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "resources/archive.h"
#include "resources/archive_writer.h"
#include "resources/lzss.h"

namespace {

// An 800×600 24-bit picture: a gradient sky with a little noise, flat ground, and a sprite-like
// figure with hard edges on the green colour key (what backgrounds and character pictures hold).
std::vector<uint8_t> pictureData() {
  const int w = 800, h = 600;
  // The first 54 bytes stay zero and the pixels follow, three bytes each with no row padding:
  // 1,440,054 bytes in all.
  std::vector<uint8_t> p(size_t(w) * h * 3 + 54, 0);
  // The fixed seed gives the same picture on each run, so ratios and speeds can be compared
  // between runs.
  std::mt19937 rng(7);
  uint8_t* px = p.data() + 54;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* c = px + (size_t(y) * w + x) * 3;
      if (y < 380) {
        int n = int(rng() % 3);
        // The sums stay within a byte: at y = 379 the largest value is 200 + 47 + 2 = 249, so the
        // gradient never wraps into a hard edge.
        c[0] = uint8_t(200 + y / 8 + n);
        c[1] = uint8_t(120 + y / 5);
        c[2] = uint8_t(80 + y / 6 + x / 64);
      } else {
        c[0] = 40, c[1] = 90 + (x / 40 % 2) * 10, c[2] = 60;
      }
      int dx = x - 400, dy = y - 300;
      // An ellipse about 190 pixels wide and 316 high to each side of the centre, so the top and
      // bottom of the picture cut it off. It overwrites sky and ground alike.
      if (dx * dx / 9 + dy * dy / 25 < 4000) {  // the figure
        // Beyond 110 columns from the middle the ellipse holds the pure key colour; inside, the
        // divisions by 30 and 25 make flat blocks with small steps between them.
        bool key = std::abs(dx) > 110;
        c[0] = key ? 0 : uint8_t(180 + (dy / 30) * 4);
        c[1] = key ? 255 : uint8_t(150 + (dx / 25) * 3);
        c[2] = key ? 0 : uint8_t(210);
      }
    }
  }
  return p;
}

// A painted background: gradients with brush texture on every channel (few long matches; what
// most full-screen pictures are to LZSS).
std::vector<uint8_t> paintedData() {
  const int w = 800, h = 600;
  std::vector<uint8_t> p(size_t(w) * h * 3 + 54, 0);
  std::mt19937 rng(5);
  uint8_t* px = p.data() + 54;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* c = px + (size_t(y) * w + x) * 3;
      int stroke = int((x / 7 + y / 5) % 4);  // brush strokes repeat a little
      for (int k = 0; k < 3; ++k) {
        int base = 60 + k * 40 + y / (3 + k) + x / (5 + 2 * k);
        // The clamp matters towards the lower right: for k = 0 the base there reaches 60 + 199 +
        // 159 = 418, which would otherwise wrap to a dark value.
        c[k] = uint8_t(std::min(255, base + stroke * 3 + int(rng() % 9)));
      }
    }
  }
  return p;
}

// A CP932 script: commands, speaker lines and dialogue built from a small vocabulary.
std::vector<uint8_t> scriptData() {
  // The draws below use the table sizes as plain numbers, 9 words and 3 names; a change to either
  // table must change them too.
  const char* words[] = {"\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd", "\x8d\xa1\x93\xfa\x82\xcd",
                         "\x95\x97\x82\xaa", "\x90\xe1\x82\xaa\x8d\x7e\x82\xc1\x82\xc4\x82\xa2\x82\xe9",
                         "\x81\x41", "\x81\x42", "\x8e\x84\x82\xcd", "\x82\xdc\x82\xbe", "\x82\xa9\x82\xc8"};
  const char* names[] = {"\x97\x74", "\x98\x40", "\x8d\x81"};
  std::mt19937 rng(11);
  std::string s;
  char line[128];
  // Stops at the first whole entry that reaches 400,000 bytes, so the script ends slightly past
  // that size and never in the middle of a command.
  while (s.size() < 400000) {
    // Of five outcomes one is a picture change, one a sound and three are dialogue, so dialogue
    // makes up about three fifths of the entries.
    switch (rng() % 5) {
      case 0:
        std::snprintf(line, sizeof line, "<BgSet %u,bg%02u.bmp>\r\n<UpDate %u,1000>\r\n", unsigned(rng() % 3),
                      unsigned(rng() % 40), unsigned(rng() % 19));
        s += line;
        break;
      case 1:
        std::snprintf(line, sizeof line, "<SndPlay %u,voice%05u.ogg>\r\n", unsigned(5 + rng() % 3),
                      unsigned(rng() % 20000));
        s += line;
        break;
      default:
        s += "\x81\x79";
        s += names[rng() % 3];
        s += "\x81\x7a";
        // The count of 3 to 10 words is drawn once, before the words themselves.
        for (int i = 0, n = 3 + int(rng() % 8); i < n; ++i) s += words[rng() % 9];
        s += "<KW>\r\n";
    }
  }
  return std::vector<uint8_t>(s.begin(), s.end());
}

// One input with both of its compressed forms. An empty data member marks a set that has not been
// built yet.
struct Packed {
  std::vector<uint8_t> data, lzss, zlib;
};

// Builds a set on its first use and keeps it for the later benchmarks. The callers fetch it before
// their timed loop, so generating and compressing stay out of the results. The index must be 0 to
// 2.
const Packed& packed(int which) {
  static Packed sets[3];
  Packed& p = sets[which];
  if (p.data.empty()) {
    p.data = which == 0 ? pictureData() : which == 1 ? scriptData() : paintedData();
    p.lzss = LzssEncode(p.data.data(), p.data.size());
    // zlib takes the room available in n and returns the length used. compressBound covers the
    // worst case; the second resize drops the unused tail, which would otherwise spoil the ratio.
    uLongf n = compressBound(uLong(p.data.size()));
    p.zlib.resize(n);
    compress2(p.zlib.data(), &n, p.data.data(), uLong(p.data.size()), 6);
    p.zlib.resize(n);
  }
  return p;
}

// The rate counts unpacked bytes for every method, so their MB/s compare directly whatever each
// one's packed size. The ratio is packed over unpacked: 0.25 means a quarter of the size, and
// memcpy reports 1.
void report(benchmark::State& state, const Packed& p, size_t packedSize) {
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(p.data.size()));
  state.counters["ratio"] = double(packedSize) / double(p.data.size());
}

void BM_LzssDecode(benchmark::State& state) {
  const Packed& p = packed(int(state.range(0)));
  // Allocated once at the exact unpacked size, so the loop times decoding without allocation.
  std::vector<uint8_t> out(p.data.size());
  for (auto _ : state) {
    LzssDecode(p.lzss.data(), p.lzss.size(), out.data(), out.size());
    benchmark::DoNotOptimize(out.data());
  }
  // Compared after the loop, outside the timing; it sees the output of the last iteration.
  if (out != p.data) state.SkipWithError("decoded bytes differ");
  report(state, p, p.lzss.size());
}

// Reads the same packed bytes as BM_LzssDecode, so the two differ only in the decoder.
void BM_LzssDecodeByteAtATime(benchmark::State& state) {
  const Packed& p = packed(int(state.range(0)));
  std::vector<uint8_t> out(p.data.size());
  for (auto _ : state) {
    LzssDecodeReference(p.lzss.data(), p.lzss.size(), out.data(), out.size());
    benchmark::DoNotOptimize(out.data());
  }
  report(state, p, p.lzss.size());
}

void BM_ZlibInflate(benchmark::State& state) {
  const Packed& p = packed(int(state.range(0)));
  std::vector<uint8_t> out(p.data.size());
  for (auto _ : state) {
    // Set afresh each time because uncompress overwrites it with the length it wrote.
    uLongf n = uLongf(out.size());
    uncompress(out.data(), &n, p.zlib.data(), uLong(p.zlib.size()));
    benchmark::DoNotOptimize(out.data());
  }
  report(state, p, p.zlib.size());
}

void BM_Memcpy(benchmark::State& state) {
  const Packed& p = packed(int(state.range(0)));
  std::vector<uint8_t> out(p.data.size());
  for (auto _ : state) {
    std::memcpy(out.data(), p.data.data(), p.data.size());
    benchmark::DoNotOptimize(out.data());
  }
  report(state, p, p.data.size());
}

void BM_LzssEncode(benchmark::State& state) {
  const Packed& p = packed(int(state.range(0)));
  // The time includes allocating and freeing the returned vector.
  for (auto _ : state) benchmark::DoNotOptimize(LzssEncode(p.data.data(), p.data.size()));
  report(state, p, p.lzss.size());
}

// Arguments: 0 = character picture (flat colours, colour key), 1 = script, 2 = painted background.
BENCHMARK(BM_LzssDecode)->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_LzssDecodeByteAtATime)->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_ZlibInflate)->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_Memcpy)->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_LzssEncode)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The demo game's pictures (or any folder of files) named by TSUMUGI_BENCH_PICTURES, each file
// compressed on its own as the archive builder does: the most realistic picture data at hand.
struct FileSet {
  // The three lists run in parallel: index i is the same file plain, as LZSS and as zlib. The
  // totals are the sums of their sizes.
  std::vector<std::vector<uint8_t>> data, lzss, zlib;
  size_t total = 0, lzssTotal = 0, zlibTotal = 0;
};

const FileSet* pictureFiles() {
  static FileSet set;
  // A flag of its own, since empty data can also mean that the folder held nothing; without it
  // each call would read the folder again.
  static bool loaded = false;
  if (loaded) return set.data.empty() ? nullptr : &set;
  loaded = true;
  const char* folder = std::getenv("TSUMUGI_BENCH_PICTURES");
  if (!folder) return nullptr;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception, and the caller gets null.
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    std::ifstream in(e.path(), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) continue;
    uLongf n = compressBound(uLong(bytes.size()));
    std::vector<uint8_t> z(n);
    compress2(z.data(), &n, bytes.data(), uLong(bytes.size()), 6);
    z.resize(n);
    set.lzss.push_back(LzssEncode(bytes.data(), bytes.size()));
    // The sizes are added up before the vectors are moved into the set, as a moved-from vector no
    // longer holds its bytes.
    set.total += bytes.size();
    set.lzssTotal += set.lzss.back().size();
    set.zlibTotal += z.size();
    set.zlib.push_back(std::move(z));
    set.data.push_back(std::move(bytes));
  }
  return set.data.empty() ? nullptr : &set;
}

void BM_FilesLzssDecode(benchmark::State& state) {
  const FileSet* f = pictureFiles();
  if (!f) return state.SkipWithError("set TSUMUGI_BENCH_PICTURES to a folder of pictures");
  std::vector<uint8_t> out;
  for (auto _ : state)
    for (size_t i = 0; i < f->data.size(); ++i) {
      // The buffer keeps its capacity between files, so it stops allocating once it has held the
      // largest one. The zlib version does the same, which keeps the two comparable.
      out.resize(f->data[i].size());
      LzssDecode(f->lzss[i].data(), f->lzss[i].size(), out.data(), out.size());
      benchmark::DoNotOptimize(out.data());
    }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f->total));
  // Taken from the totals, so large files weigh more than in an average of the files' own ratios.
  state.counters["ratio"] = double(f->lzssTotal) / double(f->total);
}

void BM_FilesZlibInflate(benchmark::State& state) {
  const FileSet* f = pictureFiles();
  if (!f) return state.SkipWithError("set TSUMUGI_BENCH_PICTURES to a folder of pictures");
  std::vector<uint8_t> out;
  for (auto _ : state)
    for (size_t i = 0; i < f->data.size(); ++i) {
      out.resize(f->data[i].size());
      uLongf n = uLongf(out.size());
      uncompress(out.data(), &n, f->zlib[i].data(), uLong(f->zlib[i].size()));
      benchmark::DoNotOptimize(out.data());
    }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f->total));
  state.counters["ratio"] = double(f->zlibTotal) / double(f->total);
}
BENCHMARK(BM_FilesLzssDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilesZlibInflate)->Unit(benchmark::kMillisecond);

// Opening an archive of N members (10,000 to 100,000): the time per member stays flat.
void BM_OpenArchive(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  // The process id keeps two runs at the same time apart. Both member counts use this path in
  // turn, each removing the file at its end.
  static const std::string path = "/tmp/tsumugi-bench-" + std::to_string(::getpid()) + ".arc";
  std::vector<ArchiveInput> members;
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Voice_%06d_chara%02d.ogg", i, i % 17);
    // Just 16 bytes per member, less than its 24-character name, so the member table outweighs the
    // contents.
    members.push_back({name, std::vector<uint8_t>(16, uint8_t(i))});
  }
  std::vector<uint8_t> bytes;
  BuildArchive(members, false, "TSMG", bytes);
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  char last[32];
  // Names the last member, with a small v where the archive was given a capital one. For 10,000
  // members it is voice_009999_chara03.ogg, as 9999 % 17 = 3.
  std::snprintf(last, sizeof last, "voice_%06d_chara%02d.ogg", count - 1, (count - 1) % 17);
  for (auto _ : state) {
    // A new object each time, so no iteration profits from a table already read. The key is the
    // string given to BuildArchive and is set before opening.
    CArchive arc;
    arc.SetKey("TSMG");
    if (!arc.Open(path)) state.SkipWithError("open failed");
    benchmark::DoNotOptimize(arc.Find(last));
  }
  // Counts members instead of archives, so the rates for 10,000 and 100,000 can be compared
  // directly.
  state.SetItemsProcessed(state.iterations() * count);
  std::remove(path.c_str());
}
BENCHMARK(BM_OpenArchive)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
