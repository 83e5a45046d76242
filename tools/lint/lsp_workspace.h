// The language server's view of a source folder: its files with the editor's unsaved texts laid
// over them, lint findings placed at source files and lines, and the names completion offers.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct LspFinding {
  int line;  // from 1; 0 for the whole file
  std::string message;
};

class LspWorkspace {
 public:
  LspWorkspace();
  ~LspWorkspace();
  LspWorkspace(const LspWorkspace&) = delete;
  LspWorkspace& operator=(const LspWorkspace&) = delete;

  void SetRoot(const std::filesystem::path& root) { m_root = root; }
  const std::filesystem::path& Root() const { return m_root; }

  // The editor's text of an open file (by its path), replacing the file's on disk until closed.
  void SetText(const std::filesystem::path& file, const std::string& text);
  void Close(const std::filesystem::path& file);
  // The text of a source file: the editor's when open, else the file's.
  std::string TextOf(const std::filesystem::path& file) const;

  // Lints the folder as `tsumugi-arc build` would make it (pictures and sounds by their names
  // only, scripts and tables from their texts). Findings by source file.
  std::map<std::filesystem::path, std::vector<LspFinding>> Lint();

  // The member names of the pictures, the sounds (with the file name of the folder they are
  // in), the movies, the scripts; the variables of num.csv; the icons of iconlist.csv.
  std::vector<std::string> Pictures() const;
  std::vector<std::string> Sounds() const;
  std::vector<std::string> Movies() const;
  std::vector<std::string> Scripts() const;
  std::vector<std::string> Variables() const;
  std::vector<std::string> Icons() const;
  // The source file of a script member name (letter case ignored), or an empty path.
  std::filesystem::path ScriptFile(const std::string& name) const;
  // Every script file of the folder.
  std::vector<std::filesystem::path> ScriptFiles() const;

 private:
  std::vector<std::string> membersOf(size_t archive) const;
  // Column `column` of the rows of a table (comments and its header line left out).
  std::vector<std::string> tableColumn(const char* table, size_t column, bool header) const;
  std::filesystem::path m_root;
  std::filesystem::path m_scratch;  // the game folder each lint builds
  std::map<std::filesystem::path, std::string> m_open;
};

// file:// URIs and paths.
std::filesystem::path PathOfUri(const std::string& uri);
std::string UriOfPath(const std::filesystem::path& path);
