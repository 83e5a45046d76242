// CGameMain's frame procedure: waits, end, actions, clicks, page waits, auto page and skip.
#include "app/mouse.h"
#include "graphics/compose.h"
#include "message/mes_win_draw.h"
#include "message/page_typing.h"
#include "message/typing_table.h"
#include "message/window_pictures.h"
#include "script/sound_commands.h"
#include "state/game_data.h"
#include "script/game_main.h"
#include "script/transition_names.h"
#include "effects/transition_cross.h"

namespace {
constexpr int32_t kVoiceFirst = 5, kVoiceLast = 7;
}  // namespace

uint8_t CGameMain::EventProc() {
  FrameStep();
  if (WorkAtOnce() && m_services.nextFrameAtOnce) m_services.nextFrameAtOnce();
  return 0;
}

bool CGameMain::WorkAtOnce() const {
  if (killed || paused || !m_services.data || m_link.IsBusy() || !WindowsShown()) return false;
  if (m_endRequested || m_actionPending || m_backlogRequested || m_clickPending || m_hidePending) return true;
  return !m_waiting && !m_waitTimer.active && m_services.data->saveImage.choiceState == 0;
}

void CGameMain::FrameStep() {
  // 1. The transition or movie the scene waits for.
  if (m_link.IsDone() == 1) {
    m_link.SetDone(0);
    m_link.SetBusy(0);
    m_transitionState = 0;
  }
  if (m_link.IsBusy() == 1) {
    UpdateDrawer();
    return;
  }
  // 2. End requested.
  if (m_endRequested) {
    EndGame();
    return;
  }
  // 3. A pending action.
  if (m_actionPending) {
    m_actionPending = 0;
    PerformAction(m_action);
    UpdateDrawer();
    return;
  }
  // 4. The backlog viewer (nothing while no page is stored).
  if (m_backlogRequested) {
    m_backlogRequested = 0;
    m_history.Open(m_backlog);
    return;
  }
  // The automatic save, between the frames of a page wait.
  CountPlayTime();
  // 5. The BGM is lowered while an effect or a voice plays.
  if (m_services.sound && m_services.data) m_services.sound->UpdateBgmDucking(m_services.data->systemData);

  // 6. The windows are shown.
  if (WindowsShown()) {
    bool frameEnds = false;
    if (m_clickPending) {
      m_clickPending = 0;
      HandleClick(&frameEnds);
      if (frameEnds) {
        UpdateDrawer();
        return;
      }
    }
    if (m_hidePending) {
      m_hidePending = 0;
      if (!m_skip) RequestAction(12);
      return;
    }
    WaitStep();
    UpdateDrawer();
    return;
  }

  // 7. The windows are hidden: a click or a hide request brings them back.
  if (m_clickPending || m_hidePending || (m_actionPending && m_action == 12)) {
    m_clickPending = m_hidePending = 0;
    if (m_action == 12) m_actionPending = 0;
    ShowWindowsAgain();
  }
  return;
}

void CGameMain::CountPlayTime() {
  const uint32_t now = Now();
  const uint32_t step = now - m_lastPlayTick;
  m_lastPlayTick = now;
  // A long gap is time away from play (a dialog, the backlog, a stopped process): not counted.
  if (step <= 1000) m_playMs += step;
  const int32_t minutes = m_services.autoSaveMinutes ? m_services.autoSaveMinutes() : 0;
  if (minutes <= 0 || m_playMs < static_cast<uint32_t>(minutes) * 60000u) return;
  // At a page wait with the page typed, a choice, outside scene replay and system locks.
  const SaveImage& image = m_services.data->saveImage;
  if (m_sceneReplay != 0 || image.sysLock || !(m_waiting || image.choiceState != 0) || m_textState > 0) return;
  m_playMs = 0;
  if (m_services.autoSave) m_services.autoSave();
}

void CGameMain::HandleClick(bool* frameEnds) {
  const SaveImage& image = m_services.data->saveImage;
  if (!m_skip) {
    // The buttons are hit-tested at their screen places whether or not they are drawn.
    int32_t button = WindowButtonAt(static_cast<int32_t>(theMouse().X()), static_cast<int32_t>(theMouse().Y()));
    if (button != 0) {
      RequestAction(button);
      *frameEnds = true;
      return;
    }
  }
  if (image.sysLock) return;
  if (m_waiting) {
    if (m_textState > 0) {
      if (m_services.drawer) m_services.drawer->CompleteTyping();
      m_textState = 0;
    } else {
      m_waiting = 0;
      StopVoices();
    }
  }
  // With the wait over, a click on a hovered text choice or on a picture choice picks it.
  if (!m_waiting && image.choiceState != 0) {
    bool picked = ChoiceClick();
    if (picked || image.choiceState == 2) *frameEnds = true;
  }
}

bool CGameMain::VoicePlaying() {
  if (!m_services.sound) return false;
  for (int32_t ch = kVoiceFirst; ch <= kVoiceLast; ++ch) {
    if (m_services.sound->Channels().IsPlaying(ch)) return true;
  }
  return false;
}

void CGameMain::StopVoices() {
  if (!m_services.data) return;
  for (int32_t ch = kVoiceFirst; ch <= kVoiceLast; ++ch) m_services.data->Host().StopChannel(*m_services.data, ch);
}

bool CGameMain::CurrentWindowHasText() const {
  const SaveImage& image = m_services.data->saveImage;
  int32_t w = m_services.data->CurrentWindow();
  return image.windowLayers[3 + w].slot != -1;
}

void CGameMain::WaitStep() {
  CGameData& data = *m_services.data;
  const SystemData& settings = data.systemData;
  const uint32_t now = Now();
  ChoiceFrame();
  const bool choiceShown = data.saveImage.choiceState != 0;

  if (m_waitTimer.Expired(now)) {
    m_waitTimer.Stop();
    m_waiting = 0;
  }
  if (!(m_waiting || m_waitTimer.active || choiceShown)) {
    RunScript();
    m_autoTimer.Stop();
    return;
  }
  const bool autoOn = settings.autoPage != 0;
  // Auto page waits for the voice: no click while one plays, and the delay with voice runs
  // from its end (below, once the page's end has been handled).
  const bool voice = VoicePlaying();
  if (autoOn && m_textState <= 0 && !voice && m_autoTimer.Expired(now)) m_clickPending = 1;
  if (m_skip) {
    // Skipping completes the page and handles its end again, which clicks it through.
    if (m_textState > 0 && m_services.drawer) m_services.drawer->CompleteTyping();
    m_textState = 0;
  }
  if (!CurrentWindowHasText()) return;
  if (m_textState > 0) {
    m_typingInProgress = 1;
    return;
  }
  if (m_textState < 0) {
    if (m_autoTimer.active) return;
    if (autoOn && !m_waitTimer.active && !choiceShown && !voice) m_autoTimer.Start(now, AutoPageDelay(settings, true));
    return;
  }
  // Typing has just ended. With a voice still playing the page's timer (started at the page
  // wait) is dropped: the delay with voice starts when the voice has ended.
  FinishPage(m_messageContext, data.CurrentWindow(), true);
  m_redraw = 1;
  if (m_skip) m_clickPending = 1;
  if (voice) {
    m_autoTimer.Stop();
  } else if (autoOn && !m_waitTimer.active && !choiceShown) {
    m_autoTimer.Start(now, AutoPageDelay(settings, false));
  }
  StartTimedWait(now);
  m_textState = -1;
}

void CGameMain::StartTimedWait(uint32_t now) {
  if (m_timedWaitNow) {
    m_waitTimer.Start(now, 0);
  } else if (m_timedWait > 0) {
    m_waitTimer.Start(now, static_cast<uint32_t>(m_timedWait));
  }
  m_timedWait = m_timedWaitNow = 0;
}

void CGameMain::ComposeScreenWithWindows(CDirectDrawSurface& target) {
  SaveImage& image = m_services.data->saveImage;
  target.Blt(0, 0, 800, 600, &m_surfaces[0], 0, 0, 0);
  WindowLayers windows;
  windows.layers = image.windowLayers;
  windows.order = image.windowOrder;
  windows.windowShown = m_services.data->systemData.windowShown;
  windows.stateIndex = m_hoveredChoice;
  DrawWindowLayers(target, windows, m_pictures);
}

void CGameMain::FadeShownScreenTo(CDirectDrawSurface& next) {
  // The fade starts from the screen as the player sees it (a copy: surface 4 is scratch between
  // scene changes) and ends on `next`, which becomes the shown screen at once, so whatever
  // redraws the screen from it during or after the fade (weather, the page-wait icon) draws the
  // new state and not the old one.
  CDirectDrawSurface* back = m_services.backBuffer;
  CTransitionCross* cross = m_services.transitions.cross;
  if (cross && back) {
    m_surfaces[4].Blt(0, 0, 800, 600, back, 0, 0, 0);
    cross->Start(100, back, &m_surfaces[4], &next, 1);
    cross->WaitWith(m_link);
    m_transitionState = 3;
  } else if (back) {
    back->Blt(0, 0, 800, 600, &next, 0, 0, 0);
  }
  if (&next != &m_surfaces[6]) m_surfaces[6].Blt(0, 0, 800, 600, &next, 0, 0, 0);
}

void CGameMain::HideWindows() {
  // The screen without the windows, faded to in 100 ms.
  if (m_services.drawer) m_services.drawer->enabled = 0;
  m_surfaces[5].Blt(0, 0, 800, 600, &m_surfaces[0], 0, 0, 0);
  FadeShownScreenTo(m_surfaces[5]);
}

void CGameMain::ShowWindowsAgain() {
  ComposeScreenWithWindows(m_surfaces[5]);
  FadeShownScreenTo(m_surfaces[5]);
  if (m_services.drawer) m_services.drawer->enabled = 1;
}
