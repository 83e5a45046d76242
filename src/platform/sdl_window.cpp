// The main window on SDL: creation, the letterboxed picture viewport, and the translation of
// SDL events into engine messages.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "platform/compose_cache.h"
#include "platform/display.h"
#include "platform/display_loss.h"
#include "platform/message_queue_internal.h"
#include "platform/quit_request.h"
#include "platform/sdl_context.h"
#include "platform/text_codec.h"
#include "platform/ui_context.h"
#include "platform/window_backend.h"
#include "platform/window_manager.h"

namespace platform {
namespace {

// Keeps one shared record of the main window, its renderer, the picture size and the input state,
// which the window class, the sdl functions and the event translation all work on. InitSdlVideo
// must run first, as it starts SDL's video and stores the renderer choice; CreateSdlWindow then
// fills the record and the window's destructor empties it. In between, PumpSdlEvents takes events
// from SDL and TranslateEvent turns them into queued messages, with mouse points mapped through
// the picture's viewport. While a main window exists, further windows come from
// CreateHeadlessWindow.
class SdlWindow;

struct SdlState {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SdlWindow* owner = nullptr;
  int32_t pictureW = 800;
  int32_t pictureH = 600;
  sdl::DrawLastFrameFn drawLastFrame = nullptr;
  // Mouse capture as the engine asked for it, and as it was last handed to SDL. On X11 each
  // change is a pointer grab or ungrab with round trips to the server, which under load cost a
  // millisecond each: the change is made when the program next waits for events, after the
  // frame that answers the click has gone out, and a press and release taken in one frame
  // change nothing. Until then the X server's own grab of a pressed button keeps the pointer.
  bool captureWanted = false;
  bool captureApplied = false;
  bool padsStarted = false;
  std::set<SDL_Scancode> droppedKeys;  // held when a dialog closed: their releases are dropped
  uint32_t droppedButtons = 0;         // SDL_BUTTON masks, likewise
  bool returnAsSystemKey = false;      // Return went down with Alt: its release is a system key
  RendererChoice rendererChoice = RendererChoice::kAuto;
  sdl::EventFilterFn filter = nullptr; // the menu strip
  sdl::DrawLastFrameFn stillOverlay = nullptr;
  int32_t dialogsOpen = 0;  // modal dialogs running: they take typed text
  bool smooth = true;       // scaling of a picture larger than its size
  int32_t scale = 100;      // the player's window: the picture's size in percent
};

SdlState& st() {
  static SdlState s;
  return s;
}

WParam ButtonState();

class SdlWindow final : public Window {
 public:
  explicit SdlWindow(SDL_Window* w) : m_window(w) {}
  ~SdlWindow() override {
    if (DisplayLost()) {
      // SDL would wait for ever for the server's answers (the unmap of the window): what lives
      // on the lost display is left to the end of the process.
      if (st().owner == this) st() = SdlState{};
      return;
    }
    if (st().owner == this) {
      ui::Shutdown();  // its textures live on the renderer
      if (st().renderer) SDL_DestroyRenderer(st().renderer);
      st().renderer = nullptr;
      st().window = nullptr;
      st().owner = nullptr;
    }
    SDL_DestroyWindow(m_window);
  }
  void SetTitle(const std::string& cp932) override { SDL_SetWindowTitle(m_window, cp932ToUtf8(cp932).c_str()); }
  void Show(bool show) override { show ? SDL_ShowWindow(m_window) : SDL_HideWindow(m_window); }
  void SetClientSize(int32_t width, int32_t height) override {
    st().pictureW = width;
    st().pictureH = height;
    if (!m_full) SetScaledSize();
  }
  void SetPictureScale(int32_t percent) override {
    st().scale = std::clamp(percent, 50, 800);
    if (!m_full) SetScaledSize();
  }
  void SetSmoothScaling(bool smooth) override {
    st().smooth = smooth;
    requestDisplayRedraw();
  }
  bool GetPlacement(Rect& r) const override {
    if (m_full) return false;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(m_window, &x, &y);
    SDL_GetWindowSize(m_window, &w, &h);
    r = Rect{x, y, x + w, y + h};
    return true;
  }
  void SetPlacement(const Rect& r) override {
    if (m_full || r.width() < 200 || r.height() < 150) return;
    SDL_SetWindowSize(m_window, r.width(), r.height());
    // Only onto a display that is still there: a monitor unplugged since leaves the window where it is.
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
      SDL_Rect b;
      if (SDL_GetDisplayUsableBounds(d, &b) != 0) continue;
      if (r.left >= b.x && r.top >= b.y && r.left + 100 <= b.x + b.w && r.top + 50 <= b.y + b.h) {
        SDL_SetWindowPosition(m_window, r.left, r.top);
        return;
      }
    }
  }
  int32_t ComfortableScale() const override {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(m_window));
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return 100;
    float ddpi = 0;
    double density = 1.0;
    if (SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) density = ddpi / 96.0;
    // A very large desktop is taken as a dense one too (the window would look a stamp on it).
    density = std::max(density, usable.h / 1080.0);
    // Half steps, a dot or two short of one counted as reached (displays report 191.8 for 192).
    int32_t percent = std::max(100, static_cast<int32_t>(density * 2 + 0.05) * 50);
    // The whole window fits the usable part of the display, frame and strip included.
    while (percent > 100 && (st().pictureW * percent / 100 > usable.w * 9 / 10 ||
                             st().pictureH * percent / 100 + m_menu > usable.h * 9 / 10)) {
      percent -= 50;
    }
    return percent;
  }
  void SetMenuStripHeight(int32_t h) override {
    m_menu = h;
    SetClientSize(st().pictureW, st().pictureH);
  }
  int32_t MenuStripHeight() const override { return m_full ? 0 : m_menu; }
  void Centre() override { SDL_SetWindowPosition(m_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED); }
  void SetCapture() override { st().captureWanted = true; }
  void ReleaseCapture() override { st().captureWanted = false; }
  void SetCursorPos(int32_t x, int32_t y) override {
    Rect vp = sdl::PictureViewport();
    int ww, wh, ow, oh;
    SDL_GetWindowSize(m_window, &ww, &wh);
    SDL_GetRendererOutputSize(st().renderer, &ow, &oh);
    double sx = ow ? static_cast<double>(ww) / ow : 1.0, sy = oh ? static_cast<double>(wh) / oh : 1.0;
    int wx = static_cast<int>((vp.left + (x + 0.5) * vp.width() / st().pictureW) * sx);
    int wy = static_cast<int>((vp.top + (y + 0.5) * vp.height() / st().pictureH) * sy);
    SDL_ClearError();
    SDL_WarpMouseInWindow(m_window, wx, wy);
    // Where the pointer cannot be moved (a browser, Wayland) SDL says so and nothing arrives:
    // the move reaches the engine as the pointer's own, as a warp's motion would.
    if (*SDL_GetError()) {
      SDL_ClearError();
      QueuePointerMove(Message{this, WM_MOUSEMOVE, ButtonState(), makePointParam(x, y)});
    }
  }
  void ShowCursor(bool show) override { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }
  void SetFullScreen(bool full) override {
    if (full == m_full) return;
    m_full = full;
    if (DisplayLost()) return;
    // Without a window manager nobody grants a full-screen request (SDL would draw for the
    // whole screen into the unchanged window): the window itself is moved over the display.
    if (full && !sdl::WindowManagerRunning(m_window)) {
      SDL_GetWindowPosition(m_window, &m_windowedX, &m_windowedY);
      SDL_Rect bounds;
      if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(m_window)), &bounds) == 0) {
        SDL_SetWindowBordered(m_window, SDL_FALSE);
        SDL_SetWindowPosition(m_window, bounds.x, bounds.y);
        SDL_SetWindowSize(m_window, bounds.w, bounds.h);
        SDL_RaiseWindow(m_window);
        m_coveringDisplay = true;
        sdl::SyncTextInput();
        return;
      }
    }
    if (!full && m_coveringDisplay) {
      m_coveringDisplay = false;
      SDL_SetWindowBordered(m_window, SDL_TRUE);
      SetScaledSize();
      SDL_SetWindowPosition(m_window, m_windowedX, m_windowedY);
      sdl::SyncTextInput();
      return;
    }
    SDL_SetWindowFullscreen(m_window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!full) SetScaledSize();
    sdl::SyncTextInput();
  }
  bool IsFullScreen() const override { return m_full; }
  bool IsHeadless() const override { return false; }

  SDL_Window* sdl() const { return m_window; }

 private:
  void SetScaledSize() {
    const int w = st().pictureW * st().scale / 100, h = st().pictureH * st().scale / 100 + m_menu;
    SDL_SetWindowSize(m_window, w, h);
    // A window grown past the edge of its display comes back onto it, as much as it fits.
    SDL_Rect b;
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(m_window)), &b) != 0) return;
    int x = 0, y = 0;
    SDL_GetWindowPosition(m_window, &x, &y);
    const int nx = std::max(b.x, std::min(x, b.x + b.w - w)), ny = std::max(b.y, std::min(y, b.y + b.h - h));
    if (nx != x || ny != y) SDL_SetWindowPosition(m_window, nx, ny);
  }
  SDL_Window* m_window;
  int32_t m_menu = 0;
  bool m_full = false;
  bool m_coveringDisplay = false;  // full screen without a window manager
  int m_windowedX = SDL_WINDOWPOS_CENTERED, m_windowedY = SDL_WINDOWPOS_CENTERED;
};

// Letters give their upper-case code, so SDLK_c becomes 'C'. Left and right modifiers share one
// code, as do the two Enter keys.
uint32_t VirtualKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<uint32_t>('A' + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<uint32_t>('0' + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return VK_F1 + static_cast<uint32_t>(k - SDLK_F1);
  switch (k) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_LCTRL: case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LALT: case SDLK_RALT: return VK_MENU;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_END: return VK_END;
    case SDLK_HOME: return VK_HOME;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    default: return 0;
  }
}

// Window pixels → picture coordinates; points outside the picture come out negative or past
// its size, and travel as 16-bit words as Windows messages do.
LParam PicturePoint(int32_t wx, int32_t wy) {
  // Floored, not cast: a cast would turn -0.4, just left of the picture, into column 0, while
  // floor gives -1.
  float x = 0, y = 0;
  sdl::WindowToPicture(wx, wy, x, y);
  return makePointParam(static_cast<int32_t>(std::floor(x)), static_cast<int32_t>(std::floor(y)));
}

// Taken from SDL's current mouse state, not from the event being translated, so it can already
// include later changes.
WParam ButtonState() {
  uint32_t b = SDL_GetMouseState(nullptr, nullptr);
  WParam w = 0;
  if (b & SDL_BUTTON_LMASK) w |= MK_LBUTTON;
  if (b & SDL_BUTTON_RMASK) w |= MK_RBUTTON;
  return w;
}

}  // namespace

bool InitSdlVideo(RendererChoice renderer) {
  st().rendererChoice = renderer;
  st().padsStarted = false;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The engine captures the mouse itself (SetCapture) where it needs to; SDL's own capture on
  // every press would grab the pointer before the click is answered.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  sdl::UseComposeCache();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    fprintf(stderr, "tsumugi: cannot open a window (%s); use --headless to run without one\n", SDL_GetError());
    return false;
  }
  // Game controllers are opened at the first wait (OnWait), after the first pictures.
  return true;
}

void ShutdownSdlVideo() {
  // Closing a lost display would wait for its server as well.
  if (DisplayLost()) return;
  sdl::ShutdownGamepads();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Window* CreateSdlWindow(const WindowDesc& desc) {
  SdlState& s = st();
  if (s.window) {
    // Secondary windows (dialogs) are drawn inside the main window by the dialog layer.
    return CreateHeadlessWindow(desc);
  }
  SDL_Window* w = SDL_CreateWindow(cp932ToUtf8(desc.title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   desc.width, desc.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) {
    fprintf(stderr, "tsumugi: the window could not be made (%s)\n", SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* r = sdl::CreatePresentRenderer(w, s.rendererChoice);
  if (!r) {
    fprintf(stderr, "tsumugi: the window's picture could not be presented (%s)\n", SDL_GetError());
    SDL_DestroyWindow(w);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w, 200, 150);
  sdl::WatchDisplayLoss(w);
  auto* win = new SdlWindow(w);
  s.window = w;
  s.renderer = r;
  s.owner = win;
  return win;
}

void PumpSdlEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) sdl::TranslateEvent(e);
}

// What waits for the program's next wait for events: the mouse capture asked for since, and
// at the first wait the game controllers (their opening scans the input devices, which the
// first pictures need not wait for).
static void OnWait() {
  SdlState& s = st();
  if (!s.padsStarted) {
    s.padsStarted = true;
    sdl::InitGamepads();
  }
  if (s.captureWanted == s.captureApplied || !s.window || DisplayLost()) return;
  SDL_CaptureMouse(s.captureWanted ? SDL_TRUE : SDL_FALSE);
  s.captureApplied = s.captureWanted;
}

void WaitSdlEvent() {
  OnWait();
  SDL_WaitEventTimeout(nullptr, 10);
}

void WaitSdlEventFor(uint32_t ms) {
  OnWait();
  if (ms > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<uint32_t>(ms, 0x7FFFFFFF)));
}

namespace sdl {

SDL_Window* MainSdlWindow() { return st().window; }

// The input method is closed in full screen, where its windows would sit over the picture;
// a dialog opened there gets it back for its edit boxes while it runs.
void SyncTextInput() {
  // Without a main window the mode counts as windowed, so text input is wanted.
  const bool full = st().owner && st().owner->IsFullScreen();
  const bool wanted = !full || st().dialogsOpen > 0;
  if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
  if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

void NoteDialogOpen(bool open) {
  st().dialogsOpen = std::max(0, st().dialogsOpen + (open ? 1 : -1));
  SyncTextInput();
}
SDL_Renderer* MainRenderer() { return st().renderer; }
bool SmoothScaling() { return st().smooth; }
int32_t PictureWidth() { return st().pictureW; }
int32_t PictureHeight() { return st().pictureH; }

Rect PictureViewport() {
  SdlState& s = st();
  int ow = s.pictureW, oh = s.pictureH;
  if (s.renderer) SDL_GetRendererOutputSize(s.renderer, &ow, &oh);
  int32_t top = 0;
  if (s.owner) {
    int ww, wh;
    SDL_GetWindowSize(s.window, &ww, &wh);
    top = wh ? s.owner->MenuStripHeight() * oh / wh : 0;
  }
  int32_t availW = ow, availH = oh - top;
  if (availW <= 0 || availH <= 0) return Rect{0, top, 0, top};
  // Pixel-sharp scaling: the largest whole multiple that fits (when the picture fits once).
  if (!s.smooth && s.pictureW > 0 && s.pictureH > 0) {
    const int32_t k = std::min(availW / s.pictureW, availH / s.pictureH);
    if (k >= 1) {
      const int32_t w = s.pictureW * k, h = s.pictureH * k;
      const int32_t x = (availW - w) / 2, y = top + (availH - h) / 2;
      return Rect{x, y, x + w, y + h};
    }
  }
  // Largest picture of the right proportions that fits.
  int32_t w = availW, h = static_cast<int32_t>(static_cast<int64_t>(availW) * s.pictureH / s.pictureW);
  if (h > availH) {
    h = availH;
    w = static_cast<int32_t>(static_cast<int64_t>(availH) * s.pictureW / s.pictureH);
  }
  int32_t x = (availW - w) / 2, y = top + (availH - h) / 2;
  return Rect{x, y, x + w, y + h};
}

// With an 800-wide viewport starting at x = 100, window x = 500 gives 400 and x = 50 gives -50,
// outside the picture. Without a window or renderer the point passes through unchanged.
void WindowToPicture(int32_t wx, int32_t wy, float& x, float& y) {
  SdlState& s = st();
  x = static_cast<float>(wx);
  y = static_cast<float>(wy);
  if (!s.window || !s.renderer) return;
  int ww, wh, ow, oh;
  SDL_GetWindowSize(s.window, &ww, &wh);
  SDL_GetRendererOutputSize(s.renderer, &ow, &oh);
  double ox = ww ? wx * static_cast<double>(ow) / ww : wx, oy = wh ? wy * static_cast<double>(oh) / wh : wy;
  Rect vp = PictureViewport();
  x = vp.width() ? static_cast<float>((ox - vp.left) * s.pictureW / vp.width()) : 0.0f;
  y = vp.height() ? static_cast<float>((oy - vp.top) * s.pictureH / vp.height()) : 0.0f;
}

uint32_t VirtualKeyOf(SDL_Keycode key) { return VirtualKey(key); }

// Added to what is still pending. TranslateEvent removes a mark on the release or on a fresh
// press.
void DropReleasesOf(const std::vector<SDL_Scancode>& keys, uint32_t buttons) {
  SdlState& s = st();
  s.droppedKeys.insert(keys.begin(), keys.end());
  s.droppedButtons |= buttons;
}

void SetDrawLastFrame(DrawLastFrameFn fn) { st().drawLastFrame = fn; }
void DrawLastFrame() {
  if (st().drawLastFrame) st().drawLastFrame();
}

void SetEventFilter(EventFilterFn fn) { st().filter = fn; }
void SetStillOverlay(DrawLastFrameFn fn) { st().stillOverlay = fn; }
void DrawStillOverlay() {
  if (st().stillOverlay) st().stillOverlay();
}

bool TranslateEvent(const SDL_Event& e) {
  SdlState& s = st();
  Window* w = s.owner;
  if (!w) return false;
  if (TranslatePadEvent(e, false)) return true;
  if (s.filter && s.filter(e)) return true;
  switch (e.type) {
    case SDL_QUIT:
      QueueMessage(Message{w, WM_SYSCOMMAND, SC_CLOSE, 0});
      return true;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: QueueMessage(Message{w, WM_SYSCOMMAND, SC_CLOSE, 0}); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: QueueMessage(Message{w, WM_ACTIVATEAPP, 1, 0}); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: QueueMessage(Message{w, WM_ACTIVATEAPP, 0, 0}); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: QueueMessage(Message{w, WM_PAINT, 0, 0}); break;
        default: break;
      }
      return true;
    case SDL_MOUSEMOTION:
      QueuePointerMove(Message{w, WM_MOUSEMOVE, ButtonState(), PicturePoint(e.motion.x, e.motion.y)});
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      uint32_t mask = SDL_BUTTON(e.button.button);
      if (s.droppedButtons & mask) {
        s.droppedButtons &= ~mask;
        if (!down) return true;
      }
      uint32_t msg;
      if (e.button.button == SDL_BUTTON_LEFT) msg = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
      else if (e.button.button == SDL_BUTTON_RIGHT) msg = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
      else return true;
      QueueMessage(Message{w, msg, ButtonState(), PicturePoint(e.button.x, e.button.y)});
      return true;
    }
    case SDL_MOUSEWHEEL: {
      int32_t steps = e.wheel.y * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1);
      if (steps == 0) return true;
      WParam wp = static_cast<WParam>(static_cast<uint16_t>(static_cast<int16_t>(steps * 120))) << 16;
      QueueMessage(Message{w, WM_MOUSEWHEEL, wp, 0});
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = e.type == SDL_KEYDOWN;
      if (s.droppedKeys.count(e.key.keysym.scancode)) {
        if (!down) s.droppedKeys.erase(e.key.keysym.scancode);
        if (!down || e.key.repeat) return true;
        s.droppedKeys.erase(e.key.keysym.scancode);
      }
      uint32_t vk = VirtualKey(e.key.keysym.sym);
      if (vk == 0) return true;
      bool alt = (e.key.keysym.mod & KMOD_ALT) != 0 && vk != VK_MENU;
      // Return pressed with Alt is the screen-mode key: press and release both reach the engine
      // as system keys, whichever of the two keys is let go first.
      if (vk == VK_RETURN) {
        if (down && !e.key.repeat) s.returnAsSystemKey = alt;
        alt = alt || s.returnAsSystemKey;
        if (!down) s.returnAsSystemKey = false;
      }
      uint32_t msg = alt ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
      LParam lp = down ? (e.key.repeat ? 0x40000001 : 1) : static_cast<LParam>(0xC0000001u);
      QueueMessage(Message{w, msg, vk, lp});
      return true;
    }
    default:
      return false;
  }
}

}  // namespace sdl
}  // namespace platform
