// CExtraMode: what the CG gallery, the scene recollection and the music room share — entering
// and leaving, the entry steps, the click handling, the back button's fade to the title picture,
// paging, hover and the cross-fades between their pages.
#pragma once
#include <cstdint>
#include <functional>

#include "app/named_object.h"
#include "app/task.h"
#include "app/task_list.h"
#include "app/wait_link.h"
#include "graphics/surface.h"

class CArchive;
class CGameData;
class CHandlerList;
class CNVAWindow;
class CTextRenderer;
class CTransitionCross;
class CTransitionScroll;

// What an extra screen reaches of the application: lent, never owned.
struct ExtraModeServices {
  CTaskList* tasks = nullptr;
  CHandlerList* handlers = nullptr;  // the main window's
  CNVAWindow* window = nullptr;      // the music room's player listens on it
  CDirectDrawSurface* backBuffer = nullptr;
  CArchive* pictArchive = nullptr;   // null: loose files
  CArchive* bgmArchive = nullptr;    // the music room's player reads from it
  CTransitionCross* cross = nullptr;
  CTransitionScroll* scroll = nullptr;
  CTextRenderer* renderer = nullptr;
  // Tables, variables, settings and the picture-seen flags.
  CGameData* data = nullptr;
  // The title picture with its buttons (the screens leave onto it).
  std::function<void(CDirectDrawSurface& target)> drawTitleScreen;
  // The application's music: starts unless something plays; stops; whether it plays.
  std::function<void(const char* name)> playBgm;
  std::function<void()> stopBgm;
  std::function<bool()> bgmPlaying;
  std::function<void(int32_t which)> playSystemSound;
  // The game main scene replays a script as scene `number` (g_scene_mode 1, g_scene_no
  // number); false when the script cannot be loaded.
  std::function<bool(const char* script, int32_t number)> startReplay;
};

// A hit area: the drawn rectangle; a point hits when strictly inside it.
struct ModeArea {
  int32_t x, y, w, h;
  bool Contains(int32_t px, int32_t py) const { return px > x && px < x + w && py > y && py < y + h; }
};

class CExtraMode : public CTask, public CNamedObject {
 public:
  static constexpr int32_t kBack = 1, kPrevious = 2, kNext = 3;

  // `className` names the task ("<class>::EventProc") and the handler.
  explicit CExtraMode(const char* className);
  ~CExtraMode() override;

  void SetServices(ExtraModeServices services) { m_services = std::move(services); }

  // Opens the screen: pictures loaded, handler and task registered, page 0; `opener`'s link is
  // signalled when the screen has left (the opener marks itself busy and waits).
  void Enter(CWaitLink& opener);
  bool Running() const;
  CWaitLink& Link() { return m_link; }
  int32_t Page() const { return m_page; }
  int32_t PageCount() const { return m_pageCount; }
  int32_t EntryStep() const { return m_step; }

  uint8_t EventProc();
  int32_t WndProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam) override;

 protected:
  // The screen's own parts.
  // Loads the pictures of the screen (background, button sheet, page pictures).
  virtual void LoadPictures() = 0;
  virtual int32_t CountPages() const = 0;
  // The id under a point (0 none) and whether a click on it acts.
  virtual int32_t HitTest(int32_t x, int32_t y) const = 0;
  virtual bool IsActive(int32_t id) const = 0;
  // Whether a left click on the id plays the click sound.
  virtual bool ClickSounds(int32_t id) const { return IsActive(id); }
  // The whole page into `target`, `hovered` highlighted; the back button pressed when asked.
  virtual void ComposePage(CDirectDrawSurface& target, int32_t hovered, bool backPressed) = 0;
  // The hover changed in step 4: the buttons and slots drawn again on the back buffer.
  virtual void DrawHover(CDirectDrawSurface& target, int32_t hovered) { ComposePage(target, hovered, false); }
  // A click on an id other than back or paging.
  virtual void Select(int32_t id) = 0;
  // The page changed: its pictures are read (the default reads nothing).
  virtual void PageChanged() {}
  // Every frame of step 4 after the hover check.
  virtual void Frame() {}
  // A frame the screen runs itself once the link is idle (viewing, a replay's return); true
  // when it did, and the common steps wait.
  virtual bool OwnFrame() { return false; }
  // Whether paging cross-fades (else the new page is drawn straight onto the back buffer).
  virtual bool PagingFades() const { return true; }
  // The surfaces and players are released when the screen leaves.
  virtual void ReleaseExtras() {}
  // Whether the entry steps fade in from step 2 (the gallery) or the opener's fade (others).
  virtual bool FadesInAtStep2() const { return false; }
  // Messages the screen takes before the common handling (even while the link is busy); true
  // when handled.
  virtual bool HandleMessage(uint32_t /*message*/) { return false; }

  // Shared tools.
  // The page composed into the work picture and cross-faded to from the screen (500 ms).
  void ShowPage(bool skippable = false);
  // Cross-fades the back buffer from what it shows to `to` over `ms`; the link waits.
  void CrossFadeTo(CDirectDrawSurface& to, uint32_t ms, bool skippable);
  // The white overlay of a hovered slot (alpha 128).
  void DrawWhiteOverlay(CDirectDrawSurface& target, int32_t x, int32_t y, int32_t w, int32_t h);
  // The back, previous and next buttons' places (each screen sets them once).
  void SetButtonAreas(ModeArea back, ModeArea previous, ModeArea next);
  // kBack, kPrevious or kNext under the point, else 0.
  int32_t HitTestButtons(int32_t x, int32_t y) const;
  // The three buttons from the sheet where lit: hovered, or the back button while pressed.
  void DrawButtons(CDirectDrawSurface& target, int32_t hovered, bool backPressed);
  // The background and the button sheet from the picture archive.
  void LoadBackgroundAndSheet(const char* background, const char* sheet);
  // `format` with the page number (from 1) read into `target`.
  void LoadPagePicture(CDirectDrawSurface& target, const char* format);
  // `name` from the picture archive read into `target`, whatever it held before released.
  void ReloadPicture(CDirectDrawSurface& target, const char* name);
  // (x, y, w, h) of the button sheet onto the same place of the target.
  void DrawFromSheet(CDirectDrawSurface& target, const ModeArea& a);
  void DrawFromBackground(CDirectDrawSurface& target, const ModeArea& a);
  void GoToPage(int32_t page);
  // Acts on `id` in the next frame, as a click on it would.
  void Queue(int32_t id);
  int32_t Hovered() const { return m_hovered; }
  void SetHovered(int32_t id) { m_hovered = id; }
  ExtraModeServices& Services() { return m_services; }
  const ExtraModeServices& Services() const { return m_services; }
  CDirectDrawSurface* BackBuffer() { return m_services.backBuffer; }
  void PlayBgm(const char* name);
  // The pointer onto the nearest other active area in a direction (dx, dy of −1, 0, 1).
  void StepPointer(int32_t dx, int32_t dy);

  CDirectDrawSurface m_background;
  CDirectDrawSurface m_sheet;
  CDirectDrawSurface m_from;  // work pictures of the fades
  CDirectDrawSurface m_to;

 private:
  void HandleClick();
  void Leave();

  ExtraModeServices m_services;
  CWaitLink m_link;
  CDirectDrawSurface m_white;
  ModeArea m_buttons[3] = {};  // back, previous, next
  int32_t m_step = 0;
  int32_t m_selected = 0;
  int32_t m_click = 0;
  int32_t m_hovered = -1;
  int32_t m_page = 0;
  int32_t m_pageCount = 1;
};

// Pages that `entries` fill at `perPage` a page, at least one.
int32_t PagesFor(int32_t entries, int32_t perPage);
