// Internal to the platform layer: the input script's dialog events reach the open dialog.
#pragma once
#include "platform/dialog.h"
#include "platform/input_script.h"

namespace platform {

// Applies a dialog event (control, select, set, check) to the open dialog; logs and ignores
// it when no dialog is open or the dialog lacks the control.
void DeliverDialogEvent(const ScriptedEvent& event);
// Applies a dialog event to this dialog (PressControl, SelectRows, ...); false for an event of
// another kind.
bool ApplyDialogEvent(DialogModel& dialog, DialogHandler& handler, const ScriptedEvent& event);

// Whether a modal dialog is open (a controller's buttons then work its controls).
bool ModalDialogOpen();

}  // namespace platform
