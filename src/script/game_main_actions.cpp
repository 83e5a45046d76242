// CGameMain's actions: save, load, options, skip, fast skip, backlog, auto page, title, hiding.
#include "app/error_log.h"
#include "graphics/layer_edit.h"
#include "message/mes_win_draw.h"
#include "message/window_pictures.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "state/game_data.h"
#include "script/game_main.h"
#include "script/graphics_commands.h"

// Turns a numbered player request into a change of the scene, and holds the skip switch and the
// rebuilding of the pictures after fast skip. PerformAction picks the case by code, and both skip
// requests go through StartSkip, which works as a toggle. Save, load and quick load open only when
// StopSkipAndAuto answers 1, so a request made during skip or auto page just ends that mode.
// Service callbacks may be unset and are tested before each call.
void CGameMain::StartSkip(bool fast) {
  CGameData& data = *m_services.data;
  data.systemData.autoPage = 0;
  // Either skip request ends a running skip: a fast request during plain skip stops it instead of
  // speeding it up.
  if (m_skip) {
    StopSkipAndAuto();
    return;
  }
  // While a choice is on screen neither skip flag is set; a fast request then only whitens the
  // back buffer.
  const bool choiceShown = data.saveImage.choiceState != 0;
  if (!choiceShown) {
    m_skip = 1;
    if (m_services.setFrameRate) m_services.setFrameRate(0);
    Log("CGameMain: skip on, frames unlimited");
  }
  if (fast) {
    if (!choiceShown) {
      m_fastSkip = 1;
      m_pictures.SetFastSkip(true);
    }
    if (m_services.backBuffer) m_services.backBuffer->FillRect(0, 0, 800, 600, 255, 255, 255);
  }
}

// The order matters: the slots are filled first, then the layers are refreshed from them, and only
// then are the surfaces composed, which would otherwise take stale layers.
void CGameMain::ReloadAfterFastSkip() {
  // Pictures were not loaded while fast skip ran: load them all and compose again.
  SaveImage& image = m_services.data->saveImage;
  PictureRecord records[PictureTable::kSlots];
  // Copied out first, because Restore refills the same table the records come from.
  m_pictures.CopyRecords(records);
  m_pictures.Restore(records, m_services.pictArchive);
  for (LayerSet* set : {&image.displayed, &image.prepared}) {
    for (Layer& layer : set->layers) RefreshLayerFromSlot(layer, m_pictures);
  }
  for (Layer& layer : image.windowLayers) RefreshLayerFromSlot(layer, m_pictures);
  RedrawExpressionParts(*this);
  RedrawWindows(m_messageContext);
  ComposeSet(m_surfaces[0], image.prepared);
  ComposeSet(m_surfaces[1], image.prepared);
  ComposeSet(m_surfaces[6], image.displayed);
  m_redraw = 1;
}

void CGameMain::PerformAction(int32_t code) {
  CGameData& data = *m_services.data;
  // Under sysLock only the return to the title passes, and it then leaves out the automatic save.
  if (data.saveImage.sysLock && code != 11) return;
  switch (code) {
    case 1:
      if (StopSkipAndAuto() == 1 && m_sceneReplay == 0 && m_services.openSave) m_services.openSave();
      break;
    case 2:
      if (StopSkipAndAuto() == 1 && m_sceneReplay == 0 && m_services.openLoad) m_services.openLoad();
      break;
    case 3: case 4: case 5: case 6:
      if (m_services.openOptions) {
        // Codes 3 to 6 become option pages 1 to 4, so code 5 opens page 3.
        m_services.openOptions(code - 2);
        m_textState = 0;
      }
      break;
    case 7:
      StartSkip(false);
      break;
    case 8:
      StartSkip(true);
      break;
    case 9:
      if (!m_history.IsOpen()) m_backlogRequested = 1;
      break;
    case 10:
      data.systemData.autoPage = data.systemData.autoPage ? 0 : 1;
      if (m_services.setAutoPageMark) m_services.setAutoPageMark(data.systemData.autoPage != 0);
      break;
    case 11: {
      int32_t answer = platform::MessageBox(nullptr, platform::sjis("タイトルへ戻ります。宜しいですか？"),
                                            platform::sjis("確認"),
                                            platform::MB_OKCANCEL | platform::MB_ICONQUESTION);
      if (answer != platform::IDCANCEL) {
        // The automatic save keeps the play-through the player leaves.
        if (m_sceneReplay == 0 && !data.saveImage.sysLock && m_services.autoSave) m_services.autoSave();
        m_action = 11;
        EndGame();
      }
      break;
    }
    case kActionQuickSave:
      // The answer is ignored, unlike for the loads: the quick save goes ahead even if this call
      // has just ended skip.
      StopSkipAndAuto();
      if (m_sceneReplay == 0 && m_services.quickSave) m_services.quickSave();
      break;
    case kActionQuickLoad:
      if (StopSkipAndAuto() == 1 && m_sceneReplay == 0 && m_services.quickLoad) m_services.quickLoad();
      break;
    case kActionReturnToPage:
      ReturnToPage();
      break;
    case 12:
      // With the windows already hidden, the request is passed on as a pending click.
      if (!WindowsShown()) {
        m_clickPending = 1;
      } else {
        HideWindows();
      }
      break;
    default:
      break;
  }
}
