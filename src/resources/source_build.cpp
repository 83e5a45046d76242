// Building a watched source folder's archives: each file converted once per change.
#include "resources/source_build.h"

#include "platform/file_system.h"
#include "platform/text_codec.h"
#include "resources/archive_writer.h"
#include "resources/picture_convert.h"
#include "resources/source_files.h"
#include "resources/source_text.h"

namespace fs = std::filesystem;

namespace {

// Turns a source folder into the archives the engine reads and rewrites only those whose inputs
// changed. Update goes through the archive table, gathers each archive's files, passes new or
// changed ones through convert, and builds from the converted bytes kept in m_kept. A text of
// paths, sizes and times, held per archive in m_listing, decides whether an archive has to be
// written again. Failures are collected as messages and do not stop the remaining archives.
bool convert(const SourceFile& f, std::vector<uint8_t>& bytes, std::string& problem) {
  std::vector<uint8_t> raw;
  if (!platform::readFile(f.path, raw)) {
    problem = "cannot be read";
    return false;
  }
  std::string text;
  std::vector<int> lines;
  switch (f.kind) {
    case SourceKind::Script:
      if (!ScriptFromUtf8(std::string(raw.begin(), raw.end()), text, &problem)) return false;
      bytes.assign(text.begin(), text.end());
      return true;
    case SourceKind::Table:
      if (!TableFromUtf8(std::string(raw.begin(), raw.end()), text, lines, &problem)) return false;
      bytes.assign(text.begin(), text.end());
      return true;
    case SourceKind::Picture:
      return ToEngineBmp(raw, bytes, &problem);
    case SourceKind::Sound:
    case SourceKind::Other:
      bytes = std::move(raw);
      return true;
  }
  return false;
}

}  // namespace

uint32_t CSourceBuild::Update(const fs::path& source, const fs::path& game, const std::string& key,
                              std::vector<std::string>& problems) {
  uint32_t written = 0;
  platform::makeFolders(game);
  for (const SourceArchive& archive : SourceArchives()) {
    std::vector<SourceFile> files;
    std::string error;
    if (!GatherSourceFiles(source, archive, false, files, &error)) {
      problems.push_back(error);
      continue;
    }
    std::string listing;
    std::vector<ArchiveInput> members;
    for (const SourceFile& f : files) {
      Kept& k = m_kept[f.relative];
      // The stamp is stored before the conversion, so a file that fails is not tried again until
      // its size or time changes; its kept problem is still told at each update.
      if (!k.seen || k.size != f.size || k.mtime != f.mtime) {
        k.seen = true;
        k.size = f.size;
        k.mtime = f.mtime;
        std::vector<uint8_t> bytes;
        std::string problem;
        if (convert(f, bytes, problem)) {
          k.bytes = std::move(bytes);
          k.ok = true;
          k.problem.clear();
        } else {
          // k.bytes and k.ok stay as they were, which keeps the last good form in the archive. The
          // fallback text matters because an empty problem means success below.
          k.problem = problem.empty() ? "cannot be converted" : problem;
        }
      }
      listing += f.relative + "\t" + std::to_string(f.size) + "\t" + std::to_string(f.mtime) + "\n";
      if (!k.problem.empty()) problems.push_back(f.relative + ": " + k.problem);
      if (!k.ok) continue;
      ArchiveInput m;
      if (!platform::utf8ToCp932(f.member, m.name)) {
        problems.push_back(f.relative + ": the file name has characters Shift-JIS (CP932) lacks");
        continue;
      }
      // A table of nothing but comments converts to no bytes and goes in as a single CR LF. The
      // bytes are copied, not moved, because the next update may need them again.
      m.data = k.bytes.empty() ? std::vector<uint8_t>{'\r', '\n'} : k.bytes;
      members.push_back(std::move(m));
    }
    const fs::path path = game / kArchiveFileNames[archive.index];
    std::error_code ec;
    // An added, removed or touched file changes the listing. The exists test rebuilds an archive
    // that was deleted while its sources stayed the same.
    if (listing == m_listing[archive.index] && fs::exists(path, ec)) continue;
    std::vector<uint8_t> bytes;
    if (!BuildArchive(members, false, key, bytes, &error)) {
      problems.push_back(std::string(kArchiveFileNames[archive.index]) + ": " + error);
      continue;
    }
    if (!platform::writeFile(path, bytes.data(), bytes.size())) {
      problems.push_back("cannot write " + path.string());
      continue;
    }
    // Remembered only after a successful write, so a failed build or write is tried again at the
    // next update.
    m_listing[archive.index] = listing;
    written |= 1u << archive.index;
  }
  // tsumugi.ini as it stands; Movie/ the source's own folder.
  if (auto ini = platform::findPath(source, "tsumugi.ini")) {
    std::vector<uint8_t> bytes;
    if (platform::readFile(*ini, bytes)) platform::writeFile(game / "tsumugi.ini", bytes.data(), bytes.size());
  }
  fs::path movies = FindSourceFolder(source, "Movie");
  std::error_code ec;
  // The target is made absolute because a relative link is resolved from the link's own folder,
  // not from the working folder.
  if (!movies.empty() && !fs::exists(game / "Movie", ec)) fs::create_directory_symlink(fs::absolute(movies), game / "Movie", ec);
  return written;
}
