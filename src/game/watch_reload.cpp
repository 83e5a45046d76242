// The watch mode's reload: what changed in the source folder is built again and the archives
// opened again; a running story is set up again from its record, as after loading a save, and
// after a script change it runs again from the start of the page it stood at, found by line.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <thread>

#include "app/command_line.h"
#include "app/game_config.h"
#include "app/install_paths.h"
#include "game/game_app.h"
#include "game/watch_mode.h"
#include "platform/text_codec.h"
#include "resources/archive.h"
#include "resources/csv_loader.h"
#include "resources/csv_tables.h"
#include "resources/message_sink.h"
#include "script/game_main.h"
#include "script/interpreter.h"
#include "state/game_data.h"

namespace {

bool startsWithCommand(std::string_view statement, const char* name) {
  size_t n = std::strlen(name);
  if (statement.size() < n + 2 || statement[0] != '<') return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(statement[i + 1])) != std::tolower(static_cast<unsigned char>(name[i])))
      return false;
  char after = statement[n + 1];
  return after == '>' || after == ' ' || after == '\t';
}

// The statement the page at `pc` began with: the last WinClear before it, not going back past
// the page wait that ended the page before (a page without its WinClear: the statement after
// that wait).
int32_t pageStart(const ScriptText& text, int32_t pc) {
  int32_t i = std::min(pc, text.Count()) - 1;
  for (bool ownWait = true; i >= 0; --i, ownWait = false) {
    std::string_view s = text.Text(i);
    if (startsWithCommand(s, "WinClear")) return i;
    if (startsWithCommand(s, "KW") && !ownWait) return i + 1;
  }
  return 0;
}

// The first statement that begins on `line` or after it.
int32_t statementAt(const ScriptText& text, int32_t line) {
  for (int32_t i = 0; i < text.Count(); ++i)
    if (text.At(i).firstLine >= line) return i;
  return text.Count();
}

// The scan's problems of a freshly loaded script as the lines of a message ("" when none).
std::string problemsOf(const ScriptText& text, const std::string& name) {
  std::string out;
  for (const ScriptText::Problem& p : text.Problems()) {
    int32_t line = 1;
    for (int32_t i = 0; i < text.Count() && text.At(i).sourceOffset <= p.sourceOffset; ++i) line = text.At(i).line;
    const char* what = p.kind == ScriptText::Problem::kUnterminatedCommand ? "a command without its '>'"
                       : p.kind == ScriptText::Problem::kUnterminatedLabel ? "a label without its ']'"
                                                                           : "a comment without its '*/'";
    out += name + ": after line " + std::to_string(line) + ": " + what + ": the rest of the file is not read\n";
  }
  return out;
}

// num.csv read again: the variables it defines now, each keeping the value it had by name (within
// its new bounds), the new ones at their initial values.
void reloadVariables(VariableTable& variables, CArchive& script) {
  std::vector<uint8_t> bytes;
  if (!script.ReadAll("num.csv", bytes)) return;
  std::map<std::string, int32_t> kept;
  for (int32_t i = 0; i < variables.Count(); ++i) {
    const ScriptVariable& v = variables.At(i);
    kept[std::string(v.name, strnlen(v.name, sizeof(v.name)))] = v.value;
  }
  int32_t count = 0;
  ParseNumCsv(bytes.data(), bytes.size(), variables.Rows(), VariableTable::kMaxRows, &count);
  variables.Adopt(count);
  for (int32_t i = 0; i < variables.Count(); ++i) {
    const ScriptVariable& v = variables.At(i);
    auto it = kept.find(std::string(v.name, strnlen(v.name, sizeof(v.name))));
    if (it != kept.end()) variables.SetVariableByIndex(i, it->second);
  }
}

}  // namespace

void CGameApp::ReloadWatched(bool byHand) {
  CGameData& data = *m_gameData;
  SaveImage& image = data.saveImage;
  const bool running = m_gameMain->Running();
  char script[sizeof(image.scriptName)];
  std::memcpy(script, image.scriptName, sizeof(script));
  script[sizeof(script) - 1] = '\0';
  int32_t line = 0;
  if (running && data.scriptText.Count() > 0) {
    const int32_t start = pageStart(data.scriptText, image.pc);
    line = start < data.scriptText.Count() ? data.scriptText.At(start).firstLine : 1 << 30;
  }

  const uint32_t written = m_watch->Build(commandLine().archiveKey.value_or(gameConfig().ArchiveKey()));
  InstallValues install;
  SetUpPathsIn(install, m_installPath.string());
  for (int i = 0; i < kArchiveCount; ++i)
    if (written & (1u << i)) m_archives[i]->Open(install.archivePaths[i]);
  if (written & (1u << kScriptArchive)) {
    // The tables; the variables keep their values by name.
    reloadVariables(data.variables, *m_archives[kScriptArchive]);
    CsvSource source;
    source.archive = m_archives[kScriptArchive].get();
    LoadIconCsv(source, data.tables.icons);
    LoadHighlightCsv(source, data.tables.highlights);
    LoadNamePlateCsv(source, data.tables.namePlates);
    LoadBgmCsv(source, data.tables.bgm);
    LoadSceneCsv(source, data.tables.scenes);
    LoadCgCsv(source, data.tables.cg);
  }
  const std::string name = platform::cp932ToUtf8(script);
  if (!running || (written == 0 && !byHand)) {
    std::fprintf(stderr, "watch: rebuilt (archives %#x)\n", written);
    return;
  }
  const bool scriptChanged = byHand || (written & (1u << kScriptArchive)) != 0;
  if (scriptChanged && LoadScript(data, script)) {
    // What the scan dropped is shown in the window too, not only in the log.
    const std::string problems = problemsOf(data.scriptText, "script/" + name);
    if (!problems.empty()) {
      std::fputs(problems.c_str(), stderr);
      ShowErrorMessage(platform::sjis(problems));
    }
    image.pc = statementAt(data.scriptText, line);
    // The page is typed again from its start: the current window's text goes, as WinClear
    // takes it (a page that begins with its own WinClear does that again anyway).
    const int32_t w = data.CurrentWindow();
    std::memset(&image.windows[w], 0, sizeof(image.windows[w]));
    image.windows[w].nameIndex = -1;
  }
  // The live picture table into the record first, as a save does.
  m_gameMain->Pictures().CopyRecords(image.pictures);
  m_gameMain->ResetForLoad();
  m_gameMain->RestoreAfterLoad();
  if (scriptChanged) m_gameMain->RunOnAfterRestore();
  std::fprintf(stderr, "watch: reloaded %s at line %d\n", name.c_str(),
               image.pc < data.scriptText.Count() ? data.scriptText.At(image.pc).firstLine : 0);
}
