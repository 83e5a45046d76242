// The engine's window messages: our own record and constants, numbered as Windows numbers them.
#pragma once
#include <cstdint>

namespace platform {
// Defines the record that carries a window message, the numbers and codes that fill it, and
// helpers for positions. The message number decides how the two pointer-sized parameters are read:
// a close request, for example, is WM_SYSCOMMAND with SC_CLOSE in wParam. makePointParam packs a
// position into lParam, and loWord and hiWord take it apart again.
class Window;
}

using WParam = uintptr_t;
using LParam = intptr_t;

// One queued window message.
struct Message {
  // Null for messages meant for no window, such as the one PostQuitMessage queues; DispatchMessage
  // answers those with 0.
  platform::Window* window = nullptr;
  uint32_t message = 0;
  WParam wParam = 0;
  LParam lParam = 0;
};

// Message numbers.
inline constexpr uint32_t WM_NULL = 0x0000;
inline constexpr uint32_t WM_CREATE = 0x0001;
inline constexpr uint32_t WM_DESTROY = 0x0002;
inline constexpr uint32_t WM_SIZE = 0x0005;
inline constexpr uint32_t WM_ACTIVATE = 0x0006;
inline constexpr uint32_t WM_PAINT = 0x000F;
inline constexpr uint32_t WM_CLOSE = 0x0010;
inline constexpr uint32_t WM_QUIT = 0x0012;
inline constexpr uint32_t WM_ERASEBKGND = 0x0014;
inline constexpr uint32_t WM_ACTIVATEAPP = 0x001C;
inline constexpr uint32_t WM_SETCURSOR = 0x0020;
inline constexpr uint32_t WM_GETMINMAXINFO = 0x0024;
inline constexpr uint32_t WM_NCCREATE = 0x0081;
// TakeInputMessages tests the range from here to WM_SYSKEYUP, so a number added between them
// counts as keyboard input.
inline constexpr uint32_t WM_KEYDOWN = 0x0100;
inline constexpr uint32_t WM_KEYUP = 0x0101;
inline constexpr uint32_t WM_CHAR = 0x0102;
inline constexpr uint32_t WM_SYSKEYDOWN = 0x0104;
inline constexpr uint32_t WM_SYSKEYUP = 0x0105;
inline constexpr uint32_t WM_INITDIALOG = 0x0110;
inline constexpr uint32_t WM_COMMAND = 0x0111;
inline constexpr uint32_t WM_SYSCOMMAND = 0x0112;
inline constexpr uint32_t WM_TIMER = 0x0113;
// First of the mouse range that TakeInputMessages tests, which ends at WM_MOUSEWHEEL.
inline constexpr uint32_t WM_MOUSEMOVE = 0x0200;
inline constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
inline constexpr uint32_t WM_LBUTTONUP = 0x0202;
inline constexpr uint32_t WM_LBUTTONDBLCLK = 0x0203;
inline constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
inline constexpr uint32_t WM_RBUTTONUP = 0x0205;
inline constexpr uint32_t WM_MOUSEWHEEL = 0x020A;
inline constexpr uint32_t WM_USER = 0x0400;

// WM_SYSCOMMAND codes.
inline constexpr WParam SC_CLOSE = 0xF060;
inline constexpr WParam SC_SCREENSAVE = 0xF140;

// WM_SETCURSOR hit-test code of the client area.
inline constexpr uint32_t HTCLIENT = 1;

// Virtual-key codes.
inline constexpr uint32_t VK_RETURN = 13;
inline constexpr uint32_t VK_SHIFT = 16;
inline constexpr uint32_t VK_CONTROL = 17;
inline constexpr uint32_t VK_MENU = 18;
inline constexpr uint32_t VK_ESCAPE = 27;
inline constexpr uint32_t VK_SPACE = 32;
inline constexpr uint32_t VK_PRIOR = 33;  // Page Up
inline constexpr uint32_t VK_NEXT = 34;   // Page Down
inline constexpr uint32_t VK_END = 35;
inline constexpr uint32_t VK_HOME = 36;
inline constexpr uint32_t VK_LEFT = 37;
inline constexpr uint32_t VK_UP = 38;
inline constexpr uint32_t VK_RIGHT = 39;
inline constexpr uint32_t VK_DOWN = 40;
inline constexpr uint32_t VK_DELETE = 46;
inline constexpr uint32_t VK_F1 = 112;

// Mouse button state bits in wParam of mouse messages.
inline constexpr WParam MK_LBUTTON = 0x0001;
inline constexpr WParam MK_RBUTTON = 0x0002;

// Positions travel in lParam as two 16-bit words, as Windows messages carry them.
constexpr LParam makePointParam(int32_t x, int32_t y) {
  // For x = 10, y = 20 this gives 0x0014000A. The masks keep a negative x out of the upper word: x
  // = -1, y = 2 gives 0x0002FFFF.
  return static_cast<LParam>((static_cast<uint32_t>(y) & 0xFFFF) << 16 | (static_cast<uint32_t>(x) & 0xFFFF));
}
// The result is unsigned: a packed -1 comes back as 65535, so a caller that expects negative
// positions must narrow it to int16_t.
constexpr uint32_t loWord(LParam v) { return static_cast<uint32_t>(v) & 0xFFFF; }
constexpr uint32_t hiWord(LParam v) { return (static_cast<uint32_t>(v) >> 16) & 0xFFFF; }
