// The scene recollection: its pages, tabs, entry looks and the replay of an unlocked entry.
#include "screens/mode_scene.h"

#include "state/game_data.h"

namespace {

constexpr ModeArea kBackArea{632, 16, 136, 40};
constexpr ModeArea kPreviousArea{488, 536, 136, 40};
constexpr ModeArea kNextArea{632, 536, 136, 40};
constexpr int kEntryW = 184, kEntryH = 208;
// The slots form three columns 184 apart and two rows 208 apart, the same as the entry size, so
// neighbouring slots touch without overlapping: 224 + 184 = 408 and 96 + 208 = 304.
constexpr Point kEntries[CModeScene::kPerPage] = {{224, 96}, {408, 96}, {592, 96}, {224, 304}, {408, 304}, {592, 304}};
constexpr int kTabW = 176, kTabH = 40;
constexpr int kTabY[CModeScene::kTabs] = {144, 200, 256, 312, 368};
// Tabs 14..18 select pages 0, 1, 2, 4, 5; page 3 is reached by paging only.
constexpr int32_t kTabPages[CModeScene::kTabs] = {0, 1, 2, 4, 5};

ModeArea EntryArea(int32_t slot) { return ModeArea{kEntries[slot].x, kEntries[slot].y, kEntryW, kEntryH}; }
ModeArea TabArea(int32_t tab) { return ModeArea{32, kTabY[tab - CModeScene::kFirstTab], kTabW, kTabH}; }

}  // namespace

int32_t CModeScene::PageOfTab(int32_t tab) {
  // The -1 for an id outside the tabs is what IsActive tests for, and it keeps the table index
  // within 0 to 4.
  if (tab < kFirstTab || tab >= kFirstTab + kTabs) return -1;
  return kTabPages[tab - kFirstTab];
}

int32_t CModeScene::TabOfPage(int32_t page) {
  // Searching from the last tab down finds the nearest tab at or before the page. Page 3 passes
  // over the tabs of pages 5 and 4 and stops at page 2, so tab 16 stays lit for it.
  for (int32_t t = kTabs - 1; t >= 0; --t)
    if (kTabPages[t] <= page) return kFirstTab + t;
  return kFirstTab;
}

void CModeScene::LoadPictures() {
  SetButtonAreas(kBackArea, kPreviousArea, kNextArea);
  LoadBackgroundAndSheet("kaisou_back.bmp", "kaisou_button.bmp");
  ReloadPicture(m_lockedPicture, "kaisou_lock.bmp");
  m_replaying = m_returned = 0;
}

void CModeScene::PageChanged() { LoadPagePicture(m_pagePicture, "kaisou_mode_page%d.bmp"); }

void CModeScene::ReleaseExtras() {
  m_pagePicture.ReleaseSurface();
  m_lockedPicture.ReleaseSurface();
}

int32_t CModeScene::CountPages() const {
  return Services().data ? PagesFor(Services().data->tables.scenes.count, kPerPage) : 1;
}

int32_t CModeScene::StatusOf(int32_t entry, std::string* status) const {
  const CGameData* data = Services().data;
  if (!data) return 0;
  const VariableTable& vars = data->variables;
  return data->tables.scenes.GetSceneStatus(
      entry,
      [&vars](std::string_view name, int32_t* value) {
        // A name the table does not hold is reported as false before any read, so Get runs on
        // known names alone.
        if (vars.Find(name) < 0) return false;
        *value = vars.Get(name);
        return true;
      },
      status);
}

int32_t CModeScene::HitTest(int32_t x, int32_t y) const {
  // The shared buttons win over entries and tabs. 0 means that nothing was hit, so no control may
  // use it as its id.
  if (int32_t id = HitTestButtons(x, y)) return id;
  for (int32_t i = 0; i < kPerPage; ++i)
    if (EntryArea(i).Contains(x, y)) return kFirstEntry + i;
  for (int32_t t = kFirstTab; t < kFirstTab + kTabs; ++t)
    if (TabArea(t).Contains(x, y)) return t;
  return 0;
}

bool CModeScene::IsActive(int32_t id) const {
  // The id ranges are tested from the top down, so each test needs just its lower bound. With
  // three pages the tabs of pages 0, 1 and 2 answer, while those of pages 4 and 5 do not.
  if (id >= kFirstTab) return PageOfTab(id) >= 0 && PageOfTab(id) < PageCount();
  if (id >= kFirstEntry) {
    // Every entry of the table answers (with the click sound); only unlocked ones replay.
    const CGameData* data = Services().data;
    return data && Page() * kPerPage + id - kFirstEntry < data->tables.scenes.count;
  }
  return id >= kBack && id <= kNext;
}

void CModeScene::ComposePage(CDirectDrawSurface& target, int32_t hovered, bool backPressed) {
  target.Blt(0, 0, 800, 600, &m_background, 0, 0, 0);
  DrawButtons(target, hovered, backPressed);
  for (int32_t t = kFirstTab; t < kFirstTab + kTabs; ++t)
    if (hovered == t || TabOfPage(Page()) == t) DrawFromSheet(target, TabArea(t));
  for (int32_t i = 0; i < kPerPage; ++i) {
    std::string status;
    // Slots past the end of the table and "nodata" entries are left as bare background.
    if (!StatusOf(Page() * kPerPage + i, &status) || status == "nodata") continue;
    const ModeArea a = EntryArea(i);
    CDirectDrawSurface* from = status == "noflg" ? &m_lockedPicture : &m_pagePicture;
    // Both pictures are laid out as the same 3 × 2 grid as the slots: slot 4 is column 1, row 1,
    // and is copied from (184, 208).
    target.Blt(a.x, a.y, a.w, a.h, from, kEntryW * (i % 3), kEntryH * (i / 3), 0);
    // The veil covers the entry's 160 × 120 picture, 16 pixels inside the slot, in every slot
    // (for the first at (240, 112)).
    if (hovered == kFirstEntry + i) DrawWhiteOverlay(target, a.x + 16, a.y + 16, 160, 120);
  }
}

void CModeScene::Select(int32_t id) {
  if (id >= kFirstTab) {
    GoToPage(PageOfTab(id));
    return;
  }
  if (id < kFirstEntry) return;
  const int32_t entry = Page() * kPerPage + id - kFirstEntry;
  std::string status;
  if (!StatusOf(entry, &status) || status == "nodata" || status == "noflg") return;
  if (Services().stopBgm) Services().stopBgm();
  Link().SetBusy(1);
  // Set before startReplay is called, because ReplayEnded returns at once while this is 0.
  m_replaying = 1;
  // The status text is passed on as the script, and the entry number counts from 1: the first slot
  // of page 2 is entry 12 and is passed as 13.
  if (!Services().startReplay || !Services().startReplay(status.c_str(), entry + 1)) {
    // The script could not be loaded: the page stays, its music again.
    m_replaying = 0;
    Link().SetBusy(0);
    PlayBgm("bgm18.ogg");
  }
}

void CModeScene::ReplayEnded() {
  if (!m_replaying) return;
  m_replaying = 0;
  // The page is not shown here: the flag leaves that to the next OwnFrame, which clears it and so
  // calls ShowPage once for one replay.
  m_returned = 1;
  Link().SetDone(1);
}

bool CModeScene::OwnFrame() {
  if (!m_returned) return false;
  m_returned = 0;
  ShowPage();
  return true;
}
