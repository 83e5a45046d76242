// PictureTable: setting, counting, freeing and restoring the 100 picture slots.
#include "graphics/picture_table.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/text_codec.h"

namespace {

// Keeps a record and a surface for each slot, where a count of 0 marks the slot free. The
// find-free forms pick a slot and hand over to the indexed forms, AddRef and Release move the
// count, and Restore rebuilds surfaces from records alone, so a record must hold enough to remake
// its picture.
void StoreName(char (&field)[32], const char* name) { std::snprintf(field, sizeof(field), "%s", name ? name : ""); }

}  // namespace

const char* PictureTable::ColourName() {
  static const std::string name = platform::sjis("指定無し");
  return name.c_str();
}

PictureTable::PictureTable() {
  for (auto& s : m_surfaces) s = std::make_unique<CDirectDrawSurface>();
}

int PictureTable::SetPicture(int slot, int count, const char* name, CArchive* archive) {
  if (!Valid(slot)) return 0;
  PictureRecord& r = m_records[slot];
  CDirectDrawSurface& s = *m_surfaces[slot];
  s.ReleaseSurface();
  r.count = count;
  StoreName(r.name, name);
  // Under fast skip the name and count are still recorded, so a later Restore from this record can
  // load the picture; until then its size is 0.
  if (!m_fastSkip) s.LoadSurface(r.name, archive);
  r.width = s.HasPixels() ? s.GetWidth() : 0;
  r.height = s.HasPixels() ? s.GetHeight() : 0;
  r.red = r.green = r.blue = 0;
  return 1;
}

int PictureTable::SetColour(int slot, int count, int width, int height, int red, int green, int blue) {
  if (!Valid(slot)) return 0;
  PictureRecord& r = m_records[slot];
  CDirectDrawSurface& s = *m_surfaces[slot];
  r.count = count;
  StoreName(r.name, ColourName());
  s.ReleaseSurface();
  if (!m_fastSkip && s.CreateSurface(width, height) == 0) s.FillRect(0, 0, width, height, red, green, blue);
  // Stores the requested size even when no surface was made, because Restore has only the record
  // to recreate it from.
  r.width = width;
  r.height = height;
  r.red = static_cast<uint8_t>(red);
  r.green = static_cast<uint8_t>(green);
  r.blue = static_cast<uint8_t>(blue);
  return 1;
}

int PictureTable::FirstFree() const {
  for (int i = 0; i < kSlots; ++i) {
    if (m_records[i].count == 0) return i;
  }
  return -1;
}

int PictureTable::SetPicture(const char* name, CArchive* archive) {
  const int slot = FirstFree();
  if (slot >= 0) SetPicture(slot, 1, name, archive);
  return slot;
}

int PictureTable::SetColour(int width, int height, int r, int g, int b) {
  const int slot = FirstFree();
  if (slot >= 0) SetColour(slot, 1, width, height, r, g, b);
  return slot;
}

int PictureTable::AddRef(int slot) {
  if (!Valid(slot)) return 0;
  return ++m_records[slot].count;
}

int PictureTable::Release(int slot) {
  if (!Valid(slot)) return 0;
  // Releasing a free slot returns -1, and Free then puts the count back to 0.
  const int count = --m_records[slot].count;
  if (count <= 0) Free(slot);
  return count;
}

// Does no range check, so callers must pass a valid slot. Size and colour stay in the record.
void PictureTable::Free(int slot) {
  m_surfaces[slot]->ReleaseSurface();
  // The first 36 bytes: count and name.
  m_records[slot].count = 0;
  std::memset(m_records[slot].name, 0, sizeof(m_records[slot].name));
}

void PictureTable::Clear() {
  for (int i = 0; i < kSlots; ++i) Free(i);
}

PictureRecord* PictureTable::Record(int slot) { return Valid(slot) ? &m_records[slot] : nullptr; }
const PictureRecord* PictureTable::Record(int slot) const { return Valid(slot) ? &m_records[slot] : nullptr; }

CDirectDrawSurface* PictureTable::Surface(int slot) {
  if (!Valid(slot) || m_records[slot].count <= 0 || !m_surfaces[slot]->HasPixels()) return nullptr;
  return m_surfaces[slot].get();
}

void PictureTable::CopyRecords(PictureRecord (&out)[kSlots]) const {
  std::memcpy(out, m_records.data(), sizeof(out));
}

void PictureTable::Restore(const PictureRecord (&records)[kSlots], CArchive* archive) {
  Clear();
  for (int i = 0; i < kSlots; ++i) {
    PictureRecord r = records[i];
    r.name[sizeof(r.name) - 1] = 0;  // a damaged save cannot run a name past its field
    if (r.count <= 0) {
      m_records[i] = r;
      // A negative count becomes 0 here, since FirstFree tests for exactly 0 and would otherwise
      // never reuse the slot.
      m_records[i].count = 0;
      continue;
    }
    // The name alone tells a colour slot from a picture. Both branches pass the saved count
    // through, so a slot shared by 3 holders still needs 3 releases.
    if (std::strcmp(r.name, ColourName()) == 0) {
      SetColour(i, r.count, r.width, r.height, r.red, r.green, r.blue);
    } else {
      SetPicture(i, r.count, r.name, archive);
    }
  }
}
