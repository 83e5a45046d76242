// CHistory: opening and closing the viewer, its frame procedure, the mouse, keys and wheel, and
// the replay of a page's voice.
#include "message/history.h"

#include <algorithm>

#include "app/mouse.h"
#include "message/mes_win_draw.h"
#include "message/message_context.h"
#include "state/game_data.h"

namespace {
// The voices stream and do not loop.
constexpr uint32_t kStreamFlags = 2;

// The halves are 16-bit signed values: 0xFFFF must read as −1, a point just left of or above the
// picture, and not as 65535.
int32_t SignedX(LParam l) { return static_cast<int16_t>(l & 0xFFFF); }
int32_t SignedY(LParam l) { return static_cast<int16_t>((l >> 16) & 0xFFFF); }
}  // namespace

CHistory::CHistory() : CTask("CHistory::EventProc"), CNamedObject("CHistory") {
  BindProc<&CHistory::DrawProc>(0);
  BindProc<&CHistory::EventProc>(1);
  m_voice.SetName("CHistory voice");
}

CHistory::~CHistory() {
  // The task list is only lent and outlives this call, so a task still linked must leave it before
  // its memory goes.
  if (m_services.tasks && IsLinked()) m_services.tasks->Unlink(this);
}

void CHistory::SetServices(HistoryServices services) {
  m_services = std::move(services);
  // The parameter has been moved from by now, so the archives are read from the member.
  m_voice.SetArchive(m_services.voiceArchives[0], 0);
  m_voice.SetArchive(m_services.voiceArchives[1], 1);
}

bool CHistory::Open(const Backlog& backlog) {
  CDirectDrawSurface* back = m_services.backBuffer;
  if (m_open || backlog.Count() == 0 || !back || !m_services.tasks) return false;
  m_backlog = &backlog;
  // 1. The scene waits, the windows and the weather are not drawn.
  if (m_services.scene) m_services.scene->paused = 1;
  if (m_services.drawer) {
    m_windowsWereShown = m_services.drawer->enabled;
    m_services.drawer->enabled = 0;
  }
  SetWeatherDrawing(m_services.weather, false);
  // 2. The screen as it is (put back at the close), the scene without the windows' frames and
  // text (the pages are drawn over it), and the picture the pages are drawn into.
  const int code = back->PixelFormatCode();
  for (CDirectDrawSurface* s : {&m_captured, &m_backdrop, &m_tint}) {
    s->ReleaseSurface();
    s->CreateSurfaceWithFormat(code, 800, 600);
  }
  m_captured.Blt(0, 0, 800, 600, back, 0, 0, 0);
  CDirectDrawSurface* scene = m_services.sceneUnderWindows;
  m_backdrop.Blt(0, 0, 800, 600, scene && scene->HasPixels() ? scene : back, 0, 0, 0);
  m_text.ReleaseSurface();
  m_text.CreateSurfaceWithFormat(code, kTextWidth, kTextHeight);
  m_text.Alpha().Allocate(kTextWidth, kTextHeight);
  // 3. The newest page at the top.
  m_count = backlog.Count();
  m_position = m_count - 1;
  m_step = kTrackLength / m_count;
  m_pressed = kNone;
  m_dragging = false;
  m_mouseDown = m_mouseHeld = m_mouseUp = 0;
  m_closing = 0;
  m_dirty = 1;
  m_playingPage = -1;
  m_voiceRequest = 0;
  m_placed.clear();

  killed = 0;
  paused = 0;
  SetRemoved(0);
  if (!m_services.tasks->Contains(this)) m_services.tasks->Insert(this, kPriority);
  if (m_services.handlers) m_services.handlers->Add(this);
  m_open = true;
  return true;
}

void CHistory::Close() {
  if (!m_open) return;
  m_open = false;
  m_closing = 0;
  if (CDirectDrawSurface* back = m_services.backBuffer) back->Blt(0, 0, 800, 600, &m_captured, 0, 0, 0);
  killed = 1;
  SetRemoved(1);
  if (m_services.drawer) m_services.drawer->enabled = m_windowsWereShown;
  SetWeatherDrawing(m_services.weather, true);
  if (m_services.scene) m_services.scene->paused = 0;
  m_backlog = nullptr;
}

uint8_t CHistory::EventProc() {
  if (!m_open) return 0;
  // 1. Closing.
  if (m_closing) {
    Close();
    return 0;
  }
  // 2. The scene's actions (a menu command) go on; one of them may end the viewer.
  if (m_services.performActions) m_services.performActions();
  if (!m_open || m_closing) return 0;
  // 3. A press seen for the first time, then the release: a click on nothing closes.
  if (m_mouseDown) {
    m_mouseDown = 0;
    const int32_t x = m_pressPoint.x, y = m_pressPoint.y;
    m_pressed = HitTest(x, y);
    m_dragging = m_pressed == kThumb;
    m_returnPage = m_pressed == kReturnButton ? ReturnPageUnder(x, y) : -1;
    if (m_pressed == kVoiceButton) {
      const int32_t page = PageUnder(x, y);
      for (const PlacedPage& p : m_placed) {
        if (p.page != page) continue;
        m_playingPage = page;
        m_voiceFile = p.voice;
        m_voiceRequest = 1;
      }
    }
    m_dirty = 1;
  }
  if (m_mouseUp) {
    m_mouseUp = 0;
    if (m_pressed == kNone) m_closing = 1;
    // A "return here" button released where it was pressed: the game goes back to that page.
    const int32_t x = static_cast<int16_t>(theMouse().X()), y = static_cast<int16_t>(theMouse().Y());
    if (m_pressed == kReturnButton && m_returnPage >= 0 && ReturnPageUnder(x, y) == m_returnPage &&
        m_services.returnToPage(m_returnPage)) {
      m_closing = 1;
    }
    m_returnPage = -1;
    m_pressed = kNone;
    m_dragging = false;
    m_dirty = 1;
  }
  // 4. The voice.
  VoiceStep();
  // 5. The button held.
  if (m_mouseHeld) HeldStep();
  return 0;
}

void CHistory::HeldStep() {
  // The mouse position is read as the signed picture point it stands for.
  const int32_t x = static_cast<int16_t>(theMouse().X()), y = static_cast<int16_t>(theMouse().Y());
  const int32_t area = HitTest(x, y);
  if (m_dragging) {
    // The thumb follows the pointer along the track.
    if (area == kTrackAbove || area == kTrackBelow) {
      // With 10 pages the step is 51.4: y = 200 gives 152 / 51.4 = 2.95, so position 2. Over the
      // thumb itself nothing moves.
      m_position = std::clamp(static_cast<int32_t>((y - 48) / m_step), 0, m_count - 1);
      m_dirty = 1;
    }
    return;
  }
  // A press on the track also ends here once the thumb arrives under the pointer, as the area is
  // then kThumb. A cancelled press stays cancelled until the release.
  if (m_pressed > kNone && area != m_pressed) m_pressed = kCancelled;
  int32_t delta = 0;
  switch (m_pressed) {
    case kUpFive: delta = -5; break;
    case kUpOne: case kTrackAbove: delta = -1; break;
    case kDownOne: case kTrackBelow: delta = 1; break;
    case kDownFive: delta = 5; break;
    default: break;
  }
  // Runs on each frame while the button is held, so holding an arrow keeps scrolling.
  if (delta != 0) ScrollBy(delta);
}

void CHistory::VoiceStep() {
  // A request made in this frame goes from 1 to 2 here and plays on the next call. While it is
  // pending the IsPlaying test is not reached; otherwise the silent channel would clear
  // m_playingPage before the voice began.
  if (m_voiceRequest == 1) {
    m_voiceRequest = 2;
  } else if (m_voiceRequest == 2) {
    m_voiceRequest = 0;
    PlayVoice();
  } else if (m_playingPage >= 0 && !m_voice.Buffer().IsPlaying()) {
    m_playingPage = -1;
    m_dirty = 1;
  }
}

void CHistory::PlayVoice() {
  if (m_voiceFile.empty()) return;
  if (m_services.message && m_services.message->data) {
    const SystemData& s = m_services.message->data->systemData;
    // Read from the settings at each replay: a voiceVolume of 10 gives −700, and 0 gives 0.
    m_voice.SetVolumeSetting(s.voiceVolume * -70);
    m_voice.SetChannelVolume(s.voiceVolume * -70);
    m_voice.Buffer().SetVolume(s.voiceVolume * -70);
    m_voice.Buffer().SetMute(s.voiceMute);
  }
  m_voice.PlayByName(kStreamFlags, m_voiceFile.c_str(), 0);
}

void CHistory::ScrollBy(int32_t delta) {
  // The inner max keeps the upper bound from falling below 0 when no pages are counted; std::clamp
  // needs ordered bounds.
  m_position = std::clamp(m_position + delta, 0, std::max(m_count - 1, 0));
  m_dirty = 1;
}

void CHistory::StepNewer() {
  // Used by the wheel and Page Down. The bar's arrows call ScrollBy instead and simply stop at the
  // newest page.
  if (m_position >= m_count - 1) {
    m_closing = 1;
    return;
  }
  ScrollBy(1);
}

int32_t CHistory::WndProc(platform::Window*, uint32_t message, WParam wParam, LParam lParam) {
  if (!m_open) return 0;
  switch (message) {
    case WM_KEYUP:
      if (wParam == VK_RETURN) m_closing = 1;
      if (wParam == VK_PRIOR) ScrollBy(-1);
      if (wParam == VK_NEXT) StepNewer();
      // Up and Down (a controller's D-pad) scroll as Page Up and Page Down do.
      if (wParam == VK_UP) ScrollBy(-1);
      if (wParam == VK_DOWN) StepNewer();
      // R (a controller's Y): back to the page at the top, as its "return here" button.
      if (wParam == 'R' && ReturnShown() && m_count > 0 && m_services.returnToPage(m_position)) m_closing = 1;
      return 0;
    case WM_RBUTTONUP:
      m_closing = 1;
      return 0;
    case WM_MOUSEWHEEL:
      if (static_cast<int16_t>((wParam >> 16) & 0xFFFF) > 0) {
        ScrollBy(-1);
      } else if (static_cast<int16_t>((wParam >> 16) & 0xFFFF) < 0) {
        StepNewer();
      }
      return 0;
    case WM_LBUTTONDOWN:
      m_mouseDown = 1;
      m_mouseHeld = 1;
      m_pressPoint = Point{SignedX(lParam), SignedY(lParam)};
      return 0;
    case WM_LBUTTONUP:
      m_mouseHeld = 0;
      m_mouseUp = 1;
      return 0;
    default:
      return 0;
  }
}
