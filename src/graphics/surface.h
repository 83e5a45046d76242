// CDirectDrawSurface: a picture in the display's pixel format (or a DIB in DIB mode), with its
// alpha plane, dirty rectangle and the blends that put one surface onto another.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "graphics/dib.h"
#include "graphics/pixel_buffer.h"
#include "graphics/pixel_format.h"
#include "platform/geometry.h"

class CArchive;

inline constexpr int kSystemMemory = 0x800;
inline constexpr int kVideoMemory = 0x4000;

// What the surface description of a display-format surface records.
struct SurfaceDesc {
  int width = 0;
  int height = 0;  // the recorded height: allocated rows less the two spare rows
  int pitch = 0;
  uint8_t* surface = nullptr;
  int formatCode = 0;
};

class CDirectDrawSurface : public CDIB {
 public:
  CDirectDrawSurface();
  ~CDirectDrawSurface() override;

  // WM_PAINT on the back buffer: marks it wholly dirty and presents at once.
  int32_t WndProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam) override;

  // Creation in the manager's pixel format code (Part of the display); the surface enters
  // the registry. 0 done (or, code 0, already created); 1 a pixel buffer already exists;
  // 2 out of memory or a size that is not sane.
  int CreateSurface(int width, int height, int memoryType = kSystemMemory);
  // A surface holding the picture. 0 done (also when the picture cannot be read: the surface
  // then stays empty), 1 when it already holds pixels. Code 0 returns CDIB::Read's result.
  int LoadSurface(const char* name, CArchive* archive, int memoryType = kSystemMemory);
  // The same in an explicit format code (the manager's forms pass the code in use).
  int CreateSurfaceWithFormat(int code, int width, int height, int memoryType = kSystemMemory);
  int LoadSurfaceWithFormat(int code, const char* name, CArchive* archive, int memoryType = kSystemMemory);
  // Releases everything, clears the picture name and leaves the registry.
  void ReleaseSurface();
  // Releases only the pixels (the recovery paths rebuild them); stays registered.
  void ReleaseBuffer();
  // Takes over pixels made elsewhere (the movie player's video picture) in the back buffer's
  // format; the buffer's rows are the surface's rows (no spare rows). 0, or 1 when refused.
  int WrapSurface(std::unique_ptr<PixelBuffer> buffer);

  // Pixel address of the top-left pixel, or null when there are no pixels.
  uint8_t* Lock();
  const uint8_t* Lock() const { return const_cast<CDirectDrawSurface*>(this)->Lock(); }
  void Unlock() {}
  // Whether there are pixels, without handing them out (Lock would count as a use of them).
  bool HasPixels() const { return m_format == 0 ? m_created && m_bits : m_buffer != nullptr; }

  int GetWidth() const;
  int GetHeight() const;
  int GetPitch() const;
  // Alpha-plane row lookup (null when the plane has no table).
  uint8_t* RowTable(int y) { return m_alpha.RowTable(y); }
  const uint8_t* RowTable(int y) const { return m_alpha.RowTable(y); }

  void AddDirtyRect(int left, int top, int right, int bottom);
  void AddDirtyRect(const Rect& r) { AddDirtyRect(r.left, r.top, r.right, r.bottom); }
  void ClearDirtyRect() { m_dirty = Rect{}; }
  bool IsDirty() const { return m_dirty.left || m_dirty.top || m_dirty.right || m_dirty.bottom; }
  Rect GetDirtyRect() const { return m_dirty; }
  // Counts the additions to the dirty rectangle: unchanged means nothing was drawn since.
  uint32_t DirtyGeneration() const { return m_dirtyGeneration; }

  // The picture name (display-format surfaces) or the DIB's name (code 0).
  std::string GetPictureName() const;
  // Copies a DIB of the same size into the surface (converted), marking it wholly dirty.
  // 0, or 1 when the sizes differ or a side has no pixels.
  int CopyFromDIB(CDIB& source);

  int PixelFormatCode() const { return m_format; }
  int MemoryType() const { return m_memoryType; }
  bool IsBackBuffer() const { return m_isBackBuffer != 0; }
  void SetBackBuffer(int flag) { m_isBackBuffer = flag; }
  bool IsPrimary() const { return m_isPrimary != 0; }
  void SetPrimary(int flag) { m_isPrimary = flag; }
  // Whether a display-format pixel buffer exists (the "DirectDraw surface").
  bool HasBuffer() const { return m_buffer != nullptr; }
  // The pixel buffer itself (its height counts the two spare rows), or null.
  const PixelBuffer* Buffer() const { return m_buffer.get(); }
  const SurfaceDesc& Desc() const { return m_desc; }
  // Forces the pixel format code used by the next creation (the display's fallback path).
  void SetPixelFormatCode(int code) { m_format = code; }
  // What a WM_PAINT on the back buffer or a code-0 surface runs (the display's Flip).
  void SetPaintHandler(std::function<void()> handler) { m_paintHandler = std::move(handler); }

  // --- Blends (this surface is the destination) ---
  // Modes: 0 copy, 1 colour key (pure green not copied), 2 alpha (the source's plane).
  // 0 done; 1 no pixels or nothing left after clipping; 3 a pixel buffer is missing.
  int Blt(int dx, int dy, int w, int h, CDirectDrawSurface* source, int sx, int sy, int mode);
  // The alpha copy on an already clipped rectangle; 4 when source is this surface.
  int InnerAlphaBlt(int dx, int dy, int w, int h, CDirectDrawSurface* source, int sx, int sy);
  // 0 done; 1 not locked; 2 nothing left after clipping; 3 no pixel buffer.
  int FillRect(int x, int y, int w, int h, int r, int g, int b);
  // Nearest-pixel scaled copy of (sx, sy, sw, sh) onto (dx, dy, dw, dh). 0 done; 1 no pixels
  // or nothing to draw; 3 a pixel buffer is missing.
  int StretchBlt(int dx, int dy, int dw, int dh, CDirectDrawSurface* source, int sx, int sy, int sw, int sh);
  // The whole surface becomes first × (1 − m) + second × m under the mask (stride = width).
  // 0, or 1 when a surface has no pixels, sizes differ, the mask is too small or the format
  // is unknown.
  int MaskBlend(CDirectDrawSurface* first, CDirectDrawSurface* second, const AlphaPlane& mask);
  // The rectangle becomes first (same place) blended with second at (sx, sy) by alpha.
  // Returns the blended rectangle, all zero when alpha is 0 or 255 or nothing was drawn.
  Rect CrossFade(int x, int y, int w, int h, CDirectDrawSurface* first, CDirectDrawSurface* second, int sx, int sy,
                 int alpha);

 private:
  friend class CDirectDrawManager;
  std::unique_ptr<PixelBuffer> m_buffer;  // null for code 0 or before creation
  std::string m_pictureName;
  int m_memoryType = kSystemMemory;
  uint8_t* m_persistentAddress = nullptr;
  SurfaceDesc m_desc;
  int m_isBackBuffer = 0;
  int m_isPrimary = 0;
  int m_format = 0;
  Rect m_dirty;
  uint32_t m_dirtyGeneration = 0;
  // The pixels were never handed out since the buffer was made (all zero): a black fill then
  // has nothing to write, nor to read.
  bool m_untouched = false;
  // A fill of the whole picture with a colour other than black while its pixels were never
  // handed out: written when they first are (Lock), so a colour picture that nothing draws on
  // or shows (the frames of the windows a game never opens) costs neither time nor memory.
  bool m_fillPending = false;
  uint32_t m_pendingPixel = 0;
  void WritePendingFill();
  std::function<void()> m_paintHandler;
};
