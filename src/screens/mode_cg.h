// CModeCG: the CG gallery — pages of nine thumbnails unlocked by the picture-seen flags, the
// page digits, and the viewing of an entry's pictures with their scroll modes.
#pragma once
#include "screens/extra_mode.h"

class CModeCG : public CExtraMode {
 public:
  static constexpr int32_t kPerPage = 9;
  static constexpr int32_t kFirstThumbnail = 4;
  // Slot look codes.
  enum Look : int32_t { kNoEntry = 0, kLocked = 1, kLockedHovered = 2, kUnlocked = 3, kUnlockedHovered = 4 };

  CModeCG() : CExtraMode("CModeCG") {}

  // The look of slot `slot` of the current page with `hovered` as the id under the pointer.
  int32_t LookOf(int32_t slot, int32_t hovered) const;
  // Whether CG entry `entry` has a picture that was seen.
  bool Unlocked(int32_t entry) const;
  // The entry being viewed (-1 none) and the index of its picture on screen.
  int32_t ViewedEntry() const { return m_viewIndex < 0 ? -1 : m_viewEntry; }
  int32_t ViewedPicture() const { return m_viewIndex; }

 protected:
  void LoadPictures() override;
  int32_t CountPages() const override;
  int32_t HitTest(int32_t x, int32_t y) const override;
  bool IsActive(int32_t id) const override;
  void ComposePage(CDirectDrawSurface& target, int32_t hovered, bool backPressed) override;
  void Select(int32_t id) override;
  void PageChanged() override;
  void ReleaseExtras() override;
  bool FadesInAtStep2() const override { return true; }
  bool PagingFades() const override { return false; }
  bool HandleMessage(uint32_t message) override;
  bool OwnFrame() override;

 private:
  // Viewing: picture `index` of the viewed entry, shown by its scroll mode; past the last
  // picture (or at an empty name) the viewing ends.
  void ShowPicture(int32_t index);
  void EndViewing();
  void DrawDigits(CDirectDrawSurface& target);

  CDirectDrawSurface m_pagePicture;    // the unlocked thumbnails of the page
  CDirectDrawSurface m_lockedPicture;  // the locked look of the nine slots
  CDirectDrawSurface m_picture;        // the picture being viewed
  int32_t m_viewEntry = 0;
  int32_t m_viewIndex = -1;   // -1: no viewing in progress
  int32_t m_advance = 0;      // a left click asked for the next picture
  int32_t m_endViewing = 0;   // the right button ended the viewing
};
