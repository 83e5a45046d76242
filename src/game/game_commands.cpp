// The menu commands of the main window and the rule that keeps the menu's marks in line with
// the settings and the display.
#include <cstring>
#include <memory>
#include <string>

#include "game/game_app.h"
#include "game/menu_checks.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "res/menu_resources.h"
#include "script/game_main.h"

using namespace res;

namespace {

// Flips a 0/1 setting: 1 becomes 0, anything else 1.
int32_t Toggled(int32_t flag) { return flag == 1 ? 0 : 1; }

}  // namespace

void CGameApp::SetCheck(int32_t id, int32_t flag) { m_menu.SetCheck(id, flag == 1); }

void CGameApp::SyncMenuChecks(const SystemData& s, int32_t mode) { ::SyncMenuChecks(m_menu, s, mode); }

void CGameApp::SyncScreenChecks() { ::SyncScreenChecks(m_menu, IsFullScreen()); }

void CGameApp::OpenOptions(int32_t page) {
  // A change the player applied is kept at once: a crash or a lost session later does not take it.
  auto before = std::make_unique<SystemData>(Settings());
  if (m_options.Open(page) && std::memcmp(before.get(), &Settings(), sizeof(SystemData)) != 0) {
    m_persistence.WriteSystemData();
  }
}

void CGameApp::ShowAbout() {
  std::string text = GameTitle() + "\n" + "Tsumugi " + TSUMUGI_VERSION;
  platform::MessageBox(m_window.Handle(), text, GameTitle(), platform::MB_OK | platform::MB_ICONINFORMATION);
}

int32_t CGameApp::OnCommand(int32_t id) {
  SystemData& s = Settings();
  // The option pages: a request to the running story, else the dialog itself.
  auto options = [this](int32_t page) {
    if (m_gameMain->Running()) {
      m_gameMain->RequestAction(page + 2);
    } else {
      OpenOptions(page);
    }
  };
  // Requests reach the story only while it runs, at its next safe point.
  auto request = [this](int32_t code) {
    if (m_gameMain->Running()) m_gameMain->RequestAction(code);
  };
  auto toggle = [this](int32_t& field, int32_t checkId) {
    field = Toggled(field);
    SetCheck(checkId, field);
  };
  switch (id) {
    case kCmdMessageSkip: case kPopMessageSkip: request(7); break;
    case kCmdSave: case kPopSave: request(1); break;
    case kCmdLoad: case kPopLoad: request(2); break;
    case kCmdQuit: ConfirmQuit(); break;
    case kCmdTitle: case kPopTitle: request(11); break;
    case kCmdWindow: case kPopWindow:
      SetScreenMode(false);
      s.fullScreen = 0;
      break;
    case kCmdFullScreen: case kPopFullScreen:
      // The platform closes the input method for full screen (and opens it for dialogs there).
      SetScreenMode(true);
      s.fullScreen = 1;
      break;
    case kCmdScriptViewer: ShowScriptViewer(); break;
    case kCmdTaskViewer: ShowTaskViewer(); break;
    case kCmdFontOptions: case kPopFontOptions: options(1); break;
    case kCmdMessageOptions: case kPopMessageOptions: options(2); break;
    case kCmdWindowOptions: case kPopWindowOptions: options(3); break;
    case kCmdSoundOptions: case kPopSoundOptions: options(4); break;
    case kCmdBgmMute: case kPopBgmMute:
      toggle(s.bgmMute, kCmdBgmMute);
      ApplySoundSettings();
      break;
    case kCmdSeMute: case kPopSeMute:
      toggle(s.seMute, kCmdSeMute);
      ApplySoundSettings();
      break;
    case kCmdVoiceMute: case kPopVoiceMute:
      toggle(s.voiceMute, kCmdVoiceMute);
      ApplySoundSettings();
      break;
    case kCmdEffectSkip: case kPopEffectSkip: toggle(s.effectSkip, kCmdEffectSkip); break;
    case kCmdSkipUnread: case kPopSkipUnread: toggle(s.skipUnread, kCmdSkipUnread); break;
    case kCmdCursorFollow: case kPopCursorFollow: toggle(s.cursorFollow, kCmdCursorFollow); break;
    case kCmdAutoPage: toggle(s.autoPage, kCmdAutoPage); break;
    case kCmdAbout: ShowAbout(); break;
    case kPopAutoText: request(10); break;
    case kPopHideWindow: request(12); break;
    case kCmdFastSkip: request(8); break;
    default: break;  // 40095 "ｹﾞｰﾑに戻る" and anything else
  }
  return 0;
}
