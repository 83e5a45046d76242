// CDirectDrawManager: the display device's owner, the pixel format code in use and the
// SurfaceRegistry of every live surface, with the recovery paths that rebuild them.
#pragma once
#include <cstdint>
#include <vector>

#include "app/named_object.h"

class CArchive;
class CDirectDrawSurface;

// The desktop's pixel layout as a display reports it: bit count and channel masks.
struct DisplayPixelFormat {
  uint32_t bitCount = 32;
  uint32_t redMask = 0xFF0000;
  uint32_t greenMask = 0x00FF00;
  uint32_t blueMask = 0x0000FF;
};

// The desktop layout of a format code (555, 565, 888, 8888); 8-bit palettised for others.
DisplayPixelFormat DesktopFormatOf(int code);

// The list of live surfaces; a surface is entered at most once.
class SurfaceRegistry {
 public:
  void Add(CDirectDrawSurface* s);
  void Remove(CDirectDrawSurface* s);
  void Clear() { m_surfaces.clear(); }
  bool Contains(const CDirectDrawSurface* s) const;
  int Count() const { return static_cast<int>(m_surfaces.size()); }
  const std::vector<CDirectDrawSurface*>& Surfaces() const { return m_surfaces; }

 private:
  std::vector<CDirectDrawSurface*> m_surfaces;
};

class CDirectDrawManager : public CNamedObject {
 public:
  CDirectDrawManager();
  int32_t WndProc(platform::Window*, uint32_t, WParam, LParam) override { return 0; }

  // 0 on success; 1 when DIB mode was asked for (the device stays absent, code 0).
  int Init(platform::Window* window, int fullScreen, int dibFlag);
  // 0 done; 1 the surface already has pixels or there is no device.
  int CreatePrimarySurface(CDirectDrawSurface& surface);
  // In the pixel format code in use; the surface enters the registry.
  int CreateSurface(CDirectDrawSurface& surface, int width, int height, int memoryType);
  int LoadSurface(CDirectDrawSurface& surface, const char* name, int memoryType, CArchive* archive);
  // Rebuilds every registered surface (file-backed ones from the archive, others empty).
  void Reload();
  // Rebuilds the registered surfaces that cannot be restored (those without pixels).
  void CheckSurfaceLost();
  // 0, 555, 565, 888 or 8888 from a display's pixel layout (0 in DIB mode).
  int PixelFormatCode(const DisplayPixelFormat& format) const;

  SurfaceRegistry& Registry() { return m_registry; }
  int GetPixelFormatCode() const { return m_format; }
  void SetPixelFormatCode(int code) { m_format = code; }
  void SetArchive(CArchive* archive) { m_archive = archive; }
  CArchive* Archive() const { return m_archive; }
  // Whether the display device exists (it is absent in DIB mode).
  bool HasDevice() const { return m_device != 0; }
  int DibFlag() const { return m_dibFlag; }
  platform::Window* WindowHandle() const { return m_window; }
  // The desktop layout Init derives the code from (8888 unless the command line chose one).
  void SetDesktopFormat(const DisplayPixelFormat& f) { m_desktop = f; }
  const DisplayPixelFormat& DesktopFormat() const { return m_desktop; }

 private:
  int m_device = 0;
  int m_dibFlag = 0;
  platform::Window* m_window = nullptr;
  int m_format = 0;
  CArchive* m_archive = nullptr;
  SurfaceRegistry m_registry;
  DisplayPixelFormat m_desktop;
};

// The one process-wide manager.
CDirectDrawManager& DirectDrawManager();
