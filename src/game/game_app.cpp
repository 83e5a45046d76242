// The game application: start-up, the run loop, the main window's messages and shutdown.
#include "game/game_app.h"

#include "app/command_line.h"
#include "app/error_log.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "platform/window.h"
#include "res/string_table.h"

CGameApp* theApp() { return static_cast<CGameApp*>(nvaApp()); }

CGameApp::CGameApp() {
  SetGameTitle(res::kDefaultGameTitle);
  SetDefaultValues(m_settings, 0);
}

CGameApp::~CGameApp() = default;

int32_t CGameApp::CheckSingleInstance(const std::filesystem::path& gameFolder) {
  if (platform::InstanceLock::IsHeld(res::kMenuMutex, gameFolder)) {
    platform::MessageBox(nullptr, platform::sjis("起動メニューが起動されています、起動メニューを終了して再度起動して下さい。"),
                         GameTitle(), platform::MB_OK | platform::MB_ICONERROR);
    return 0;
  }
  if (!m_appMutex.Acquire(res::kAppMutex, gameFolder)) return 0;
  return 1;
}

int32_t CGameApp::ConfirmQuit() {
  std::string text = GameTitle() + platform::sjis("を終了します、宜しいですか？");
  int32_t answer = platform::MessageBox(m_window.Handle(), text, GameTitle(),
                                        platform::MB_OKCANCEL | platform::MB_ICONINFORMATION);
  if (answer != platform::IDOK) return 0;
  m_window.Destroy();
  platform::PostQuitMessage(0);
  return 1;
}

bool CGameApp::IsFullScreen() const { return m_window.Handle() && m_window.Handle()->IsFullScreen(); }

void CGameApp::SetScreenMode(bool full) {
  if (!m_window.Handle() || IsFullScreen() == full) return;
  m_window.Handle()->SetFullScreen(full);
}

int32_t CGameApp::WndProc(platform::Window*, uint32_t message, WParam wParam, LParam lParam) {
  switch (message) {
    case WM_DESTROY:
      platform::PostQuitMessage(0);
      return 0;
    case WM_ACTIVATEAPP:
      if (wParam == 0) SetScreenMode(false);
      return 0;
    case WM_SETCURSOR:
      return 0;
    case WM_GETMINMAXINFO:
      return 0;
    case WM_KEYUP:
      return 0;
    case WM_SYSKEYUP:
      if (wParam == VK_RETURN) {
        bool full = m_settings.fullScreen != 1;
        SetScreenMode(full);
        m_settings.fullScreen = full ? 1 : 0;
      }
      return 0;
    case WM_COMMAND:
      return 0;
    case WM_SYSCOMMAND:
      if (wParam == SC_CLOSE) {
        ConfirmQuit();
        return 1;
      }
      if (wParam == SC_SCREENSAVE) return 1;
      return 0;
    case WM_ERASEBKGND:
      return 1;
    default:
      (void)lParam;
      return 0;
  }
}

int32_t CGameApp::Run() {
  m_workingWidth = m_screenWidth;
  m_workingHeight = m_screenHeight;
  m_transitionInProgress = 0;
  SetScreenMode(m_settings.fullScreen == 1);
  m_tasks.Sweep();

  const CommandLine& cl = commandLine();
  for (;;) {
    if (!PumpMessage()) break;
    RunFrame();
    Sleep(1);
    if (cl.frames >= 0 && FrameNumber() >= static_cast<uint64_t>(cl.frames)) break;
  }
  Shutdown();
  return 0;
}

void CGameApp::Shutdown() {
  Log("Shutdown after %llu frames", static_cast<unsigned long long>(FrameNumber()));
  if (IsFullScreen()) SetScreenMode(false);
  m_appMutex.Release();
}
