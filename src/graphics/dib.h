// CDIB: a 24-bit top-down picture with a row table and an alpha plane (the DIB-mode surface).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/zeroed_memory.h"

#include "app/named_object.h"
#include "graphics/alpha_plane.h"

class CArchive;
class CDirectDrawSurface;

class CDIB : public CNamedObject {
 public:
  CDIB();
  ~CDIB() override;
  CDIB(const CDIB&) = delete;
  CDIB& operator=(const CDIB&) = delete;

  // WM_PAINT: presents the DIB (the DIB-mode paint path of the display).
  int32_t WndProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam) override;

  // Reads a BMP from the buffer. 0 success; 1 already holds a picture, creation failed or the
  // file is damaged (offsets or sizes past its end, absurd sizes); 3 not a 24-bit BMP.
  // The buffer's image size field is rewritten; the buffer is not kept.
  virtual int ReadFromBuffer(uint8_t* buffer, size_t length);
  // Releases the pixels, row table and plane and clears the sizes and the name.
  virtual void Free();

  // Reads the picture from the archive, or as a loose file of the start-up directory when
  // `archive` is null. 0 success; 1 not found, unreadable, damaged or already holding one;
  // 3 not a 24-bit BMP (logged when read from the archive).
  int Read(const char* name, CArchive* archive);

  // An empty (black) 24-bit DIB of width × height with two spare rows and a zeroed plane.
  // 0 created; 0 without change when already created; 1 on a size that is not sane.
  int CreateDib(int width, int height);

  // Copies a surface's pixels into this DIB (converted to 24 bits). 0, or 1 on a size
  // mismatch or when either side has no pixels.
  int CopyFromSurface(CDirectDrawSurface& surface);

  bool IsCreated() const { return m_created != 0; }
  uint8_t* Bits() { return m_bits; }
  const uint8_t* Bits() const { return m_bits; }
  // Address of row y (the row table), or null outside the picture.
  uint8_t* DibRow(int y) { return (y >= 0 && y < static_cast<int>(m_rowTable.size())) ? m_rowTable[y] : nullptr; }
  int DibWidth() const { return m_width; }
  int DibHeight() const { return m_height; }
  int DibPitch() const { return m_pitch; }
  int ImageSize() const { return m_imageSize; }
  int HasAlpha() const { return m_hasAlpha; }
  const char* DibName() const { return m_name; }
  AlphaPlane& Alpha() { return m_alpha; }
  const AlphaPlane& Alpha() const { return m_alpha; }

 protected:
  uint8_t* m_bits = nullptr;  // top row first, height + 2 rows of pitch bytes
  std::vector<uint8_t*> m_rowTable;
  int m_hasAlpha = 0;
  AlphaPlane m_alpha;
  int m_pitch = 0;
  int m_width = 0;
  int m_height = 0;
  char m_name[256] = "none";
  int m_imageSize = 0;
  int m_created = 0;

 private:
  int AllocatePixels(int width, int height);
  platform::ZeroedBlock<uint8_t> m_pixelStore;
};
