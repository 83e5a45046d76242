// Linting a source folder in a scratch game folder: Script.arc from the (unsaved) texts, the
// other archives of placeholder members with the names the build gives.
#include "lsp_workspace.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/game_config.h"
#include "lint_checks.h"
#include "lint_game.h"
#include "platform/file_system.h"
#include "platform/text_codec.h"
#include "resources/archive_writer.h"
#include "resources/source_files.h"
#include "resources/source_text.h"

namespace fs = std::filesystem;

namespace {

// Lints a source folder by building it into a scratch game folder, running the game linter on
// that, and carrying each finding back to its source file and line. TextOf is the common way to a
// file's text, so an open editor text wins over the disk for linting and for table columns alike.
// Paths are normalised before they serve as keys, which is how SetText, Close, TextOf and Lint
// agree on a file. The name lists are gathered afresh at each call. Lint needs SetRoot first and
// returns nothing without a root.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "line N: why" of the text conversion, as a finding.
LspFinding conversionFinding(const std::string& error) {
  int line = 0;
  if (error.rfind("line ", 0) == 0) line = std::atoi(error.c_str() + 5);
  size_t colon = error.find(": ");
  return {line, colon == std::string::npos ? error : error.substr(colon + 2)};
}

}  // namespace

fs::path PathOfUri(const std::string& uri) {
  std::string s = uri.rfind("file://", 0) == 0 ? uri.substr(7) : uri;
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // Both digits must exist and be hexadecimal, otherwise the percent sign is kept as it stands.
    // "%20" gives 2 * 16 + 0 = 32, a space.
    if (s[i] == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
      out += char(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return fs::path(out).lexically_normal();
}

std::string UriOfPath(const fs::path& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out = "file://";
  // The bytes are taken as unsigned, so that c >> 4 stays within 0 to 15 as an index into kHex;
  // byte 0xC3 becomes "%C3".
  for (unsigned char c : fs::absolute(path).lexically_normal().string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += char(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

LspWorkspace::LspWorkspace() {
  // A scratch folder of our own in the temporary folder: a name nobody holds yet, made at once.
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  std::random_device random;
  for (int attempt = 0; attempt < 100 && !ec; ++attempt) {
    char name[32];
    std::snprintf(name, sizeof name, "tsumugi-lsp-%08x", static_cast<unsigned>(random()));
    // For a folder that already exists this returns false without an error, and the loop tries
    // another name. A real error ends the loop with m_scratch empty, and Lint then returns
    // nothing.
    if (fs::create_directory(base / name, ec)) {
      m_scratch = base / name;
      fs::permissions(m_scratch, fs::perms::owner_all, fs::perm_options::replace, ec);
      return;
    }
  }
}

LspWorkspace::~LspWorkspace() {
  std::error_code ec;
  // remove_all does not follow symbolic links, so the Movie link goes and the source folder it
  // points to stays.
  if (!m_scratch.empty()) fs::remove_all(m_scratch, ec);
}

void LspWorkspace::SetText(const fs::path& file, const std::string& text) { m_open[file.lexically_normal()] = text; }
void LspWorkspace::Close(const fs::path& file) { m_open.erase(file.lexically_normal()); }

std::string LspWorkspace::TextOf(const fs::path& file) const {
  auto it = m_open.find(file.lexically_normal());
  if (it != m_open.end()) return it->second;
  std::vector<uint8_t> bytes;
  platform::readFile(file, bytes);
  return std::string(bytes.begin(), bytes.end());
}

std::map<fs::path, std::vector<LspFinding>> LspWorkspace::Lint() {
  std::map<fs::path, std::vector<LspFinding>> out;
  if (m_root.empty() || m_scratch.empty()) return out;
  std::map<std::string, fs::path> sourceOf;                // lower-cased member → source file
  std::map<std::string, std::vector<int>> tableLines;      // lower-cased table → source lines
  for (const SourceArchive& archive : SourceArchives()) {
    std::vector<SourceFile> files;
    GatherSourceFiles(m_root, archive, false, files, nullptr);
    std::vector<ArchiveInput> members;
    for (const SourceFile& f : files) {
      ArchiveInput m;
      // A member whose name does not convert to CP932 is left out of the archive.
      if (!platform::utf8ToCp932(f.member, m.name)) continue;
      if (f.kind == SourceKind::Script || f.kind == SourceKind::Table) {
        fs::path path = f.path.lexically_normal();
        out[path];  // every script and table gets its (possibly empty) list
        std::string text, error;
        std::vector<int> lines;
        bool ok = f.kind == SourceKind::Script ? ScriptFromUtf8(TextOf(path), text, &error)
                                               : TableFromUtf8(TextOf(path), text, lines, &error);
        // A text that fails to convert is not packed and not entered in sourceOf, so its
        // conversion error is the one finding placed on it.
        if (!ok) {
          out[path].push_back(conversionFinding(error));
          continue;
        }
        sourceOf[lower(f.member)] = path;
        if (f.kind == SourceKind::Table) tableLines[lower(f.member)] = lines;
        m.data.assign(text.begin(), text.end());
      } else {
        m.data = {0};  // only the name is checked
      }
      // An empty text is packed as a single line end, so a member is never without data.
      if (m.data.empty()) m.data = {'\r', '\n'};
      members.push_back(std::move(m));
    }
    std::vector<uint8_t> bytes;
    BuildArchive(members, false, kDefaultArchiveKey, bytes, nullptr);
    platform::writeFile(m_scratch / kArchiveFileNames[archive.index], bytes.data(), bytes.size());
  }
  std::error_code ec;
  // This removes the link left by the previous lint, not the movies behind it. While the old link
  // stands, a new one cannot be made.
  fs::remove(m_scratch / "Movie", ec);
  fs::path movies = FindSourceFolder(m_root, "Movie");
  // The target is made absolute because a relative one would be resolved from the scratch folder.
  if (!movies.empty()) fs::create_directory_symlink(fs::absolute(movies), m_scratch / "Movie", ec);

  LintReport report;
  LintGame game;
  // When Load fails the checks are skipped, but what it put into the report is still carried over
  // below.
  if (game.Load(m_scratch, std::string(kDefaultArchiveKey), report)) LintAll(game, report);
  for (const Finding& f : report.Findings()) {
    auto src = sourceOf.find(lower(f.file));
    if (src == sourceOf.end()) continue;  // the folder's own problems are the build's to tell
    int line = f.line;
    auto lines = tableLines.find(lower(f.file));
    if (lines != tableLines.end() && line > 0 && size_t(line) <= lines->second.size())
      line = lines->second[size_t(line) - 1];
    out[src->second].push_back({line, f.message});
  }
  return out;
}

std::vector<std::string> LspWorkspace::membersOf(size_t archive) const {
  std::vector<std::string> names;
  std::vector<SourceFile> files;
  GatherSourceFiles(m_root, SourceArchives()[archive], false, files, nullptr);
  for (const SourceFile& f : files) names.push_back(f.member);
  return names;
}

std::vector<std::string> LspWorkspace::Pictures() const { return membersOf(1); }

std::vector<std::string> LspWorkspace::Sounds() const {
  std::vector<std::string> names;
  // Archive 0 holds the scripts and 1 the pictures; the sounds are everything from 2 on.
  for (size_t i = 2; i < SourceArchives().size(); ++i)
    for (std::string& n : membersOf(i)) names.push_back(std::move(n));
  return names;
}

std::vector<std::string> LspWorkspace::Movies() const {
  std::vector<std::string> names;
  fs::path dir = FindSourceFolder(m_root, "Movie");
  std::error_code ec;
  if (!dir.empty())
    for (const auto& e : fs::directory_iterator(dir, ec))
      if (e.is_regular_file(ec)) names.push_back(e.path().filename().string());
  // Directory iteration has no fixed order, so sorting keeps the list stable.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<fs::path> LspWorkspace::ScriptFiles() const {
  std::vector<fs::path> paths;
  std::vector<SourceFile> files;
  GatherSourceFiles(m_root, SourceArchives()[0], false, files, nullptr);
  for (const SourceFile& f : files)
    if (f.kind == SourceKind::Script) paths.push_back(f.path.lexically_normal());
  return paths;
}

std::vector<std::string> LspWorkspace::Scripts() const {
  std::vector<std::string> names;
  for (const fs::path& p : ScriptFiles()) names.push_back(p.filename().string());
  return names;
}

fs::path LspWorkspace::ScriptFile(const std::string& name) const {
  // Both sides are lower-cased, and the first match in gathering order wins.
  for (const fs::path& p : ScriptFiles())
    if (lower(p.filename().string()) == lower(name)) return p;
  return {};
}

std::vector<std::string> LspWorkspace::tableColumn(const char* table, size_t column, bool header) const {
  std::vector<std::string> values;
  fs::path csv = FindSourceFolder(m_root, "csv");
  if (csv.empty()) return values;
  auto file = platform::findPath(csv, table);
  if (!file) return values;
  std::string text = TextOf(file->lexically_normal());
  size_t at = 0;
  // On the last line end is text.size(), so at becomes one more than that and the loop stops. An
  // empty text passes once and adds nothing.
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first != std::string::npos && line[first] != '#') {
      // The first line that is neither blank nor a comment uses up the flag; the rows after it
      // give values.
      if (header) {
        header = false;
      } else {
        size_t from = 0;
        for (size_t c = 0; c < column && from != std::string::npos; ++c) {
          from = line.find(',', from);
          if (from != std::string::npos) ++from;
        }
        // A row with too few columns adds nothing. For column 1 of "a,b,c", from is 2 and the next
        // comma is at 3, giving "b". In the last column no comma is found, and substr cuts the
        // huge count at the line's end.
        if (from != std::string::npos) values.push_back(line.substr(from, line.find(',', from) - from));
      }
    }
    at = end + 1;
  }
  return values;
}

std::vector<std::string> LspWorkspace::Variables() const { return tableColumn("num.csv", 0, true); }
std::vector<std::string> LspWorkspace::Icons() const { return tableColumn("iconlist.csv", 1, true); }
