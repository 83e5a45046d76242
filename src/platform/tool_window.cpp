// The registry of shown tool windows, their headless log and the input script's events for
// them.
#include "platform/tool_window.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/dialog_script.h"
#include "platform/platform.h"
#include "platform/text_codec.h"
#include "platform/tool_window_internal.h"

namespace platform {
namespace {

// Keeps one entry per shown model in a static vector ordered back to front, which showing, hiding
// and script delivery all work on. Entries are matched by the model's address and hold plain
// pointers, so a model and its handler must stay alive and in place until HideToolWindow removes
// them. The vector is updated before the drawing side is told, and log lines are written only in
// headless runs.
std::vector<ShownToolWindow>& shown() {
  static std::vector<ShownToolWindow> s;
  return s;
}

auto FindShown(const DialogModel& d) {
  return std::find_if(shown().begin(), shown().end(), [&](const ShownToolWindow& w) { return w.dialog == &d; });
}

void Write(const DialogModel& d, int32_t control, int32_t row, const std::string& cp932) {
  std::string text = cp932ToUtf8(cp932);
  // Line breaks become spaces so that one control or row stays one log line.
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  if (row < 0) {
    fprintf(stderr, "tool: %d %d: %s\n", d.id, control, text.c_str());
  } else {
    fprintf(stderr, "tool: %d %d[%d]: %s\n", d.id, control, row, text.c_str());
  }
}

}  // namespace

void ShowToolWindow(DialogModel& d, DialogHandler& h, bool atPointer) {
  auto it = FindShown(d);
  if (it != shown().end()) {
    // A model shown again moves to the end instead of being entered twice, takes the handler
    // passed this time, and logs no second line.
    shown().erase(it);
  } else if (IsHeadless()) {
    fprintf(stderr, "tool: %d shown %s\n", d.id, d.name.c_str());
    fflush(stderr);
  }
  shown().push_back(ShownToolWindow{&d, &h});  // the last shown is in front
  ToolWindowShownNow(d, atPointer);
}

void HideToolWindow(DialogModel& d) {
  auto it = FindShown(d);
  if (it == shown().end()) return;
  shown().erase(it);
  ToolWindowHidden(d);
  if (IsHeadless()) {
    fprintf(stderr, "tool: %d hidden\n", d.id);
    fflush(stderr);
  }
}

bool ToolWindowShown(const DialogModel& d) { return FindShown(d) != shown().end(); }

void ToolWindowChanged(const DialogModel& d) {
  if (!IsHeadless() || !ToolWindowShown(d)) return;
  for (const DialogControl& c : d.controls) {
    if (!c.visible) continue;
    switch (c.kind) {
      case ControlKind::Static: Write(d, c.id, -1, c.text); break;
      case ControlKind::ListBox:
        for (size_t i = 0; i < c.items.size(); ++i) Write(d, c.id, static_cast<int32_t>(i), c.items[i]);
        break;
      case ControlKind::ListView:
        for (size_t i = 0; i < c.rows.size(); ++i) {
          std::string line;
          for (const std::string& cell : c.rows[i].cells) line += (line.empty() ? "" : "\t") + cell;
          Write(d, c.id, static_cast<int32_t>(i), line);
        }
        break;
      case ControlKind::Picture:
        fprintf(stderr, "tool: %d %d: picture %dx%d\n", d.id, c.id, c.image.width, c.image.height);
        break;
      default: break;
    }
  }
  fflush(stderr);
}

const std::vector<ShownToolWindow>& ShownToolWindows() { return shown(); }

bool DeliverToolWindowEvent(const ScriptedEvent& e) {
  if (shown().empty()) return false;
  // Copied, because the handler may show or hide windows while the event is applied, which would
  // change the vector under a reference.
  ShownToolWindow front = shown().back();
  return ApplyDialogEvent(*front.dialog, *front.handler, e);
}

}  // namespace platform
