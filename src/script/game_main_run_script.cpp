// CGameMain::RunScript: statements run until one ends the frame, then the page wait is set up.
#include <strings.h>

#include <cstring>
#include <string>

#include "app/error_log.h"
#include "graphics/layer_edit.h"
#include "message/mes_win_draw.h"
#include "message/page_typing.h"
#include "message/window_commands.h"
#include "script/command_table.h"
#include "state/game_data.h"
#include "script/game_main.h"
#include "script/graphics_commands.h"
#include "script/interpreter.h"
#include "script/parse_internal.h"

namespace {
// Statements run in one frame before the frame ends anyway: a loop without a command that ends
// the frame would otherwise hold the whole program in one frame.
constexpr int32_t kStatementsPerFrame = 100000;
}  // namespace

void CGameMain::RunScript() {
  CGameData& data = *m_services.data;
  ParseClass cls = kParseUnknown;
  int32_t statements = 0;
  for (bool more = true; more;) {
    if (++statements > kStatementsPerFrame) {
      if (!m_statementBudgetLogged) {
        Log("CGameMain::RunScript: %d statements in one frame without a command that ends it; the frame ends "
            "and the script goes on in the next",
            kStatementsPerFrame);
        m_statementBudgetLogged = 1;
      }
      cls = kParseUnknown;
      break;
    }
    if (m_services.statementRuns) m_services.statementRuns(data.saveImage.pc);
    cls = ParseStatement(data);
    switch (cls) {
      case kParseDone:
        ExecuteStatement(cls);
        if (data.debugSettings.keyWaitEachCommand) {
          m_waiting = 1;
          more = false;
        }
        break;
      case kParsePageWait: case kParseTimeWait: case kParseWinImage: case kParseSound: case kParsePicture:
      case kParseVisible: case kParseRenderUpdate: case kParseWindow: case kParseChoice: case kParseMaskChoice:
        ExecuteStatement(cls);
        more = false;
        break;
      case kParseJump:
        data.Host().OnCallStackDepth(data, data.saveImage.callStack.depth);
        break;
      case kParseEnd:
        EndGame();
        return;
      default:
        break;
    }
    // A statement that ended the scene (TitleReturn) stops it; one that started an effect ends
    // the frame, since the scene now waits for the effect.
    if (killed) return;
    if (m_link.IsBusy()) more = false;
  }
  AfterWaitStatement(cls);
  // A page just shown: its state, as a save made on it would store it.
  if (m_snapshotPending) TakeSnapshot();
}

void CGameMain::AfterWaitStatement(ParseClass cls) {
  CGameData& data = *m_services.data;
  SaveImage& image = data.saveImage;
  const int32_t window = data.CurrentWindow();
  if (cls == kParsePageWait || cls == kParseTimeWait || cls == kParseChoice) {
    if (data.systemData.skipUnread == 0 && data.pageRead == 0 && data.systemData.autoPage == 0 && m_skip) {
      StopSkipAndAuto();
    }
    if (!CurrentWindowHasText()) return;
    PreparePage(m_messageContext, window, cls != kParseChoice);
    m_redraw = 1;
    SortWindowLayers(image.windowLayers, image.windowOrder);
  }
  switch (cls) {
    case kParsePageWait:
    case kParseTimeWait: {
      m_waiting = 1;
      m_textState = 8;
      const int32_t start = m_services.drawer ? m_services.drawer->typingStart : 0;
      const bool nothingNew = image.windows[window].cellCount <= start;
      if (StartPageTyping(m_messageContext, window, Now()) || data.systemData.textSpeed == 0) m_textState = 0;
      m_autoTimer.Start(Now(), 1000);
      // A timed wait is a wait for time, whatever happens to clicks: while skipping, TW has no
      // length (its executor gives none) and its wait takes no time. Left to skipping's own
      // click, the page would never end under SysLock, which drops every click.
      if (cls == kParseTimeWait && m_skip && data.command.Arg(0)[0] != '\0') m_timedWaitNow = 1;
      if (nothingNew) StartTimedWait(Now());
      break;
    }
    case kParseWinImage:
    case kParseWindow:
      m_redraw = 1;
      break;
    case kParsePicture:
      SortLayers(image.prepared);
      ComposeSet(m_surfaces[1], image.prepared);
      break;
    case kParseChoice:
      // The choice screen lays the text choices out when it exists; the scene waits either way.
      if (image.textChoiceCount > 0) {
        image.choiceState = 1;
        m_waiting = 1;
        m_textState = 0;
      }
      break;
    case kParseMaskChoice:
      if (image.pictureChoiceCount > 0) image.choiceState = 2;
      break;
    default:
      break;
  }
}

void CGameMain::ExecuteStatement(ParseClass) {
  CGameData& data = *m_services.data;
  const char* name = data.command.name;
  // A text run leaves the command record of the last command: only commands are executed.
  const int32_t index = data.saveImage.pc - 1;
  if (index < 0 || index >= data.scriptText.Count() || data.scriptText.Text(index).empty() ||
      data.scriptText.Text(index)[0] != '<') {
    return;
  }
  if (const CommandInfo* info = FindCommand(name)) {
    switch (info->id) {
      case Command::SltRun:
        RunTextChoice();
        return;
      case Command::SltMaskRun:
        RunPictureChoice();
        return;
      case Command::SystemIcon:
        // Kept with the play-through (saves carry it); nothing draws it.
        data.saveImage.systemIcon = script_parse::IsOn(data.command.Arg(0)) ? 1 : 0;
        return;
      case Command::SltMaskSet: {
        const SaveImage& image = data.saveImage;
        std::string mask(image.choiceMask, strnlen(image.choiceMask, sizeof image.choiceMask));
        m_select.LoadMask(mask.c_str(), m_services.pictArchive);
        return;
      }
      default:
        break;
    }
  }
  if (ExecuteGraphicsCommand(*this, name)) return;
  if (strcasecmp(name, "TitleReturn") == 0) {
    // The story ends; with "MENU" the title opens in its menu state.
    data.systemData.unused10760 = 1;
    m_action = strcasecmp(data.command.Arg(0), "MENU") == 0 ? 11 : 0;
    EndGame();
    return;
  }
  if (strcasecmp(name, "MoviePlay") == 0) {
    // The scene waits for the movie's end, unless none could be started.
    StopSkipAndAuto();
    if (m_services.playMovie && m_services.playMovie(data.command.Arg(0), m_link)) WaitForTransition(0);
    return;
  }
  if (m_services.sound && (strcasecmp(name, "SndPlay") == 0 || strcasecmp(name, "SndStop") == 0)) {
    // "FADES" makes the script wait for the fade.
    const uint32_t wait = m_services.sound->Execute(data, m_skip != 0);
    if (wait > 0) m_waitTimer.Start(Now(), wait);
    return;
  }
  ExecuteWindowCommand(m_messageContext, name, m_skip != 0, &m_timedWait);
}
