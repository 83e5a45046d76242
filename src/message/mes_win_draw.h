// CMesWinDraw: the message-window drawer task — typing pages out, window buttons, wait icon.
#pragma once
#include <cstdint>
#include <memory>

#include "app/task.h"
#include "message/typing_table.h"

class CDirectDrawSurface;

// One window button: the action it requests, its hit rectangle (inclusive), where it is drawn,
// its size and its source in "syswin.bmp" (normal and hovered x, y).
struct WindowButton {
  int32_t action;
  int32_t left, top, right, bottom;
  int32_t drawX, drawY, size;
  int32_t normalX, hoveredX, sourceY;
};
inline constexpr WindowButton kWindowButtons[] = {
    {1, 712, 390, 740, 418, 711, 389, 30, 630, 570, 0},   // save
    {2, 746, 390, 774, 418, 745, 389, 30, 660, 600, 0},   // load
    {9, 756, 430, 774, 448, 755, 429, 20, 630, 570, 30},  // backlog
    {10, 756, 453, 774, 471, 755, 452, 20, 650, 590, 30}, // auto
    {7, 756, 476, 774, 494, 755, 475, 20, 670, 610, 30},  // skip
};
// The action of the button under (x, y) of the 800 × 600 picture, or 0.
int32_t WindowButtonAt(int32_t x, int32_t y);

class CMesWinDraw : public CTask {
 public:
  CMesWinDraw();
  ~CMesWinDraw() override;

  // Slot 0, every frame: the window buttons and the page-wait icon onto the back buffer.
  int32_t EventProc();

  // The text picture typing writes to; the typing picture is made again (its size, black,
  // alpha 0) whenever the target changes.
  void SetTarget(CDirectDrawSurface* textPicture);
  CDirectDrawSurface* Target() const { return m_target; }
  CDirectDrawSurface* TypingPicture() { return m_typing.get(); }

  // Sets up the typing of cells [start, count) of the page (see TypingTable::Setup); true when
  // the page is complete at once.
  bool StartTyping(const WindowText& page, int32_t start, int32_t textSpeed, uint32_t now);
  // One frame of typing: started entries are revealed from the typing picture into the target
  // (colour, alpha once done) and blended onto the back buffer at the layer position; the next
  // entry starts when the interval has passed. True when the page is fully shown.
  bool TypeStep(CDirectDrawSurface* backBuffer, int32_t layerX, int32_t layerY, uint32_t now);
  // A click while typing: every cell shown at once (the target gets the whole typing picture).
  void CompleteTyping();
  TypingTable& Typing() { return *m_table; }

  // The first cell still to type on the current page (0 after every redraw or WinClear).
  int32_t typingStart = 0;

  // What the scene tells the drawer each frame.
  int32_t enabled = 1;             // the windows are shown
  bool buttonsShown = false;       // WinSetDsp on and window 0's frame shown
  int32_t hoveredButton = 0;       // action of the hovered button, 0 none
  bool waitIconShown = false;      // waiting, typing ended and WaitIcon on
  CDirectDrawSurface* backBuffer = nullptr;
  CDirectDrawSurface* syswin = nullptr;
  CDirectDrawSurface* screen = nullptr;  // the shown screen (restores what the wait icon covers)

 private:
  std::unique_ptr<TypingTable> m_table;
  std::unique_ptr<CDirectDrawSurface> m_typing;
  CDirectDrawSurface* m_target = nullptr;
  int32_t m_iconDraws = 0;
};
