// Modeless tool windows (the authors' debug windows): dialog models that stay shown while the
// game runs. In a window they are drawn in a window of their own beside the game's; headless
// runs write what they show to standard error, and the input script's dialog events reach the
// last one shown when no modal dialog is open.
#pragma once
#include <cstdint>

#include "platform/dialog.h"

namespace platform {

// Shows the model (raised when already shown) until HideToolWindow; the handler gets the
// player's actions as for a modal dialog. Placed beside the game's window the first time, or
// with `atPointer` at the mouse pointer's screen position. Headless: "tool: ID shown NAME".
void ShowToolWindow(DialogModel& dialog, DialogHandler& handler, bool atPointer = false);
// Headless: "tool: ID hidden".
void HideToolWindow(DialogModel& dialog);
bool ToolWindowShown(const DialogModel& dialog);

// After the handler changed the model's lists or texts. Headless runs write every line of its
// list boxes, every row of its list views and every static text as
// "tool: ID CONTROL: TEXT" (UTF-8, list rows numbered: "tool: ID CONTROL[ROW]: TEXT"), and a
// picture control as "tool: ID CONTROL: picture WxH".
void ToolWindowChanged(const DialogModel& dialog);

// Once per frame: draws the shown tool windows (nothing headless).
void DrawToolWindows();

}  // namespace platform
