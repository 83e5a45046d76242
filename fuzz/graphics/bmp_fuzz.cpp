// Fuzz target: the BMP reader on arbitrary bytes, then a surface conversion of what it accepts.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/dib.h"
#include "graphics/surface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> buffer(data, data + size);  // the reader rewrites a header field
  CDIB dib;
  if (dib.ReadFromBuffer(buffer.data(), buffer.size()) != 0) return 0;
  // Touch every row and plane byte the reader claims to have.
  unsigned sum = 0;
  for (int y = 0; y < dib.DibHeight(); ++y) {
    const uint8_t* row = dib.DibRow(y);
    for (int x = 0; x < dib.DibPitch(); ++x) sum += row[x];
    const uint8_t* a = dib.Alpha().RowTable(y);
    for (int x = 0; a && x < dib.DibWidth(); ++x) sum += a[x];
  }
  if (static_cast<size_t>(dib.DibWidth()) * dib.DibHeight() <= 1 << 20) {
    CDirectDrawSurface s;
    if (s.CreateSurfaceWithFormat(kFormat565, dib.DibWidth(), dib.DibHeight()) == 0) s.CopyFromDIB(dib);
  }
  return static_cast<int>(sum & 0);
}
