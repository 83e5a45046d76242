// CDirectDrawManager: device set-up, the registry and the rebuilding of surfaces.
#include "graphics/direct_draw_manager.h"

#include <algorithm>
#include <string>

#include "app/error_log.h"
#include "graphics/surface.h"

// Keeps the pixel format code in which surfaces are made, and builds registered surfaces again
// when the display changes. Init empties the registry and chooses between a device and DIB mode;
// CreatePrimarySurface then derives the code from the desktop masks, so it has to run before
// CreateSurface and LoadSurface, which pass that code on. Reload and CheckSurfaceLost walk the
// registry and do nothing while the code is 0.
DisplayPixelFormat DesktopFormatOf(int code) {
  switch (code) {
    case 555: return {16, 0x7C00, 0x03E0, 0x001F};
    case 565: return {16, 0xF800, 0x07E0, 0x001F};
    case 888: return {24, 0xFF0000, 0x00FF00, 0x0000FF};
    case 8888: return {32, 0xFF0000, 0x00FF00, 0x0000FF};
    default: return {8, 0, 0, 0};
  }
}

void SurfaceRegistry::Add(CDirectDrawSurface* s) {
  if (s && !Contains(s)) m_surfaces.push_back(s);
}

void SurfaceRegistry::Remove(CDirectDrawSurface* s) {
  m_surfaces.erase(std::remove(m_surfaces.begin(), m_surfaces.end(), s), m_surfaces.end());
}

bool SurfaceRegistry::Contains(const CDirectDrawSurface* s) const {
  return std::find(m_surfaces.begin(), m_surfaces.end(), s) != m_surfaces.end();
}

CDirectDrawManager::CDirectDrawManager() : CNamedObject("CDirectDrawManager") {}

CDirectDrawManager& DirectDrawManager() {
  static CDirectDrawManager manager;
  return manager;
}

int CDirectDrawManager::Init(platform::Window* window, int, int dibFlag) {
  Log("CDirectDrawManager::Init()");
  m_device = 0;
  m_registry.Clear();
  // With m_device left at 0, CreatePrimarySurface refuses its surface and PixelFormatCode answers
  // 0.
  if (dibFlag == 1) {
    m_dibFlag = 1;
    m_format = 0;
    return 1;
  }
  m_dibFlag = 0;
  // The display always exists on this platform: creation and the cooperative level succeed.
  m_device = 1;
  Log("DirectDrawCreate = %d", 0);
  Log("SetCooperativeLevel = %d", 0);
  m_window = window;
  return 0;
}

int CDirectDrawManager::PixelFormatCode(const DisplayPixelFormat& f) const {
  if (!m_device) return 0;
  if (f.redMask == 0xFF0000 && f.greenMask == 0x00FF00 && f.blueMask == 0x0000FF) {
    if (f.bitCount == 32) return 8888;
    if (f.bitCount == 24) return 888;
  }
  // Both 16-bit layouts share the blue mask, so red and green decide: 0xF800 with 0x07E0 is 565,
  // 0x7C00 with 0x03E0 is 555. Any other combination falls through to 0.
  if (f.bitCount == 16 && f.blueMask == 0x001F) {
    if (f.redMask == 0xF800 && f.greenMask == 0x07E0) return 565;
    if (f.redMask == 0x7C00 && f.greenMask == 0x03E0) return 555;
  }
  return 0;
}

int CDirectDrawManager::CreatePrimarySurface(CDirectDrawSurface& s) {
  if (s.HasBuffer() || s.IsPrimary() || !m_device) return 1;
  Log("CreateClipper = %d", 0);
  Log("SetHWnd = %d", 0);
  int code = PixelFormatCode(m_desktop);
  m_format = code;
  s.m_format = code;
  m_registry.Add(&s);
  s.SetPrimary(1);
  s.m_memoryType = kVideoMemory;
  return 0;
}

int CDirectDrawManager::CreateSurface(CDirectDrawSurface& s, int width, int height, int memoryType) {
  return s.CreateSurfaceWithFormat(m_format, width, height, memoryType);
}

int CDirectDrawManager::LoadSurface(CDirectDrawSurface& s, const char* name, int memoryType, CArchive* archive) {
  return s.LoadSurfaceWithFormat(m_format, name, archive, memoryType);
}

namespace {

// Builds one surface again: from its picture when it has one, else empty.
void Rebuild(CDirectDrawManager& m, CDirectDrawSurface* s, bool fully) {
  // Size, memory type and name are taken before the release, and the name as a copy, so that the
  // rebuilding below does not depend on what the surface keeps.
  int w = s->GetWidth(), h = s->GetHeight(), memory = s->MemoryType();
  std::string name = s->GetPictureName();
  if (fully) {
    s->ReleaseSurface();
  } else {
    s->ReleaseBuffer();
  }
  if (!name.empty()) {
    m.LoadSurface(*s, name.c_str(), memory, m.Archive());
  } else if (w > 0 && h > 0) {
    m.CreateSurface(*s, w, h, memory);
  }
  // Puts the surface back on the list after a full release; Add ignores it if it is already there.
  if (fully) m.Registry().Add(s);
}

}  // namespace

void CDirectDrawManager::Reload() {
  if (m_format == 0) return;
  Log("CDirectDrawManager::Reload");
  // Walks a copy, because rebuilding a surface can change the registry and would invalidate
  // iterators into it.
  std::vector<CDirectDrawSurface*> list = m_registry.Surfaces();
  for (CDirectDrawSurface* s : list) {
    if (s->IsPrimary()) {
      // CreatePrimarySurface refuses a surface still marked as primary. It also sets m_format
      // anew, so surfaces later in the list are rebuilt in the current code.
      s->SetPrimary(0);
      CreatePrimarySurface(*s);
      continue;
    }
    Rebuild(*this, s, false);
  }
}

void CDirectDrawManager::CheckSurfaceLost() {
  if (m_format == 0) return;
  Log("check surface lost");
  // A copy for the same reason as in Reload: Rebuild adds to the registry during the loop.
  std::vector<CDirectDrawSurface*> list = m_registry.Surfaces();
  for (CDirectDrawSurface* s : list) {
    if (s->IsPrimary() || s->HasBuffer()) continue;  // restored: nothing was lost
    Rebuild(*this, s, true);
  }
}
