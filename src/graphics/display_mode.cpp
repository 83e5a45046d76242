// CDisplayMode: geometry, centring and the full-screen menu strip.
#include "graphics/display_mode.h"

#include "app/error_log.h"
#include "platform/display.h"
#include "platform/window.h"

int g_menuHidden = 0;

CDisplayMode::CDisplayMode() : CNamedObject("CDisplayMode") {}

void CDisplayMode::Set(platform::Window* window, int width, int height, int fullScreen) {
  m_window = window;
  m_gameWidth = width;
  m_gameHeight = height;
  m_fullScreen = fullScreen;
  // The picture is never shown at another resolution: the desktop is as large as it is, and
  // full screen scales the picture into it.
  m_desktopWidth = width;
  m_desktopHeight = height;
  if (window && !window->IsFullScreen()) m_menuHeight = window->MenuStripHeight();
}

int CDisplayMode::MenuHeight() const { return m_menuHeight > 0 ? m_menuHeight : kDefaultMenuHeight; }

Rect CDisplayMode::FullScreenWindowRect() const { return Rect{0, 0, m_gameWidth, m_gameHeight}; }

void CDisplayMode::CenterWindow() {
  if (m_window) m_window->Centre();
}

void CDisplayMode::UpdateMenuBar(int y) {
  if (!m_fullScreen) return;
  bool changed = false;
  if (y < MenuHeight() && g_menuHidden) {
    Log("menu on");
    m_menuOffset = MenuHeight();
    g_menuHidden = 0;
    changed = true;
  } else if (!g_menuHidden && !(m_menuOffset > 0 && y < m_menuOffset)) {
    // A move over the shown strip itself is a move on the menu, not in the picture.
    Log("menu off");
    m_menuOffset = 0;
    g_menuHidden = 1;
    changed = true;
  }
  if (changed) platform::setFullScreenMenuShown(m_menuOffset > 0);
}

int32_t CDisplayMode::WndProc(platform::Window*, uint32_t message, WParam wParam, LParam lParam) {
  if (message == WM_MOUSEMOVE && wParam == 0) {
    int y = static_cast<int16_t>((static_cast<uintptr_t>(lParam) >> 16) & 0xFFFF);
    UpdateMenuBar(y);
  }
  return 0;
}
