// PictureTable: the game scene's 100 reference-counted picture slots (a loaded picture or a solid colour each).
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "graphics/layer_set.h"
#include "graphics/surface.h"

class CArchive;

class PictureTable {
 public:
  static constexpr int kSlots = 100;

  PictureTable();
  PictureTable(const PictureTable&) = delete;
  PictureTable& operator=(const PictureTable&) = delete;

  // While set (the game scene's fast skip), pictures are not loaded and colour surfaces not made.
  void SetFastSkip(bool fastSkip) { m_fastSkip = fastSkip; }
  bool FastSkip() const { return m_fastSkip; }

  // Releases the slot's surface, stores count and name and loads the picture; width and height
  // are the picture's (0 when nothing was loaded), colour 0. 1 done, 0 for a slot outside 0..99.
  int SetPicture(int slot, int count, const char* name, CArchive* archive);
  // Names the slot "指定無し" and makes a width × height surface filled with the colour.
  int SetColour(int slot, int count, int width, int height, int r, int g, int b);
  // Find-free forms: the first slot with count 0, set with count 1; the slot, or -1 when full.
  int SetPicture(const char* name, CArchive* archive);
  int SetColour(int width, int height, int r, int g, int b);

  // The new count; a release to 0 or below frees the slot (surface released, count and name
  // cleared). 0 for a slot outside 0..99.
  int AddRef(int slot);
  int Release(int slot);
  void Clear();

  // Null for a slot outside 0..99.
  PictureRecord* Record(int slot);
  const PictureRecord* Record(int slot) const;
  // The slot's surface when the slot is valid, in use and holds pixels; null otherwise.
  CDirectDrawSurface* Surface(int slot);

  // The records as a save stores them, and the rebuild after a load: the table is cleared and
  // every used slot is made again from its record, by name or by colour.
  void CopyRecords(PictureRecord (&out)[kSlots]) const;
  void Restore(const PictureRecord (&records)[kSlots], CArchive* archive);

  // "指定無し" in CP932: the name of a solid-colour slot.
  static const char* ColourName();

 private:
  static bool Valid(int slot) { return slot >= 0 && slot < kSlots; }
  // The first slot with count 0, or -1 when every slot is in use.
  int FirstFree() const;
  void Free(int slot);

  std::array<PictureRecord, kSlots> m_records{};
  std::array<std::unique_ptr<CDirectDrawSurface>, kSlots> m_surfaces;
  bool m_fastSkip = false;
};
