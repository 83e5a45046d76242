// CDirectDrawSurface: creation, loading, release, pixel access and the dirty rectangle.
#include "graphics/surface.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "graphics/direct_draw_manager.h"

CDirectDrawSurface::CDirectDrawSurface() { SetName("CDirectDrawSurface"); }

// The persistent address points into the buffer, so it is nulled together with it. Remove runs
// here even when ReleaseSurface has already taken the surface out of the registry.
CDirectDrawSurface::~CDirectDrawSurface() {
  m_buffer.reset();
  m_persistentAddress = nullptr;
  DirectDrawManager().Registry().Remove(this);
}

// Returns 0 on every path. A display-format surface reacts only as the back buffer; a code-0
// surface skips the dirty marking and goes straight to the handler.
int32_t CDirectDrawSurface::WndProc(platform::Window*, uint32_t message, WParam, LParam) {
  if (message != WM_PAINT) return 0;
  if (m_format != 0 && !m_isBackBuffer) return 0;
  // Marked before the handler runs, so that the handler already finds the whole surface dirty.
  if (m_format != 0) AddDirtyRect(0, 0, GetWidth(), GetHeight());
  if (m_paintHandler) m_paintHandler();
  return 0;
}

int CDirectDrawSurface::CreateSurface(int width, int height, int memoryType) {
  return CreateSurfaceWithFormat(DirectDrawManager().GetPixelFormatCode(), width, height, memoryType);
}

int CDirectDrawSurface::LoadSurface(const char* name, CArchive* archive, int memoryType) {
  return LoadSurfaceWithFormat(DirectDrawManager().GetPixelFormatCode(), name, archive, memoryType);
}

int CDirectDrawSurface::CreateSurfaceWithFormat(int code, int width, int height, int memoryType) {
  if (code == kFormatDib) {
    if (m_buffer) return 1;
    // From here on Lock and the size getters use the CDIB fields instead of the surface
    // description.
    m_format = 0;
    m_memoryType = memoryType;
    // An existing DIB is kept with its old size; the requested width and height are ignored.
    if (m_created) return 0;
    if (CreateDib(width, height) != 0) return 2;
    m_dirty = Rect{};
    DirectDrawManager().Registry().Add(this);
    return 0;
  }
  if (m_buffer) return 1;
  if (!IsKnownFormat(code) || width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
    return 2;
  }
  // Two spare rows below the picture.
  m_buffer = PixelBuffer::Create(width, height + 2, code);
  if (!m_buffer) return 2;
  m_memoryType = kSystemMemory;
  m_alpha.Free();
  m_hasAlpha = 0;
  // Buffer and alpha plane come as a pair: if the plane fails, the buffer is dropped again, and
  // the format code is stored only after both exist.
  if (m_alpha.Allocate(width, height) != 0) {
    m_buffer.reset();
    return 2;
  }
  m_format = code;
  m_persistentAddress = m_buffer->Bits();
  // Records the picture's height without the spare rows: 640 x 480 in 565 allocates 482 rows of
  // 1280 bytes, but the description says 480.
  m_desc = SurfaceDesc{width, height, m_buffer->Pitch(), m_persistentAddress, code};
  m_dirty = Rect{};
  m_untouched = true;  // a fresh buffer reads as zero
  DirectDrawManager().Registry().Add(this);
  return 0;
}

int CDirectDrawSurface::LoadSurfaceWithFormat(int code, const char* name, CArchive* archive, int memoryType) {
  if (code == kFormatDib) {
    m_format = 0;
    m_memoryType = memoryType;
    // On failure the name, dirty rectangle and registry stay as they were, though the format code
    // is already 0.
    int r = Read(name, archive);
    if (r == 0) {
      m_pictureName = name;
      m_dirty = Rect{};
      DirectDrawManager().Registry().Add(this);
    }
    return r;
  }
  if (m_buffer) return 1;
  // Converted straight from the file's bytes: no 24-bit copy of the picture in between.
  std::vector<uint8_t> data;
  BmpLayout picture;
  if (!IsKnownFormat(code) || ReadBmp(name, archive, data, picture) != 0) return 0;
  int w = picture.width, h = picture.height;
  m_buffer = PixelBuffer::Create(w, h + 2, code);
  // Failed memory also gives 0, like an unreadable picture, so callers learn from HasPixels
  // whether pixels exist.
  if (!m_buffer) return 0;
  m_buffer->PrepareForWriting();
  m_format = code;
  m_persistentAddress = m_buffer->Bits();
  m_desc = SurfaceDesc{w, h, m_buffer->Pitch(), m_persistentAddress, code};
  // 24-bit rows, stored bottom-up, converted into the surface's format.
  int bpp = BytesPerPixel(code);
  for (int y = 0; y < h; ++y) {
    // With h = 480, surface row 0 reads file row 479 and row 479 reads file row 0.
    const uint8_t* s = picture.rows + static_cast<size_t>(h - 1 - y) * picture.rowBytes;
    uint8_t* d = m_persistentAddress + static_cast<size_t>(y) * m_desc.pitch;
    // The file's B, G, R order is already that of 888. Copying w * 3 bytes leaves out whatever
    // padding rowBytes includes.
    if (code == kFormat888) {
      std::memcpy(d, s, static_cast<size_t>(w) * 3);
      continue;
    }
    WithFormat(code, [&](auto traits) {
      using T = decltype(traits);
      // Red is the third byte, hence the descending indexes. In 565 the bytes 0, 255, 0 pack to 63
      // << 5 = 0x07E0, which is exactly the colour key.
      for (int x = 0; x < w; ++x) T::Store(d + x * bpp, T::Pack(s[x * 3 + 2], s[x * 3 + 1], s[x * 3]));
    });
  }
  m_alpha.Free();
  m_hasAlpha = picture.alpha ? 1 : 0;
  if (picture.alpha) {
    m_alpha.AllocateFromData(w, h, picture.alpha, static_cast<size_t>(w) * static_cast<size_t>(h));
  } else {
    m_alpha.Allocate(w, h);
  }
  // Values other than kVideoMemory are recorded as system memory; the pixels come from PixelBuffer
  // in both cases.
  m_memoryType = memoryType == kVideoMemory ? kVideoMemory : kSystemMemory;
  m_pictureName = name;
  m_dirty = Rect{};
  DirectDrawManager().Registry().Add(this);
  return 0;
}

// The format code survives, so a display-format surface then reports size 0 from the emptied
// description. The pending fill is dropped too, or the next buffer's first Lock would write the
// old colour.
void CDirectDrawSurface::ReleaseBuffer() {
  m_fillPending = false;
  m_buffer.reset();
  m_persistentAddress = nullptr;
  m_desc = SurfaceDesc{};
  if (m_format != 0) {
    m_alpha.Free();
    m_hasAlpha = 0;
  }
}

void CDirectDrawSurface::ReleaseSurface() {
  ReleaseBuffer();
  CDIB::Free();
  m_pictureName.clear();
  m_dirty = Rect{};
  DirectDrawManager().Registry().Remove(this);
}

// The buffer is taken by value, so a refused one is destroyed on return. Code 0 is refused because
// DIB mode keeps its pixels in CDIB.
int CDirectDrawSurface::WrapSurface(std::unique_ptr<PixelBuffer> buffer) {
  int code = DirectDrawManager().GetPixelFormatCode();
  if (!buffer || code == 0 || buffer->FormatCode() != code || m_buffer) return 1;
  m_buffer = std::move(buffer);
  m_format = code;
  m_memoryType = kSystemMemory;
  m_persistentAddress = m_buffer->Bits();
  m_desc = SurfaceDesc{m_buffer->Width(), m_buffer->Height(), m_buffer->Pitch(), m_persistentAddress, code};
  m_alpha.Free();
  m_alpha.Allocate(m_desc.width, m_desc.height);
  m_dirty = Rect{};
  DirectDrawManager().Registry().Add(this);
  return 0;
}

uint8_t* CDirectDrawSurface::Lock() {
  m_untouched = false;  // whoever holds the pixels may write them
  if (m_format == 0) return m_created ? m_bits : nullptr;
  if (!m_buffer) return nullptr;
  // A postponed fill must reach memory before the address is handed out, or the caller would read
  // zeros and have its own drawing overwritten later.
  if (m_fillPending) WritePendingFill();
  return m_persistentAddress;
}

int CDirectDrawSurface::GetWidth() const { return m_format != 0 ? m_desc.width : m_width; }
int CDirectDrawSurface::GetHeight() const { return m_format != 0 ? m_desc.height : m_height; }
int CDirectDrawSurface::GetPitch() const { return m_format != 0 ? m_desc.pitch : m_pitch; }

// Grows the rectangle to the union, without clipping. The generation rises even when the rectangle
// stays the same.
void CDirectDrawSurface::AddDirtyRect(int left, int top, int right, int bottom) {
  ++m_dirtyGeneration;
  // An all-zero rectangle means clean, so the first one replaces it. A union of (10, 10, 20, 20)
  // with the zeros would wrongly start at (0, 0).
  if (!IsDirty()) {
    m_dirty = Rect{left, top, right, bottom};
    return;
  }
  m_dirty.left = std::min(m_dirty.left, left);
  m_dirty.top = std::min(m_dirty.top, top);
  m_dirty.right = std::max(m_dirty.right, right);
  m_dirty.bottom = std::max(m_dirty.bottom, bottom);
}

std::string CDirectDrawSurface::GetPictureName() const { return m_format != 0 ? m_pictureName : std::string(m_name); }

int CDirectDrawSurface::CopyFromDIB(CDIB& source) {
  // Lock comes first, so a pending fill is written even when the size check below then refuses the
  // copy.
  uint8_t* dst = Lock();
  if (!dst || !source.IsCreated()) return 1;
  int w = GetWidth(), h = GetHeight();
  if (source.DibWidth() != w || source.DibHeight() != h) return 1;
  AddDirtyRect(0, 0, w, h);
  int bpp = BytesPerPixel(m_format);
  int pitch = GetPitch();
  for (int y = 0; y < h; ++y) {
    const uint8_t* s = source.DibRow(y);
    uint8_t* d = dst + static_cast<size_t>(y) * pitch;
    // Covers 888 and code 0, which share the DIB's byte order. The alpha plane is not copied for
    // any format.
    if (bpp == 3) {
      std::memcpy(d, s, static_cast<size_t>(w) * 3);
      continue;
    }
    WithFormat(m_format, [&](auto traits) {
      using T = decltype(traits);
      for (int x = 0; x < w; ++x) T::Store(d + x * bpp, T::Pack(s[x * 3 + 2], s[x * 3 + 1], s[x * 3]));
    });
  }
  return 0;
}
