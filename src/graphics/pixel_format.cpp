// Widening pixels of every format back to 8-bit channels.
#include "graphics/pixel_format.h"

// Turns one stored pixel back into 8-bit channels by masking out each field and shifting it to the
// top of its byte, so a full 5-bit field comes back as 248, not 255.
Rgb8 UnpackColour(int code, const uint8_t* p) {
  Rgb8 c;
  switch (code) {
    case kFormat555: {
      uint32_t v = Format555::Load(p);
      c.r = static_cast<uint8_t>(((v >> 10) & 0x1F) << 3);
      c.g = static_cast<uint8_t>(((v >> 5) & 0x1F) << 3);
      c.b = static_cast<uint8_t>((v & 0x1F) << 3);
      break;
    }
    case kFormat565: {
      uint32_t v = Format565::Load(p);
      c.r = static_cast<uint8_t>(((v >> 11) & 0x1F) << 3);
      c.g = static_cast<uint8_t>(((v >> 5) & 0x3F) << 2);
      c.b = static_cast<uint8_t>((v & 0x1F) << 3);
      break;
    }
    case kFormatDib:
    case kFormat888:
    case kFormat8888:
      c.b = p[0];
      c.g = p[1];
      c.r = p[2];
      break;
    // An unknown code reads nothing from p and yields black, the defaults of Rgb8.
    default:
      break;
  }
  return c;
}
