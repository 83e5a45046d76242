// CDraw: the drawing front end. Its task ("CDraw::Flip") presents the back buffer and paces
// the frames; its window side ("CDraw") handles full screen, focus loss and display changes.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/task.h"
#include "graphics/dib.h"
#include "graphics/display_mode.h"
#include "graphics/frame_timer.h"
#include "graphics/surface.h"

// The name of a display-change or palette message ("WM_DISPLAYCHANGE" ...), after which
// surfaces are rebuilt; null for any other message.
const char* DisplayMessageName(uint32_t message);

// A picture that moves on with time between frames (a running cross-fade). While a frame waits,
// CDraw shows it again as it is at the moment, a refresh period after the last picture shown
// (the first change of a run that has just begun at once), until the next frame. Headless
// displays show nothing between frames.
class CInBetween {
 public:
  virtual ~CInBetween() = default;
  // When (the clock's milliseconds) the picture next differs from the one drawn last; false
  // when it will not, or when something else drew over it since (it cannot be drawn alone).
  virtual bool NextChange(uint32_t& at) = 0;
  // Draws the picture of this moment into the back buffer.
  virtual void DrawNow() = 0;
  // Whether the picture drawn last is the run's first (the screen as it was before the run).
  virtual bool AtStart() const = 0;
};

class CDraw : public CTask, public CDisplayMode {
 public:
  CDraw();
  ~CDraw() override;

  // Always 1. The application calls it with (main window, 800, 600, 0, 0x800, useDib).
  int Init(platform::Window* window, int width, int height, int fullScreen, int memoryType, int useDib);
  // The task step: presents (unless suppressed), writes due screenshots, paces.
  uint8_t Flip();
  // Shows the back buffer's dirty rectangle (the whole picture in DIB mode) and cleans it.
  void Present();
  int SetFullScreen(int on);
  int32_t WndProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam) override;

  void SetFrameRate(uint32_t fps) { m_timer.SetFrameRate(fps); }
  // The next frame has work at once (the script goes on): the coming Flip does not wait.
  void AskNextFrameAtOnce() { m_timer.AskNextFrameAtOnce(); }
  FrameTimer& Timer() { return m_timer; }
  void SetPresentSuppressed(int on) { m_presentSuppressed = on; }
  // The picture shown between frames while it runs (null: none); Drop forgets it if it is `source`.
  void SetInBetween(CInBetween* source) { m_inBetween = source; }
  CInBetween* InBetweenSource() const { return m_inBetween; }
  void DropInBetween(CInBetween* source) {
    if (m_inBetween == source) m_inBetween = nullptr;
  }
  // Between two pictures shown between frames.
  static constexpr uint32_t kRefreshMs = 16;
  int PresentSuppressed() const { return m_presentSuppressed; }

  // Shows `picture` (800×600, the back buffer's format) in the window in place of the back
  // buffer, as a movie draws into the window itself; `changed` says whether its pixels are new.
  // Screenshots then take what the window shows. Null gives the window back to the back buffer,
  // shown whole at the next present.
  void ShowInWindow(CDirectDrawSurface* picture, bool changed = true);

  CDirectDrawSurface& PrimarySurface() { return m_primary; }
  CDirectDrawSurface& BackBuffer() { return m_backBuffer; }
  CDIB& BackupDib() { return m_backup; }

  // Screenshots of the back buffer taken when the frame number reaches their frame.
  void AddScreenshot(uint64_t frame, std::string path);
  // A screenshot `frames` frames after the next frame shown (0: that frame), for a moment just
  // come about in the frame's logic, which the next present is the first to show.
  void AddScreenshotAfter(uint64_t frames, std::string path);
  // Where the frame number comes from; by default the platform's frame counter (frames are
  // numbered from 0 by the run loop).
  void SetFrameSource(std::function<uint64_t()> source) { m_frameSource = std::move(source); }
  // Writes the screenshots whose frame has come (with any open dialog drawn over them).
  void TakeDueScreenshots();
  // What the window shows now (the back buffer, or the movie picture) as a 24-bit PNG, without
  // dialogs or the note; true when written.
  bool WriteShownPicture(const std::filesystem::path& path);

  // A short note over the picture (a quick save's, a screenshot's) until the clock reaches
  // `until`: drawn into each frame the task presents at (x, y) and taken out again after that
  // frame's screenshots, so that the back buffer (and what is captured from it) never keeps it.
  // Null takes it away at the next frame.
  void ShowNote(CDirectDrawSurface* picture, int x, int y, uint32_t until);

 private:

  // The frame timer's wait: the rest of the frame, with the in-between pictures shown in it.
  bool WaitOut(uint32_t ms, bool atOnce);

  int m_presentSuppressed = 0;
  CInBetween* m_inBetween = nullptr;
  bool m_presentedOnce = false;
  FrameTimer m_timer;
  CDirectDrawSurface m_primary;
  CDirectDrawSurface m_backBuffer;
  CDIB m_backup;
  struct PendingShot {
    uint64_t frame;
    std::string path;
    bool fromNext = false;  // `frame` counts from the next frame shown
  };
  std::vector<PendingShot> m_shots;
  CDirectDrawSurface* m_windowPicture = nullptr;  // what the window shows instead of the back buffer
  // The note, the back buffer's pixels it covers while drawn, and where.
  void DrawNote();
  void RemoveNote();
  CDirectDrawSurface* m_note = nullptr;
  CDirectDrawSurface m_underNote;
  Rect m_noteRect;
  uint32_t m_noteUntil = 0;
  bool m_noteDrawn = false;
  std::function<uint64_t()> m_frameSource;
};
