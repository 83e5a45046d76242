// The title scene: the opening sequence, the buttons, and what a click on them does.
#include "screens/game_title.h"

#include "app/handler_list.h"
#include "app/mouse.h"
#include "app/timed_wait.h"
#include "effects/transition_cross.h"
#include "platform/text_codec.h"
#include "platform/window.h"

namespace {

constexpr int kScreenW = 800, kScreenH = 600;
constexpr int kButtonW = 170, kButtonH = 30;

// Hit testing, drawing and moving the pointer from the keyboard read this one table, so changing a
// position here moves all three together.
struct Button {
  int32_t id;
  int x, y;     // where it is drawn
  int sheetY;   // its row on the button sheet
  bool extra;   // an extra screen's button: only on a sheet with its row
};
// The three title buttons, then the extra screens' in a row along the bottom.
constexpr Button kButtons[] = {
    {CGameTitle::kStart, 315, 390, 0, false},     {CGameTitle::kLoad, 315, 425, 30, false},
    {CGameTitle::kQuit, 315, 460, 180, false},    {CGameTitle::kCg, 35, 530, 60, true},
    {CGameTitle::kScene, 225, 530, 90, true},     {CGameTitle::kMusic, 415, 530, 120, true},
    {CGameTitle::kProfile, 605, 530, 150, true},
};

// Gives null for kNone and for ids outside the table, so callers test the result before using it.
const Button* ButtonById(int32_t id) {
  for (const Button& b : kButtons)
    if (b.id == id) return &b;
  return nullptr;
}

bool IsExtra(int32_t id) { return id >= CGameTitle::kCg && id <= CGameTitle::kProfile; }

// The button an arrow key selects after `selected`. Up and Down cycle the three main buttons
// (from none, or from the extra row downwards, onto start); with the extra row shown, Down from
// quit goes on to its first button and Up from the row comes back to quit. Left and Right move
// along the row, round at its ends, and step into it from anywhere else (Right: its first
// button, Left: its last). kNone: the key moves nothing.
int32_t NextButton(int32_t selected, WParam key, bool extras) {
  switch (key) {
    case VK_UP:
      if (extras && IsExtra(selected)) return CGameTitle::kQuit;
      return (selected == CGameTitle::kStart) ? CGameTitle::kQuit
             : (selected == CGameTitle::kQuit) ? CGameTitle::kLoad
                                               : CGameTitle::kStart;
    case VK_DOWN:
      if (extras && selected == CGameTitle::kQuit) return CGameTitle::kCg;
      return (selected == CGameTitle::kStart) ? CGameTitle::kLoad
             : (selected == CGameTitle::kLoad) ? CGameTitle::kQuit
                                               : CGameTitle::kStart;
    case VK_LEFT:
    case VK_RIGHT: {
      if (!extras) return CGameTitle::kNone;
      constexpr int32_t kRow = CGameTitle::kProfile - CGameTitle::kCg + 1;
      if (!IsExtra(selected)) return key == VK_RIGHT ? CGameTitle::kCg : CGameTitle::kProfile;
      const int32_t step = key == VK_RIGHT ? 1 : kRow - 1;
      return CGameTitle::kCg + (selected - CGameTitle::kCg + step) % kRow;
    }
    default:
      return CGameTitle::kNone;
  }
}

}  // namespace

CGameTitle::CGameTitle() : CTask("CGameTitle::EventProc"), CNamedObject("CGameTitle") {
  BindProc<&CGameTitle::EventProc>(1);
}

CGameTitle::~CGameTitle() = default;

bool CGameTitle::Running() const { return m_services.tasks && m_services.tasks->Contains(this); }

// Each area leaves out the outermost pixels of the drawn button: start, drawn at (315, 390),
// answers to x 316 to 484 and y 391 to 419. The areas do not overlap, so the table order does not
// affect the result.
int32_t CGameTitle::HitTest(uint32_t x, uint32_t y, bool extras) {
  // The hit areas are one pixel inside the drawn buttons, inclusive.
  for (const Button& b : kButtons) {
    if (b.extra && !extras) continue;
    if (x >= uint32_t(b.x + 1) && x <= uint32_t(b.x + kButtonW - 1) && y >= uint32_t(b.y + 1) &&
        y <= uint32_t(b.y + kButtonH - 1))
      return b.id;
  }
  return kNone;
}

// Surfaces are released before they are created or loaded, so the scene can be started again after
// End. Selection and click are cleared too, because EventProc would act on a leftover click before
// taking the first step.
void CGameTitle::Start(bool menuState) {
  if (m_services.handlers) m_services.handlers->Add(this);
  if (m_services.tasks) m_services.tasks->Insert(this, CTaskList::kScene);
  m_link.SetBusy(0);
  m_link.SetDone(0);
  m_pictureA.ReleaseSurface();
  m_pictureB.ReleaseSurface();
  m_pictureA.CreateSurface(kScreenW, kScreenH, kSystemMemory);
  m_pictureB.CreateSurface(kScreenW, kScreenH, kSystemMemory);
  m_titleBase.ReleaseSurface();
  m_buttonSheet.ReleaseSurface();
  m_titleBase.LoadSurface("title_base005.bmp", m_services.pictArchive, kSystemMemory);
  m_buttonSheet.LoadSurface("Title_button.bmp", m_services.pictArchive, kSystemMemory);
  m_selected = kNone;
  m_clicked = 0;
  // State 14 goes straight to the title with its buttons; state 1 plays the opening from the
  // logos.
  m_state = menuState ? 14 : 1;
}

void CGameTitle::End() {
  SetRemoved(1);
  killed = 1;
  m_link.SetBusy(1);
  m_link.Signal();
  m_pictureA.ReleaseSurface();
  m_pictureB.ReleaseSurface();
  m_titleBase.ReleaseSurface();
  m_buttonSheet.ReleaseSurface();
}

// The lowest row in the table starts at 180 and is 30 high, which is where the height of 210 comes
// from.
bool CGameTitle::ExtrasShown() const { return m_buttonSheet.GetHeight() >= kSheetHeightWithExtras; }

void CGameTitle::DrawButtons(CDirectDrawSurface& target, int32_t start, int32_t load, int32_t quit) {
  const int32_t looks[] = {start, load, quit};
  // The first three table entries must stay start, load, quit, because they are paired with the
  // looks by index and not by id; kQuit is 7 but sits third.
  for (int i = 0; i < 3; ++i) {
    const Button& b = kButtons[i];
    // The look picks the column and the button picks the row: quit in the pressed look is copied
    // from (340, 180).
    target.Blt(b.x, b.y, kButtonW, kButtonH, &m_buttonSheet, looks[i] * kButtonW, b.sheetY, 0);
  }
  if (!ExtrasShown()) return;
  for (const Button& b : kButtons)
    if (b.extra) target.Blt(b.x, b.y, kButtonW, kButtonH, &m_buttonSheet, 0, b.sheetY, 0);
}

void CGameTitle::DrawTitleScreen(CDirectDrawSurface& target) {
  target.Blt(0, 0, kScreenW, kScreenH, &m_titleBase, 0, 0, 0);
  DrawButtons(target, kNormal, kNormal, kNormal);
}

// Every shown button is redrawn, so the one lit before falls back to normal without being tracked.
// With kNone all of them end up normal. An extra button is drawn twice, as DrawButtons has no look
// parameter for it.
void CGameTitle::DrawButtonsWithLook(CDirectDrawSurface& target, int32_t id, int32_t look) {
  DrawButtons(target, id == kStart ? look : kNormal, id == kLoad ? look : kNormal, id == kQuit ? look : kNormal);
  const Button* b = ButtonById(id);
  if (b && b->extra && ExtrasShown()) target.Blt(b->x, b->y, kButtonW, kButtonH, &m_buttonSheet, look * kButtonW, b->sheetY, 0);
}

// Call this before Fade, so that the transition sets out from what is on the back buffer now.
void CGameTitle::CopyScreenToA() {
  if (m_services.backBuffer) m_pictureA.Blt(0, 0, kScreenW, kScreenH, m_services.backBuffer, 0, 0, 0);
}

// A picture that cannot be read leaves picture B as it was.
void CGameTitle::LoadIntoB(const char* name) {
  CDirectDrawSurface picture;
  picture.LoadSurface(name, m_services.pictArchive, kSystemMemory);
  if (picture.HasPixels()) m_pictureB.Blt(0, 0, kScreenW, kScreenH, &picture, 0, 0, 0);
}

// Blends picture A into picture B on the back buffer, so both must be filled first. The transition
// gets the scene's link, and EventProc holds the sequence while that link is busy. Without a
// transition or back buffer the sequence simply moves on.
void CGameTitle::Fade(uint32_t ms, bool skippable) {
  if (!m_services.cross || !m_services.backBuffer) return;
  m_services.cross->Start(ms, m_services.backBuffer, &m_pictureA, &m_pictureB, 1);
  m_services.cross->WaitWith(m_link);
  m_services.cross->SetSkipAllowed(skippable ? 1 : 0);
}

// The link is marked busy only once a timer is known to exist; otherwise nothing would release it
// and the opening would hang.
void CGameTitle::WaitFor(uint32_t ms) {
  if (!m_services.timedWait) return;
  m_services.timedWait->Wait(ms);
  m_services.timedWait->Link().SetTarget(&m_link);
  m_link.SetBusy(1);
  m_services.timedWait->SetSkippable(1);
}

// The order matters: a finished wait is cleared first, a running one blocks everything, and a
// pending click comes before the next step. A click therefore keeps the hover test from changing
// m_selected between the two stages of HandleClick.
uint8_t CGameTitle::EventProc() {
  if (m_link.IsDone()) {
    m_link.SetDone(0);
    m_link.SetBusy(0);
    // Skipping a logo fade jumps to the title pictures.
    if (m_services.cross && m_services.cross->Skipped() && m_state < 9) m_state = 9;
  }
  if (m_link.IsBusy()) return 0;
  if (m_clicked != 0) {
    HandleClick();
    return 0;
  }
  Step();
  return 0;
}

// A state starts at most one fade or wait and sets its successor before returning, so the next
// call after the wait continues there. States 1 to 8 show the logos, 9 to 13 the title pictures,
// 14 brings in the buttons, 15 starts the music and 16 is the menu.
void CGameTitle::Step() {
  static const char* const kTitlePictures[] = {"title_base001.bmp", "title_base002.bmp", "title_base003.bmp",
                                               "title_base004.bmp", "title_base005.bmp"};
  switch (m_state) {
    case 1:
      CopyScreenToA();
      m_state = 2;
      break;
    case 2:
      m_state = 3;
      break;
    case 3:
      LoadIntoB(platform::sjis("ブランドロゴ.bmp").c_str());
      CopyScreenToA();
      Fade(1000, true);
      m_state = 4;
      break;
    case 4:
      WaitFor(1000);
      m_state = 5;
      break;
    case 5:
    case 8:
      m_pictureB.FillRect(0, 0, kScreenW, kScreenH, 255, 255, 255);
      CopyScreenToA();
      Fade(1000, true);
      m_state = m_state == 5 ? 6 : 9;
      break;
    case 6:
      LoadIntoB(platform::sjis("NVAロゴ.bmp").c_str());
      CopyScreenToA();
      Fade(1000, true);
      m_state = 7;
      break;
    case 7:
      WaitFor(1000);
      m_state = 8;
      break;
    // State 9 shows the first picture and 13 the fifth; the increment after 13 leads to the
    // buttons.
    case 9: case 10: case 11: case 12: case 13:
      LoadIntoB(kTitlePictures[m_state - 9]);
      CopyScreenToA();
      Fade(500, true);
      ++m_state;
      break;
    case 14:
      // The buttons are painted into the title base itself, so they fade in as part of the
      // picture.
      DrawButtons(m_titleBase, kNormal, kNormal, kNormal);
      CopyScreenToA();
      m_pictureB.Blt(0, 0, kScreenW, kScreenH, &m_titleBase, 0, 0, 0);
      Fade(1000, false);
      m_state = 15;
      break;
    case 15:
      if (m_services.playBgm) m_services.playBgm("BGM_01.ogg");
      m_state = 16;
      break;
    // The menu stays in this state and redraws only when the button under the pointer changes.
    case 16: {
      int32_t hovered = HitTest(theMouse().X(), theMouse().Y(), ExtrasShown());
      if (hovered != m_selected) {
        if (m_services.backBuffer) DrawButtonsWithLook(*m_services.backBuffer, hovered, kHighlighted);
        m_selected = hovered;
      }
      break;
    }
    default:
      break;
  }
}

// Start and load take two passes: the first fades to black and sets m_clicked to 2, and the
// second, once the fade is over, leaves the title and starts the game.
void CGameTitle::HandleClick() {
  switch (m_selected) {
    case kStart:
    case kLoad:
      if (m_clicked == 1) {
        if (m_selected == kLoad && !(m_services.openLoad && m_services.openLoad())) {
          m_clicked = 0;  // nothing was loaded: the title stays
          return;
        }
        if (m_services.stopBgm) m_services.stopBgm();
        CopyScreenToA();
        m_pictureB.FillRect(0, 0, kScreenW, kScreenH, 0, 0, 0);
        Fade(1000, true);
        m_clicked = 2;
      } else {
        // The copy keeps both tests below on the same id even if a callback changes m_selected.
        int32_t which = m_selected;
        End();
        m_clicked = 0;
        if (which == kStart && m_services.startNewGame) m_services.startNewGame();
        if (which == kLoad && m_services.startLoadedGame) m_services.startLoadedGame();
      }
      break;
    case kQuit:
      m_clicked = 0;
      if (m_services.confirmQuit) m_services.confirmQuit();
      break;
    case kCg:
    case kScene:
    case kMusic:
    case kProfile: {
      // The screen fades in over the title and back onto it; the title waits meanwhile and,
      // when it resumes, lights the button under the pointer again.
      const int32_t id = m_selected;
      m_clicked = 0;
      m_selected = kNone;
      if (m_services.openExtra) m_services.openExtra(id, m_link);
      break;
    }
    default:
      m_clicked = 0;
      break;
  }
}

// Clicks are resolved from the pointer's position, so a keyboard choice has to move the real
// pointer. For start it goes to (335, 410), inside the hit area.
void CGameTitle::MovePointerTo(int32_t id) {
  const Button* b = ButtonById(id);
  // The pointer lands 20 pixels into the button, so the next frame highlights it.
  if (b && m_services.window) m_services.window->SetCursorPos(b->x + 20, b->y + 20);
}

int32_t CGameTitle::WndProc(platform::Window* window, uint32_t message, WParam wParam, LParam) {
  if (m_link.IsBusy()) return 0;
  switch (message) {
    case WM_KEYDOWN:
      if (wParam == VK_RETURN) {
        platform::SendMessage(window, WM_LBUTTONUP, 0, 0);
      } else if (const int32_t next = NextButton(m_selected, wParam, ExtrasShown()); next != kNone) {
        m_selected = next;
        MovePointerTo(m_selected);
      }
      break;
    case WM_LBUTTONUP:
      m_selected = HitTest(theMouse().X(), theMouse().Y(), ExtrasShown());
      if (m_selected != kNone) {
        m_clicked = 1;
        if (m_services.playSystemSound) m_services.playSystemSound(1);
      }
      if (m_services.backBuffer) DrawButtonsWithLook(*m_services.backBuffer, m_selected, kPressed);
      break;
    default:
      break;
  }
  return 0;
}
