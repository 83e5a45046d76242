// The CG gallery's pages: hit areas, look codes, thumbnails, digits and the back and page buttons.
#include "screens/mode_cg.h"

#include <string>

#include "state/game_data.h"

namespace {

constexpr ModeArea kBackArea{722, 76, 70, 27};
constexpr ModeArea kPreviousArea{722, 16, 70, 27};
constexpr ModeArea kNextArea{722, 46, 70, 27};
constexpr int kThumbW = 120, kThumbH = 90;
// Three slots to a row, left to right; ComposePage relies on this order when it cuts slots out of
// the 3 × 3 page pictures.
constexpr Point kThumbnails[CModeCG::kPerPage] = {{120, 148}, {340, 148}, {560, 148}, {120, 308}, {340, 308},
                                                  {560, 308}, {120, 468}, {340, 468}, {560, 468}};
// Digit glyphs on the button sheet: digit d at (70, 20d), 12 × 20.
constexpr int kDigitX = 70, kDigitW = 12, kDigitH = 20;

ModeArea ThumbnailArea(int32_t slot) { return ModeArea{kThumbnails[slot].x, kThumbnails[slot].y, kThumbW, kThumbH}; }

}  // namespace

void CModeCG::LoadPictures() {
  SetButtonAreas(kBackArea, kPreviousArea, kNextArea);
  LoadBackgroundAndSheet("cgmode_back.bmp", "cgmode_button.bmp");
  ReloadPicture(m_lockedPicture, "cgmode_lock.bmp");
  m_viewIndex = -1;
  m_advance = m_endViewing = 0;
}

void CModeCG::PageChanged() { LoadPagePicture(m_pagePicture, "cgmode_page%d.bmp"); }

void CModeCG::ReleaseExtras() {
  m_pagePicture.ReleaseSurface();
  m_lockedPicture.ReleaseSurface();
  m_picture.ReleaseSurface();
  m_viewIndex = -1;
}

int32_t CModeCG::CountPages() const {
  return Services().data ? PagesFor(Services().data->tables.cg.count, kPerPage) : 1;
}

// Without data or a picture archive every entry counts as locked. An entry also stays locked when
// the lookup leaves any text in status, even if it returns 1.
bool CModeCG::Unlocked(int32_t entry) const {
  const CGameData* data = Services().data;
  const CArchive* pict = Services().pictArchive;
  if (!data || !pict) return false;
  std::string status;
  return data->tables.cg.GetCgStatus(entry, *pict, data->systemData, &status) == 1 && status.empty();
}

// A slot past the end of the table, or one whose first picture name is empty, has no entry and is
// left blank.
int32_t CModeCG::LookOf(int32_t slot, int32_t hovered) const {
  const CGameData* data = Services().data;
  const int32_t entry = Page() * kPerPage + slot;
  if (!data || entry >= data->tables.cg.count || !data->tables.cg.rows[entry].pictures[0][0]) return kNoEntry;
  const bool over = hovered == kFirstThumbnail + slot;
  if (Unlocked(entry)) return over ? kUnlockedHovered : kUnlocked;
  return over ? kLockedHovered : kLocked;
}

int32_t CModeCG::HitTest(int32_t x, int32_t y) const {
  if (int32_t id = HitTestButtons(x, y)) return id;
  for (int32_t i = 0; i < kPerPage; ++i)
    if (ThumbnailArea(i).Contains(x, y)) return kFirstThumbnail + i;
  return 0;
}

bool CModeCG::IsActive(int32_t id) const {
  // Locked and empty slots do not react, though HitTest still reports them.
  if (id >= kFirstThumbnail) return Unlocked(Page() * kPerPage + id - kFirstThumbnail);
  return id >= kBack && id <= kNext;
}

void CModeCG::DrawDigits(CDirectDrawSurface& target) {
  // Pages count from 0, hence the + 1: the third of 12 pages shows 0, 3, 1, 2. Only two digits are
  // kept for each number.
  const int32_t shown[4] = {(Page() + 1) / 10 % 10, (Page() + 1) % 10, PageCount() / 10 % 10, PageCount() % 10};
  const int xs[4] = {607, 619, 640, 652};
  for (int i = 0; i < 4; ++i) target.Blt(xs[i], 79, kDigitW, kDigitH, &m_sheet, kDigitX, kDigitH * shown[i], 0);
}

void CModeCG::ComposePage(CDirectDrawSurface& target, int32_t hovered, bool backPressed) {
  target.Blt(0, 0, 800, 600, &m_background, 0, 0, 0);
  DrawButtons(target, hovered, backPressed);
  DrawDigits(target);
  for (int32_t i = 0; i < kPerPage; ++i) {
    const int32_t look = LookOf(i, hovered);
    if (look == kNoEntry) continue;
    const ModeArea a = ThumbnailArea(i);
    // Relies on both unlocked codes being numbered above the locked ones.
    CDirectDrawSurface* from = look >= kUnlocked ? &m_pagePicture : &m_lockedPicture;
    // Slot 5 is column 2, row 1, so its source is (240, 90) in either picture.
    target.Blt(a.x, a.y, a.w, a.h, from, kThumbW * (i % 3), kThumbH * (i / 3), 0);
    // The overlay goes on after the thumbnail, which would otherwise cover it.
    if (look == kLockedHovered || look == kUnlockedHovered) DrawWhiteOverlay(target, a.x, a.y, a.w, a.h);
  }
}

void CModeCG::Select(int32_t id) {
  if (id < kFirstThumbnail) return;
  // ShowPicture reads the entry from this field, so it is set first: id 6 on page 2 is entry 18 +
  // 2 = 20.
  m_viewEntry = Page() * kPerPage + id - kFirstThumbnail;
  // Leftover requests would make OwnFrame skip or end the new viewing at once.
  m_advance = m_endViewing = 0;
  ShowPicture(0);
}
