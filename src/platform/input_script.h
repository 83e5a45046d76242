// Scripted input of headless runs: one event per line, "FRAME click X Y", "FRAME rclick X Y",
// "FRAME move X Y", "FRAME key NAME", "FRAME keydown NAME", "FRAME keyup NAME",
// "FRAME wheel N", "FRAME answer ok|cancel"; blank lines and lines starting with '#' are ignored.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/messages.h"

namespace platform {

struct ScriptedEvent {
  uint64_t frame = 0;
  enum class Kind { Message, Answer } kind = Kind::Message;
  uint32_t message = 0;
  WParam wParam = 0;
  LParam lParam = 0;
  int32_t answer = 0;  // 1 ok, 2 cancel
};

// Parses a whole script. On a bad line returns false with "line N: reason" in `error`.
bool ParseInputScript(const std::string& text, std::vector<ScriptedEvent>& out, std::string& error);

// The virtual-key code of a key name ("enter", "ctrl", "space", "pageup", "up", "down",
// "delete", "escape", "a".."z", "0".."9", "f1".."f12", ...); 0 when unknown.
uint32_t KeyCodeByName(const std::string& name);

}  // namespace platform
