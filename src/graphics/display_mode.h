// CDisplayMode: the window geometry of the display (game size, full screen, menu strip).
#pragma once
#include <cstdint>

#include "app/named_object.h"
#include "platform/geometry.h"

// Whether the full-screen menu strip is hidden (process-wide, initially 0).
extern int g_menuHidden;

class CDisplayMode : public CNamedObject {
 public:
  // The menu strip's height when the window cannot tell (a Windows menu bar's height).
  static constexpr int kDefaultMenuHeight = 20;

  CDisplayMode();
  // WM_MOUSEMOVE with no button down: UpdateMenuBar with the pointer's y.
  int32_t WndProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam) override;

  void Set(platform::Window* window, int width, int height, int fullScreen);
  // Where the window goes in full screen: the picture at the screen origin.
  Rect FullScreenWindowRect() const;
  void CenterWindow();
  // In full screen: the strip comes into view when the pointer touches its rows and goes away
  // at the next move in the picture below it.
  void UpdateMenuBar(int y);

  int MenuOffset() const { return m_menuOffset; }
  int IsFullScreen() const { return m_fullScreen; }
  int IsSwitching() const { return m_switching; }
  int GameWidth() const { return m_gameWidth; }
  int GameHeight() const { return m_gameHeight; }
  int MenuHeight() const;

 protected:
  int m_menuOffset = 0;
  int m_desktopWidth = 0;
  int m_desktopHeight = 0;
  int m_gameWidth = 800;
  int m_gameHeight = 600;
  platform::Window* m_window = nullptr;
  int m_fullScreen = 0;
  int m_switching = 0;
  int m_menuHeight = 0;  // the strip's height in a window, captured by Set
};
