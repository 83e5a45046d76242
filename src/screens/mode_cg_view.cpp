// The CG gallery's viewing: an entry's pictures one after another, faded or scrolled by their
// scroll mode; a left click shows the next, the right button ends the viewing at once.
#include <algorithm>
#include <cstring>
#include <string>

#include "effects/transition_cross.h"
#include "effects/transition_scroll.h"
#include "screens/mode_cg.h"
#include "state/game_data.h"

namespace {
constexpr int kScreenW = 800, kScreenH = 600;
constexpr uint32_t kScrollMs = 4000;
}  // namespace

void CModeCG::ShowPicture(int32_t index) {
  const CGameData* data = Services().data;
  if (!data || m_viewEntry < 0 || m_viewEntry >= data->tables.cg.count || index >= kCgPictureCount) {
    EndViewing();
    return;
  }
  const CgRow& row = data->tables.cg.rows[m_viewEntry];
  const char* field = row.pictures[index];
  if (!field[0]) {
    EndViewing();
    return;
  }
  m_viewIndex = index;
  const std::string name(field, strnlen(field, sizeof row.pictures[index]));
  ReloadPicture(m_picture, name.c_str());
  const int32_t right = std::max(0, m_picture.GetWidth() - kScreenW);
  const int32_t bottom = std::max(0, m_picture.GetHeight() - kScreenH);
  CDirectDrawSurface* back = BackBuffer();
  const int32_t mode = row.numbers[index];
  switch (mode) {
    case 0:
    case 5:
    case 6: {
      // A fade to the top-left, the bottom or the right 800 × 600 of the picture.
      m_to.FillRect(0, 0, kScreenW, kScreenH, 0, 0, 0);
      m_to.Blt(0, 0, kScreenW, kScreenH, &m_picture, mode == 6 ? right : 0, mode == 5 ? bottom : 0, 0);
      CrossFadeTo(m_to, 500, true);
      break;
    }
    case 1:
    case 2:
    case 3:
    case 4: {
      // Top to bottom, left to right, bottom to top, right to left.
      const Point from[] = {{0, 0}, {0, 0}, {0, bottom}, {right, 0}};
      const Point to[] = {{0, bottom}, {right, 0}, {0, 0}, {0, 0}};
      const Point a = from[mode - 1], b = to[mode - 1];
      CTransitionScroll* scroll = Services().scroll;
      if (scroll && back) scroll->Start(kScrollMs, a.x, a.y, b.x, b.y, back, &m_picture, 1);
      if (scroll && scroll->Running()) {
        scroll->WaitWith(Link());
        scroll->SetSkipAllowed(1);
      } else if (back && m_picture.HasPixels()) {
        // Nothing to pan over (the picture is no larger than the screen): shown at once.
        back->Blt(0, 0, kScreenW, kScreenH, &m_picture, b.x, b.y, 0);
      }
      break;
    }
    default:
      break;  // an unknown mode shows nothing; the next click goes on
  }
}

void CModeCG::EndViewing() {
  m_viewIndex = -1;
  m_advance = m_endViewing = 0;
  m_picture.ReleaseSurface();
  ShowPage(false);
}

bool CModeCG::HandleMessage(uint32_t message) {
  if (m_viewIndex < 0) return false;
  if (message == WM_LBUTTONUP) {
    // During a fade or scroll the transition takes the click (an early end) itself.
    if (!Link().IsBusy()) m_advance = 1;
    return true;
  }
  if (message == WM_RBUTTONUP) {
    m_endViewing = 1;
    // Even in the middle of a fade or scroll: it ends at the next step.
    if (Services().cross && Services().cross->Running()) Services().cross->skipRequested = 1;
    if (Services().scroll && Services().scroll->Running()) Services().scroll->skipRequested = 1;
    return true;
  }
  return false;
}

bool CModeCG::OwnFrame() {
  if (m_viewIndex < 0) return false;
  if (m_endViewing) {
    EndViewing();
  } else if (m_advance) {
    m_advance = 0;
    ShowPicture(m_viewIndex + 1);
  }
  return true;
}
