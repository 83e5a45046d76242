// CGameTitle: the logos, the title pictures and the three title buttons (start, load, quit),
// with the extra screens' row below them; the arrow keys (a controller's D-pad) move through
// all of them and Enter (A) presses the one selected.
#pragma once
#include <cstdint>
#include <functional>

#include "app/named_object.h"
#include "app/task.h"
#include "app/task_list.h"
#include "app/wait_link.h"
#include "graphics/surface.h"

class CArchive;
class CHandlerList;
class CTimedWait;
class CTransitionCross;

// What the title reaches of the application: lent, never owned.
struct GameTitleServices {
  CTaskList* tasks = nullptr;
  CHandlerList* handlers = nullptr;  // the main window's
  platform::Window* window = nullptr;
  CDirectDrawSurface* backBuffer = nullptr;
  CArchive* pictArchive = nullptr;   // null: loose files
  CTransitionCross* cross = nullptr;
  CTimedWait* timedWait = nullptr;
  std::function<void(const char* name)> playBgm;
  std::function<void()> stopBgm;
  std::function<void(int32_t which)> playSystemSound;
  // The game main scene begins a new game at "main.txt" (display cleared, state reset).
  std::function<void()> startNewGame;
  // The save/load dialog in load mode: true when a save was loaded. Unset: nothing to load.
  std::function<bool()> openLoad;
  // The game main scene continues from the loaded state.
  std::function<void()> startLoadedGame;
  std::function<void()> confirmQuit;
  // Opens one of the extra screens (kCg … kProfile); the screen marks `titleLink` busy and
  // signals it when it has faded back to the title picture.
  std::function<void(int32_t id, CWaitLink& titleLink)> openExtra;
};

class CGameTitle : public CTask, public CNamedObject {
 public:
  // Button ids.
  static constexpr int32_t kNone = 0, kStart = 1, kLoad = 2, kQuit = 7;
  // The extra screens' buttons, shown when the sheet holds their rows (y 60 to 150).
  static constexpr int32_t kCg = 3, kScene = 4, kMusic = 5, kProfile = 6;
  static constexpr int32_t kSheetHeightWithExtras = 210;
  // Button looks: the sheet's columns.
  static constexpr int32_t kNormal = 0, kHighlighted = 1, kPressed = 2;

  CGameTitle();
  ~CGameTitle() override;

  void SetServices(GameTitleServices services) { m_services = std::move(services); }

  // Starts the scene: the whole opening (logos first), or — in the menu state, as after a
  // return to the title from the game menu — the title picture with its buttons at once.
  void Start(bool menuState = false);
  void End();

  // The three buttons onto the target with the given looks (the extra buttons, when shown, in
  // the normal look).
  void DrawButtons(CDirectDrawSurface& target, int32_t start, int32_t load, int32_t quit);
  // The title base over the whole target, then the buttons in the normal look.
  void DrawTitleScreen(CDirectDrawSurface& target);

  uint8_t EventProc();
  int32_t WndProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam) override;

  // The button under a point of the picture (kNone outside the areas); the extra buttons count
  // when `extras` is set.
  static int32_t HitTest(uint32_t x, uint32_t y, bool extras = false);
  // Whether the button sheet has the extra buttons' rows.
  bool ExtrasShown() const;

  int32_t State() const { return m_state; }
  int32_t Selected() const { return m_selected; }
  bool Running() const;
  CWaitLink& Link() { return m_link; }

 private:
  void Step();
  void HandleClick();
  void CopyScreenToA();
  void LoadIntoB(const char* name);
  void Fade(uint32_t ms, bool skippable);
  void WaitFor(uint32_t ms);
  void DrawButtonsWithLook(CDirectDrawSurface& target, int32_t id, int32_t look);
  void MovePointerTo(int32_t id);

  GameTitleServices m_services;
  CWaitLink m_link;
  int32_t m_state = 1;
  int32_t m_selected = kNone;
  int32_t m_clicked = 0;
  CDirectDrawSurface m_pictureA;
  CDirectDrawSurface m_pictureB;
  CDirectDrawSurface m_titleBase;
  CDirectDrawSurface m_buttonSheet;
};
