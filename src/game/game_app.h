// The game's application object: owns every long-lived component, runs the game loop and
// answers the main window's messages.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/system_data.h"
#include "audio/app_sound.h"
#include "audio/script_channels.h"
#include "script/sound_commands.h"
#include "game/nva_app.h"
#include "game/player_comforts.h"
#include "persist/persistence.h"
#include "platform/instance_lock.h"
#include "platform/menu.h"
#include "screens/option_dialog.h"

class CArchive;
class CAutoPlay;
class CDraw;
class CGameData;
class CGameMain;
class CGameTitle;
class CMovieMciPlayer;
class CMovieStreamPlayer;
class CTimedWait;
class CMesWinDraw;
class CTextRenderer;
class CTransitionSet;
class CWatchMode;
class CRainEffect;
class CSnowEffect;
class CLeafEffect;
class CTaskViewer;
class CDebugWindow;
class ExtraScreens;
class LineScreenshots;

class CGameApp : public CNVAApp {
 public:
  CGameApp();
  ~CGameApp() override;

  int32_t WndProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam) override;
  int32_t Run() override;

  // The single-instance check: 1 when this copy may run. Shows the launcher message when the
  // start-up launcher runs; fails silently when another copy of this game runs.
  int32_t CheckSingleInstance(const std::filesystem::path& gameFolder);

  // Asks whether to quit; on OK destroys the main window, posts the quit message, returns 1.
  int32_t ConfirmQuit();
  // Switches between full screen and a window; the stored setting is the callers' to change.
  void SetScreenMode(bool full);
  bool IsFullScreen() const;

  int32_t GetTransitionFlag() const { return m_transitionInProgress; }
  void SetTransitionFlag(int32_t flag) { m_transitionInProgress = flag; }
  int32_t GetScreenWidth() const { return m_workingWidth; }
  int32_t GetScreenHeight() const { return m_workingHeight; }
  // The base folder for sys/ and save/, ending in a separator.
  const std::filesystem::path& InstallPath() const { return m_installPath; }
  void SetInstallPath(std::filesystem::path p) { m_installPath = std::move(p); }

  // The settings record (volumes, screen mode, text speeds ...).
  SystemData& Settings();

  // The title's and extra screens' BGM and the interface sounds.
  CAppSound& AppSound() { return m_appSound; }
  // Interface sound 1 or 2 ("se001.ogg", "se002.ogg") at the SE volume.
  void PlaySystemSound(int32_t which) { m_appSound.PlaySystemSound(which, Settings()); }
  // Starts the BGM unless one is playing; StopBgm pauses it.
  void PlayBgm(const char* name) { m_appSound.PlayBgm(name, Settings()); }
  void StopBgm() { m_appSound.StopBgm(); }
  CScriptChannels& ScriptChannels() { return m_scriptChannels; }
  // After the option dialog or a mute command: the story's channels (while it runs) and the
  // application's own take the volumes and mutes of the settings.
  void ApplySoundSettings();

  // The menu (game_commands.cpp): a command of the menu bar or of pop-up 116; the check marks
  // from the settings (mode 0 normal play, 1 or 2 scene replay, others leave save, load and
  // the return item); the screen items from the display; one mark by command id (on for 1).
  int32_t OnCommand(int32_t id);
  void SyncMenuChecks(const SystemData& settings, int32_t mode);
  void SyncScreenChecks();
  void SetCheck(int32_t id, int32_t flag);
  // The marks of the engine's own menu from the player's settings.
  void SyncPlayerChecks();
  // The player's window: the picture at a size of the menu (percent of 800 × 600; full screen
  // ends), the scaling chosen, and the size and place remembered from the last run (or, the
  // first time, a size that does not look tiny on the desktop).
  void SetWindowScale(int32_t percent);
  void ApplyScaling();
  void RestoreWindowPlacement();
  void RememberWindowPlacement();
  platform::Menu& Menu() { return m_menu; }
  // The option dialog on page 1 font, 2 message, 3 window, 4 sound.
  void OpenOptions(int32_t page);
  // The version box: the game title and the engine's version.
  void ShowAbout();
  // The title tsumugi.ini gives (UTF-8 or CP932; nothing when empty): the game's title and the
  // window's caption from then on.
  void AdoptGameTitle(const std::string& written);

  // The game main scene and the drawing front end (null before Init).
  CGameMain* GameMain() { return m_gameMain.get(); }
  CGameTitle* TitleScene() { return m_titleScene.get(); }
  ExtraScreens* Extras() { return m_extras.get(); }
  CDraw* Draw() { return m_draw.get(); }
  // The script's movie command: the file of Movie/ on the player of the display mode, which
  // signals `link` at its end. False when nothing plays (switched off, or it could not start).
  bool PlayMovie(const char* name, CWaitLink& link);
  CMovieStreamPlayer* MovieStreamPlayer() { return m_movieStream.get(); }
  CMovieMciPlayer* MovieMciPlayer() { return m_movieMci.get(); }
  CGameData* GameData() { return m_gameData.get(); }
  // Saves, the save/load dialog, system data and read-text flags.
  CPersistence& Persistence() { return m_persistence; }
  // Quick and automatic saves, screenshots, notes and the player's own settings.
  PlayerComforts& Comforts() { return m_comforts; }

  // The debug tools (game_debug_tools.cpp): commands 40019 and 40021 of menu 101. Both do
  // nothing in the release engine.
  void ShowScriptViewer();
  void ShowTaskViewer();

 protected:
  bool InitDevices(int32_t surfaceMemory, int32_t useDib) override;

 private:
  void Shutdown();
  // The key check, then the save and system folders, system.dat and the read-text flags.
  bool StartPersistence(bool looseFiles);
  // Archives, tables, renderer and the scene's services; false when the data cannot be loaded.
  bool LoadGameComponents();
  // The extra screens' services (after the title's and the game scene's).
  void SetUpExtraScreens();
  // --start SCRIPT[:LABEL]: a new game there, as the title's start button would begin it.
  void StartFromCommandLine();
  // --dump-vars PATH: every defined variable as name=value (UTF-8) at the end.
  void DumpVariables();
  // The task viewer (every build) and the debug window (development build), after the data.
  void CreateDebugTools();
  void UpdateDebugTools();
  void CloseDebugTools();
  // --watch: the changed source files built again, the archives opened again, the story back
  // where it was (at the start of its page when a script changed or `byHand`, Shift+R).
  void ReloadWatched(bool byHand);

  int32_t m_movieSkip = 0;
  std::string m_mediaType;
  platform::InstanceLock m_appMutex;
  std::filesystem::path m_installPath;
  int32_t m_transitionInProgress = 0;
  int32_t m_workingWidth = 0;
  int32_t m_workingHeight = 0;
  CAppSound m_appSound;
  // The eight script sound channels and the script's sound commands on them.
  CScriptChannels m_scriptChannels;
  CScriptSound m_scriptSound{m_scriptChannels};

  std::unique_ptr<CDraw> m_draw;
  std::unique_ptr<CGameMain> m_gameMain;
  std::unique_ptr<CGameTitle> m_titleScene;
  std::unique_ptr<ExtraScreens> m_extras;  // CG gallery, recollection, music room, profile
  std::unique_ptr<CMovieStreamPlayer> m_movieStream;
  std::unique_ptr<CMovieMciPlayer> m_movieMci;
  std::unique_ptr<CTimedWait> m_timedWait;
  std::unique_ptr<CAutoPlay> m_autoPlay;  // --autoplay only
  std::unique_ptr<LineScreenshots> m_lineScreenshots;  // --screenshot-line only
  std::unique_ptr<CTextRenderer> m_textRenderer;
  std::unique_ptr<CGameData> m_gameData;
  std::unique_ptr<CMesWinDraw> m_mesWinDraw;
  std::unique_ptr<CTransitionSet> m_transitions;  // the nineteen transition and effect objects
  std::unique_ptr<CRainEffect> m_rain;
  std::unique_ptr<CSnowEffect> m_snow;
  std::unique_ptr<CLeafEffect> m_leaf;
  std::unique_ptr<CArchive> m_archives[6];
  std::unique_ptr<CTaskViewer> m_taskViewer;
  std::unique_ptr<CDebugWindow> m_debugWindow;
  std::unique_ptr<CWatchMode> m_watch;  // --watch only
  CPersistence m_persistence;
  PlayerComforts m_comforts;
  platform::Menu m_menu;
  COptionDialog m_options;
};

// The application, reachable from every component.
CGameApp* theApp();
