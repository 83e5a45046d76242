// The game application: start-up, the run loop, the main window's messages and shutdown.
#include "game/game_app.h"

#include <cstdio>
#include <cstring>

#include "app/command_line.h"
#include "app/error_log.h"
#include "app/game_config.h"
#include "app/install_paths.h"
#include "app/setting_ini.h"
#include "app/timed_wait.h"
#include "effects/transition_cross.h"
#include "game/autoplay.h"
#include "effects/transition_cross2.h"
#include "effects/transition_noise_c.h"
#include "graphics/direct_draw_manager.h"
#include "graphics/draw.h"
#include "graphics/text_renderer.h"
#include "message/mes_win_draw.h"
#include "resources/archive.h"
#include "resources/character_table.h"
#include "resources/load_data.h"
#include "resources/message_sink.h"
#include "state/debug_settings.h"
#include "state/game_data.h"
#include "script/game_main.h"
#include "script/interpreter.h"
#include "screens/game_title.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "platform/window.h"
#include "res/string_table.h"

CGameApp* theApp() { return static_cast<CGameApp*>(nvaApp()); }

CGameApp::CGameApp() {
  SetGameTitle(res::kDefaultGameTitle);
  m_appSound.SetFramework(&m_tasks, &m_window);
  m_scriptChannels.SetFramework(&m_tasks, &m_window);
  m_gameMain = std::make_unique<CGameMain>();
  m_titleScene = std::make_unique<CGameTitle>();
  m_textRenderer = std::make_unique<CTextRenderer>();
  m_gameData = std::make_unique<CGameData>();
  SetDefaultValues(m_gameData->systemData, 0);
  m_mesWinDraw = std::make_unique<CMesWinDraw>();
  TransitionContext tc;
  tc.tasks = &m_tasks;
  tc.handlers = &m_window.Handlers();
  tc.setInProgress = [this](int32_t flag) { m_transitionInProgress = flag; };
  m_transitionCross = std::make_unique<CTransitionCross>(tc);
  m_transitionCross2 = std::make_unique<CTransitionCross2>(tc);
  m_transitionNoiseC = std::make_unique<CTransitionNoiseC>(tc);
  m_timedWait = std::make_unique<CTimedWait>(m_tasks, m_window);
  for (auto& a : m_archives) a = std::make_unique<CArchive>();
}

CGameApp::~CGameApp() {
  // Tasks owned here leave the list before they are deleted.
  m_tasks.UnlinkAll();
}

bool CGameApp::InitDevices(int32_t surfaceMemory, int32_t useDib) {
  DirectDrawManager().SetDesktopFormat(DesktopFormatOf(commandLine().pixelFormat));
  m_draw = std::make_unique<CDraw>();
  m_draw->Init(m_window.Handle(), m_screenWidth, m_screenHeight, 0, surfaceMemory, useDib);
  m_draw->SetFrameSource([this] { return FrameNumber(); });
  for (const auto& shot : commandLine().screenshots) m_draw->AddScreenshot(shot.frame, shot.path);
  return true;
}

bool CGameApp::LoadGameComponents() {
  static InstallValues install;
  SetUpPathsIn(install, m_installPath.string());
  CGameData& data = *m_gameData;
  gameConfig().Load(m_installPath);  // tsumugi.ini beside the archives: ArchiveKey= and friends
  SetResourceMessageWindow(m_window.Handle());
  // Development builds read debugdata/debug.ini; otherwise the debug settings stay cleared.
  data.debugSettings = DebugSettings{};
  LoadDebugSettings(m_installPath, data.debugSettings);
  LoadDataContext lc;
  lc.install = &install;
  lc.scriptsFromFiles = data.debugSettings.scriptsFromFiles != 0;
  lc.scriptFolder = data.debugSettings.FolderPath();
  for (int i = 0; i < kArchiveCount; ++i) lc.archives[i] = m_archives[i].get();
  lc.key = commandLine().archiveKey.value_or(gameConfig().ArchiveKey());
  lc.tables = &data.tables;
  lc.variables = data.variables.Rows();
  int32_t count = 0;
  lc.variableCount = &count;
  lc.givePictArchive = [](CArchive* a) { DirectDrawManager().SetArchive(a); };
  if (!LoadData(lc)) return false;
  // The settings start as the defaults with the game's speaker names and colours (name.csv).
  CsvSource names;
  names.archive = m_archives[kScriptArchive].get();
  names.fromFiles = lc.scriptsFromFiles;
  names.scriptFolder = lc.scriptFolder;
  SetDefaults(data.systemData, 0, names);
  m_movieSkip = LoadSettingsFile(m_installPath);
  data.variables.Adopt(count);
  data.scriptArchive = m_archives[kScriptArchive].get();
  m_scriptChannels.SetArchives(m_archives[kBgmArchive].get(), m_archives[kSeArchive].get(),
                               m_archives[kVoice0Archive].get(), m_archives[kVoice1Archive].get());
  m_appSound.SetArchives(m_archives[kBgmArchive].get(), m_archives[kSeArchive].get());

  m_textRenderer->Initialize();
  GameMainServices gs;
  gs.data = &data;
  gs.tasks = &m_tasks;
  gs.handlers = &m_window.Handlers();
  gs.backBuffer = m_draw ? &m_draw->BackBuffer() : nullptr;
  gs.pictArchive = m_archives[kPictArchive].get();
  gs.renderer = m_textRenderer.get();
  gs.drawer = m_mesWinDraw.get();
  gs.transitions.cross = m_transitionCross.get();
  gs.transitions.cross2 = m_transitionCross2.get();
  gs.transitions.noiseC = m_transitionNoiseC.get();
  gs.sound = &m_scriptSound;
  gs.setFrameRate = [this](uint32_t fps) {
    if (m_draw) m_draw->SetFrameRate(fps);
  };
  gs.startTitle = [this](bool menuState) { m_titleScene->Start(menuState); };
  m_gameMain->SetServices(std::move(gs));

  GameTitleServices ts;
  ts.tasks = &m_tasks;
  ts.handlers = &m_window.Handlers();
  ts.window = m_window.Handle();
  ts.backBuffer = m_draw ? &m_draw->BackBuffer() : nullptr;
  ts.pictArchive = m_archives[kPictArchive].get();
  ts.cross = m_transitionCross.get();
  ts.timedWait = m_timedWait.get();
  ts.playBgm = [this](const char* name) { PlayBgm(name); };
  ts.stopBgm = [this] { StopBgm(); };
  ts.playSystemSound = [this](int32_t which) { PlaySystemSound(which); };
  ts.startNewGame = [this] {
    m_gameMain->SetSceneMode(0, 0);
    m_gameMain->StartGame("main.txt");
  };
  ts.confirmQuit = [this] { ConfirmQuit(); };
  m_titleScene->SetServices(std::move(ts));
  return true;
}

void CGameApp::ApplySoundSettings() {
  if (m_gameMain && m_gameMain->Running()) m_scriptSound.ApplySoundSettings(Settings());
  m_appSound.ApplySettings(Settings());
}

void CGameApp::StartFromCommandLine() {
  const std::string& start = commandLine().start;
  if (start.empty()) return;
  size_t colon = start.find(':');
  std::string script = platform::sjis(start.substr(0, colon));
  m_gameMain->SetSceneMode(0, 0);
  if (!m_gameMain->StartGame(script.c_str())) return;
  if (colon != std::string::npos) {
    std::string label = platform::sjis(start.substr(colon + 1));
    if (!JumpToLabel(*m_gameData, label)) Log("--start: no label %s in %s", label.c_str(), script.c_str());
  }
}

void CGameApp::DumpVariables() {
  const std::string& path = commandLine().dumpVars;
  if (path.empty()) return;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  const VariableTable& vars = m_gameData->variables;
  for (int32_t i = 0; i < vars.Count(); ++i) {
    const ScriptVariable& v = vars.At(i);
    std::string name = platform::cp932ToUtf8(std::string_view(v.name, strnlen(v.name, sizeof(v.name))));
    std::fprintf(f, "%s=%d\n", name.c_str(), v.value);
  }
  std::fclose(f);
}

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
  // Through CDraw, so that the display knows the mode (the full-screen menu strip follows it).
  if (m_draw) {
    m_draw->SetFullScreen(full ? 1 : 0);
  } else {
    m_window.Handle()->SetFullScreen(full);
  }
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
        bool full = Settings().fullScreen != 1;
        SetScreenMode(full);
        Settings().fullScreen = full ? 1 : 0;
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
  SetScreenMode(Settings().fullScreen == 1);
  if (!LoadGameComponents()) {
    m_startFailed = true;
    Shutdown();
    return 0;
  }
  m_tasks.Sweep();
  if (m_draw) m_tasks.Insert(m_draw.get(), CTaskList::kDraw);
  if (commandLine().autoplay) {
    m_autoPlay = std::make_unique<CAutoPlay>(*m_gameMain, *m_titleScene, *m_gameData, commandLine().autoplaySeed);
    m_tasks.Insert(m_autoPlay.get(), CAutoPlay::kPriority);
  }
  // The title opens the game, unless the command line starts the story directly.
  if (commandLine().start.empty()) {
    m_titleScene->Start();
  } else {
    StartFromCommandLine();
  }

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
  DumpVariables();
  m_scriptChannels.StopAll();
  m_scriptChannels.ReleaseAll();
  m_appSound.Release();
  m_appMutex.Release();
}

SystemData& CGameApp::Settings() { return m_gameData->systemData; }
