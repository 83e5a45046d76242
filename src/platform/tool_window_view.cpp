// The drawing side of the tool windows. A real window does not draw them yet: they are kept,
// take the input script's events and write what they show in headless runs.
#include "platform/tool_window.h"
#include "platform/tool_window_internal.h"

namespace platform {

void ToolWindowMoved(const DialogModel&, int32_t, int32_t) {}
void ToolWindowHidden(const DialogModel&) {}
void DrawToolWindows() {}

}  // namespace platform
