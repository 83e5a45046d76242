// tsumugi-arc list, verify and unpack: reading an archive through the engine's reader.
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "arc_tool.h"
#include "resources/picture_convert.h"
#include "platform/file_system.h"
#include "platform/text_codec.h"
#include "resources/archive.h"

namespace fs = std::filesystem;

namespace {

// A name that fills the whole field has no NUL, so the length is bounded by the field's size.
std::string nameOf(const ArchiveEntry& e) { return std::string(e.name, strnlen(e.name, sizeof e.name)); }

// The texts complete "entry N (name): ..." in RunVerify and RunUnpack. There is no default case; a
// value outside the list falls through to "?".
const char* describe(ArchiveReadStatus s) {
  switch (s) {
    case ArchiveReadStatus::kOk: return "ok";
    case ArchiveReadStatus::kMissing: return "absent";
    case ArchiveReadStatus::kFileError: return "the archive file could not be read";
    case ArchiveReadStatus::kBufferTooSmall: return "buffer too small";
    case ArchiveReadStatus::kOutsideFile: return "its data lies past the end of the file";
    case ArchiveReadStatus::kTruncated: return "its stored bytes end before its unpacked size";
    case ArchiveReadStatus::kImplausible: return "its unpacked size cannot come from its stored bytes";
    case ArchiveReadStatus::kTooLarge: return "its unpacked size is larger than the engine reads for a member of its kind";
  }
  return "?";
}

// Opens the archive; when that fails says why (header or table larger than the file).
bool openArchive(const std::string& path, const std::string& key, CArchive& arc) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    Complain("no such archive: " + path);
    return false;
  }
  // Taken before opening because the damage messages below compare the table with it.
  uint64_t size = fs::file_size(path, ec);
  // The key has to be set before Open, which needs it to decode the table.
  arc.SetKey(key);
  if (arc.Open(path)) return true;
  // Asked before the size tests, since a wrong key says nothing about damage to the file.
  if (arc.OpenStatus() == ArchiveOpenStatus::kKeyMismatch) {
    Complain(path + ": the key does not match: its table does not decode with the key \"" + key +
             "\" (give the game's key with --key; the engine takes it from ArchiveKey= in tsumugi.ini or "
             "--archive-key)");
    return false;
  }
  // Must come before the subtraction further down: with fewer bytes than the header, the unsigned
  // difference would wrap to a huge number.
  if (size < kArchiveHeaderSize) {
    Complain(path + ": damaged: " + std::to_string(size) + " bytes, shorter than the 8-byte header");
    return false;
  }
  // The header is read again straight from the file, to get the count for the messages after Open
  // has refused the archive.
  ArchiveHeader h{};
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    if (std::fread(&h, sizeof h, 1, f) != 1) h.count = 0;
    std::fclose(f);
  }
  // Separates two kinds of damage. A file of 100 bytes leaves 92 for the table after the 8-byte
  // header: if the entries fit in those, the table is there and the members are what is cut off;
  // otherwise the table itself does not fit. The product is made in 64 bits so that a large count
  // cannot wrap.
  if (uint64_t(h.count) * kArchiveEntrySize <= size - kArchiveHeaderSize) {
    Complain(path + ": damaged: most of its " + std::to_string(h.count) +
             " members lie past the end of the file (" + std::to_string(size) + " bytes): the file is cut short");
    return false;
  }
  Complain(path + ": damaged: a table of " + std::to_string(h.count) + " entries (" +
           std::to_string(uint64_t(h.count) * kArchiveEntrySize) + " bytes) does not fit in the file (" +
           std::to_string(size) + " bytes)");
  return false;
}

// Problems of one entry that the table shows without reading: a name without NUL, data past the
// end of the file. Empty when there are none.
std::string entryProblem(const ArchiveEntry& e, uint64_t fileSize) {
  if (strnlen(e.name, sizeof e.name) == sizeof e.name) return "its name has no NUL within 32 bytes";
  // Entries without stored bytes are absent members, and their offset is not judged. The sum is
  // made in 64 bits: offset 4294967290 plus 10 is 4294967300, which in 32 bits would wrap to 4 and
  // pass.
  if (e.storedSize && uint64_t(e.offset) + e.storedSize > fileSize) return "its data lies past the end of the file";
  return "";
}

// True when a later entry of the same name hides this one.
bool hidden(const CArchive& arc, uint32_t position) {
  const ArchiveEntry& e = arc.Entries()[position];
  const ArchiveMember* m = arc.Find(nameOf(e));
  // Find gives the one entry the name stands for. If positions 2 and 5 share a name and it gives
  // 5, then 2 is hidden. An entry whose name finds nothing counts as hidden too.
  return !m || m->position != position;
}

bool isText(const std::string& name) {
  std::string ext = fs::path(name).extension().string();
  for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".txt" || ext == ".csv";
}

bool isPicture(const std::string& name) {
  std::string ext = fs::path(name).extension().string();
  for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".bmp";
}

// The length of the valid CP932 text at the start of `bytes` (all of it when it is valid).
size_t validCp932Prefix(const std::vector<uint8_t>& bytes) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  size_t at = 0;
  while (at < text.size()) {
    // Steps by whole characters, since the second byte of a pair would be misread if taken alone.
    // A length of 0 marks a byte that starts no valid character: ten good bytes before it give the
    // result 10.
    size_t n = platform::cp932CharLength(text.substr(at));
    if (n == 0) break;
    at += n;
  }
  return at;
}

// RunUnpack joins the name to DIR, so a separator or ".." would put the file in another folder,
// and an empty name or "." would mean DIR itself.
bool safeName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos;
}

}  // namespace

int RunList(const ArcOptions& o) {
  CArchive arc;
  if (!openArchive(o.operands[0], o.key, arc)) return kExitFailed;
  std::printf("%u entries, %s\n", arc.EntryCount(), arc.Compressed() ? "compressed" : "stored");
  std::printf("%8s  %-32s %10s %10s %10s\n", "position", "name", "unpacked", "stored", "offset");
  // Shows the raw table in file order, including absent and hidden entries; the position is the
  // number that verify and unpack use in their messages.
  for (uint32_t i = 0; i < arc.Entries().size(); ++i) {
    const ArchiveEntry& e = arc.Entries()[i];
    std::printf("%8u  %-32s %10u %10u %10u\n", i, platform::cp932ToUtf8(nameOf(e)).c_str(), e.unpackedSize,
                e.storedSize, e.offset);
  }
  return kExitOk;
}

int RunVerify(const ArcOptions& o) {
  CArchive arc;
  const std::string& path = o.operands[0];
  if (!openArchive(path, o.key, arc)) return kExitFailed;
  uint64_t size = fs::file_size(path);
  // Goes on after a damaged entry so that one run reports all of them. Hidden entries are read as
  // well, unlike in RunUnpack.
  int bad = 0, checked = 0;
  for (uint32_t i = 0; i < arc.Entries().size(); ++i) {
    const ArchiveEntry& e = arc.Entries()[i];
    std::string label = "entry " + std::to_string(i) + " (" + platform::cp932ToUtf8(nameOf(e)) + ")";
    std::string problem = entryProblem(e, size);
    // Entries without stored bytes have only their name checked and are not part of the count
    // printed at the end.
    if (problem.empty() && e.storedSize) {
      std::vector<uint8_t> out;
      ArchiveReadStatus status = ArchiveReadStatus::kOk;
      arc.ReadAt(i, out, &status);
      if (status != ArchiveReadStatus::kOk) problem = describe(status);
      ++checked;
    }
    if (!problem.empty()) {
      Complain(path + ": damaged: " + label + ": " + problem);
      ++bad;
    }
  }
  if (bad) return kExitFailed;
  std::printf("%s: %d members read back to their unpacked sizes\n", path.c_str(), checked);
  return kExitOk;
}

int RunUnpack(const ArcOptions& o) {
  CArchive arc;
  const std::string& path = o.operands[0];
  if (!openArchive(path, o.key, arc)) return kExitFailed;
  fs::path dir(o.operands[1]);
  if (!platform::makeFolders(dir)) {
    Complain("cannot create folder " + dir.string());
    return kExitFailed;
  }
  uint64_t size = fs::file_size(path);
  // A damaged member is reported and skipped while the rest are still written; the exit status
  // then tells that something was wrong.
  int bad = 0;
  for (uint32_t i = 0; i < arc.Entries().size(); ++i) {
    const ArchiveEntry& e = arc.Entries()[i];
    if (!e.storedSize || hidden(arc, i)) continue;  // absent, or replaced by a later entry
    std::string name = platform::cp932ToUtf8(nameOf(e));
    std::string problem = entryProblem(e, size);
    // Tested on the UTF-8 name, because in CP932 the second byte of a character can equal a
    // backslash and would make a good name look like a path.
    if (problem.empty() && !safeName(name)) problem = "its name is not a plain file name";
    std::vector<uint8_t> out;
    if (problem.empty()) {
      ArchiveReadStatus status = ArchiveReadStatus::kOk;
      arc.ReadAt(i, out, &status);
      if (status != ArchiveReadStatus::kOk) problem = describe(status);
    }
    if (!problem.empty()) {
      Complain(path + ": damaged: entry " + std::to_string(i) + " (" + name + "): " + problem);
      ++bad;
      continue;
    }
    if (o.toUtf8 && isText(name)) {
      size_t valid = validCp932Prefix(out);
      // Converted only when every byte is valid. Otherwise the member is written with its own
      // bytes, and it still counts as bad.
      if (valid == out.size()) {
        std::string text = platform::cp932ToUtf8(std::string_view(reinterpret_cast<const char*>(out.data()), out.size()));
        out.assign(text.begin(), text.end());
      } else {
        Complain(path + ": entry " + std::to_string(i) + " (" + name + "): not CP932 text after byte " +
                 std::to_string(valid) + "; written unconverted");
        ++bad;
      }
    }
    if (o.toPng && isPicture(name)) {
      std::vector<uint8_t> png;
      std::string error;
      if (EngineBmpToPng(out, png, &error)) {
        // "BG01.BMP" is written as "BG01.png". A picture that cannot be converted keeps its name
        // and bytes and, unlike a bad text, does not change the exit status.
        name = fs::path(name).stem().string() + ".png";
        out = std::move(png);
      } else {
        Complain(path + ": entry " + std::to_string(i) + " (" + name + "): " + error + "; written as it is");
      }
    }
    if (!platform::writeFile(dir / name, out.data(), out.size())) {
      Complain("cannot write " + (dir / name).string());
      // Failing to write ends the run at once, unlike a damaged member.
      return kExitFailed;
    }
  }
  return bad ? kExitFailed : kExitOk;
}
