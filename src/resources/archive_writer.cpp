// The archive builder used by tsumugi-arc and the tests.
#include "resources/archive_writer.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <set>

#include "resources/archive.h"
#include "resources/lzss.h"

namespace {

// Compresses every member, on as many threads as the machine has (members are independent).
std::vector<std::vector<uint8_t>> compressAll(const std::vector<ArchiveInput>& members) {
  std::vector<std::vector<uint8_t>> packed(members.size());
  // Threads draw member indexes from this counter. fetch_add hands each index to exactly one
  // thread, so every slot of packed has a single writer and needs no lock.
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next.fetch_add(1)) < members.size();)
      packed[i] = LzssEncode(members[i].data.data(), members[i].data.size());
  };
  // The calling thread works too, so one thread fewer is started: 8 hardware threads and 3 members
  // give 2 extra. hardware_concurrency may return 0, hence the floor of 1; with no members nothing
  // is started.
  size_t threads = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), members.size());
  std::vector<std::thread> pool;
  for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  // The workers hold references to locals of this function, so they must end before it returns.
  for (auto& t : pool) t.join();
  return packed;
}

}  // namespace

bool BuildArchive(const std::vector<ArchiveInput>& members, bool compress, std::string_view key,
                  std::vector<uint8_t>& out, std::string* error) {
  // Lower-cased names accepted so far. insert fails on a repeat, so "A.bmp" and "a.BMP" collide.
  std::set<std::string> keys;
  for (const auto& m : members) {
    std::string problem;
    if (m.name.empty())
      problem = "an empty member name";
    else if (m.name.size() >= sizeof(ArchiveEntry::name))
      problem = "member name longer than 31 bytes: " + m.name;
    else if (m.name.find('\0') != std::string::npos)
      problem = "member name with a NUL byte";
    else if (!keys.insert(ArchiveKeyOf(m.name)).second)
      problem = "two members named " + m.name + " (names ignore letter case)";
    else if (m.data.size() > UINT32_MAX)
      problem = "member larger than 4 GiB: " + m.name;
    if (!problem.empty()) {
      if (error) *error = problem;
      return false;
    }
  }
  std::vector<ArchiveEntry> table(members.size());
  std::vector<std::vector<uint8_t>> packed;
  if (compress) packed = compressAll(members);
  // Kept in 64 bits so the sum can pass UINT32_MAX and be caught below. Two stored members of 10
  // and 5 bytes start at 8 + 2 * 44 = 96 and at 106, and the archive ends at 111.
  uint64_t offset = kArchiveHeaderSize + kArchiveEntrySize * uint64_t(members.size());
  for (size_t i = 0; i < members.size(); ++i) {
    ArchiveEntry& e = table[i];
    // Supplies the NUL and the padding after the name, which the checks above limit to 31 bytes.
    std::memset(&e, 0, sizeof e);
    std::memcpy(e.name, members[i].name.data(), members[i].name.size());
    e.unpackedSize = uint32_t(members[i].data.size());
    size_t stored = compress ? packed[i].size() : members[i].data.size();
    e.storedSize = uint32_t(stored);
    e.offset = uint32_t(offset);
    offset += stored;
    if (offset > UINT32_MAX) {
      if (error) *error = "archive larger than 4 GiB";
      return false;
    }
  }
  // First write to out: a failed build leaves the caller's bytes as they were.
  out.clear();
  out.reserve(size_t(offset));
  ArchiveHeader header{uint32_t(members.size()), compress ? 1u : 0u};
  out.resize(sizeof header + kArchiveEntrySize * members.size());
  std::memcpy(out.data(), &header, sizeof header);
  if (!table.empty()) std::memcpy(out.data() + sizeof header, table.data(), kArchiveEntrySize * table.size());
  // Only the table is scrambled; the header stays plain, so the entry count can be read without
  // the key.
  ScrambleTable(out.data() + sizeof header, kArchiveEntrySize * table.size(), key);
  for (size_t i = 0; i < members.size(); ++i) {
    const auto& bytes = compress ? packed[i] : members[i].data;
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return true;
}
