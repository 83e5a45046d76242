// Internal to the platform layer: one dialog model drawn as an ImGui window, and the actions
// the player took on it during that frame (applied after the frame, so that a handler may
// change the model freely).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog.h"

namespace platform {

struct DialogAction {
  enum class Kind { Press, Command, Set, Select, ToggleRow, DoubleClick, ListKey } kind = Kind::Command;
  int32_t id = 0;
  std::string value;           // Set: UTF-8
  std::vector<int32_t> rows;   // Select
  int32_t row = -1;            // ToggleRow, DoubleClick
  uint32_t key = 0;            // ListKey
};

// Asks the UI font for every text of the model (before the frame that draws it).
void NeedDialogGlyphs(const DialogModel& dialog);

// Draws the dialog inside the current ImGui frame. Only the active (innermost) dialog takes
// input and has the keyboard; its actions are appended to `actions`.
void DrawDialog(DialogModel& dialog, bool active, int depth, std::vector<DialogAction>& actions);

// Applies one action through the handler (PressControl, SetControlValue, ...).
void ApplyDialogAction(DialogModel& dialog, DialogHandler& handler, const DialogAction& action);

// Forgets the per-dialog view state (tab shown, focus) of a dialog that closed.
void ForgetDialogView(const DialogModel& dialog);

}  // namespace platform
