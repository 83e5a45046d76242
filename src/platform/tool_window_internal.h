// Internal to the platform layer: the shown tool windows for their drawing and for the input
// script's events.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/dialog.h"
#include "platform/input_script.h"

namespace platform {

struct ShownToolWindow {
  DialogModel* dialog = nullptr;
  DialogHandler* handler = nullptr;
};

// In showing order: the last is in front.
const std::vector<ShownToolWindow>& ShownToolWindows();
// A dialog event of the input script for the front tool window; false when none is shown.
bool DeliverToolWindowEvent(const ScriptedEvent& event);

// The drawing side (tool_window_view.cpp): a window was shown (to the mouse pointer), or hidden.
void ToolWindowShownNow(const DialogModel& dialog, bool atPointer);
void ToolWindowHidden(const DialogModel& dialog);

}  // namespace platform
