// Pixel format codes of the engine's surfaces and the per-format traits the drawing code uses.
#pragma once
#include <cstdint>
#include <cstring>

// The five pixel format codes. 0 is the 24-bit DIB form; the others are the display's formats.
inline constexpr int kFormatDib = 0;
inline constexpr int kFormat555 = 555;
inline constexpr int kFormat565 = 565;
inline constexpr int kFormat888 = 888;
inline constexpr int kFormat8888 = 8888;

// Bytes per pixel of a format code; 0 for an unknown code.
constexpr int BytesPerPixel(int code) {
  switch (code) {
    case kFormatDib: return 3;
    case kFormat555: return 2;
    case kFormat565: return 2;
    case kFormat888: return 3;
    case kFormat8888: return 4;
    default: return 0;
  }
}
constexpr bool IsKnownFormat(int code) { return BytesPerPixel(code) != 0; }

// Traits per format: how a pixel is read, written, packed from 8-bit channels and tested
// against the pure-green colour key. Pixels are handled as uint32_t values in every format.
struct Format555 {
  static constexpr int kCode = kFormat555;
  static constexpr int kBytes = 2;
  static constexpr bool k16Bit = true;
  static constexpr uint32_t kKey = 0x03E0;
  // Channel masks in place and their low-bit shifts (red, green, blue).
  static constexpr uint32_t kRedMask = 0x7C00, kGreenMask = 0x03E0, kBlueMask = 0x001F;
  static constexpr int kRedShift = 10, kGreenShift = 5, kBlueShift = 0;
  static constexpr int kRedBits = 5, kGreenBits = 5, kBlueBits = 5;
  static uint32_t Load(const uint8_t* p) { uint16_t v; std::memcpy(&v, p, 2); return v; }
  static void Store(uint8_t* p, uint32_t v) { uint16_t w = static_cast<uint16_t>(v); std::memcpy(p, &w, 2); }
  static constexpr uint32_t Pack(uint32_t r, uint32_t g, uint32_t b) { return (r >> 3) << 10 | (g >> 3) << 5 | b >> 3; }
  static bool IsKey(const uint8_t* p) { return Load(p) == kKey; }
};

struct Format565 {
  static constexpr int kCode = kFormat565;
  static constexpr int kBytes = 2;
  static constexpr bool k16Bit = true;
  static constexpr uint32_t kKey = 0x07E0;
  static constexpr uint32_t kRedMask = 0xF800, kGreenMask = 0x07E0, kBlueMask = 0x001F;
  static constexpr int kRedShift = 11, kGreenShift = 5, kBlueShift = 0;
  static constexpr int kRedBits = 5, kGreenBits = 6, kBlueBits = 5;
  static uint32_t Load(const uint8_t* p) { uint16_t v; std::memcpy(&v, p, 2); return v; }
  static void Store(uint8_t* p, uint32_t v) { uint16_t w = static_cast<uint16_t>(v); std::memcpy(p, &w, 2); }
  static constexpr uint32_t Pack(uint32_t r, uint32_t g, uint32_t b) { return (r >> 3) << 11 | (g >> 2) << 5 | b >> 3; }
  static bool IsKey(const uint8_t* p) { return Load(p) == kKey; }
};

// Bytes B, G, R (the display's 24-bit format; the DIB form shares the layout).
struct Format888 {
  static constexpr int kCode = kFormat888;
  static constexpr int kBytes = 3;
  static constexpr bool k16Bit = false;
  static uint32_t Load(const uint8_t* p) { return p[0] | p[1] << 8 | static_cast<uint32_t>(p[2]) << 16; }
  static void Store(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
  }
  static constexpr uint32_t Pack(uint32_t r, uint32_t g, uint32_t b) { return r << 16 | g << 8 | b; }
  static bool IsKey(const uint8_t* p) { return p[0] == 0 && p[1] == 255 && p[2] == 0; }
};

struct FormatDib : Format888 {
  static constexpr int kCode = kFormatDib;
};

// Bytes B, G, R, unused; the unused byte is written 0 by Pack.
struct Format8888 {
  static constexpr int kCode = kFormat8888;
  static constexpr int kBytes = 4;
  static constexpr bool k16Bit = false;
  static uint32_t Load(const uint8_t* p) { uint32_t v; std::memcpy(&v, p, 4); return v; }
  static void Store(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }
  static constexpr uint32_t Pack(uint32_t r, uint32_t g, uint32_t b) { return r << 16 | g << 8 | b; }
  static bool IsKey(const uint8_t* p) { return (Load(p) & 0xFFFFFF) == 0x00FF00; }
};

// Converts an 8-bit-per-channel colour into a pixel value of the format (0 for unknown codes).
constexpr uint32_t PackColour(int code, uint32_t r, uint32_t g, uint32_t b) {
  switch (code) {
    case kFormat555: return Format555::Pack(r, g, b);
    case kFormat565: return Format565::Pack(r, g, b);
    case kFormatDib:
    case kFormat888: return Format888::Pack(r, g, b);
    case kFormat8888: return Format8888::Pack(r, g, b);
    default: return 0;
  }
}

// The colour of a pixel widened to 8 bits per channel: 5- and 6-bit fields shifted left with
// zero low bits, the fourth byte of 8888 dropped. Used for screenshots and copies into DIBs.
struct Rgb8 {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb8&, const Rgb8&) = default;
};
Rgb8 UnpackColour(int code, const uint8_t* pixel);

// Calls fn with the traits type of a format code; returns false for an unknown code.
template <typename Fn>
bool WithFormat(int code, Fn&& fn) {
  switch (code) {
    case kFormatDib: fn(FormatDib{}); return true;
    case kFormat555: fn(Format555{}); return true;
    case kFormat565: fn(Format565{}); return true;
    case kFormat888: fn(Format888{}); return true;
    case kFormat8888: fn(Format8888{}); return true;
    default: return false;
  }
}
