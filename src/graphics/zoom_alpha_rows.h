// Shared pieces of ZoomAlphaBlt's vector forms (SSE2 and AVX2): each destination column's source
// position, the two source rows filtered across and kept while destination rows read them, the
// staged tail of a row, and the walk down the clipped destination.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "graphics/alpha_plane.h"
#include "graphics/clip.h"
#include "graphics/geometric_access.h"

// Each vector form's file is built for its own instruction set, so everything here has internal
// linkage (and the vectors their own allocator type): one shared inline copy, which the linker
// might take from the AVX2 build, would run AVX2 instructions on a machine without them.
namespace {

// Filtered rows live in cache-line-aligned memory, so no vector load or store of them is split.
template <typename T>
struct ZoomAlignedAllocator {
  using value_type = T;
  ZoomAlignedAllocator() = default;
  template <typename U>
  ZoomAlignedAllocator(const ZoomAlignedAllocator<U>&) {}
  T* allocate(size_t n) { return static_cast<T*>(::operator new (n * sizeof(T), std::align_val_t{64})); }
  void deallocate(T* p, size_t) { ::operator delete (p, std::align_val_t{64}); }
  bool operator==(const ZoomAlignedAllocator&) const { return true; }
  bool operator!=(const ZoomAlignedAllocator&) const { return false; }
};
template <typename T>
using ZoomVector = std::vector<T, ZoomAlignedAllocator<T>>;
using ZoomLanes = ZoomVector<int16_t>;

// Every destination column's source column u and fraction fx (and 255 − fx), padded to whole
// groups of 16 by repeating the last real column, so padding reads stay where its reads are.
struct ZoomColumns {
  int count = 0;  // padded column count
  ZoomVector<int32_t> u;
  ZoomVector<int16_t> fx, nfx;

  ZoomColumns(const ClipResult& c, uint32_t stepX) : count((c.w + 15) / 16 * 16) {
    const size_t n = static_cast<size_t>(count);
    u.resize(n);
    fx.resize(n);
    nfx.resize(n);
    uint32_t posX = static_cast<uint32_t>(c.offX) * stepX;
    for (size_t col = 0; col < n; ++col) {
      if (col < static_cast<size_t>(c.w)) {
        u[col] = static_cast<int32_t>(posX >> 16);
        fx[col] = static_cast<int16_t>((posX >> 8) & 255);
        posX += stepX;
      } else {
        u[col] = u[col - 1];
        fx[col] = fx[col - 1];
      }
      nfx[col] = static_cast<int16_t>(255 - fx[col]);
    }
  }
};

// One source row of a 16-bit format filtered across, one 16-bit lane per destination column:
// the three fields, the alpha, and (555) whether the left sample's alpha is 0.
struct ZoomFieldRow {
  int source = -1;
  ZoomLanes field[3], alpha, hidden;
  void Resize(size_t columns) {
    for (auto& f : field) f.resize(columns);
    alpha.resize(columns);
    hidden.resize(columns);
  }
};

// The field layout of a 16-bit format: shift and mask of the three fields.
struct ZoomFieldLayout {
  int shift[3];
  int mask[3];
};
constexpr ZoomFieldLayout kZoomLayout565{{0, 5, 11}, {31, 63, 31}};
constexpr ZoomFieldLayout kZoomLayout555{{0, 5, 10}, {31, 31, 31}};

// One source row of the byte formats filtered across: left × (255 − fx) / 255 + right × fx / 255
// per byte (each product floored) in kLanes 16-bit lanes per column, the alpha likewise in one
// lane per column, and whether the left sample's alpha is 0 (a pixel whose upper-left sample is
// transparent is not drawn, which is the same as drawing it with alpha 0).
template <int kLanes>
struct ZoomByteRow {
  int source = -1;
  ZoomLanes colour, alpha, hidden;
  void Resize(size_t columns) {
    colour.resize(columns * kLanes);
    alpha.resize(columns);
    hidden.resize(columns);
  }
};

// Asks for the bytes [from, to) of a row to be brought into the cache (the next source row,
// while the current destination row is worked out).
inline void ZoomPrefetch(const uint8_t* from, const uint8_t* to) {
  const uintptr_t end = reinterpret_cast<uintptr_t>(to);
  for (uintptr_t p = reinterpret_cast<uintptr_t>(from) & ~uintptr_t{63}; p < end; p += 64) {
    __builtin_prefetch(reinterpret_cast<const void*>(p), 0, 3);
  }
}

// Before destination row `row` (of `rows`, at source position posY) is worked out: when the next
// destination row reads a source row not filtered yet, asks for the part of it and of its plane
// row that the columns read.
inline void ZoomPrefetchNext(const PixelView& s, const AlphaPlane& plane, const ZoomColumns& columns, int row, int rows,
                             uint32_t posY, uint32_t stepY) {
  const int next = static_cast<int>((posY + stepY) >> 16) + 1;
  if (row + 1 >= rows || next <= static_cast<int>(posY >> 16) + 1) return;
  const int first = columns.u[0], last = columns.u[static_cast<size_t>(columns.count) - 1];
  const uint8_t* pixels = s.row(next);
  ZoomPrefetch(pixels + s.bytes * first, pixels + s.bytes * (last + 2));
  const uint8_t* alpha = plane.Buffer() + static_cast<ptrdiff_t>(next) * plane.Width();
  ZoomPrefetch(alpha + first, alpha + last + 2);
}

// Two slots of filtered source rows: destination row after destination row reads rows v and
// v + 1, so each source row is filtered once while consecutive destination rows share it.
template <typename Row>
class ZoomRowPair {
 public:
  explicit ZoomRowPair(size_t columns) {
    for (Row& r : m_rows) r.Resize(columns);
  }

  // The filtered rows v and v + 1; `filter(row, v)` fills a slot with source row v.
  template <typename Filter>
  void Rows(int v, Filter&& filter, const Row*& upper, const Row*& lower) {
    upper = &Slot(v, v + 1, filter);
    lower = &Slot(v + 1, v, filter);
  }

 private:
  template <typename Filter>
  Row& Slot(int v, int keep, Filter& filter) {
    for (Row& r : m_rows) {
      if (r.source == v) return r;
    }
    Row& r = m_rows[0].source == keep ? m_rows[1] : m_rows[0];
    r.source = v;
    filter(r, v);
    return r;
  }

  Row m_rows[2];
};

// Calls step(k, pixels, planeBytes) for each step of kN pixels (of kBytes) along a destination
// row of w pixels from out (and its plane bytes from plane, null without a plane): whole steps on
// the row itself, the last partial one on staged copies written back afterwards, so the tail of
// a row is handled by the same vector code.
template <int kBytes, int kN, typename Step>
inline void ZoomSteps(int w, uint8_t* out, uint8_t* plane, Step&& step) {
  const int whole = w / kN * kN;
  for (int k = 0; k < whole; k += kN) step(k, out + kBytes * k, plane ? plane + k : nullptr);
  if (whole == w) return;
  const size_t n = static_cast<size_t>(w - whole);
  alignas(32) uint8_t pixels[kN * kBytes];
  alignas(16) uint8_t planeBytes[kN];
  std::memcpy(pixels, out + kBytes * whole, n * kBytes);
  if (plane) std::memcpy(planeBytes, plane + whole, n);
  step(whole, pixels, plane ? planeBytes : nullptr);
  std::memcpy(out + kBytes * whole, pixels, n * kBytes);
  if (plane) std::memcpy(plane + whole, planeBytes, n);
}

// floor(x × w / 255) for bytes x and a weight w below 255 is the high half of x × ZoomFactor(w)
// = x × ceil(w × 65536 / 255): with x × w = 255q + r, that product over 65536 exceeds q + r / 255
// by x × e / (255 × 65536), e < 255, so it stays below q + 1. One multiply instead of three steps.
inline int ZoomFactor(int w) { return (w * 65536 + 254) / 255; }

// Calls steps(down) once, with down(upper, lower) = T[lower][fy] + T[upper][255 − fy] for bytes
// in X's 16-bit lanes (the pass down between two filtered rows of the table form): the upper row
// itself at fy 0, the lower one at 255, two high-half multiplies between.
template <typename X, typename Steps>
inline void ZoomRowWeights(int fy, Steps&& steps) {
  using V = typename X::V;
  if (fy == 0) {
    steps([](V upper, V) { return upper; });
  } else if (fy == 255) {
    steps([](V, V lower) { return lower; });
  } else {
    const V fu = X::Set1(ZoomFactor(255 - fy)), fl = X::Set1(ZoomFactor(fy));
    steps([fu, fl](V upper, V lower) { return X::Add(X::MulHigh(upper, fu), X::MulHigh(lower, fl)); });
  }
}

// The walk down the clipped destination: for each destination row, the filtered source rows it
// reads (`filter(row, v)` fills a slot with source row v), its fraction down fy, its first pixel
// and its first plane byte (null without a plane), handed to `body`.
template <typename Row, typename Filter, typename Body>
void ZoomWalkRows(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                  const ClipResult& c, const ZoomColumns& columns, uint32_t stepY, Filter&& filter, Body&& body) {
  ZoomRowPair<Row> rows(static_cast<size_t>(columns.count));
  uint32_t posY = static_cast<uint32_t>(c.offY) * stepY;
  for (int row = 0; row < c.h; ++row, posY += stepY) {
    const Row *upper, *lower;
    rows.Rows(static_cast<int>(posY >> 16), filter, upper, lower);
    ZoomPrefetchNext(s, srcPlane, columns, row, c.h, posY, stepY);
    const int fy = (posY >> 8) & 255;
    uint8_t* plane = dstPlane ? dstPlane->RowTable(c.y + row) + c.x : nullptr;
    body(*upper, *lower, fy, d.at(c.x, c.y + row), plane);
  }
}

}  // namespace
