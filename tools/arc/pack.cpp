// tsumugi-arc pack: gathering files, converting names and texts, writing the archive.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "arc_tool.h"
#include "platform/file_system.h"
#include "platform/text_codec.h"
#include "resources/archive_writer.h"

namespace fs = std::filesystem;

namespace {

bool isText(const fs::path& p) {
  std::string ext = p.extension().string();
  // The parameter is unsigned char because tolower is undefined for negative values, which bytes
  // above 127 would be as plain char.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext == ".txt" || ext == ".csv";
}

// The files a PATH stands for: itself, or every file below a folder (hidden files left out),
// sorted by path.
bool gather(const std::string& operand, std::vector<fs::path>& out) {
  std::error_code ec;
  fs::path p(operand);
  // A file named outright is taken even when its name starts with a dot; only the walk through a
  // folder leaves hidden ones out.
  if (fs::is_regular_file(p, ec)) {
    out.push_back(p);
    return true;
  }
  if (!fs::is_directory(p, ec)) {
    Complain("no such file or folder: " + operand);
    return false;
  }
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(p, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    bool hidden = it->path().filename().string()[0] == '.';
    // A hidden folder is not entered at all, so nothing below it is packed either.
    if (it->is_directory(ec) && hidden)
      it.disable_recursion_pending();
    else if (it->is_regular_file(ec) && !hidden)
      files.push_back(it->path());
  }
  if (ec) {
    Complain("cannot read folder " + operand + ": " + ec.message());
    return false;
  }
  // Sorts the files of this operand only; the operands keep the order of the command line. Order
  // matters because a later entry hides an earlier one of the same name.
  std::sort(files.begin(), files.end());
  out.insert(out.end(), files.begin(), files.end());
  return true;
}

}  // namespace

int RunPack(const ArcOptions& o) {
  const std::string& outPath = o.operands[0];
  std::vector<fs::path> files;
  // All input is read and converted in memory, and OUT.arc is written only once the archive has
  // been built, so a bad input leaves an existing file untouched.
  for (size_t i = 1; i < o.operands.size(); ++i)
    if (!gather(o.operands[i], files)) return kExitFailed;
  std::vector<ArchiveInput> members;
  members.reserve(files.size());
  for (const auto& f : files) {
    ArchiveInput m;
    // Only the file name is kept: a/x.bmp and b/x.bmp both become members called x.bmp.
    std::string name = f.filename().string();
    if (o.fromUtf8) {
      if (!platform::utf8ToCp932(name, m.name)) {
        Complain("file name not representable in CP932: " + f.string());
        return kExitFailed;
      }
    } else {
      m.name = name;
    }
    if (!platform::readFile(f, m.data)) {
      Complain("cannot read " + f.string());
      return kExitFailed;
    }
    if (o.fromUtf8 && isText(f)) {
      std::string converted;
      // The text goes into a separate string, and m.data is replaced only after the whole
      // conversion succeeded.
      if (!platform::utf8ToCp932(std::string_view(reinterpret_cast<const char*>(m.data.data()), m.data.size()),
                                 converted)) {
        Complain(f.string() + ": text not representable in CP932 (or not UTF-8) after byte " +
                 std::to_string(converted.size()) + " of the converted text");
        return kExitFailed;
      }
      // The engine ends script lines only at CR: a lone LF becomes CR LF.
      m.data.clear();
      for (size_t i = 0; i < converted.size(); ++i) {
        // "a\nb\r\n" becomes "a\r\nb\r\n": the first LF gets a CR, the second already has one.
        // Going byte by byte works because no second byte of a CP932 character has the value of LF
        // or CR.
        if (converted[i] == '\n' && (i == 0 || converted[i - 1] != '\r')) m.data.push_back('\r');
        m.data.push_back(uint8_t(converted[i]));
      }
    } else if (isText(f) &&
               platform::looksLikeUtf8(std::string_view(reinterpret_cast<const char*>(m.data.data()), m.data.size()))) {
      // Only a warning; the file is still packed with its bytes unchanged.
      Complain(f.filename().string() + " looks like UTF-8: pack it with --from-utf8");
    }
    // Tested after the conversion, on the bytes that will be stored.
    if (m.data.empty()) Complain("warning: " + f.string() + " is empty; an empty member reads as absent");
    members.push_back(std::move(m));
  }
  std::vector<uint8_t> bytes;
  std::string error;
  if (!BuildArchive(members, o.compress, o.key, bytes, &error)) {
    Complain(error);
    return kExitFailed;
  }
  if (!platform::writeFile(outPath, bytes.data(), bytes.size())) {
    Complain("cannot write " + outPath);
    return kExitFailed;
  }
  return kExitOk;
}
