// CModeScene: the scene recollection — pages of six entries unlocked by flag variables, five
// tabs, and the replay of an entry's script in the game main scene.
#pragma once
#include <string>

#include "screens/extra_mode.h"

class CModeScene : public CExtraMode {
 public:
  static constexpr int32_t kPerPage = 6;
  static constexpr int32_t kFirstEntry = 4;
  static constexpr int32_t kFirstTab = 14, kTabs = 5;

  CModeScene() : CExtraMode("CModeScene") {}

  // The game main scene has ended the replay: the page fades in again.
  void ReplayEnded();
  bool Replaying() const { return m_replaying != 0; }

  // The page a tab selects and the tab shown for a page.
  static int32_t PageOfTab(int32_t tab);
  static int32_t TabOfPage(int32_t page);
  // 1 with the entry's status ("nodata", "noflg" or its script), 0 outside the table.
  int32_t StatusOf(int32_t entry, std::string* status) const;

 protected:
  void LoadPictures() override;
  int32_t CountPages() const override;
  int32_t HitTest(int32_t x, int32_t y) const override;
  bool IsActive(int32_t id) const override;
  void ComposePage(CDirectDrawSurface& target, int32_t hovered, bool backPressed) override;
  void Select(int32_t id) override;
  void PageChanged() override;
  void ReleaseExtras() override;
  bool OwnFrame() override;

 private:
  CDirectDrawSurface m_pagePicture;
  CDirectDrawSurface m_lockedPicture;
  int32_t m_replaying = 0;
  int32_t m_returned = 0;
};
