// CGameMain's draw procedure: the fast-skip pulse, typing, redraws of the shown screen, weather.
#include "graphics/compose.h"
#include "graphics/text_renderer.h"
#include "message/mes_win_draw.h"
#include "message/window_pictures.h"
#include "platform/text_codec.h"
#include "state/game_data.h"
#include "script/game_main.h"

namespace {
// Each call to DrawScreen takes one path: the skip pulse, nothing during a transition, one typing
// step, a full redraw, or a copy of surface 6 when weather is on. The frame procedure asks for
// typing and redraws through flags, which are cleared here once served and stay set while the
// windows are hidden. Surface 6 keeps the last composed screen so later frames can restore it.
constexpr int kSkipTextX = 650, kSkipTextY = 570;

bool AnyWeatherOn(const SaveImage& image) {
  for (const WeatherRecord& w : image.weather) {
    if (w.on) return true;
  }
  return false;
}
}  // namespace

void CGameMain::DrawSkipPulse() {
  CDirectDrawSurface* back = m_services.backBuffer;
  // The level walks 0, 5, ..., 255 and back; the text is drawn at multiples of 10.
  m_skipLevel += m_skipLevelStep;
  // Reaching either end turns the step around. At 0 this also sets the step to 5, so a pulse whose
  // level and step are both 0 still starts.
  if (m_skipLevel >= 255) {
    m_skipLevel = 255;
    m_skipLevelStep = -5;
  } else if (m_skipLevel <= 0) {
    m_skipLevel = 0;
    m_skipLevelStep = 5;
  }
  // 255 % 10 is 5, so the brightest grey drawn is 250.
  if (!back || m_skipLevel % 10 != 0) return;
  back->FillRect(kSkipTextX, kSkipTextY, 800 - kSkipTextX, 600 - kSkipTextY, 255, 255, 255);
  if (CTextRenderer* r = m_services.renderer) {
    r->SetTextSize(20, 20);
    r->SetTextMode(2);
    r->SetTextColour(m_skipLevel, m_skipLevel, m_skipLevel);
    r->SetTextPos(kSkipTextX, kSkipTextY);
    static const std::string text = platform::sjis("スキップ中");
    r->DrawString(back, text.c_str());
  }
  back->AddDirtyRect(kSkipTextX, kSkipTextY, 800, 600);
}

uint8_t CGameMain::DrawProc() {
  const uint8_t result = DrawScreen();
  if (m_services.data && !m_fastSkip && AnyWeatherOn(m_services.data->saveImage)) GuardWindowText();
  return result;
}

void CGameMain::GuardWindowText() {
  // Allocated on first use and kept; a nonzero result means failure, and the next call tries
  // again.
  if (!m_textGuard.IsAllocated() && m_textGuard.Allocate(800, 600) != 0) return;
  SaveImage& image = m_services.data->saveImage;
  WindowLayers windows;
  windows.layers = image.windowLayers;
  windows.order = image.windowOrder;
  windows.windowShown = m_services.data->systemData.windowShown;
  windows.stateIndex = m_hoveredChoice;
  if (!WindowsShown()) windows.layers = nullptr;
  GuardWindowLayers(m_textGuard, windows, m_pictures, {kTextLayer, kTextLayer + 1, kTextLayer + 2, kSpeakerLayer});
}

uint8_t CGameMain::DrawScreen() {
  if (!m_services.data) return 0;
  SaveImage& image = m_services.data->saveImage;
  CDirectDrawSurface* back = m_services.backBuffer;
  // 1. Fast skip: only the pulsing text.
  if (m_fastSkip) {
    DrawSkipPulse();
    return 0;
  }
  const bool weather = AnyWeatherOn(image);
  // 2. Not paused.
  if (m_link.IsBusy() == 0) {
    if (m_typingInProgress && WindowsShown()) {
      // WaitStep sets this again while m_textState is above 0, so each request gives one typing
      // step.
      m_typingInProgress = 0;
      if (weather && back) ComposeScreenWithWindows(*back);
      int32_t w = m_services.data->CurrentWindow();
      const Layer& text = image.windowLayers[3 + w];
      // A finished page sets m_textState to 0, which WaitStep takes as the moment to call
      // FinishPage and start the timers.
      if (m_services.drawer && back && m_services.drawer->TypeStep(back, text.x, text.y, Now())) m_textState = 0;
      return 0;
    }
    if (m_redraw && WindowsShown()) {
      // Composing on surface 6 and not directly on the back buffer leaves a copy for the weather
      // frames.
      ComposeScreenWithWindows(m_surfaces[6]);
      if (back) back->Blt(0, 0, 800, 600, &m_surfaces[6], 0, 0, 0);
      m_redraw = 0;
      return 0;
    }
    if (!weather) return 0;
  } else {
    // 3. A transition draws the screen itself.
    return 0;
  }
  // 4. Weather draws over the shown screen.
  if (back) back->Blt(0, 0, 800, 600, &m_surfaces[6], 0, 0, 0);
  return 0;
}
