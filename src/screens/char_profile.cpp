// The character profile screen: its menu, the profile pages and the fade back to the title.
#include "screens/char_profile.h"

#include <cstdio>

#include "app/handler_list.h"
#include "app/mouse.h"
#include "app/nva_window.h"
#include "effects/transition_cross.h"

namespace {

// Shows a menu of character buttons, a full-screen page for each, and an exit to the title
// picture, with cross-fades between them. Open loads the pictures, registers the screen and fades
// in the menu; WndProc turns input into changes of m_state, m_item and m_exitStep; EventProc
// carries out the exit in two steps. m_link joins them: CrossFade marks it busy, and input has no
// effect on the screen until it is free. SetServices has to come before Open, which already uses
// the archive, the tasks and the back buffer.
constexpr int kScreenW = 800, kScreenH = 600;
constexpr int kButtonW = 202, kButtonH = 42;
constexpr Point kButtons[CCharProfile::kCharacters] = {{149, 179}, {149, 269}, {149, 359}, {149, 449},
                                                       {449, 179}, {449, 269}, {449, 359}};

}  // namespace

CCharProfile::CCharProfile() : CTask("CCharProfile::EventProc"), CNamedObject("CCharProfile") {
  BindProc<&CCharProfile::EventProc>(1);
}

CCharProfile::~CCharProfile() {
  if (m_services.tasks && IsLinked()) m_services.tasks->Unlink(this);
}

bool CCharProfile::Running() const { return m_services.tasks && m_services.tasks->Contains(this) && !killed; }

int32_t CCharProfile::HitTest(int32_t x, int32_t y) {
  // Inclusive ranges one pixel inside the drawn buttons.
  if (x >= 723 && x <= 791 && y >= 77 && y <= 102) return kExit;
  for (int32_t k = 0; k < kCharacters; ++k) {
    const Point b = kButtons[k];
    // For the first button, at (149, 179), this accepts x from 150 to 350 and y from 180 to 220.
    if (x >= b.x + 1 && x <= b.x + kButtonW - 1 && y >= b.y + 1 && y <= b.y + kButtonH - 1)
      return kFirstCharacter + k;
  }
  return kNone;
}

void CCharProfile::DrawMenu(CDirectDrawSurface& target) {
  target.Blt(0, 0, kScreenW, kScreenH, &m_menuBackground, 0, 0, 0);
  for (int32_t k = 0; k < kCharacters; ++k) {
    // The sheet has one row per character and two columns, the right one highlighted: m_item 3
    // takes the second button from (202, 42).
    const int sheetX = m_item == kFirstCharacter + k ? kButtonW : 0;
    target.Blt(kButtons[k].x, kButtons[k].y, kButtonW, kButtonH, &m_buttonSheet, sheetX, kButtonH * k, 0);
  }
}

// Fades from what the back buffer shows now to m_composition, so callers must draw the new picture
// there first.
void CCharProfile::CrossFade() {
  CDirectDrawSurface* back = m_services.backBuffer;
  if (!back) return;
  // The fade writes into the back buffer, so the old picture has to be copied out beforehand.
  m_snapshot.Blt(0, 0, kScreenW, kScreenH, back, 0, 0, 0);
  // Without the effect the picture appears at once and the link is not made busy, so input or the
  // next exit step can follow directly.
  if (!m_services.cross) {
    back->Blt(0, 0, kScreenW, kScreenH, &m_composition, 0, 0, 0);
    return;
  }
  m_services.cross->Start(500, back, &m_snapshot, &m_composition, 1);
  m_services.cross->WaitWith(m_link);
  m_services.cross->SetSkipAllowed(0);
  m_link.SetBusy(1);
}

void CCharProfile::Open(CWaitLink& opener) {
  ReleasePictures();
  m_composition.CreateSurface(kScreenW, kScreenH);
  m_snapshot.CreateSurface(kScreenW, kScreenH);
  m_menuBackground.LoadSurface("profile_back.bmp", m_services.pictArchive);
  m_buttonSheet.LoadSurface("profile_button.bmp", m_services.pictArchive);
  m_state = kMenu;
  m_item = kNone;
  m_exitStep = 0;
  m_link.SetBusy(0);
  m_link.SetDone(0);
  m_link.SetTarget(&opener);
  // The opener stays busy until the last exit step signals m_link.
  opener.SetBusy(1);
  if (m_services.handlers) m_services.handlers->Add(this);
  SetRemoved(0);
  killed = 0;
  if (m_services.tasks) m_services.tasks->Insert(this, CTaskList::kScene);
  DrawMenu(m_composition);
  CrossFade();
}

void CCharProfile::ReleasePictures() {
  for (CDirectDrawSurface* s : {&m_composition, &m_snapshot, &m_menuBackground, &m_buttonSheet, &m_profilePage})
    s->ReleaseSurface();
}

uint8_t CCharProfile::EventProc() {
  if (m_link.StillWaiting()) return 0;
  // Both conditions are needed to leave, which is why WndProc sets m_item to kExit together with
  // m_exitStep.
  if (m_exitStep == 0 || m_item != kExit) return 0;
  if (m_exitStep == 1) {
    if (m_services.drawTitleScreen) m_services.drawTitleScreen(m_composition);
    CrossFade();
    if (m_services.stopBgm) m_services.stopBgm();
    // The second step waits behind the StillWaiting test above until the fade to the title is
    // over.
    m_exitStep = 2;
  } else {
    SetRemoved(1);
    killed = 1;
    m_link.SetBusy(1);
    m_link.Signal();
    // The pictures can go only now, since the fade of the first step was reading m_snapshot and
    // m_composition.
    ReleasePictures();
    if (m_services.playBgm) m_services.playBgm("bgm17.ogg");
    m_exitStep = 0;
  }
  return 0;
}

int32_t CCharProfile::WndProc(platform::Window*, uint32_t message, WParam wParam, LParam) {
  const bool ready = !m_link.IsBusy() && m_exitStep == 0;
  // Without a mouse (the keyboard, a game controller), a key pressed while no fade runs: on the
  // menu the arrows move the pointer onto the next button that way; Enter is a left click where
  // the pointer is.
  if (message == WM_KEYDOWN || message == WM_KEYUP) {
    // Called before the ready test returns, so m_keys also sees the key messages that arrive
    // during a fade.
    const WParam key = m_keys.Released(message, wParam, ready);
    if (key == VK_RETURN) return WndProc(nullptr, WM_LBUTTONUP, 0, 0);
    if (key != 0 && m_state == kMenu)
      StepPointerByArrow(m_services.window ? m_services.window->Handle() : nullptr, key,
                         {&CCharProfile::HitTest, [](int32_t) { return true; }});
    return 0;
  }
  if (!ready) return 0;
  const int32_t x = static_cast<int32_t>(theMouse().X()), y = static_cast<int32_t>(theMouse().Y());
  switch (message) {
    case WM_MOUSEMOVE: {
      const int32_t item = HitTest(x, y);
      // On a page m_item stays as it is. On the menu the redraw goes straight to the back buffer,
      // without a fade, and only when the item under the pointer changes.
      if (item != m_item && m_state == kMenu) {
        m_item = item;
        if (m_services.backBuffer) DrawMenu(*m_services.backBuffer);
      }
      break;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (m_state == kPage) {
        // Any click on a profile page goes back to the menu.
        DrawMenu(m_composition);
        // m_item still names the character whose page was open, so the menu fades in with that
        // button highlighted.
        CrossFade();
        m_state = kMenu;
      } else if (message == WM_RBUTTONUP) {
        // A right click on the menu leaves wherever the pointer is.
        m_item = kExit;
        m_exitStep = 1;
      } else {
        m_item = HitTest(x, y);
        if (m_item == kExit) {
          // A nonzero step also makes `ready` false, so no further click can interfere with the
          // exit.
          m_exitStep = 1;
        } else if (m_item >= kFirstCharacter) {
          char name[16];
          // Items 2 to 8 give "b01.bmp" to "b07.bmp".
          std::snprintf(name, sizeof name, "b%02d.bmp", m_item - 1);
          m_profilePage.LoadSurface(name, m_services.pictArchive);
          m_composition.Blt(0, 0, kScreenW, kScreenH, &m_profilePage, 0, 0, 0);
          CrossFade();
          // The page can be released while the fade runs, because the fade reads the copy in
          // m_composition.
          m_profilePage.ReleaseSurface();
          m_state = kPage;
        }
      }
      break;
    default:
      break;
  }
  return 0;
}
