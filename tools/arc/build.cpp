// tsumugi-arc build: gathers each archive's files from the source folder, converts what changed
// since the last build (kept converted in GAMEDIR/.tsumugi-build/), writes the archives whose
// members changed, lays out tsumugi.ini and Movie/, and lints the result.
#include "build.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "app/game_config.h"
#include "app/install_paths.h"
#include "arc_tool.h"
#include "build_lint.h"
#include "resources/picture_convert.h"
#include "platform/file_system.h"
#include "platform/text_codec.h"
#include "resources/archive_writer.h"
#include "sound_convert.h"
#include "resources/source_files.h"
#include "resources/source_text.h"

namespace fs = std::filesystem;

namespace {

using Kind = SourceKind;

// Folds a name for use as a map key. LintBuiltGame folds a finding's file name the same way, so a
// change here must be made there too or findings no longer lead back to their sources.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// The manifest line of a file: what decides whether its converted copy is still good.
std::string manifestLine(const SourceFile& s) {
  // The path comes first because RunBuild takes everything before the first tab as the key of the
  // line. A file of 120 bytes with time 5 gives "a.png", "120", "5" and the member name, split by
  // tabs. The contents are not compared, so a new time alone causes a new conversion.
  return s.relative + "\t" + std::to_string(s.size) + "\t" + std::to_string(s.mtime) + "\t" + s.member + "\n";
}

// An unreadable or missing file gives the same empty string as an empty one. RunBuild relies on
// this for a first build, where no manifest exists yet.
std::string readText(const fs::path& p) {
  std::vector<uint8_t> b;
  if (!platform::readFile(p, b)) return {};
  return std::string(b.begin(), b.end());
}

// Fills `bytes` with the form the archive stores. A converter's failure is kept in `ok` and
// `error` and reported once at the end with the source's path; the caller then stops the build.
bool convert(const SourceFile& s, const BuildOptions& o, std::vector<uint8_t>& bytes, std::vector<int>* tableLines) {
  std::vector<uint8_t> raw;
  if (!platform::readFile(s.path, raw)) {
    Complain("cannot read " + s.path.string());
    return false;
  }
  std::string error, text;
  bool ok = true;
  switch (s.kind) {
    case Kind::Script:
      ok = ScriptFromUtf8(std::string(raw.begin(), raw.end()), text, &error);
      bytes.assign(text.begin(), text.end());
      break;
    case Kind::Table: {
      std::vector<int> lines;
      ok = TableFromUtf8(std::string(raw.begin(), raw.end()), text, lines, &error);
      bytes.assign(text.begin(), text.end());
      // The line numbers leave through this optional pointer; only tables set them, so for other
      // kinds the caller's vector stays as it was.
      if (tableLines) *tableLines = lines;
      break;
    }
    case Kind::Picture:
      ok = ToEngineBmp(raw, bytes, &error);
      break;
    case Kind::Sound:
      if (!IsWave(raw)) {
        ok = false;
        error = "not a RIFF WAVE file";
      } else {
        ok = WaveToOgg(raw, o.quality, fs::path(s.member).stem().string(), bytes, &error);
      }
      break;
    case Kind::Other:
      bytes = std::move(raw);
      break;
  }
  if (!ok) Complain(s.relative + ": " + error);
  return ok;
}

// Source lines of a table's built lines, saved beside its converted copy.
std::string joinLines(const std::vector<int>& v) {
  std::string s;
  // One number to a line: {3, 4, 7} is saved as "3\n4\n7\n", and splitNumbers reads it back until
  // something is not a number.
  for (int n : v) s += std::to_string(n) + "\n";
  return s;
}
std::vector<int> splitNumbers(const std::string& s) {
  std::vector<int> v;
  std::istringstream in(s);
  for (int n; in >> n;) v.push_back(n);
  return v;
}

bool sameBytes(const fs::path& p, const std::string& content) {
  std::error_code ec;
  // The existence check matters for empty content: readText returns an empty string for a missing
  // file too, and the two would otherwise compare equal.
  return fs::exists(p, ec) && readText(p) == content;
}

// Copies the files of SRC/Movie to GAMEDIR/Movie when their size or time differ.
bool layOutMovies(const fs::path& src, const fs::path& game, const BuildOptions& o) {
  fs::path found = FindSourceFolder(src, "Movie");
  // Movies are optional, so a source without the folder counts as success.
  if (found.empty()) return true;
  const fs::path* dir = &found;
  std::error_code ec;
  fs::path to = game / "Movie";
  platform::makeFolders(to);
  for (const auto& e : fs::directory_iterator(*dir, ec)) {
    if (!e.is_regular_file(ec) || e.path().filename().string()[0] == '.') continue;
    fs::path target = to / e.path().filename();
    // A copy gets its own write time, normally later than the source's, so the test is "same size
    // and not older" instead of equal times.
    if (fs::exists(target, ec) && fs::file_size(target, ec) == e.file_size(ec) &&
        fs::last_write_time(target, ec) >= fs::last_write_time(e.path(), ec))
      continue;
    if (!fs::copy_file(e.path(), target, fs::copy_options::overwrite_existing, ec)) {
      Complain("cannot copy " + e.path().string() + " to " + target.string() + ": " + ec.message());
      return false;
    }
    if (!o.quiet) std::printf("copied Movie/%s\n", e.path().filename().string().c_str());
  }
  return true;
}

}  // namespace

// Works archive by archive: gather, compare with the saved manifest, convert or reuse, pack,
// write. The first error ends the build, and archives already finished stay written. Movies and
// lint come last, lint because it reads the finished game folder.
int RunBuild(const BuildOptions& o) {
  const fs::path src(o.source), game(o.game);
  std::error_code ec;
  if (!fs::is_directory(src, ec)) {
    Complain("no such source folder: " + o.source);
    return kExitFailed;
  }
  if (!platform::makeFolders(game)) {
    Complain("cannot create " + o.game);
    return kExitFailed;
  }
  const fs::path cache = game / ".tsumugi-build";
  platform::makeFolders(cache);

  // tsumugi.ini: the source's, copied; its ArchiveKey= is the key unless --key says otherwise.
  GameConfig config;
  if (auto ini = platform::findPath(src, "tsumugi.ini")) {
    config.Load(src);
    std::string content = readText(*ini);
    if (!sameBytes(game / "tsumugi.ini", content)) {
      if (!platform::writeFile(game / "tsumugi.ini", content.data(), content.size())) {
        Complain("cannot write tsumugi.ini");
        return kExitFailed;
      }
      if (!o.quiet) std::printf("copied tsumugi.ini\n");
    }
  }
  // An empty key in the options means none was given, so the one from the configuration is used
  // for all archives and for the lint pass.
  const std::string key = o.key.empty() ? config.ArchiveKey() : o.key;
  if (!o.key.empty() && config.Get(kArchiveKeyName, o.key) != o.key)
    Complain("warning: --key " + o.key + " is not the ArchiveKey= of " + (src / "tsumugi.ini").string() +
             ", which the engine reads the archives with: change the file or leave out --key");

  BuildLintMap lintMap;
  for (const SourceArchive& plan : SourceArchives()) {
    const std::string arcName = kArchiveFileNames[plan.index];
    std::vector<SourceFile> files;
    std::string gatherError;
    if (!GatherSourceFiles(src, plan, o.keepWav, files, &gatherError)) {
      Complain(gatherError);
      return kExitFailed;
    }
    // Two sources must not make one member (a.png and a.bmp; names compared as the archive does).
    std::map<std::string, const SourceFile*> byMember;
    for (const SourceFile& f : files) {
      // emplace leaves an existing entry alone, so on a clash `it` still points at the first
      // source and both can be named. The map holds pointers into `files`, which must not grow or
      // be reordered while it is in use.
      auto [it, fresh] = byMember.emplace(lower(f.member), &f);
      if (!fresh) {
        Complain(f.relative + " and " + it->second->relative + " both become " + arcName + " member " + f.member);
        return kExitFailed;
      }
    }
    // Line 1 the key (it changes the archive, not the conversions), line 2 what the conversions
    // depend on, then a line per file.
    const std::string convertLine =
        std::string("convert\tkeep-wav\t") + (o.keepWav ? "1" : "0") + "\tquality\t" + std::to_string(o.quality) + "\n";
    std::string manifest = "key\t" + key + "\n" + convertLine;
    for (const SourceFile& f : files) manifest += manifestLine(f);
    const fs::path arcPath = game / arcName;
    const fs::path manifestPath = cache / (arcName + ".list");
    const fs::path store = cache / fs::path(arcName).stem();
    std::string previous = readText(manifestPath);
    // Lines of the previous manifest by source path, to find the files converted before.
    std::map<std::string, std::string> before;
    {
      std::istringstream in(previous);
      std::string line;
      bool sameConversions = false;
      for (int n = 0; std::getline(in, line); ++n) {
        // The key line is skipped, so a changed key repacks the archive from the kept copies
        // without converting again.
        if (n == 0) continue;
        if (n == 1) {
          // getline drops the line end, so it is put back before comparing. If the conversion
          // settings differ, `before` stays empty and every file of this archive is converted
          // anew.
          sameConversions = line + "\n" == convertLine;
          continue;
        }
        if (sameConversions) before[line.substr(0, line.find('\t'))] = line + "\n";
      }
    }
    // The whole text must match, so an added, removed, renamed or changed file, another key or
    // another quality each cause a repack. So does a deleted archive, even with an unchanged
    // manifest.
    const bool upToDate = previous == manifest && fs::exists(arcPath, ec);
    std::vector<ArchiveInput> members;
    size_t converted = 0;
    for (const SourceFile& f : files) {
      if (f.kind == Kind::Table || f.kind == Kind::Script) {
        // Filled for archives that are up to date as well, since lint checks the whole game and
        // needs the source names of unchanged members too.
        lintMap.sources[lower(f.member)] = f.relative;
      }
      fs::path kept = store / f.relative;
      fs::path keptLines = kept;
      // Appends to the full name, so the line numbers of num.csv are kept in num.csv.lines beside
      // it.
      keptLines += ".lines";
      // count() comes first so that looking up an unknown path does not insert an empty entry.
      bool reuse = before.count(f.relative) && before[f.relative] == manifestLine(f) && fs::exists(kept, ec);
      std::vector<uint8_t> bytes;
      std::vector<int> tableLines;
      // When the archive is up to date the kept copy is not read, since its bytes would not be
      // packed. Otherwise a copy that cannot be read falls through to a new conversion.
      if (reuse && (upToDate || platform::readFile(kept, bytes))) {
        if (f.kind == Kind::Table) tableLines = splitNumbers(readText(keptLines));
      } else {
        if (!convert(f, o, bytes, &tableLines)) return kExitFailed;
        platform::makeFolders(kept.parent_path());
        if (!platform::writeFile(kept, bytes.data(), bytes.size())) {
          Complain("cannot write " + kept.string());
          return kExitFailed;
        }
        if (f.kind == Kind::Table) {
          std::string lines = joinLines(tableLines);
          platform::writeFile(keptLines, lines.data(), lines.size());
        }
        ++converted;
      }
      if (f.kind == Kind::Table) lintMap.tableLines[lower(f.member)] = tableLines;
      // Only now may the file be skipped: its lint entries are set, and a missing kept copy has
      // been made again.
      if (upToDate) continue;
      if (bytes.empty()) Complain("warning: " + f.relative + " is empty; an empty member reads as absent");
      ArchiveInput m;
      if (!platform::utf8ToCp932(f.member, m.name)) {
        Complain(f.relative + ": file name not representable in Shift-JIS (CP932)");
        return kExitFailed;
      }
      // Moves the bytes out, so the check for an empty member has to stand before this.
      m.data = std::move(bytes);
      members.push_back(std::move(m));
    }
    if (upToDate) {
      if (!o.quiet) std::printf("%s is up to date (%zu members)\n", arcName.c_str(), files.size());
      continue;
    }
    std::vector<uint8_t> bytes;
    std::string error;
    if (!BuildArchive(members, plan.compress, key, bytes, &error)) {
      Complain(arcName + ": " + error);
      return kExitFailed;
    }
    // The archive is written before its manifest. If that fails, the second write is not tried and
    // the previous manifest stays in place.
    if (!platform::writeFile(arcPath, bytes.data(), bytes.size()) ||
        !platform::writeFile(manifestPath, manifest.data(), manifest.size())) {
      Complain("cannot write " + arcPath.string());
      return kExitFailed;
    }
    if (!o.quiet)
      std::printf("built %s: %zu members, %zu converted\n", arcName.c_str(), members.size(), converted);
  }
  if (!layOutMovies(src, game, o)) return kExitFailed;
  if (o.lint) {
    // The count is only printed: findings leave the exit code at success, and the summary appears
    // even with `quiet` set.
    size_t n = LintBuiltGame(game, key, lintMap);
    std::printf(n ? "lint: %zu findings\n" : "lint: clean\n", n);
  }
  return kExitOk;
}

int RunBuildCommand(const ArcOptions& a) {
  BuildOptions o;
  // Expects two operands, source then game folder; the count is not checked here.
  o.source = a.operands[0];
  o.game = a.operands[1];
  if (a.keyGiven) o.key = a.key;
  o.keepWav = a.keepWav;
  o.quality = a.quality;
  o.lint = !a.noLint;
  o.quiet = a.quiet;
  return RunBuild(o);
}
