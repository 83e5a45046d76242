// Mouse position and capture.
#include "app/mouse.h"

#include "platform/window.h"

// Keeps the last pointer position from move messages and captures the mouse while a button is
// down, so that the release is received even outside the window.
int32_t CMouse::WndProc(platform::Window* window, uint32_t message, WParam, LParam lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
      m_x = loWord(lParam);
      m_y = hiWord(lParam);
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      if (window) window->SetCapture();
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (window) window->ReleaseCapture();
      break;
    default:
      break;
  }
  return 0;
}

CMouse& theMouse() {
  static CMouse mouse;
  return mouse;
}
