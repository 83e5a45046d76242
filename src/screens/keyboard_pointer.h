// Screens without a mouse: an arrow key (a controller's D-pad or left stick) moves the pointer
// onto the nearest other active area of the screen in its direction, and a key counts only as a
// whole press made while the screen takes input.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/messages.h"

// What a screen offers the pointer: the id under a point of the screen (0 none) and whether a
// click on an id acts.
struct PointerTargets {
  std::function<int32_t(int32_t x, int32_t y)> hitTest;
  std::function<bool(int32_t id)> active;
};

// The pointer of `window` onto the nearest point of another active area the way of the arrow
// `key` (VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN), a little way inside it; where there is none it
// stays. False when `key` is no arrow.
bool StepPointerByArrow(platform::Window* window, WParam key, const PointerTargets& targets);

// A screen's key presses: a key counts when both its going down and its coming up reached the
// screen while it took input, so a press begun during a fade (or on the screen before, as the
// title's Enter that opened it) does nothing once the fade has ended.
class KeyPresses {
 public:
  // For WM_KEYDOWN and WM_KEYUP: the key of a whole press that has just ended, else 0.
  // `ready`: whether the screen takes input now.
  WParam Released(uint32_t message, WParam key, bool ready);

 private:
  WParam m_down = 0;
};
