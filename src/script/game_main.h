// CGameMain: the game main scene — runs the interpreter frame by frame, draws the scene and the
// message windows, and owns the player's controls during play (skip, auto page, hiding, actions).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/handler_list.h"
#include "app/named_object.h"
#include "app/task.h"
#include "app/task_list.h"
#include "app/wait_link.h"
#include "effects/weather_objects.h"
#include "graphics/picture_table.h"
#include "graphics/surface.h"
#include "message/backlog.h"
#include "message/history.h"
#include "message/message_context.h"
#include "script/character_parts.h"
#include "script/choice_select.h"
#include "script/game_main_host.h"
#include "script/parse_class.h"
#include "script/transition_names.h"
#include "state/page_snapshots.h"

class CArchive;
class CGameData;
class ReadTextFlags;
class CMesWinDraw;
class CScriptSound;
class CTextRenderer;

// A timer of the scene: expired when now − start > duration.
struct SceneTimer {
  int32_t active = 0;
  uint32_t start = 0;
  uint32_t duration = 0;
  void Start(uint32_t now, uint32_t ms) {
    active = 1;
    start = now;
    duration = ms;
  }
  void Stop() { active = 0; }
  bool Expired(uint32_t now) const { return active && now - start > duration; }
};

// What the scene reaches of the application: its siblings, lent, never owned.
struct GameMainServices {
  CGameData* data = nullptr;
  CTaskList* tasks = nullptr;
  CHandlerList* handlers = nullptr;       // the main window's
  CDirectDrawSurface* backBuffer = nullptr;
  CArchive* pictArchive = nullptr;        // null: loose files
  CTextRenderer* renderer = nullptr;
  CMesWinDraw* drawer = nullptr;
  TransitionObjects transitions;
  WeatherObjects weather;
  // The eight script sound channels (null: the story runs silent).
  CScriptSound* sound = nullptr;
  // Frame pacing: 30 per second, or 0 for unlimited (skip).
  std::function<void(uint32_t fps)> setFrameRate;
  // The scene has work at once in the next frame (the script goes on): the frame between
  // begins without waiting out its time. Unset: every frame is paced.
  std::function<void()> nextFrameAtOnce;
  // The title scene starts after the story ends (in its menu state when asked from the menu).
  std::function<void(bool menuState)> startTitle;
  // The scene-replay screen resumes after a replay ends ("bgm18.ogg" on the BGM channel).
  std::function<void()> resumeSceneReplay;
  // System data and read-text flags written (the story ended).
  std::function<void()> writeSystemFiles;
  // The read-text flags (null: every page counts as unread).
  ReadTextFlags* readFlags = nullptr;
  // The menu's auto-page check mark and scene mode.
  std::function<void(bool on)> setAutoPageMark;
  std::function<void(int32_t mode)> setMenuMode;
  // Starts the movie (a file of Movie/) that signals `link` at its end; false when none plays
  // (movies switched off in the settings, or the file could not be started).
  std::function<bool(const char* name, CWaitLink& link)> playMovie;
  // Action screens that later parts provide; unset ones do nothing.
  std::function<void()> openSave;
  std::function<void()> openLoad;
  std::function<void(int32_t page)> openOptions;
  // Voice0.arc and Voice1.arc: the backlog replays the pages' voices from them.
  CArchive* voiceArchives[2] = {nullptr, nullptr};
  // Told of each statement of the loaded script (its index) as it is about to run; unset: none.
  std::function<void(int32_t index)> statementRuns;
  // The player's comforts beyond the menus; unset ones do nothing. F5 and F9 (which asks
  // first); the automatic save (after minutes of play, and before a return to the title) and
  // the minutes of play between two (0 off).
  std::function<void()> quickSave;
  std::function<void()> quickLoad;
  std::function<void()> autoSave;
  std::function<int32_t()> autoSaveMinutes;
  // A page's state (the state and the 2,000 values, a save's data block) put into the game as
  // a loaded save's is; true when it was.
  std::function<bool(const std::vector<uint8_t>& state)> restoreState;
  // A page just stored in the backlog (speech, the clipboard), and the text (CP932) of a text
  // choice's line as the pointer or the keys come onto it.
  std::function<void(const WindowText& page)> pageShown;
  std::function<void(const char* text)> choiceHovered;
};

class CGameMain : public CTask, public CNamedObject {
 public:
  static constexpr int kSurfaces = 17;
  // Actions of our own beside the numbered requests: F5, F9, back to a page of the backlog.
  static constexpr int32_t kActionQuickSave = 101;
  static constexpr int32_t kActionQuickLoad = 102;
  static constexpr int32_t kActionReturnToPage = 103;

  CGameMain();
  ~CGameMain() override;

  void SetServices(GameMainServices services);
  GameMainServices& Services() { return m_services; }

  // A new game (or a scene replay) at the script: reset, load, set up, task registered.
  // 1 started, 0 when the script could not be loaded.
  int32_t StartGame(const char* script);
  // The mode of the play-through (0 new game, 1 scene replay) and the replay number.
  void SetSceneMode(int32_t mode, int32_t number);
  int32_t SceneMode() const { return m_sceneReplay; }
  // Before a loaded state is restored: the scene's pictures and state words are reset as at
  // the end of a game and it may run again (also when a load starts from the title).
  void ResetForLoad();
  // After a save has been read: the scene set-up, then a wait for a click.
  void RestoreAfterLoad();
  // After RestoreAfterLoad: no wait, the script runs on from its statement at once (the watch
  // mode's reload of a changed script).
  void RunOnAfterRestore();
  // The story ends: the scene stops and the title (or the replay screen) takes over.
  void EndGame();
  void RequestAction(int32_t code);

  // Slot 1: the frame procedure; slot 0: the draw procedure (before the back buffer is shown).
  uint8_t EventProc();
  uint8_t DrawProc();
  // The input handler: keys and mouse while the scene is not paused.
  int32_t WndProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam) override;

  // Ends auto page, or skip and fast skip; 1 when neither was on (the input may act).
  int32_t StopSkipAndAuto();

  // The backlog: a window's page is stored at each page wait and when a choice list is shown;
  // it is emptied when a play-through starts and when a save is loaded (the viewer closes).
  void AddToBacklog(int32_t window);
  void ClearBacklog();
  const Backlog& StoredPages() const { return m_backlog; }
  // The state at each stored page (what a save made on it holds).
  const PageSnapshots& Snapshots() const { return m_snapshots; }
  // Back to the stored page at a backlog position (0 the oldest), after asking the player; as
  // a save made on that page and loaded. Refused during a scene replay, as saves are.
  bool ReturnAllowed() const;
  bool AskReturnToPage(int32_t position);
  CHistory& History() { return m_history; }
  bool HistoryOpen() const { return m_history.IsOpen(); }

  // Whether the scene runs (in the task list).
  bool Running() const;
  bool Skipping() const { return m_skip != 0; }
  bool FastSkip() const { return m_fastSkip != 0; }
  bool Waiting() const { return m_waiting != 0; }
  // Typing of the page has ended (or was never started).
  bool TypingDone() const { return m_textState <= 0; }
  // The choices on screen, and the top-left of the current window's frame layer.
  const CSelect& Select() const { return m_select; }
  Point FramePosition() const;
  int32_t HoveredChoice() const { return m_hoveredChoice; }
  int32_t TransitionState() const { return m_transitionState; }
  bool WindowsShown() const;
  CWaitLink& Link() { return m_link; }
  PictureTable& Pictures() { return m_pictures; }
  CharacterPartTable& Parts() { return m_parts; }
  CDirectDrawSurface& Surface(int index) { return m_surfaces[index]; }
  MessageWindowContext& MessageContext() { return m_messageContext; }

  // --- used by the graphics commands ---
  // The engine side of the statement just parsed.
  void ExecuteStatement(ParseClass cls);
  // Composes a layer set into a surface (draw order as stored).
  void ComposeSet(CDirectDrawSurface& target, LayerSet& set);
  // Pauses the scene until the started transition signals its end.
  void WaitForTransition(int32_t state);
  void SetRedraw() { m_redraw = 1; }
  // Whether screen changes may run as transitions (not skipping, effects on).
  bool EffectsRun() const;

 private:
  void SceneSetup(bool afterLoad);
  void ReleaseScene();
  void RunScript();
  void AfterWaitStatement(ParseClass cls);
  void PerformAction(int32_t code);
  void HandleClick(bool* frameEnds);
  // The frame procedure's steps (EventProc runs them, then says whether the next frame has
  // work at once).
  void FrameStep();
  // Whether the next frame procedure has work at once: the script runs on (nothing to wait
  // for), or an action, an end or the backlog is pending.
  bool WorkAtOnce() const;
  // Text choices (SltRun, class 17) and picture choices (SltMaskRun, class 18) are laid out.
  void RunTextChoice();
  void RunPictureChoice();
  // While a text choice is shown: keyboard steps, hover and the highlight bar, the glide.
  void ChoiceFrame();
  // A click while a choice is shown; true when it picked one (the frame then ends).
  bool ChoiceClick();
  // At the scene set-up: a text choice of the record is laid out again (its page redrawn), a
  // picture choice gets its mask and colour table back.
  void RelayoutChoice();
  void PlaceCursor(Point at);
  void WaitStep();
  // Starts the wait timer for a pending timed wait (TW), if one is pending, and clears it.
  void StartTimedWait(uint32_t now);
  void ShowWindowsAgain();
  void HideWindows();
  // Cross-fades the back buffer to `next` in 100 ms and makes `next` the shown screen.
  void FadeShownScreenTo(CDirectDrawSurface& next);
  void StartSkip(bool fast);
  void StopVoices();
  // A voice (channels 5–7) is playing.
  bool VoicePlaying();
  bool CurrentWindowHasText() const;
  void DrawSkipPulse();
  uint8_t DrawScreen();
  void GuardWindowText();
  void ComposeScreenWithWindows(CDirectDrawSurface& target);
  void UpdateDrawer();
  void ReloadAfterFastSkip();
  uint32_t Now() const;
  // The state a save made now would store: the state with the picture records, and the values.
  void TakeSnapshot();
  void ReturnToPage();
  // Minutes of play counted while the scene runs; the automatic save when they are due.
  void CountPlayTime();

  GameMainServices m_services;
  GameMainHost m_host;
  MessageWindowContext m_messageContext;
  std::array<CDirectDrawSurface, kSurfaces> m_surfaces;
  // Where the windows' text and the speaker's name lie while weather falls: its particles keep
  // off them (made again every frame the weather draws).
  AlphaPlane m_textGuard;
  PictureTable m_pictures;
  CharacterPartTable m_parts;
  CSelect m_select;
  Backlog m_backlog;
  CHistory m_history;
  CWaitLink m_link;
  SceneTimer m_waitTimer;
  SceneTimer m_autoTimer;

  // State words.
  int32_t m_endRequested = 0;
  int32_t m_redraw = 0;
  int32_t m_transitionState = 0;  // 0 none, 1 a transition runs, 3 the window-hide fade runs
  int32_t m_waiting = 0;
  int32_t m_clickPending = 0;
  int32_t m_hidePending = 0;
  int32_t m_textState = 0;        // 8 typing, 0 typing just ended, -1 end handled
  int32_t m_hoveredChoice = -1;
  int32_t m_choiceStep = 0;
  int32_t m_backlogRequested = 0;
  int32_t m_action = 0;
  int32_t m_actionPending = 0;
  int32_t m_skip = 0;
  int32_t m_fastSkip = 0;
  int32_t m_timedWait = 0;
  // A TW met while skipping: skipping gives it no length, and its wait takes no time.
  int32_t m_timedWaitNow = 0;
  int32_t m_typingInProgress = 0;
  int32_t m_hoveredButton = 0;
  int32_t m_sceneReplay = 0;
  int32_t m_skipLevel = 0;        // grey level of the fast-skip text
  int32_t m_skipLevelStep = 5;
  int32_t m_statementBudgetLogged = 0;  // the log told once that a frame ran out of statements

  // The backlog's states: the serial of the newest page added, whether its state is still to
  // be taken (at the end of the statements that showed it), the page to go back to, and the
  // newest page kept while going back (0: a load empties the backlog).
  PageSnapshots m_snapshots;
  uint64_t m_pagesAdded = 0;
  bool m_snapshotPending = false;
  uint64_t m_returnSerial = 0;
  uint64_t m_keepUpTo = 0;
  // Play time since the last automatic save, and the clock at the last frame counted.
  uint32_t m_playMs = 0;
  uint32_t m_lastPlayTick = 0;
};
