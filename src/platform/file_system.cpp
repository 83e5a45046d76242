// Case-insensitive path lookup and small whole-file helpers.
#include "platform/file_system.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace platform {
namespace {

// Turns relative names into real paths where letter case may differ, and wraps a few whole-file
// and folder jobs. findPath cuts a name up with splitPath and walks it one component at a time,
// trying the exact spelling first and then scanning the folder with equalsNoCase. listFiles uses
// the same comparison for its prefix and suffix. Nothing is kept between calls, and disk errors
// come back as false, an empty optional or a shorter list.
bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x += 32;
    if (y >= 'A' && y <= 'Z') y += 32;
    if (x != y) return false;
  }
  return true;
}

// Empty components vanish, so "a//b/" gives a and b, and a leading separator is dropped.
std::vector<std::string> splitPath(std::string_view rel) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : rel) {
    if (c == '/' || c == '\\') {
      if (!cur.empty()) parts.push_back(std::move(cur));
      // A moved-from string has no promised content, so it is emptied before the next component.
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(std::move(cur));
  return parts;
}

}  // namespace

bool IsSafeRelativePath(std::string_view name) {
  if (name.empty() || name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':')) return false;
  for (const std::string& part : splitPath(name))
    if (part == "..") return false;
  return true;
}

std::optional<fs::path> findPath(const fs::path& base, std::string_view relative) {
  fs::path cur = base.empty() ? fs::path(".") : base;
  for (const std::string& part : splitPath(relative)) {
    if (part == ".") continue;
    if (part == "..") {
      cur /= "..";
      continue;
    }
    std::error_code ec;
    fs::path exact = cur / part;
    if (fs::exists(exact, ec)) {
      cur = exact;
      continue;
    }
    std::optional<fs::path> found;
    for (fs::directory_iterator it(cur, ec), end; !ec && it != end; it.increment(ec)) {
      if (equalsNoCase(it->path().filename().string(), part)) {
        found = it->path();
        break;
      }
    }
    if (!found) return std::nullopt;
    cur = *found;
  }
  return cur;
}

bool readFile(const fs::path& path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  if (size < 0) return false;
  in.seekg(0, std::ios::beg);
  out.resize(static_cast<size_t>(size));
  // An empty file succeeds without a read and leaves `out` with no bytes.
  if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) return false;
  return true;
}

bool makeFolders(const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // create_directories also returns false for a folder that already exists, so the answer comes
  // from looking at the path afterwards.
  return fs::is_directory(path, ec);
}

std::vector<std::string> listFiles(const fs::path& folder, std::string_view prefix, std::string_view suffix) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    // Keeps both substr calls in range and the two matches from overlapping: with prefix "ab" and
    // suffix "bc", "abc" is left out because 3 < 4.
    if (name.size() < prefix.size() + suffix.size()) continue;
    if (!equalsNoCase(std::string_view(name).substr(0, prefix.size()), prefix)) continue;
    if (!equalsNoCase(std::string_view(name).substr(name.size() - suffix.size()), suffix)) continue;
    names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace platform
