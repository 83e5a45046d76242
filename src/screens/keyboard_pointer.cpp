// The pointer stepped by the arrow keys from one active area of a screen to the next, and the
// whole key presses a screen takes.
#include "screens/keyboard_pointer.h"

#include "app/mouse.h"
#include "platform/window.h"

namespace {

constexpr int32_t kWidth = 800, kHeight = 600;
constexpr int32_t kStep = 6;   // the search's grid
constexpr int32_t kInset = 4;  // each of the three steps into an area found

void StepPointer(platform::Window& window, int32_t dx, int32_t dy, const PointerTargets& targets) {
  const int32_t x0 = static_cast<int16_t>(theMouse().X()), y0 = static_cast<int16_t>(theMouse().Y());
  const int32_t current = targets.hitTest(x0, y0);
  // The nearest point that way (within a widening band across it) on another active area.
  for (int32_t t = kStep; t < kWidth; t += kStep) {
    for (int32_t across = 0; across <= t; across += kStep) {
      for (int32_t side : {1, -1}) {
        int32_t x = x0 + dx * t + dy * across * side, y = y0 + dy * t + dx * across * side;
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
        const int32_t id = targets.hitTest(x, y);
        if (id == 0 || id == current || !targets.active(id)) continue;
        // A little way into it, not on its edge.
        for (int32_t k = 0; k < 3 && targets.hitTest(x + dx * kInset, y + dy * kInset) == id; ++k) {
          x += dx * kInset;
          y += dy * kInset;
        }
        window.SetCursorPos(x, y);
        return;
      }
    }
  }
}

}  // namespace

bool StepPointerByArrow(platform::Window* window, WParam key, const PointerTargets& targets) {
  int32_t dx = 0, dy = 0;
  switch (key) {
    case VK_LEFT: dx = -1; break;
    case VK_RIGHT: dx = 1; break;
    case VK_UP: dy = -1; break;
    case VK_DOWN: dy = 1; break;
    default: return false;
  }
  if (window && targets.hitTest && targets.active) StepPointer(*window, dx, dy, targets);
  return true;
}

WParam KeyPresses::Released(uint32_t message, WParam key, bool ready) {
  if (message == WM_KEYDOWN) {
    // A held key repeats its going down; another key pressed meanwhile takes over.
    m_down = ready ? key : 0;
    return 0;
  }
  if (message != WM_KEYUP) return 0;
  const bool whole = ready && m_down == key;
  m_down = 0;
  return whole ? key : 0;
}
