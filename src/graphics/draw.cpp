// CDraw: initialisation with the DIB fallback, Flip and Present, full screen, and the window
// messages that save or rebuild the picture.
#include "graphics/draw.h"

#include <cstdio>

#include "app/error_log.h"
#include "app/nva_window.h"
#include "graphics/direct_draw_manager.h"
#include "graphics/screenshot.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/modal_frame.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "platform/text_codec.h"
#include "platform/window.h"

namespace {

// Owns the primary surface, the back buffer and a backup DIB, and brings the back buffer to the
// window. Init sets up the manager, then the primary surface, whose format code the back buffer
// needs, and falls back to code 0 when the back buffer cannot be made. Flip then presents the
// dirty area, writes the screenshots that are due and steps the timer. WndProc saves the back
// buffer to the backup when the application loses activation, and restores it from there after a
// display message has made the manager rebuild its surfaces.
constexpr uint32_t kWmSysColorChange = 0x0015;
constexpr uint32_t kWmDevModeChange = 0x001B;
constexpr uint32_t kWmDisplayChange = 0x007E;
constexpr uint32_t kWmQueryNewPalette = 0x030F;
constexpr uint32_t kWmPaletteIsChanging = 0x0310;
constexpr uint32_t kWmPaletteChanged = 0x0311;

}  // namespace

const char* DisplayMessageName(uint32_t m) {
  switch (m) {
    case kWmSysColorChange: return "WM_SYSCOLORCHANGE";
    case kWmDevModeChange: return "WM_DEVMODECHANGE";
    case kWmDisplayChange: return "WM_DISPLAYCHANGE";
    case kWmQueryNewPalette: return "WM_QUERYNEWPALETTE";
    case kWmPaletteIsChanging: return "WM_PALETTEISCHANGING";
    case kWmPaletteChanged: return "WM_PALETTECHANGED";
    default: return nullptr;
  }
}

namespace {

// Does nothing when there is no window or the window carries no CNVAWindow object, so Init also
// runs without message handling.
void Register(platform::Window* window, CNamedObject* handler) {
  if (!window) return;
  auto* object = static_cast<CNVAWindow*>(window->GetProp(CNVAWindow::kProperty));
  if (object) object->Handlers().Add(handler);
}

}  // namespace

CDraw::CDraw() : CTask("CDraw::Flip") {
  CDisplayMode::SetName("CDraw");
  BindProc<&CDraw::Flip>(0);
}

CDraw::~CDraw() = default;

int CDraw::Init(platform::Window* window, int width, int height, int fullScreen, int memoryType, int useDib) {
  CDirectDrawManager& manager = DirectDrawManager();
  Set(window, width, height, fullScreen);
  if (manager.Init(window, fullScreen, useDib) != 0) Log("%s", platform::sjis("DirectDrawManagerの初期化に失敗").c_str());
  Register(window, &manager);
  if (manager.CreatePrimarySurface(m_primary) != 0) Log("%s", platform::sjis("PrimarySurfaceの作成に失敗").c_str());
  int r = manager.CreateSurface(m_backBuffer, width, height, memoryType);
  if (r != 0) {
    Log("%s", platform::sjis("SecondarySurfaceの作成に失敗").c_str());
    char text[64];
    std::snprintf(text, sizeof(text), "%s%d", platform::sjis("SecondarySurfaceの作成に失敗").c_str(), r);
    platform::MessageBox(window, text, "", platform::MB_OK);
    manager.SetPixelFormatCode(0);
    m_primary.SetPixelFormatCode(0);
    manager.CreateSurface(m_backBuffer, width, height, memoryType);
  }
  m_backBuffer.SetBackBuffer(1);
  // A repaint between frames shows the picture again; the frame's wait belongs to its own step.
  m_backBuffer.SetPaintHandler([this] {
    if (!m_presentSuppressed) Present();
  });
  Register(window, static_cast<CDisplayMode*>(this));
  Register(window, &m_backBuffer);
  SetFrameRate(30);
  m_timer.waitOut = [this](uint32_t ms, bool atOnce) { return WaitOut(ms, atOnce); };
  if (fullScreen) SetFullScreen(fullScreen);
  m_backup.CreateDib(width, height);
  return 1;
}

void CDraw::Present() {
  platform::Display& display = platform::display();
  const uint8_t* pixels = m_backBuffer.Lock();
  int w = m_backBuffer.GetWidth(), h = m_backBuffer.GetHeight();
  platform::FrameView view{pixels, m_backBuffer.GetPitch(), w, h, m_backBuffer.PixelFormatCode()};
  Rect dirty = m_backBuffer.GetDirtyRect();
  int result = 0;
  // Code 0 is the DIB path, which shows the whole picture each time instead of the dirty area.
  if (m_primary.PixelFormatCode() == 0) {
    result = display.Present(view, Rect{0, 0, w, h});
  } else if (m_fullScreen && m_menuOffset > 0) {
    // The strip covers the top rows: show the whole picture under it.
    result = display.Present(view, Rect{0, 0, w, h});
  } else {
    // The presenter returns at once when nothing is dirty and no redraw was asked for.
    result = display.Present(view, dirty);
  }
  m_backBuffer.ClearDirtyRect();
  if (result != 0) Log("Flip %x", result);
  if (!m_presentedOnce) {
    m_presentedOnce = true;
    Log("CDraw: first frame presented %u ms after start", platform::MillisecondsSinceProgramStart());
  }
}

uint8_t CDraw::Flip() {
  // Once the start-up is over (the first pictures go out as they come), a frame whose successor
  // begins at once (the script goes on) leaves its picture to that frame's present on a real
  // display: it would be seen for a moment only. Its changes stay in the dirty rectangle;
  // screenshots and headless presents are as for any frame.
  const bool passOn = m_timer.NextFrameAtOnce() && platform::StartUpOver() && !platform::display().IsHeadless();
  if (!m_presentSuppressed && !passOn) {
    DrawNote();
    Present();
  }
  TakeDueScreenshots();
  RemoveNote();
  m_timer.Step();
  return 0;
}

bool CDraw::WaitOut(uint32_t ms, bool atOnce) {
  if (!m_inBetween || atOnce || m_presentSuppressed || m_windowPicture || m_backBuffer.PixelFormatCode() == 0 ||
      platform::display().IsHeadless()) {
    return platform::WaitOutFrame(ms, atOnce);
  }
  // Input taken or queued already ends the wait before anything is drawn.
  if (platform::WaitOutFrame(0, false)) return true;
  const uint32_t end = timeGetTime() + ms;
  bool shown = false;
  uint32_t last = timeGetTime();
  for (;;) {
    const uint32_t now = timeGetTime();
    const int32_t left = static_cast<int32_t>(end - now);
    if (left <= 0) return false;
    uint32_t at = 0;
    if (!m_inBetween || !m_inBetween->NextChange(at)) return platform::WaitOutFrame(static_cast<uint32_t>(left), false);
    // A refresh period after the last picture shown (the frame's own or one between), but the
    // first change of a run that has just shown its starting picture at once.
    if ((shown || !m_inBetween->AtStart()) && static_cast<int32_t>(at - (last + kRefreshMs)) < 0) at = last + kRefreshMs;
    if (static_cast<int32_t>(at - end) >= 0) return platform::WaitOutFrame(static_cast<uint32_t>(left), false);
    if (static_cast<int32_t>(at - now) > 0 && platform::WaitOutFrame(at - now, false)) return true;
    m_inBetween->DrawNow();
    Present();
    last = timeGetTime();
    shown = true;
  }
}

void CDraw::ShowNote(CDirectDrawSurface* picture, int x, int y, uint32_t until) {
  if (m_note) m_backBuffer.AddDirtyRect(m_noteRect);
  m_note = picture && picture->HasPixels() ? picture : nullptr;
  m_noteUntil = until;
  if (!m_note) return;
  const int w = m_note->GetWidth(), h = m_note->GetHeight();
  m_noteRect = Rect{x, y, x + w, y + h};
  m_underNote.ReleaseSurface();
  m_underNote.CreateSurfaceWithFormat(m_backBuffer.PixelFormatCode(), w, h);
}

void CDraw::DrawNote() {
  if (!m_note) return;
  if (static_cast<int32_t>(timeGetTime() - m_noteUntil) >= 0) {
    // Over: the pixels under it are shown again.
    m_note = nullptr;
    m_backBuffer.AddDirtyRect(m_noteRect);
    return;
  }
  if (m_windowPicture) return;
  const int w = m_noteRect.right - m_noteRect.left, h = m_noteRect.bottom - m_noteRect.top;
  m_underNote.Blt(0, 0, w, h, &m_backBuffer, m_noteRect.left, m_noteRect.top, 0);
  m_backBuffer.Blt(m_noteRect.left, m_noteRect.top, w, h, m_note, 0, 0, 0);
  m_backBuffer.AddDirtyRect(m_noteRect);
  m_noteDrawn = true;
}

void CDraw::RemoveNote() {
  if (!m_noteDrawn) return;
  m_noteDrawn = false;
  const int w = m_noteRect.right - m_noteRect.left, h = m_noteRect.bottom - m_noteRect.top;
  // The back buffer as the scenes drew it; the next present shows the note again over it.
  const Rect dirty = m_backBuffer.GetDirtyRect();
  m_backBuffer.Blt(m_noteRect.left, m_noteRect.top, w, h, &m_underNote, 0, 0, 0);
  m_backBuffer.ClearDirtyRect();
  if (dirty.right > dirty.left) m_backBuffer.AddDirtyRect(dirty);
}

bool CDraw::WriteShownPicture(const std::filesystem::path& path) {
  CDirectDrawSurface& shown = m_windowPicture ? *m_windowPicture : m_backBuffer;
  return WriteSurfacePng(shown, path);
}

void CDraw::ShowInWindow(CDirectDrawSurface* picture, bool changed) {
  if (!picture) {
    // The window still shows the other picture, so the whole back buffer must be drawn once on the
    // way back.
    if (m_windowPicture) m_backBuffer.AddDirtyRect(0, 0, m_backBuffer.GetWidth(), m_backBuffer.GetHeight());
    m_windowPicture = nullptr;
    return;
  }
  // Must be worked out before m_windowPicture is overwritten. A picture that is neither new nor
  // changed is passed with an empty rectangle, so the presenter has nothing dirty to draw.
  const bool fresh = changed || picture != m_windowPicture;
  m_windowPicture = picture;
  const int w = picture->GetWidth(), h = picture->GetHeight();
  platform::FrameView view{picture->Lock(), picture->GetPitch(), w, h, picture->PixelFormatCode()};
  if (!view.pixels) return;
  const int result = platform::display().Present(view, fresh ? Rect{0, 0, w, h} : Rect{});
  if (result != 0) Log("Flip %x", result);
}

void CDraw::AddScreenshot(uint64_t frame, std::string path) { m_shots.push_back({frame, std::move(path)}); }

void CDraw::AddScreenshotAfter(uint64_t frames, std::string path) { m_shots.push_back({frames, std::move(path), true}); }

void CDraw::TakeDueScreenshots() {
  if (m_shots.empty()) return;
  uint64_t frame = m_frameSource ? m_frameSource() : platform::CurrentFrame();
  for (auto it = m_shots.begin(); it != m_shots.end();) {
    // A relative count starts at the first check after the request: 10 frames, first checked at
    // frame 200, become frame 210. Clearing fromNext keeps the frame number from being added
    // again.
    if (it->fromNext) {
      it->frame += frame;
      it->fromNext = false;
    }
    // Uses <= so that a shot whose exact frame was passed over is still taken at the next check.
    if (it->frame <= frame) {
      CDirectDrawSurface& shown = m_windowPicture ? *m_windowPicture : m_backBuffer;
      // The frame is logged so that a moment can be found in the --audio-out mix.
      if (WriteSurfacePng(shown, it->path, platform::DrawOpenDialogsOver)) {
        std::fprintf(stderr, "screenshot: %llu %s\n", static_cast<unsigned long long>(frame), it->path.c_str());
      } else {
        std::fprintf(stderr, "tsumugi: cannot write screenshot %s\n", it->path.c_str());
      }
      // Removed whether or not the write succeeded, so a bad path is reported once and not at
      // every Flip.
      it = m_shots.erase(it);
    } else {
      ++it;
    }
  }
}

int CDraw::SetFullScreen(int on) {
  m_fullScreen = on;
  // While this is set, WndProc does not rebuild surfaces for display messages that the switch
  // itself brings about.
  m_switching = 1;
  if (on) Log("setdisplaymode fullscreen");
  if (m_window) m_window->SetFullScreen(on != 0);
  if (!on) {
    m_menuOffset = 0;
    g_menuHidden = 0;
    platform::setFullScreenMenuShown(false);
    CenterWindow();
  }
  // The picture is shown anew at its new place and scale.
  m_backBuffer.AddDirtyRect(0, 0, m_backBuffer.GetWidth(), m_backBuffer.GetHeight());
  m_switching = 0;
  return 0;
}

int32_t CDraw::WndProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam) {
  CDisplayMode::WndProc(window, message, wParam, lParam);
  if (message == WM_DESTROY) {
    // Leaves full screen while the window and the back buffer are still there, then empties the
    // registry.
    if (m_fullScreen) SetFullScreen(0);
    DirectDrawManager().Registry().Clear();
    return 0;
  }
  if (const char* name = DisplayMessageName(message)) {
    Log("%s", platform::sjis("CDraw::WndProcに").c_str());
    Log("%s", name);
    Log("%s", platform::sjis("が来たよ").c_str());
    if (!m_switching) {
      // Reload makes surfaces without a picture name again as empty ones, so the back buffer's
      // content has to come from the backup, which dates from the last loss of activation.
      DirectDrawManager().Reload();
      m_backBuffer.CopyFromDIB(m_backup);
    }
    return 0;
  }
  if (message == WM_ACTIVATEAPP && wParam == 0) {
    // Saved before full screen is left, while the back buffer still holds the picture.
    m_backup.CopyFromSurface(m_backBuffer);
    if (m_fullScreen) SetFullScreen(0);
  }
  return 0;
}
