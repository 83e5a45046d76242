// CSelect: the choices on screen — the hit rectangles of the text choices, the colour table
// and mask picture of the picture choices, and the pointer's glide to the first choice.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "app/task.h"
#include "graphics/dib.h"
#include "platform/geometry.h"

class CArchive;
struct IconTable;
struct SaveImage;

class CSelect : public CTask {
 public:
  static constexpr int kTextChoices = 5;
  static constexpr int kPictureChoices = 16;
  static constexpr int32_t kMinRight = 758;  // a choice's rectangle reaches at least this far

  // Rectangle states.
  static constexpr int32_t kUnused = 0, kShown = 1, kSelectable = 2;

  struct ChoiceRect {
    Rect rect;  // inclusive bounds, in text-picture coordinates
    int32_t state = kUnused;
  };
  struct ColourEntry {
    uint8_t r = 0, g = 0, b = 0;
    int32_t slot = -1;
  };

  CSelect();

  // Clears the rectangles and their states.
  void ClearRects();
  // Appends every text choice (and a line break) to the window's page, lays it out and records
  // the rectangles; returns how many choices are shown. The page must have been cleared.
  int32_t LayoutTextChoices(SaveImage& image, int32_t window, const IconTable* icons);
  // The selectable choice whose rectangle holds the point (window-relative), or -1.
  int32_t HitTest(int32_t x, int32_t y) const;
  // The keyboard's step from `hovered` (-1 none): the next (down) or previous (up) selectable
  // choice, wrapping; -1 when none is selectable.
  int32_t Step(int32_t hovered, bool down) const;
  // The first selectable choice, or -1.
  int32_t FirstSelectable() const;
  const ChoiceRect& RectOf(int32_t slot) const { return m_rects[slot]; }

  // Picture choices: the colour table rebuilt from the records; returns how many there are.
  int32_t BuildColourTable(const SaveImage& image);
  // The slot of the first table entry with exactly this colour, or -1.
  int32_t SlotOfColour(uint8_t r, uint8_t g, uint8_t b) const;
  // Loads the mask picture (kept as read, 24-bit, so colours compare exactly in every pixel
  // format). 1 loaded, 0 not.
  int32_t LoadMask(const char* name, CArchive* archive);
  // The mask's colour at a picture point; false outside the mask or without one.
  bool MaskColourAt(int32_t x, int32_t y, uint8_t& r, uint8_t& g, uint8_t& b) const;
  // The picture choice under a point, or -1.
  int32_t PictureChoiceAt(int32_t x, int32_t y) const;

  // The pointer's glide: over `ms` milliseconds from `from` to `to` (picture coordinates), then
  // exactly onto `to`. `place` moves the pointer. The task (slot 0) steps it each frame while
  // it is in the task list, and leaves the list when the glide is over.
  void StartGlide(Point from, Point to, uint32_t now, uint32_t ms, std::function<void(Point)> place);
  bool Gliding() const { return m_gliding; }
  uint8_t GlideStep();
  // The pointer position of the glide at a time (for tests).
  Point GlideAt(uint32_t now) const;

 private:
  std::array<ChoiceRect, kTextChoices> m_rects{};
  std::array<ColourEntry, kPictureChoices> m_colours{};
  CDIB m_mask;
  bool m_gliding = false;
  Point m_from, m_to;
  uint32_t m_glideStart = 0;
  uint32_t m_glideMs = 200;
  std::function<void(Point)> m_place;
};
