// Windows and the message queue: the engine's stand-in for the Win32 window manager.
// One implementation drives a real SDL window; the headless one keeps the same queue and
// feeds it from the scripted input of a test.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "platform/geometry.h"
#include "platform/messages.h"

namespace platform {

// The window procedure every window of the engine is created with.
using WindowProc = LParam (*)(Window* window, uint32_t message, WParam wParam, LParam lParam);

// What WM_NCCREATE and WM_CREATE carry in lParam (a pointer to it), as the creation record.
struct CreateParams {
  void* param = nullptr;
};

class Window {
 public:
  virtual ~Window() = default;

  // Named window properties ("NVA_CLASS" holds the engine's window object).
  void SetProp(const std::string& name, void* value) { m_props[name] = value; }
  void* GetProp(const std::string& name) const {
    auto it = m_props.find(name);
    return it == m_props.end() ? nullptr : it->second;
  }
  void RemoveProp(const std::string& name) { m_props.erase(name); }

  WindowProc Proc() const { return m_proc; }
  void SetProc(WindowProc proc) { m_proc = proc; }

  // The caption (CP932).
  virtual void SetTitle(const std::string& cp932) = 0;
  virtual void Show(bool show) = 0;
  // The size of the picture the engine draws (800×600); the window grows by the menu strip.
  virtual void SetClientSize(int32_t width, int32_t height) = 0;
  // Room above the picture for the menu strip, in window pixels (0: no menu).
  virtual void SetMenuStripHeight(int32_t height) = 0;
  virtual int32_t MenuStripHeight() const = 0;
  virtual void Centre() = 0;
  // Mouse capture: while captured, moves outside the window keep arriving.
  virtual void SetCapture() = 0;
  virtual void ReleaseCapture() = 0;
  // Places the pointer at a point of the picture.
  virtual void SetCursorPos(int32_t x, int32_t y) = 0;
  virtual void ShowCursor(bool show) = 0;
  // Desktop full screen with the picture scaled to fit and letterboxed, or a window.
  virtual void SetFullScreen(bool full) = 0;
  virtual bool IsFullScreen() const = 0;
  virtual bool IsHeadless() const = 0;

  // The player's window (in a window; remembered for full screen's end): the picture shown at
  // `percent` of its size, the menu strip above it as it is.
  virtual void SetPictureScale(int32_t percent) { (void)percent; }
  // A picture larger than its size is scaled smoothly, or by whole multiples with sharp pixels
  // (bars around what is left).
  virtual void SetSmoothScaling(bool smooth) { (void)smooth; }
  // The window's place and client size (strip included) on the desktop; false when it has none.
  virtual bool GetPlacement(Rect& placement) const {
    (void)placement;
    return false;
  }
  // Puts the window there when that place still lies on a display (else only the size).
  virtual void SetPlacement(const Rect& placement) { (void)placement; }
  // The picture scale (percent, in steps of 50) that keeps a first window from looking tiny on
  // this desktop: 100 on an ordinary one, more on a high-density or a very large one.
  virtual int32_t ComfortableScale() const { return 100; }

 private:
  std::map<std::string, void*> m_props;
  WindowProc m_proc = nullptr;
};

struct WindowDesc {
  std::string title;  // CP932
  int32_t width = 400;
  int32_t height = 400;
  WindowProc proc = nullptr;
  void* createParam = nullptr;
};

// Creates a top-level window; the procedure receives WM_NCCREATE and WM_CREATE (lParam points
// to a CreateParams) before this returns. Null on failure.
Window* CreateWindow(const WindowDesc& desc);
// Sends WM_DESTROY to the window's procedure, then destroys it.
void DestroyWindow(Window* window);

// The queue. PeekMessage never removes; GetMessage removes the first message and returns
// false for WM_QUIT. Both first gather pending device events into the queue.
bool PeekMessage(Message& out);
bool GetMessage(Message& out);
// Calls the procedure of the message's window.
LParam DispatchMessage(const Message& msg);
// Calls a window's procedure at once.
LParam SendMessage(Window* window, uint32_t message, WParam wParam, LParam lParam);
void PostMessage(Window* window, uint32_t message, WParam wParam, LParam lParam);
void PostQuitMessage(int32_t code);
// Drops every queued message (tests).
void ClearMessages();
// Whether a message is input that the player means at once: a button or wheel message, a key
// pressed (not a key's auto-repeat) or released, a menu command, a close request or WM_QUIT.
// Mouse moves and key repeats come in streams and are not.
bool IsPromptInput(const Message& msg);
// Waits out the rest of a frame, `ms` milliseconds, gathering device events into the queue
// meanwhile; true when the wait ended early (the next frame then counts its time from now). On
// a real clock the wait ends as soon as prompt input is queued or arrives, and does not begin
// at all when prompt input was taken from the queue since the last wait (the frame's second
// pass answers it, the next frame shows the answer) or when `nextAtOnce` says that the next
// frame has work at once. On the virtual clock a
// frame always lasts its whole time: headless runs count their time in frames (frame F is at
// F / 30 s), and scripted input belongs to frames, not to moments.
bool WaitOutFrame(uint32_t ms, bool nextAtOnce);
// Whether the engine has waited for time or input yet (a frame's wait or a modal loop's): until
// then it is starting up, and what the first pictures do not need (the menu strip) waits.
bool StartUpOver();

// The main window, or null.
Window* MainWindow();

}  // namespace platform
