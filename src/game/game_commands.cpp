// The menu commands of the main window and the rule that keeps the menu's marks in line with
// the settings and the display.
#include <cstring>
#include <memory>
#include <string>

#include "game/game_app.h"
#include "app/error_log.h"
#include "game/menu_checks.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "res/menu_resources.h"
#include "res/string_table.h"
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

void CGameApp::AdoptGameTitle(const std::string& written) {
  if (written.empty()) return;
  // Written in UTF-8 (or already in CP932, which is then not valid UTF-8).
  std::string cp932;
  const std::string title = platform::utf8ToCp932(written, cp932) ? cp932 : written;
  SetGameTitle(title);
  if (m_window.Handle()) m_window.Handle()->SetTitle(title);
}

void CGameApp::SetWindowScale(int32_t percent) {
  platform::Window* window = m_window.Handle();
  if (!window) return;
  if (IsFullScreen()) {
    SetScreenMode(false);
    Settings().fullScreen = 0;
  }
  window->SetPictureScale(percent);
  Log("window: the picture at %d %%", percent);
}

void CGameApp::ApplyScaling() {
  if (platform::Window* window = m_window.Handle()) window->SetSmoothScaling(m_comforts.Settings().smoothScaling);
}

void CGameApp::RestoreWindowPlacement() {
  platform::Window* window = m_window.Handle();
  if (!window) return;
  ApplyScaling();
  const PlayerSettings& p = m_comforts.Settings();
  if (p.windowWidth > 0 && p.windowHeight > 0) {
    // The picture's scale follows the remembered width, so that full screen's end comes back to it.
    window->SetPictureScale(p.windowWidth * 100 / m_screenWidth);
    if (p.windowX != PlayerSettings::kUnplaced) {
      window->SetPlacement(Rect{p.windowX, p.windowY, p.windowX + p.windowWidth, p.windowY + p.windowHeight});
    } else {
      window->SetPlacement(Rect{0, 0, p.windowWidth, p.windowHeight});
    }
    return;
  }
  const int32_t scale = window->ComfortableScale();
  if (scale != 100) {
    window->SetPictureScale(scale);
    window->Centre();
    Log("window: a dense or large desktop, the first window at %d %%", scale);
  }
}

void CGameApp::RememberWindowPlacement() {
  platform::Window* window = m_window.Handle();
  Rect r;
  if (!window || !window->GetPlacement(r)) return;
  PlayerSettings& p = m_comforts.Settings();
  p.windowX = r.left;
  p.windowY = r.top;
  p.windowWidth = r.width();
  p.windowHeight = r.height();
}

void CGameApp::SyncPlayerChecks() {
  const PlayerSettings& p = m_comforts.Settings();
  SetCheck(kCmdSpeech, p.speech ? 1 : 0);
  SetCheck(kCmdClipboard, p.clipboard ? 1 : 0);
  SetCheck(kCmdSmoothScaling, p.smoothScaling ? 1 : 0);
  SetCheck(kCmdSharpScaling, p.smoothScaling ? 0 : 1);
  const struct {
    int32_t id, minutes;
  } autoSaves[] = {{kCmdAutoSaveOff, 0}, {kCmdAutoSave5, 5}, {kCmdAutoSave10, 10}, {kCmdAutoSave30, 30}};
  for (const auto& a : autoSaves) SetCheck(a.id, p.autoSaveMinutes == a.minutes ? 1 : 0);
}

void CGameApp::ShowAbout() {
  // The game's title over the engine's version; a game without a title of its own is Tsumugi's
  // and shows the version alone.
  const std::string version = std::string("Tsumugi ") + TSUMUGI_VERSION;
  const std::string text = GameTitle() == res::kDefaultGameTitle ? version : GameTitle() + "\n" + version;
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
    case kCmdSpeech: m_comforts.ToggleSpeech(); break;
    case kCmdClipboard: m_comforts.Settings().clipboard = !m_comforts.Settings().clipboard; break;
    case kCmdQuickSave: request(CGameMain::kActionQuickSave); break;
    case kCmdQuickLoad: request(CGameMain::kActionQuickLoad); break;
    case kCmdScreenshot: m_comforts.Screenshot(); break;
    case kCmdAutoSaveOff: m_comforts.Settings().autoSaveMinutes = 0; break;
    case kCmdAutoSave5: m_comforts.Settings().autoSaveMinutes = 5; break;
    case kCmdAutoSave10: m_comforts.Settings().autoSaveMinutes = 10; break;
    case kCmdAutoSave30: m_comforts.Settings().autoSaveMinutes = 30; break;
    case kCmdWindowScale100: SetWindowScale(100); break;
    case kCmdWindowScale150: SetWindowScale(150); break;
    case kCmdWindowScale200: SetWindowScale(200); break;
    case kCmdWindowScale250: SetWindowScale(250); break;
    case kCmdWindowScale300: SetWindowScale(300); break;
    case kCmdSmoothScaling: case kCmdSharpScaling:
      m_comforts.Settings().smoothScaling = id == kCmdSmoothScaling;
      ApplyScaling();
      break;
    default: break;  // 40095 "ｹﾞｰﾑに戻る" and anything else
  }
  if (id >= kCmdSpeech && id <= kCmdAutoSave30) SyncPlayerChecks();
  return 0;
}
