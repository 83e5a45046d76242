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
#include "audio/movie_mci_player.h"
#include "audio/movie_stream_player.h"
#include "effects/transition_objects.h"
#include "game/autoplay.h"
#include "game/extra_screens.h"
#include "game/line_screenshots.h"
#include "game/watch_mode.h"
#include "effects/leaf_effect.h"
#include "effects/rain_effect.h"
#include "effects/snow_effect.h"
#include "graphics/direct_draw_manager.h"
#include "graphics/draw.h"
#include "graphics/text_renderer.h"
#include "message/mes_win_draw.h"
#include "resources/archive.h"
#include "resources/character_table.h"
#include "resources/engine_pictures.h"
#include "resources/load_data.h"
#include "resources/message_sink.h"
#include "state/debug_settings.h"
#include "game/development_mode.h"
#include "state/game_data.h"
#include "script/game_main.h"
#include "script/interpreter.h"
#include "screens/game_title.h"
#include "screens/debug_window.h"
#include "screens/task_viewer.h"
#include "screens/mode_scene.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/modal_frame.h"
#include "platform/platform.h"
#include "platform/quit_request.h"
#include "platform/text_codec.h"
#include "platform/window.h"
#include "res/menu_resources.h"
#include "res/message_glosses.h"
#include "res/string_table.h"
#include "message/window_pictures.h"

// The cast is unchecked: it holds only while the application object is a CGameApp.
CGameApp* theApp() { return static_cast<CGameApp*>(nvaApp()); }

namespace {

// Headless runs count each pass of a modal dialog's loop as a frame: scripted input, due
// screenshots (with the dialog drawn) and the --frames limit go on while a dialog is open.
class HeadlessModalFrames final : public platform::ModalFrameHost {
 public:
  explicit HeadlessModalFrames(CGameApp& app) : m_app(app) {}
  void BeginModalFrame() override { m_app.BeginModalFrame(); }
  // True keeps the dialog open for another pass, false closes it. With --frames 100 the pass at
  // frame 99 goes on and the one at frame 100 ends the dialog.
  bool EndModalFrame() override {
    if (m_app.Draw()) m_app.Draw()->TakeDueScreenshots();
    int64_t frames = commandLine().frames;
    if (frames >= 0) return m_app.FrameNumber() < static_cast<uint64_t>(frames);
    // Without a frame limit, a dialog that no scripted event can reach any more would wait
    // for ever: it closes as cancelled.
    if (platform::ScriptedInputPending()) return true;
    std::fprintf(stderr, "dialog: the input script has no more events; the dialog closes as cancelled\n");
    return false;
  }

 private:
  CGameApp& m_app;
};

}  // namespace

// Builds every long-lived object before any device or archive is open. The scenes and extra
// screens get their services in LoadGameComponents; the pointers handed out there stay good
// because this object owns what they point to.
CGameApp::CGameApp() {
  platform::SetMessageGloss(&res::MessageGloss);
  SetGameTitle(res::kDefaultGameTitle);
  m_appSound.SetFramework(&m_tasks, &m_window);
  m_scriptChannels.SetFramework(&m_tasks, &m_window);
  m_gameMain = std::make_unique<CGameMain>();
  m_titleScene = std::make_unique<CGameTitle>();
  m_extras = std::make_unique<ExtraScreens>();
  m_textRenderer = std::make_unique<CTextRenderer>();
  m_gameData = std::make_unique<CGameData>();
  // Plain defaults, so that the settings can be read before the archives are open;
  // LoadGameComponents sets them again with the speaker names.
  SetDefaultValues(m_gameData->systemData, 0);
  m_mesWinDraw = std::make_unique<CMesWinDraw>();
  TransitionContext tc;
  tc.tasks = &m_tasks;
  tc.handlers = &m_window.Handlers();
  // The weather effects read this same flag through their context, which is how a running
  // transition holds them still.
  tc.setInProgress = [this](int32_t flag) { m_transitionInProgress = flag; };
  m_transitions = std::make_unique<CTransitionSet>(tc);
  m_movieStream = std::make_unique<CMovieStreamPlayer>(m_tasks, m_window);
  m_movieMci = std::make_unique<CMovieMciPlayer>(m_tasks, m_window);
  m_timedWait = std::make_unique<CTimedWait>(m_tasks, m_window);
  m_rain = std::make_unique<CRainEffect>();
  m_snow = std::make_unique<CSnowEffect>();
  m_leaf = std::make_unique<CLeafEffect>();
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
  m_transitions->SetDraw(m_draw.get());
  m_movieStream->SetDraw(m_draw.get());
  m_movieMci->SetDraw(m_draw.get());
  return true;
}

bool CGameApp::LoadGameComponents() {
  static InstallValues install;
  SetUpPathsIn(install, m_installPath.string());
  CGameData& data = *m_gameData;
  // --watch: the source folder built into the game folder first (its tsumugi.ini's key).
  if (kDevelopmentMode && !commandLine().watchSource.empty()) {
    m_watch = std::make_unique<CWatchMode>(commandLine().watchSource, m_installPath);
    GameConfig source;
    source.Load(commandLine().watchSource);
    m_watch->Build(commandLine().archiveKey.value_or(source.ArchiveKey()));
  }
  gameConfig().Load(m_installPath);  // tsumugi.ini beside the archives: ArchiveKey= and friends
  AdoptGameTitle(gameConfig().Title());
  SetResourceMessageWindow(m_window.Handle());
  // Development builds read debugdata/debug.ini; otherwise the debug settings stay cleared.
  LoadDebugSettings(m_installPath, kDevelopmentMode, data.debugSettings);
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
  CsvSource names;
  names.archive = m_archives[kScriptArchive].get();
  names.fromFiles = lc.scriptsFromFiles;
  names.scriptFolder = lc.scriptFolder;
  // The settings start as the defaults with the game's speaker names and colours (name.csv),
  // read with the tables so that a missing name.csv is listed in their box.
  lc.readMoreTables = [&] { SetDefaults(data.systemData, 0, names); };
  if (!LoadData(lc)) return false;
  data.variables.Adopt(count);
  data.scriptArchive = m_archives[kScriptArchive].get();
  if (!StartPersistence(lc.scriptsFromFiles)) return false;
  // sys/setting.ini lives where system.dat does (the per-user folder for a read-only game).
  m_movieSkip = LoadSettingsFileIn(m_persistence.Folders().sys);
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
  m_transitions->SetPictures(m_archives[kPictArchive].get());
  gs.transitions = m_transitions->Objects();
  gs.sound = &m_scriptSound;
  if (!commandLine().lineScreenshots.empty() && m_draw) {
    m_lineScreenshots = std::make_unique<LineScreenshots>(commandLine().lineScreenshots);
    gs.statementRuns = [this](int32_t index) {
      const SaveImage& image = m_gameData->saveImage;
      m_lineScreenshots->StatementRuns(std::string_view(image.scriptName, strnlen(image.scriptName, sizeof image.scriptName)),
                                       m_gameData->scriptText, index, *m_draw);
    };
  }
  gs.voiceArchives[0] = m_archives[kVoice0Archive].get();
  gs.voiceArchives[1] = m_archives[kVoice1Archive].get();
  WeatherContext wc;
  wc.tasks = &m_tasks;
  wc.destination = m_draw ? &m_draw->BackBuffer() : nullptr;
  wc.pictArchive = m_archives[kPictArchive].get();
  wc.transitionInProgress = [this] { return m_transitionInProgress; };
  wc.setTransitionFlag = [this](int32_t flag) { m_transitionInProgress = flag; };
  gs.weather = {m_rain.get(), m_snow.get(), m_leaf.get()};
  for (int kind = 0; kind < WeatherRecord::kCount; ++kind) EffectOf(gs.weather, kind)->SetContext(wc);
  gs.setFrameRate = [this](uint32_t fps) {
    if (m_draw) m_draw->SetFrameRate(fps);
  };
  gs.nextFrameAtOnce = [this] {
    if (m_draw) m_draw->AskNextFrameAtOnce();
  };
  gs.startTitle = [this](bool menuState) { m_titleScene->Start(menuState); };
  gs.resumeSceneReplay = [this] {
    PlayBgm("bgm18.ogg");
    m_extras->Recollection().ReplayEnded();
  };
  gs.openOptions = [this](int32_t page) { OpenOptions(page); };
  gs.setAutoPageMark = [this](bool on) { SetCheck(res::kCmdAutoPage, on ? 1 : 0); };
  gs.setMenuMode = [this](int32_t mode) { SyncMenuChecks(Settings(), mode); };
  gs.playMovie = [this](const char* name, CWaitLink& link) { return PlayMovie(name, link); };
  gs.readFlags = &m_persistence.ReadFlags();
  gs.writeSystemFiles = [this] { m_persistence.WriteSystemFiles(); };
  gs.openSave = [this] { m_persistence.ShowSaveLoad(SaveDialogMode::kSave); };
  gs.openLoad = [this] { m_persistence.ShowSaveLoad(SaveDialogMode::kLoad); };
  PlayerComforts::Services cs;
  cs.persistence = &m_persistence;
  cs.draw = m_draw.get();
  cs.renderer = m_textRenderer.get();
  cs.scene = m_gameMain.get();
  cs.gameTitle = GameTitle();
  m_comforts.SetServices(std::move(cs));
  m_comforts.Load(m_persistence.Folders().sys);
  gs.quickSave = [this] { m_comforts.QuickSave(); };
  gs.quickLoad = [this] { m_comforts.QuickLoad(); };
  gs.autoSave = [this] { m_comforts.AutoSave(); };
  gs.autoSaveMinutes = [this] { return m_comforts.Settings().autoSaveMinutes; };
  gs.pageShown = [this](const WindowText& page) { m_comforts.PageShown(page); };
  gs.choiceHovered = [this](const char* text) { m_comforts.ChoiceHovered(text); };
  gs.restoreState = [this](const std::vector<uint8_t>& state) {
    return m_persistence.RestoreStateBlock(state.data(), state.size());
  };
  m_gameMain->SetServices(std::move(gs));

  GameTitleServices ts;
  ts.tasks = &m_tasks;
  ts.handlers = &m_window.Handlers();
  ts.window = m_window.Handle();
  ts.backBuffer = m_draw ? &m_draw->BackBuffer() : nullptr;
  ts.pictArchive = m_archives[kPictArchive].get();
  ts.cross = m_transitions->Objects().cross;
  ts.timedWait = m_timedWait.get();
  ts.playBgm = [this](const char* name) { PlayBgm(name); };
  ts.stopBgm = [this] { StopBgm(); };
  ts.playSystemSound = [this](int32_t which) { PlaySystemSound(which); };
  ts.startNewGame = [this] {
    m_gameMain->SetSceneMode(0, 0);
    m_gameMain->StartGame("main.txt");
  };
  ts.confirmQuit = [this] { ConfirmQuit(); };
  ts.openExtra = [this](int32_t id, CWaitLink& titleLink) { m_extras->Open(id, titleLink); };
  ts.openLoad = [this] { return m_persistence.ShowSaveLoad(SaveDialogMode::kLoad) == 1; };
  ts.startLoadedGame = [this] {
    m_gameMain->SetSceneMode(0, 0);
    m_gameMain->ResetForLoad();
    m_gameMain->RestoreAfterLoad();
  };
  m_titleScene->SetServices(std::move(ts));
  SetUpExtraScreens();

  OptionDialogServices os;
  os.settings = &data.systemData;
  os.renderer = m_textRenderer.get();
  os.owner = m_window.Handle();
  os.setDefaults = [names](SystemData& record) { SetDefaults(record, 1, names); };
  os.applied = [this] {
    SyncMenuChecks(Settings(), 0);
    ApplySoundSettings();
    // The message windows take the new colour at the next frame.
    if (m_gameMain->Running()) {
      RedrawWindows(m_gameMain->MessageContext());
      m_gameMain->SetRedraw();
    }
  };
  m_options.SetServices(std::move(os));
  return true;
}

// Called from LoadGameComponents once the archives are open and the transitions have their
// pictures. The four screens share one set of services, which is why it is passed on without being
// moved.
void CGameApp::SetUpExtraScreens() {
  ExtraModeServices ms;
  ms.tasks = &m_tasks;
  ms.handlers = &m_window.Handlers();
  ms.window = &m_window;
  ms.backBuffer = m_draw ? &m_draw->BackBuffer() : nullptr;
  ms.pictArchive = m_archives[kPictArchive].get();
  ms.bgmArchive = m_archives[kBgmArchive].get();
  ms.cross = m_transitions->Objects().cross;
  ms.scroll = m_transitions->Objects().scroll;
  ms.renderer = m_textRenderer.get();
  ms.data = m_gameData.get();
  ms.drawTitleScreen = [this](CDirectDrawSurface& target) { m_titleScene->DrawTitleScreen(target); };
  ms.playBgm = [this](const char* name) { PlayBgm(name); };
  ms.stopBgm = [this] { StopBgm(); };
  ms.bgmPlaying = [this] { return m_appSound.Bgm().Buffer().IsPlaying() != 0; };
  ms.playSystemSound = [this](int32_t which) { PlaySystemSound(which); };
  // The replay mode has to be set before the script starts. If the script does not start, the mode
  // goes back to 0 so that the next game is not taken for a replay.
  ms.startReplay = [this](const char* script, int32_t number) {
    m_gameMain->SetSceneMode(1, number);
    if (m_gameMain->StartGame(script) == 1) return true;
    m_gameMain->SetSceneMode(0, 0);
    return false;
  };
  m_extras->SetServices(ms);
}

// The keys are checked before anything is started with them. A problem is logged and shown, and
// the false result makes LoadGameComponents fail, which ends the program through Shutdown.
bool CGameApp::StartPersistence(bool looseFiles) {
  const std::string problem = gameConfig().CheckPersistKeys();
  if (!problem.empty()) {
    Log("%s", problem.c_str());
    platform::MessageBox(m_window.Handle(), problem, "ERROR", platform::MB_OK | platform::MB_ICONERROR);
    return false;
  }
  CPersistence::Setup setup;
  setup.data = m_gameData.get();
  setup.scene = m_gameMain.get();
  setup.scriptArchive = m_archives[kScriptArchive].get();
  setup.pictArchive = m_archives[kPictArchive].get();
  setup.installPath = m_installPath;
  setup.saveKey = gameConfig().SaveKey();
  setup.readFlagKey = gameConfig().ReadFlagKey();
  setup.looseFiles = looseFiles;
  setup.owner = m_window.Handle();
  setup.setFrameRate = [this](uint32_t fps) {
    if (m_draw) m_draw->SetFrameRate(fps);
  };
  m_persistence.Start(std::move(setup));
  return true;
}

// True means that a movie has begun and `link` is attached to its player. On false the link is
// untouched, so the caller has nothing to wait for.
bool CGameApp::PlayMovie(const char* name, CWaitLink& link) {
  if (m_movieSkip == 1) return false;
  // Movies are loose files in Movie/; a name that would leave the folder counts as missing.
  const std::string utf8 = platform::cp932ToUtf8(name);
  // This path stands when the search below finds nothing; the player then gets it and reports
  // through its result whether it could start.
  std::filesystem::path path = m_installPath / "Movie" / utf8;
  if (!platform::IsSafeRelativePath(utf8)) {
    // The empty path still goes to the player, so a refused name takes the same way out as a movie
    // that cannot be played.
    path.clear();
  } else if (auto found = platform::findPath(m_installPath, "Movie/" + utf8)) {
    path = *found;
  }
  // No display, or a back buffer with format code 0, selects the MCI player; every other format
  // uses the stream player. SetScreenMode applies the same format test before it reopens a movie.
  const bool dib = !m_draw || m_draw->BackBuffer().PixelFormatCode() == 0;
  CMoviePlayer* player = dib ? static_cast<CMoviePlayer*>(m_movieMci.get()) : m_movieStream.get();
  const int32_t started = dib ? m_movieMci->Play(path) : m_movieStream->Play(path);
  if (started != 1) return false;
  // The link is attached only after the start succeeded, because a failed start would leave the
  // caller waiting on a movie that never ends.
  player->Link().SetTarget(&link);
  player->SetSkipAllowed(1);
  return true;
}

void CGameApp::ApplySoundSettings() {
  // An open backlog draws again in the new window colour.
  if (m_gameMain) m_gameMain->History().RequestRedraw();
  // The script's channels follow the settings only while a story runs; the application's own sound
  // follows them in either case.
  if (m_gameMain && m_gameMain->Running()) m_scriptSound.ApplySoundSettings(Settings());
  m_appSound.ApplySettings(Settings());
}

// Takes "script" or "script:label", split at the first colon: "main.txt:intro" starts main.txt and
// jumps to intro. The script must start first, since the label is looked for in the loaded text.
// An unknown label is only logged.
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

// Writes one name=value line per variable, with names in UTF-8. Binary mode keeps the line ends
// the same on every platform. Without a path, or when the file cannot be opened, nothing is
// written.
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
  switch (m_appMutex.Acquire(res::kAppMutex, gameFolder)) {
    case platform::InstanceLock::Result::kTaken:
      return 1;
    case platform::InstanceLock::Result::kHeldElsewhere:
      return 0;  // another copy runs: this one ends without a word
    case platform::InstanceLock::Result::kUnavailable:
      break;
  }
  // Nowhere to keep the lock: better a game that may run twice than one that never starts.
  std::string places;
  for (const auto& path : platform::InstanceLock::Candidates(res::kAppMutex, gameFolder))
    places += (places.empty() ? "" : ", ") + path.parent_path().string();
  std::fprintf(stderr, "tsumugi: no single-instance lock file could be made (tried %s); the game starts without one\n",
               places.empty() ? "no folder: none is set" : places.c_str());
  return 1;
}

int32_t CGameApp::ConfirmQuit() {
  std::string text = GameTitle() + platform::sjis("を終了します、宜しいですか？");
  int32_t answer = platform::MessageBox(m_window.Handle(), text, GameTitle(),
                                        platform::MB_OKCANCEL | platform::MB_ICONINFORMATION);
  if (answer != platform::IDOK) return 0;
  // The automatic save keeps the play-through the player leaves (not a scene replay's).
  if (m_gameMain && m_gameMain->Running() && m_gameMain->SceneMode() == 0 && !m_gameData->saveImage.sysLock) {
    m_comforts.AutoSave();
  }
  if (m_movieStream->IsPlaying()) m_movieStream->Stop();
  if (!IsFullScreen()) RememberWindowPlacement();
  // The system files are written while the window is still there, so that a write that fails
  // (a full disk) is said in a message box the player sees; shutdown writes them once more.
  m_persistence.WriteSystemFiles();
  m_window.Destroy();
  platform::PostQuitMessage(0);
  return 1;
}

// Without a window handle the answer is false, so callers need no check of their own.
bool CGameApp::IsFullScreen() const { return m_window.Handle() && m_window.Handle()->IsFullScreen(); }

// Does nothing when the window already has the wanted mode, so it may be called freely. The stored
// setting is left alone: a caller that wants the change remembered writes it itself, as the
// Alt+Enter case does.
void CGameApp::SetScreenMode(bool full) {
  if (!m_window.Handle() || IsFullScreen() == full) return;
  // Through CDraw, so that the display knows the mode (the full-screen menu strip follows it).
  if (m_draw) {
    m_draw->SetFullScreen(full ? 1 : 0);
  } else {
    m_window.Handle()->SetFullScreen(full);
  }
  // A movie playing in the window is opened again and goes on from the same time.
  if (m_movieStream->IsPlaying() && m_draw && m_draw->BackBuffer().PixelFormatCode() != 0) m_movieStream->Reopen();
  SyncScreenChecks();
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
      if (wParam == 'O' && !m_gameMain->Running()) OpenOptions(1);
      if (wParam == VK_F1 + 11) m_comforts.Screenshot();  // F12
      if (wParam == 'V') {
        m_comforts.ToggleSpeech();
        SyncPlayerChecks();
      }
      return 0;
    case WM_SYSKEYUP:
      if (wParam == VK_RETURN) {
        bool full = Settings().fullScreen != 1;
        SetScreenMode(full);
        Settings().fullScreen = full ? 1 : 0;
      }
      return 0;
    case WM_COMMAND:
      return OnCommand(static_cast<int32_t>(wParam & 0xFFFF));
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
  if (!LoadGameComponents()) {
    m_startFailed = true;
    Shutdown();
    return 0;
  }
  m_menu = res::LoadMenuResource(kDevelopmentMode ? res::kMenuDevelopment : res::kMenuGame);
  m_menu.bar.push_back(res::PlayerMenu());
  platform::SetWindowMenu(m_window.Handle(), &m_menu);
  m_window.SetMenu(platform::kMenuStripHeight, m_screenWidth, m_screenHeight);
  SyncMenuChecks(Settings(), 0);
  SyncPlayerChecks();
  RestoreWindowPlacement();
  SetScreenMode(Settings().fullScreen == 1);
  m_tasks.Sweep();
  if (m_draw) m_tasks.Insert(m_draw.get(), CTaskList::kDraw);
  CreateDebugTools();
  if (m_watch) {
    m_window.Handlers().Add(m_watch.get());  // before the scenes, so Shift+R reaches it
    m_watch->Start();
  }
  if (commandLine().autoplay) {
    m_autoPlay = std::make_unique<CAutoPlay>(*m_gameMain, *m_titleScene, *m_gameData, commandLine().autoplaySeed);
    m_autoPlay->SetMovieWaits([this] { return m_movieMci->IsPlaying() && m_movieMci->Playback().Ended(); });
    m_tasks.Insert(m_autoPlay.get(), CAutoPlay::kPriority);
  }
  // The title opens the game, unless the command line starts the story directly. A game
  // without the pictures the engine draws would show a blank screen: say which ones are missing.
  if (commandLine().start.empty()) {
    const std::vector<std::string> missing = MissingEnginePictures(*m_archives[kPictArchive]);
    if (!missing.empty()) ShowErrorMessage(MissingEnginePicturesMessage(missing));
    m_titleScene->Start();
  } else {
    StartFromCommandLine();
  }

  const CommandLine& cl = commandLine();
  HeadlessModalFrames modalFrames(*this);
  if (platform::IsHeadless()) platform::SetModalFrameHost(&modalFrames);
  for (;;) {
    // A signal or the lost display ends the game as a confirmed quit would.
    if (platform::QuitRequested()) break;
    if (!PumpMessage()) break;
    RunFrame();
    UpdateDebugTools();
    // The loop yields the processor for a millisecond after each frame. A frame that waited
    // has yielded already (a second wakeup would cost an idle page as much again), and one
    // whose successor was asked for at once, or whose wait input ended, goes on at once.
    if (!m_draw || !m_draw->Timer().TakeYielded()) Sleep(1);
    if (cl.frames >= 0 && FrameNumber() >= static_cast<uint64_t>(cl.frames)) break;
  }
  platform::SetModalFrameHost(nullptr);
  Shutdown();
  platform::SetWindowMenu(nullptr, nullptr);
  return 0;
}

void CGameApp::Shutdown() {
  if (platform::QuitRequested()) Log("Quit without the question (exit code %d)", platform::QuitExitCode());
  Log("Shutdown after %llu frames", static_cast<unsigned long long>(FrameNumber()));
  // The window's size and place are remembered as a window has them (not from full screen,
  // whose end the window may not have seen yet).
  const bool wasFullScreen = IsFullScreen();
  if (wasFullScreen) SetScreenMode(false);
  if (!wasFullScreen) RememberWindowPlacement();
  CloseDebugTools();
  DumpVariables();
  if (m_movieStream->IsPlaying()) m_movieStream->Stop();
  m_movieMci->Close();
  m_persistence.WriteSystemFiles();
  m_comforts.Save();
  if (m_gameMain) {
    const PageSnapshots& pages = m_gameMain->Snapshots();
    using Count = unsigned long long;  // printed alike by every C library the engine is built with
    Log("Backlog states: %llu pages, %llu bytes coded (%llu a page) over one state of %llu bytes", Count(pages.Count()),
        Count(pages.CodedBytes()), Count(pages.Count() ? pages.CodedBytes() / pages.Count() : 0), Count(pages.StateSize()));
  }
  m_scriptChannels.StopAll();
  m_scriptChannels.ReleaseAll();
  m_appSound.Release();
  m_appMutex.Release();
}

// Returns the live record, not a copy: what a caller writes here is seen at once by the options
// dialog and the scenes.
SystemData& CGameApp::Settings() { return m_gameData->systemData; }
