// The controller buttons' names and what they stand for.
#include "platform/gamepad.h"

#include <cstdio>

#include "platform/dialog_script.h"
#include "platform/message_queue_internal.h"
#include "platform/messages.h"
#include "platform/window.h"

namespace platform {
namespace {

// Maps controller buttons to names and to keyboard or mouse input. PadActionOf() picks the key or
// right click for a button, depending on whether a dialog is open, and QueuePadPress() queues that
// as a press and its release. The names are indexed by PadButton, so their order must follow the
// enum.
constexpr const char* kNames[] = {"a",  "b",     "x",            "y",             "back", "start",
                                  "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright"};
// Catches a missing or extra name, but not two names swapped.
static_assert(sizeof kNames / sizeof kNames[0] == static_cast<size_t>(PadButton::kCount));

constexpr uint32_t kTab = 9;

}  // namespace

int32_t PadButtonByName(std::string_view name) {
  for (int32_t i = 0; i < static_cast<int32_t>(PadButton::kCount); ++i) {
    if (name == kNames[i]) return i;
  }
  return -1;
}

const char* PadButtonName(PadButton button) {
  const auto i = static_cast<size_t>(button);
  return i < static_cast<size_t>(PadButton::kCount) ? kNames[i] : "";
}

PadAction PadActionOf(PadButton button, bool dialogOpen) {
  PadAction a;
  switch (button) {
    case PadButton::kUp: a.key = VK_UP; break;
    case PadButton::kDown: a.key = VK_DOWN; break;
    case PadButton::kLeft: a.key = VK_LEFT; break;
    case PadButton::kRight: a.key = VK_RIGHT; break;
    case PadButton::kA: a.key = VK_RETURN; break;
    default: break;
  }
  // The D-pad and A mean the same everywhere; the other buttons depend on the dialog.
  if (a.key != 0) return a;
  if (dialogOpen) {
    switch (button) {
      case PadButton::kB: case PadButton::kBack: a.key = VK_ESCAPE; break;
      case PadButton::kLeftShoulder: case PadButton::kRightShoulder: a.key = kTab; break;
      default: break;
    }
    // X, Y and Start have no meaning in a dialog and return an empty action.
    return a;
  }
  switch (button) {
    case PadButton::kB: a.rightButton = true; break;
    case PadButton::kX: a.key = VK_DELETE; break;
    case PadButton::kY: a.key = 'R'; break;
    case PadButton::kBack: a.key = VK_SPACE; break;
    case PadButton::kStart: a.key = VK_MENU; break;
    case PadButton::kLeftShoulder: a.key = VK_PRIOR; break;
    case PadButton::kRightShoulder: a.key = VK_CONTROL; break;
    default: break;
  }
  return a;
}

void QueuePadPress(Window* window, PadButton button, int64_t point) {
  const PadAction a = PadActionOf(button, ModalDialogOpen());
  if (a.rightButton) {
    QueueMessage(Message{window, WM_RBUTTONDOWN, MK_RBUTTON, static_cast<LParam>(point)});
    QueueMessage(Message{window, WM_RBUTTONUP, 0, static_cast<LParam>(point)});
  } else if (a.key != 0) {
    QueueMessage(Message{window, WM_KEYDOWN, a.key, 1});
    // Bits 30 and 31 mark a key that was down and is now released; the low word is a repeat count
    // of 1.
    QueueMessage(Message{window, WM_KEYUP, a.key, static_cast<LParam>(0xC0000001u)});
  }
}

}  // namespace platform
