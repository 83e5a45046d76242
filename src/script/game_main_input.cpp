// CGameMain's input handler and StopSkipAndAuto: keys and the mouse turn into clicks and actions.
#include "app/error_log.h"
#include "app/mouse.h"
#include "message/mes_win_draw.h"
#include "state/game_data.h"
#include "script/game_main.h"

// Turns keys and mouse messages into flags and action requests, which FrameStep carries out later.
// Most inputs first call StopSkipAndAuto: 0 means it switched something off and the input is used
// up, 1 means nothing was running and the input may act. It stops one mode per call, auto page
// first, so with auto page and skip both on it takes two inputs to stop both.
int32_t CGameMain::StopSkipAndAuto() {
  if (!m_services.data) return 1;
  SystemData& settings = m_services.data->systemData;
  if (settings.autoPage != 0) {
    settings.autoPage = 0;
    if (m_services.setAutoPageMark) m_services.setAutoPageMark(false);
    return 0;
  }
  if (m_skip || m_fastSkip) {
    // Read before the flags are cleared, because only fast skip needs the reload below.
    const bool wasFast = m_fastSkip != 0;
    m_skip = 0;
    m_fastSkip = 0;
    m_pictures.SetFastSkip(false);
    if (m_services.setFrameRate) m_services.setFrameRate(30);
    Log("CGameMain: skip off, 30 frames per second");
    if (wasFast) ReloadAfterFastSkip();
    return 0;
  }
  return 1;
}

int32_t CGameMain::WndProc(platform::Window*, uint32_t message, WParam wParam, LParam lParam) {
  // Input that arrives during a pause or a transition is dropped, not kept for later.
  if (!Running() || paused || m_link.IsBusy()) return 0;
  switch (message) {
    case WM_KEYUP:
      switch (wParam) {
        case VK_RETURN:
          if (StopSkipAndAuto() == 1) m_clickPending = 1;
          break;
        case VK_CONTROL:
          if (StopSkipAndAuto() == 1) RequestAction(7);
          break;
        case VK_SPACE:
          if (StopSkipAndAuto() == 1) RequestAction(10);
          break;
        case VK_PRIOR:
          if (StopSkipAndAuto() == 1) RequestAction(9);
          break;
        case VK_UP:
          // The arrow keys only record a direction and leave skip and auto page running.
          m_choiceStep = -1;
          break;
        case VK_DOWN:
          m_choiceStep = 1;
          break;
        case VK_DELETE:
          // A flag and not action 12 directly: FrameStep ignores it while skipping, and uses it to
          // bring hidden windows back.
          if (StopSkipAndAuto() == 1) m_hidePending = 1;
          break;
        case 'L':
          if (StopSkipAndAuto() == 1) RequestAction(2);
          break;
        case 'O':
          if (StopSkipAndAuto() == 1) RequestAction(3);
          break;
        case 'S':
          if (StopSkipAndAuto() == 1) RequestAction(1);
          break;
        case 'T':
          if (StopSkipAndAuto() == 1) RequestAction(11);
          break;
        case VK_F1 + 4:  // F5
          RequestAction(kActionQuickSave);
          break;
        case VK_F1 + 8:  // F9
          RequestAction(kActionQuickLoad);
          break;
        default:
          break;
      }
      return 0;
    case WM_MOUSEMOVE: {
      // The 16-bit cast keeps the sign, so 0xFFFF becomes -1 and not 65535.
      int32_t x = static_cast<int16_t>(lParam & 0xFFFF), y = static_cast<int16_t>((lParam >> 16) & 0xFFFF);
      int32_t hovered = WindowButtonAt(x, y);
      if (hovered != m_hoveredButton) {
        m_hoveredButton = hovered;
        m_redraw = 1;
      }
      return 0;
    }
    case WM_LBUTTONUP:
      if (StopSkipAndAuto() == 1) m_clickPending = 1;
      return 0;
    case WM_RBUTTONDOWN:
      RequestAction(12);
      return 0;
    case WM_MOUSEWHEEL:
      // The sign test comes first, so turning the wheel down does not stop skip or auto page.
      if (static_cast<int16_t>((wParam >> 16) & 0xFFFF) > 0 && StopSkipAndAuto() == 1) RequestAction(9);
      return 0;
    default:
      return 0;
  }
}
