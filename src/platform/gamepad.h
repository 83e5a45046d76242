// Game controllers: what each button of SDL's standard controller stands for. A press becomes
// the key or mouse button it stands for and goes the way that input goes (the menu strip, the
// dialogs, the engine's messages), so every screen handles it with the code it has.
#pragma once
#include <cstdint>
#include <string_view>

namespace platform {

// The buttons by SDL's names: a b x y back start leftshoulder rightshoulder dpup dpdown dpleft
// dpright (the left stick moves as the D-pad does).
enum class PadButton : int32_t {
  kA, kB, kX, kY, kBack, kStart, kLeftShoulder, kRightShoulder, kUp, kDown, kLeft, kRight, kCount
};

// The button of a name, -1 for none.
int32_t PadButtonByName(std::string_view name);
const char* PadButtonName(PadButton button);

// What a press stands for: a key (virtual-key code), the right mouse button, or nothing.
struct PadAction {
  uint32_t key = 0;
  bool rightButton = false;
};
// Playing: A is Enter (advance, the title's button, skip a transition), B the right button
// (hide the window, leave a screen, close the backlog), X Delete (hide the window), Y R (in the
// backlog: back to the page at the top), the D-pad
// the arrow keys, the left shoulder Page Up (the backlog), the right one Ctrl (skip), Back
// Space (auto page), Start Alt (the menu bar takes the keyboard). In a dialog: A Enter, B and
// Back Escape, the D-pad the arrows, the shoulders Tab.
PadAction PadActionOf(PadButton button, bool dialogOpen);

class Window;
// A press and release of the button as the messages of what it stands for, queued to the
// window (the right button at `point`, a mouse position as WM_MOUSEMOVE carries it).
void QueuePadPress(Window* window, PadButton button, int64_t point);

}  // namespace platform
