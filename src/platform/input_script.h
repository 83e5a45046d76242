// Scripted input of headless runs: one event per line, "FRAME click X Y", "FRAME rclick X Y",
// "FRAME move X Y", "FRAME key NAME", "FRAME keydown NAME", "FRAME keyup NAME",
// "FRAME wheel N", "FRAME answer ok|cancel", "FRAME close", "FRAME altkey NAME"; for menus and
// dialogs "FRAME command ID" (WM_COMMAND to the main window), "FRAME control ID" (press a button
// or toggle a check box of the open dialog), "FRAME select ROW [ROW...]" (rows of its list),
// "FRAME set ID VALUE" (trackbar position, edit text in UTF-8, list, combo or tab index, or a
// colour RRGGBB), "FRAME check ROW" (a list row's check box); "FRAME pad BUTTON" (a game
// controller's button by SDL's name, pressed and let go, delivered as the controller's are).
// Blank lines and lines starting with '#' are ignored.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/messages.h"

namespace platform {

struct ScriptedEvent {
  uint64_t frame = 0;
  enum class Kind { Message, Answer, DialogControl, DialogSelect, DialogSet, DialogCheck, Pad } kind = Kind::Message;
  uint32_t message = 0;
  WParam wParam = 0;
  LParam lParam = 0;
  int32_t answer = 0;         // 1 ok, 2 cancel
  int32_t id = 0;             // control id (control, set), row (check) or PadButton (pad)
  std::vector<int32_t> rows;  // select
  std::string value;          // set: the rest of the line
};

// The script's words for the dialog events ("control", "select", "set", "check").
const char* DialogEventName(ScriptedEvent::Kind kind);

// Parses a whole script. On a bad line returns false with "line N: reason" in `error`.
bool ParseInputScript(const std::string& text, std::vector<ScriptedEvent>& out, std::string& error);

// The virtual-key code of a key name ("enter", "ctrl", "space", "pageup", "up", "down",
// "delete", "escape", "a".."z", "0".."9", "f1".."f12", ...); 0 when unknown.
uint32_t KeyCodeByName(const std::string& name);

}  // namespace platform
