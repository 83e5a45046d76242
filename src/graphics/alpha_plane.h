// AlphaPlane: the 8-bit opacity (or text coverage) plane every surface carries.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/zeroed_memory.h"

class CArchive;

// One byte per pixel, 0 transparent and 255 opaque. The allocation holds two spare rows below
// the last one (the 2×2 filters read one row past the end) and the buffer is 8-byte aligned
// inside it. Rows have no padding: the stride is the width.
class AlphaPlane {
 public:
  AlphaPlane() = default;
  ~AlphaPlane() = default;
  AlphaPlane(const AlphaPlane&) = delete;
  AlphaPlane& operator=(const AlphaPlane&) = delete;

  // Zeroed plane: 0 done; 1 already allocated; 2 out of memory (or a size that is not sane).
  int Allocate(int width, int height);
  // Plane from width × height bytes of rows stored bottom-up: row i is source row height−1−i.
  // Same results as Allocate; `length` bounds the read (too few bytes gives 2).
  int AllocateFromData(int width, int height, const uint8_t* bottomUp, size_t length);
  void Free();
  bool IsAllocated() const { return m_buffer != nullptr; }

  void FillAll(uint8_t value);
  // Fills the rectangle clipped to the plane.
  void FillRect(int x, int y, int w, int h, uint8_t value);
  // 0 done; 1 unallocated; 2 when length ≠ width × height.
  int CopyIn(const uint8_t* bytes, size_t length);
  // Reads the picture (as CDIB::Read does) and keeps the first byte (blue) of every pixel.
  // Returns the read's result (0 success); the plane is replaced on success.
  int LoadFromPicture(const char* name, CArchive* archive);
  // Copies (mode 0) or adds with saturation at 255 (mode 1) the clipped rectangle of `source`.
  // 0 done; 1 unknown mode; 2 this plane unallocated; 3 source unallocated; 4 nothing left.
  int Blit(int dx, int dy, int w, int h, const AlphaPlane& source, int sx, int sy, int mode);

  uint8_t* Buffer() { return m_buffer; }
  const uint8_t* Buffer() const { return m_buffer; }
  // The row table lookup: null when the plane has no table or y is outside it.
  uint8_t* RowTable(int y) { return (y >= 0 && y < static_cast<int>(m_rows.size())) ? m_rows[y] : nullptr; }
  const uint8_t* RowTable(int y) const {
    return (y >= 0 && y < static_cast<int>(m_rows.size())) ? m_rows[y] : nullptr;
  }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  size_t Size() const { return static_cast<size_t>(m_width) * static_cast<size_t>(m_height); }

 private:
  platform::ZeroedBlock<uint8_t> m_allocation;  // width × (height + 2) + 8 bytes
  uint8_t* m_buffer = nullptr;              // allocation with its low 3 bits cleared, plus 8
  std::vector<uint8_t*> m_rows;
  int m_height = 0;
  int m_width = 0;
};
