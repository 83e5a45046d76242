// The debug window: a variables page (list, value edit, pause) and a script page (position,
// statement, call stack, reload), rebuilt whenever what they show changes.
#include "screens/debug_window.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/text_codec.h"
#include "platform/tool_window.h"
#include "state/game_data.h"

using platform::ControlKind;
using platform::DialogControl;


namespace {

// Builds a two-tab tool window as a dialog model and keeps it in step with the game's data. Update
// condenses the watched state into a text with Snapshot, compares it with m_shown and calls
// Rebuild only when they differ. OnCommand and OnChange carry out the user's actions through the
// services or on the variables. They then empty m_shown, which forces the next Update of a shown
// window to rebuild.
DialogControl Control(int32_t id, ControlKind kind, Rect rect, const char* utf8 = "") {
  return platform::MakeControl(id, kind, rect, platform::sjis(utf8));
}

// Switching tabs shows one of these two lists and hides the other. kTabs and kNote are in neither,
// so they stay visible on both pages.
constexpr int32_t kVariablePage[] = {CDebugWindow::kVariables, CDebugWindow::kValue, CDebugWindow::kSetValue,
                                     CDebugWindow::kPause, CDebugWindow::kEditNote};
constexpr int32_t kScriptPage[] = {CDebugWindow::kScript, CDebugWindow::kPosition, CDebugWindow::kStatement,
                                   CDebugWindow::kCallStack, CDebugWindow::kDepth, CDebugWindow::kReload,
                                   CDebugWindow::kReadFlags};
// Markers listed at most (a script has far fewer page waits).
constexpr int32_t kMaxMarkers = 10000;

}  // namespace

CDebugWindow::CDebugWindow() {
  m_dialog = {.id = 104, .name = "debugwindow", .caption = platform::sjis("ﾃﾞﾊﾞｯｸﾞｳｨﾝﾄﾞｳ"), .width = 480, .height = 470,
              .defaultButton = 0, .controls = {}, .ended = false, .result = 0};
  DialogControl& tabs = m_dialog.Add(Control(kTabs, ControlKind::Tab, Rect{4, 4, 476, 26}));
  tabs.items = {platform::sjis("変数"), platform::sjis("スクリプト")};
  m_dialog.Add(Control(kNote, ControlKind::Static, Rect{8, 30, 472, 62},
                       "SYS_で始まる変数はシステム共通変数、MEM_で始まる変数は回想用です。\n"
                       "それ以外はゲームごとに初期化されるゲーム変数です。"));
  DialogControl& list = m_dialog.Add(Control(kVariables, ControlKind::ListView, Rect{8, 66, 472, 380}));
  list.columns = {{platform::sjis("変数名"), 180}, {platform::sjis("値"), 90}, {platform::sjis("初期値"), 80},
                  {platform::sjis("範囲"), 100}};
  m_dialog.Add(Control(kValue, ControlKind::Edit, Rect{8, 388, 160, 410}));
  m_dialog.Add(Control(kSetValue, ControlKind::Button, Rect{168, 388, 250, 410}, "更新"));
  m_dialog.Add(Control(kPause, ControlKind::CheckBox, Rect{264, 388, 472, 410}, "一時停止"));
  m_dialog.Add(Control(kEditNote, ControlKind::Static, Rect{8, 416, 472, 464}));
  m_dialog.Add(Control(kScript, ControlKind::Static, Rect{8, 66, 472, 84}));
  m_dialog.Add(Control(kPosition, ControlKind::Static, Rect{8, 88, 472, 106}));
  m_dialog.Add(Control(kStatement, ControlKind::Static, Rect{8, 110, 472, 170}));
  m_dialog.Add(Control(kDepth, ControlKind::Static, Rect{8, 176, 300, 194}));
  m_dialog.Add(Control(kReload, ControlKind::Button, Rect{380, 174, 472, 196}, "ﾘﾛｰﾄﾞ"));
  m_dialog.Add(Control(kCallStack, ControlKind::ListBox, Rect{8, 200, 472, 316}));
  m_dialog.Add(Control(kReadFlags, ControlKind::ListBox, Rect{8, 324, 472, 460}));
  // The controls of the two pages overlap, so only one page may be visible at a time. The window
  // starts on the variables page.
  for (int32_t id : kScriptPage) m_dialog.Find(id)->visible = false;
}

void CDebugWindow::Show() {
  // A snapshot is never empty, since it contains its separators, so an empty m_shown differs from
  // whatever Snapshot returns.
  m_shown.clear();
  Update();
  platform::ShowToolWindow(m_dialog, *this);
  platform::ToolWindowChanged(m_dialog);
}

void CDebugWindow::Hide() { platform::HideToolWindow(m_dialog); }
bool CDebugWindow::Shown() const { return platform::ToolWindowShown(m_dialog); }

// For a script "a" at position 12 with an empty call stack, running, read file 3, marker 5 and two
// variables 0 and 7, the text is "a:12:0:r:3:5,0,7". The selected row is not part of it.
std::string CDebugWindow::Snapshot() const {
  const CGameData& data = *m_services.data;
  const SaveImage& image = data.saveImage;
  std::string s = image.scriptName;
  s += ':' + std::to_string(image.pc) + ':' + std::to_string(image.callStack.depth) + ':' + (Paused() ? "p" : "r") +
       ':' + std::to_string(data.readFileIndex) + ':' + std::to_string(data.readMarker);
  for (int32_t i = 0; i < data.variables.Count(); ++i) s += ',' + std::to_string(data.variables.At(i).value);
  return s;
}

void CDebugWindow::Update() {
  // This check also covers Snapshot and Rebuild, which use the data pointer without testing it.
  if (!m_services.data || !Shown()) return;
  std::string now = Snapshot();
  if (now == m_shown) return;
  m_shown = std::move(now);
  Rebuild();
  platform::ToolWindowChanged(m_dialog);
}

void CDebugWindow::Rebuild() {
  const CGameData& data = *m_services.data;
  const SaveImage& image = data.saveImage;
  char buffer[512];
  // The variables page.
  DialogControl& list = *m_dialog.Find(kVariables);
  // Row i is variable i, which lets m_selected serve both as the row and as the variable index.
  list.rows.resize(static_cast<size_t>(data.variables.Count()));
  for (int32_t i = 0; i < data.variables.Count(); ++i) {
    const ScriptVariable& v = data.variables.At(i);
    platform::ListRow& row = list.rows[static_cast<size_t>(i)];
    std::snprintf(buffer, sizeof(buffer), "%d..%d", v.minimum, v.maximum);
    row.cells = {v.name, std::to_string(v.value), std::to_string(v.initial), buffer};
    // The selection is written back from m_selected on each rebuild, so it follows the index and
    // not what the row held before.
    row.selected = i == m_selected;
  }
  m_dialog.Find(kPause)->checked = Paused();
  // Without a storyRunning callback the story counts as not running, which disables both pause and
  // reload.
  const bool running = m_services.storyRunning && m_services.storyRunning();
  m_dialog.Find(kPause)->enabled = running;
  // Editing needs a pause and a selected row; ApplyEdit checks both again before it stores
  // anything.
  m_dialog.Find(kValue)->enabled = m_dialog.Find(kSetValue)->enabled = Paused() && m_selected >= 0;
  // The script page.
  const int32_t count = data.scriptText.Count();
  std::snprintf(buffer, sizeof(buffer), platform::sjis("スクリプト  %s").c_str(), image.scriptName);
  m_dialog.Find(kScript)->text = buffer;
  std::string statement;
  int32_t line = 0;
  // A position outside the script leaves the statement empty and the line at 0 instead of reading
  // past the text.
  if (image.pc >= 0 && image.pc < count) {
    statement = std::string(data.scriptText.Text(image.pc));
    line = data.scriptText.At(image.pc).line;
  }
  std::snprintf(buffer, sizeof(buffer), platform::sjis("命令 %d / %d  行 %d").c_str(), image.pc, count, line);
  m_dialog.Find(kPosition)->text = buffer;
  m_dialog.Find(kStatement)->text = statement;
  std::snprintf(buffer, sizeof(buffer), platform::sjis("JumpRスタック数　%d/100").c_str(), image.callStack.depth);
  m_dialog.Find(kDepth)->text = buffer;
  DialogControl& stack = *m_dialog.Find(kCallStack);
  stack.items.clear();
  // The innermost call comes first: a depth of 3 lists [02], [01], [00]. The upper bound keeps the
  // index inside the arrays, and a depth above kEntries ends the loop at once.
  for (int32_t i = image.callStack.depth - 1; i >= 0 && i < CallStack::kEntries; --i) {
    std::snprintf(buffer, sizeof(buffer), "[%02d] %.259s : %d", i, image.callStack.names[i], image.callStack.positions[i]);
    stack.items.push_back(buffer);
  }
  m_dialog.Find(kReload)->enabled = running;
  // The current script's read-text flags, the marker of the next page wait pointed at.
  DialogControl& flags = *m_dialog.Find(kReadFlags);
  flags.items.clear();
  if (data.debugSettings.scriptsFromFiles) {
    flags.items.push_back(platform::sjis("既読フラグ：ファイル読込み中は使いません"));
  } else if (m_services.readFlag && data.readFileIndex >= 0) {
    // The number of markers is not known here, so the list ends at the first negative flag. With
    // the flags switched off that is already marker 0, and the list stays empty.
    for (int32_t m = 0; m < kMaxMarkers; ++m) {
      const int32_t flag = m_services.readFlag(data.readFileIndex, m);
      if (flag < 0) break;
      // The temporary strings from sjis live until the end of this statement, so their c_str
      // pointers stay valid during the call.
      std::snprintf(buffer, sizeof(buffer), platform::sjis("%s[%04d] %s").c_str(),
                    m == data.readMarker ? platform::sjis("→").c_str() : "  ", m,
                    platform::sjis(flag ? "既読" : "未読").c_str());
      flags.items.push_back(buffer);
    }
  }
}

void CDebugWindow::ApplyEdit() {
  DialogControl& note = *m_dialog.Find(kEditNote);
  if (!Paused()) {
    note.text = platform::sjis("値の変更は一時停止中だけできます。");
    return;
  }
  if (m_selected < 0 || m_selected >= m_services.data->variables.Count()) return;
  const std::string& text = m_dialog.Find(kValue)->text;
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  // For "12a" parsing stops at the 'a', so `end` does not point at the terminator and the input is
  // refused. Empty text needs its own test because there `end` does point at the terminator.
  if (text.empty() || *end != '\0' || value < INT32_MIN || value > INT32_MAX) {
    note.text = platform::sjis("整数を入力してください。");
    return;
  }
  // Stored within the variable's bounds, as the script's own commands store it.
  m_services.data->variables.SetVariableByIndex(m_selected, static_cast<int32_t>(value));
  // Removes the message of an earlier refused edit.
  note.text.clear();
}

void CDebugWindow::OnCommand(platform::DialogModel&, int32_t id) {
  switch (id) {
    case kSetValue: ApplyEdit(); break;
    case kPause:
      // The rebuild below sets the box from Paused() again, so it ends up showing the game's real
      // state even if the request had no effect.
      if (m_services.setPaused) m_services.setPaused(m_dialog.Find(kPause)->checked);
      break;
    case kReload:
      if (m_services.reloadScript) m_services.reloadScript();
      break;
    // Returns without the refresh below, as a hidden window has nothing to update.
    case platform::kDialogCancel: Hide(); return;
    default: return;
  }
  // An edit may change only the note text, which Snapshot does not cover. Emptying m_shown makes
  // Update pass the changed model on to the window anyway.
  m_shown.clear();
  Update();
}

void CDebugWindow::OnChange(platform::DialogModel&, int32_t id, int32_t) {
  if (id == kTabs) {
    const bool variables = m_dialog.Find(kTabs)->value == 0;
    for (int32_t c : kVariablePage) m_dialog.Find(c)->visible = variables;
    for (int32_t c : kScriptPage) m_dialog.Find(c)->visible = !variables;
  } else if (id == kVariables) {
    m_selected = m_dialog.FirstSelectedRow(kVariables);
    // The edit field is filled only when a row is selected. Rebuild leaves its text alone, so a
    // value being typed survives changes in the game.
    if (m_selected >= 0) m_dialog.Find(kValue)->text = std::to_string(m_services.data->variables.At(m_selected).value);
  } else {
    return;
  }
  // Neither the tab nor the selected row is in the snapshot, so without this the window would not
  // be refreshed.
  m_shown.clear();
  Update();
}
