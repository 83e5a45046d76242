// The extra screens' shared life cycle: entering, the entry steps, clicks, paging and leaving.
#include "screens/extra_mode.h"

#include <cstdio>
#include <string>

#include "app/handler_list.h"
#include "app/mouse.h"
#include "app/nva_window.h"
#include "effects/transition_cross.h"

namespace {
constexpr int kScreenW = 800, kScreenH = 600;
constexpr int kWhiteSize = 256;  // larger than every slot a hover overlay covers
}  // namespace

// Adding perPage - 1 before dividing rounds up: 25 entries at 12 a page give 36 / 12 = 3, and 24
// give 35 / 12 = 2. The guard also keeps a zero perPage out of the division.
int32_t PagesFor(int32_t entries, int32_t perPage) {
  if (entries <= 0 || perPage <= 0) return 1;
  return (entries + perPage - 1) / perPage;
}

CExtraMode::CExtraMode(const char* className)
    : CTask(std::string(className) + "::EventProc"), CNamedObject(className) {
  BindProc<&CExtraMode::EventProc>(1);
}

// The task list is given a bare pointer to this object in Enter, so a screen destroyed while still
// linked has to be taken out first.
CExtraMode::~CExtraMode() {
  if (m_services.tasks && IsLinked()) m_services.tasks->Unlink(this);
}

bool CExtraMode::Running() const { return m_services.tasks && m_services.tasks->Contains(this) && !killed; }

void CExtraMode::Enter(CWaitLink& opener) {
  for (CDirectDrawSurface* s : {&m_from, &m_to, &m_white}) s->ReleaseSurface();
  m_from.CreateSurface(kScreenW, kScreenH);
  m_to.CreateSurface(kScreenW, kScreenH);
  m_white.CreateSurface(kWhiteSize, kWhiteSize);
  m_white.FillRect(0, 0, kWhiteSize, kWhiteSize, 255, 255, 255);
  LoadPictures();
  m_pageCount = CountPages();
  m_page = 0;
  m_step = 1;
  m_click = 0;
  m_selected = 0;
  // Taken before a page is composed, so the first picture already lights what lies under the
  // pointer and step 4 redraws only on a later change.
  m_hovered = HitTest(theMouse().X(), theMouse().Y());
  if (m_services.handlers) m_services.handlers->Add(this);
  SetRemoved(0);
  killed = 0;
  if (m_services.tasks) m_services.tasks->Insert(this, CTaskList::kScene);
  // The link is reset before ShowPage, because the cross-fade started there makes this same link
  // wait.
  m_link.SetBusy(0);
  m_link.SetDone(0);
  m_link.SetTarget(&opener);
  opener.SetBusy(1);
  // Page 0's own pictures have to be read before ShowPage composes them.
  PageChanged();
  // The gallery fades its first page in at step 2; the others are shown by their opener.
  if (!FadesInAtStep2()) ShowPage();
}

// Signalling the link wakes the opener that Enter set as its target and marked busy. The surfaces
// go afterwards, and the next Enter creates or loads them again.
void CExtraMode::Leave() {
  SetRemoved(1);
  killed = 1;
  m_link.SetBusy(1);
  m_link.Signal();
  for (CDirectDrawSurface* s : {&m_background, &m_sheet, &m_from, &m_to, &m_white}) s->ReleaseSurface();
  ReleaseExtras();
}

void CExtraMode::PlayBgm(const char* name) {
  if (m_services.playBgm) m_services.playBgm(name);
}

// A running fade holds back everything, then the screen's own frame, then a pending click, and
// only then the entry steps. At most one step runs per call, so the music of step 3 starts only
// after the fade begun in step 2 has ended.
uint8_t CExtraMode::EventProc() {
  if (m_link.StillWaiting()) return 0;
  if (OwnFrame()) return 0;
  if (m_click != 0) {
    HandleClick();
    return 0;
  }
  switch (m_step) {
    case 1:
      m_step = FadesInAtStep2() ? 2 : 3;
      break;
    case 2:
      ShowPage();
      m_step = 3;
      break;
    case 3:
      PlayBgm("bgm18.ogg");
      m_step = 4;
      break;
    default: {
      int32_t hovered = HitTest(theMouse().X(), theMouse().Y());
      if (hovered != m_hovered) {
        m_hovered = hovered;
        if (BackBuffer()) DrawHover(*BackBuffer(), hovered);
      }
      Frame();
      break;
    }
  }
  return 0;
}

// Going back takes two passes. The first starts the fade and sets m_click to 2, leaving m_selected
// at kBack; EventProc returns here once the link stops waiting, and the second pass leaves. Other
// ids are done in one pass.
void CExtraMode::HandleClick() {
  if (m_selected == kBack) {
    if (m_click == 1) {
      // The page with the back button pressed fades into the title picture.
      if (m_services.drawTitleScreen) m_services.drawTitleScreen(m_to);
      ComposePage(m_from, 0, true);
      if (m_services.cross && BackBuffer()) {
        m_services.cross->Start(500, BackBuffer(), &m_from, &m_to, 1);
        m_services.cross->WaitWith(m_link);
        m_services.cross->SetSkipAllowed(0);
      }
      // playBgm starts nothing while something plays, so this music must stop before the second
      // pass can start the title's.
      if (m_services.stopBgm) m_services.stopBgm();
      m_click = 2;
    } else {
      Leave();
      PlayBgm("bgm17.ogg");
      m_click = 0;
    }
    return;
  }
  // Both fields are cleared before acting, so an id that Select passes to Queue survives until the
  // next frame.
  m_click = 0;
  const int32_t id = m_selected;
  m_selected = 0;
  if (id == kPrevious) {
    // Paging wraps round: with 3 pages, previous from page 0 gives 2 and next from page 2 gives 0.
    GoToPage(m_page == 0 ? m_pageCount - 1 : m_page - 1);
  } else if (id == kNext) {
    GoToPage(m_page + 1 >= m_pageCount ? 0 : m_page + 1);
  } else {
    Select(id);
  }
}

void CExtraMode::Queue(int32_t id) {
  m_selected = id;
  m_click = 1;
}

// The page is not range-checked here, so callers must pass 0 to m_pageCount - 1.
void CExtraMode::GoToPage(int32_t page) {
  m_page = page;
  PageChanged();
  if (PagingFades()) {
    ShowPage();
  } else if (BackBuffer()) {
    ComposePage(*BackBuffer(), m_hovered, false);
  }
}

void CExtraMode::ShowPage(bool skippable) {
  ComposePage(m_to, m_hovered, false);
  CrossFadeTo(m_to, 500, skippable);
}

void CExtraMode::CrossFadeTo(CDirectDrawSurface& to, uint32_t ms, bool skippable) {
  CDirectDrawSurface* back = BackBuffer();
  if (!back) return;
  if (!m_services.cross) {
    back->Blt(0, 0, kScreenW, kScreenH, &to, 0, 0, 0);
    return;
  }
  // The fade draws onto the back buffer, so its starting picture has to be a separate copy. This
  // overwrites m_from, which therefore cannot serve as `to`.
  m_from.Blt(0, 0, kScreenW, kScreenH, back, 0, 0, 0);
  m_services.cross->Start(ms, back, &m_from, &to, 1);
  m_services.cross->WaitWith(m_link);
  m_services.cross->SetSkipAllowed(skippable ? 1 : 0);
}

void CExtraMode::SetButtonAreas(ModeArea back, ModeArea previous, ModeArea next) {
  m_buttons[0] = back;
  m_buttons[1] = previous;
  m_buttons[2] = next;
}

int32_t CExtraMode::HitTestButtons(int32_t x, int32_t y) const {
  // Ids 1 to 3 map to slots 0 to 2; where areas overlap, the lowest id wins.
  for (int32_t id = kBack; id <= kNext; ++id)
    if (m_buttons[id - 1].Contains(x, y)) return id;
  return 0;
}

void CExtraMode::DrawButtons(CDirectDrawSurface& target, int32_t hovered, bool backPressed) {
  // An unlit button is left untouched, so removing a highlight needs the background drawn there
  // first.
  for (int32_t id = kBack; id <= kNext; ++id)
    if (hovered == id || (backPressed && id == kBack)) DrawFromSheet(target, m_buttons[id - 1]);
}

void CExtraMode::LoadBackgroundAndSheet(const char* background, const char* sheet) {
  ReloadPicture(m_background, background);
  ReloadPicture(m_sheet, sheet);
}

void CExtraMode::LoadPagePicture(CDirectDrawSurface& target, const char* format) {
  char name[64];
  // `format` must take exactly one int. Names longer than 63 characters are cut off.
  std::snprintf(name, sizeof name, format, m_page + 1);
  ReloadPicture(target, name);
}

void CExtraMode::ReloadPicture(CDirectDrawSurface& target, const char* name) {
  target.ReleaseSurface();
  target.LoadSurface(name, m_services.pictArchive);
}

void CExtraMode::DrawWhiteOverlay(CDirectDrawSurface& target, int32_t x, int32_t y, int32_t w, int32_t h) {
  // The target is also the first source, so repeated calls whiten the slot further unless it is
  // redrawn in between.
  target.CrossFade(x, y, w, h, &target, &m_white, 0, 0, 128);
}

void CExtraMode::DrawFromSheet(CDirectDrawSurface& target, const ModeArea& a) {
  target.Blt(a.x, a.y, a.w, a.h, &m_sheet, a.x, a.y, 0);
}

void CExtraMode::DrawFromBackground(CDirectDrawSurface& target, const ModeArea& a) {
  target.Blt(a.x, a.y, a.w, a.h, &m_background, a.x, a.y, 0);
}

void CExtraMode::StepPointer(int32_t dx, int32_t dy) {
  platform::Window* window = m_services.window ? m_services.window->Handle() : nullptr;
  if (!window) return;
  // The casts restore the sign of 16-bit coordinates: 65535 becomes -1.
  const int32_t x0 = static_cast<int16_t>(theMouse().X()), y0 = static_cast<int16_t>(theMouse().Y());
  const int32_t current = HitTest(x0, y0);
  constexpr int32_t kStep = 6, kWidth = 800, kHeight = 600;
  // The nearest point that way (within a widening band across it) on another active area.
  for (int32_t t = kStep; t < kWidth; t += kStep) {
    for (int32_t across = 0; across <= t; across += kStep) {
      for (int32_t side : {1, -1}) {
        // One term moves along the arrow, the other across it. Going right from (100, 100) with t
        // = 12 and across = 6, the points tried are (112, 106) and (112, 94).
        int32_t x = x0 + dx * t + dy * across * side, y = y0 + dy * t + dx * across * side;
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
        const int32_t id = HitTest(x, y);
        if (id == 0 || id == current || !IsActive(id)) continue;
        // A little way into it, not on its edge.
        for (int32_t k = 0; k < 3 && HitTest(x + dx * 4, y + dy * 4) == id; ++k) {
          x += dx * 4;
          y += dy * 4;
        }
        window->SetCursorPos(x, y);
        return;
      }
    }
  }
}

int32_t CExtraMode::WndProc(platform::Window*, uint32_t message, WParam wParam, LParam) {
  if (HandleMessage(message)) return 0;
  // Dropping input here keeps m_selected from changing between the two passes of a click on back.
  if (m_link.IsBusy() || m_click != 0) return 0;
  // Without a mouse (the keyboard, a game controller), once the screen is up: the arrows move
  // the pointer onto the next slot or button that way, Enter is a left click where it is.
  if (message == WM_KEYUP && m_step >= 4) {
    // Enter goes through the whole procedure again as a mouse click, so HandleMessage sees that
    // message too.
    if (wParam == VK_RETURN) return WndProc(nullptr, WM_LBUTTONUP, 0, 0);
    switch (wParam) {
      case VK_LEFT: StepPointer(-1, 0); break;
      case VK_RIGHT: StepPointer(1, 0); break;
      case VK_UP: StepPointer(0, -1); break;
      case VK_DOWN: StepPointer(0, 1); break;
      default: break;
    }
    return 0;
  }
  if (message == WM_LBUTTONUP) {
    int32_t id = HitTest(theMouse().X(), theMouse().Y());
    if (id != 0 && IsActive(id)) {
      // The click is only recorded; EventProc acts on it in a later frame.
      m_selected = id;
      m_click = 1;
      if (ClickSounds(id) && m_services.playSystemSound) m_services.playSystemSound(1);
    }
  } else if (message == WM_RBUTTONUP) {
    // A right click means back wherever the pointer is, without a hit test.
    m_selected = kBack;
    m_click = 1;
    if (m_services.playSystemSound) m_services.playSystemSound(2);
  }
  return 0;
}
