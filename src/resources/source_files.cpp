// Finding a source folder's files and naming the members they become.
#include "resources/source_files.h"

#include <algorithm>

#include "platform/file_system.h"

namespace fs = std::filesystem;

namespace {

// Decides which source folders fill which archive and lists the files each one contributes.
// GatherSourceFiles takes an entry of the SourceArchives table, finds its folders through
// FindSourceFolder, walks them recursively and describes each file with its kind, member name,
// size and time. SourceRootOf works the other way, from a file up to the folder that holds the
// sources.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// `folder` is the table's spelling, not the one on disk, so exact comparison works even for a
// folder named PICT. `ext` must come in lower case with its dot.
SourceKind kindOf(const std::string& folder, const std::string& ext) {
  if (folder == "script") return ext == ".txt" ? SourceKind::Script : SourceKind::Other;
  if (folder == "csv") return ext == ".csv" ? SourceKind::Table : SourceKind::Other;
  if (folder == "Pict") return ext == ".png" || ext == ".bmp" ? SourceKind::Picture : SourceKind::Other;
  return ext == ".wav" ? SourceKind::Sound : SourceKind::Other;
}

}  // namespace

const std::vector<SourceArchive>& SourceArchives() {
  static const std::vector<SourceArchive> archives = {
      {kScriptArchive, {"script", "csv"}, true}, {kPictArchive, {"Pict"}, true},
      {kBgmArchive, {"Bgm"}, false},              {kSeArchive, {"Se"}, false},
      {kVoice0Archive, {"Voice0"}, false},        {kVoice1Archive, {"Voice1"}, false},
  };
  return archives;
}

fs::path FindSourceFolder(const fs::path& src, const char* name) {
  auto p = platform::findPath(src, name);
  std::error_code ec;
  // A plain file of that name counts as no folder.
  if (p && fs::is_directory(*p, ec)) return *p;
  return {};
}

// Appends to `out` without clearing it. Sorting is within each folder, so script/ files come
// before csv/ files.
bool GatherSourceFiles(const fs::path& src, const SourceArchive& archive, bool keepWav, std::vector<SourceFile>& out,
                       std::string* error) {
  for (const char* folder : archive.folders) {
    fs::path dir = FindSourceFolder(src, folder);
    // A missing folder is no error; the archive just gets no members from it.
    if (dir.empty()) continue;
    std::error_code ec;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      std::string name = it->path().filename().string();
      bool hidden = name.empty() || name[0] == '.' || name.back() == '~';
      if (it->is_directory(ec) && hidden)
        it.disable_recursion_pending();
      else if (it->is_regular_file(ec) && !hidden)
        files.push_back(it->path());
    }
    if (ec) {
      if (error) *error = "cannot read folder " + dir.string() + ": " + ec.message();
      return false;
    }
    // Directory iteration has no defined order; sorting keeps the member order, and the listing
    // CSourceBuild compares, the same from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
      SourceFile s;
      s.path = f;
      s.relative = fs::relative(f, src, ec).generic_string();
      s.kind = kindOf(folder, lower(f.extension().string()));
      if (s.kind == SourceKind::Sound && keepWav) s.kind = SourceKind::Other;
      std::string stem = f.stem().string();
      // Subfolders are dropped from the name: Pict/ev/a.png becomes "a.bmp". With keepWav a WAVE
      // file is already Other here and keeps its full name.
      s.member = s.kind == SourceKind::Picture ? stem + ".bmp"
                 : s.kind == SourceKind::Sound ? stem + ".ogg"
                                               : f.filename().string();
      s.size = fs::file_size(f, ec);
      s.mtime = int64_t(fs::last_write_time(f, ec).time_since_epoch().count());
      out.push_back(std::move(s));
    }
  }
  return true;
}

fs::path SourceRootOf(const fs::path& file) {
  std::error_code ec;
  for (fs::path p = file.parent_path(); !p.empty(); p = p.parent_path()) {
    if (!FindSourceFolder(p, "script").empty() || !FindSourceFolder(p, "csv").empty()) return p;
    // The parent of a root is the root itself, so without this stop the walk up an absolute path
    // would not end.
    if (p == p.root_path()) break;
  }
  return {};
}
