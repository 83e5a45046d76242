// Pictures between the authors' formats (PNG with alpha, 24- and 32-bit BMP) and the engine's
// own: a 24-bit bottom-up BMP with an 8-bit alpha plane after the rows, flagged in reserved word 1.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/png_rgba.h"

// The engine's BMP of a picture: with the alpha plane when `picture.alpha`.
std::vector<uint8_t> EncodeEngineBmp(const platform::RgbaPicture& picture);
// Reads a BMP as the engine does (24 bits, bottom-up, the plane when flagged). False, with the
// reason in `error`, for anything else or a file too short for what its header says.
bool DecodeEngineBmp(const std::vector<uint8_t>& bmp, platform::RgbaPicture& out, std::string* error);
// Any picture an author may give (PNG; BMP of 24 bits with or without the engine's plane; BMP of
// 32 bits, its fourth byte the alpha, top-down or bottom-up) as the engine's BMP. A 32-bit BMP
// whose fourth bytes are all 0 is taken as opaque (the common "unused byte" form). False with the
// reason in `error`.
bool ToEngineBmp(const std::vector<uint8_t>& file, std::vector<uint8_t>& out, std::string* error);
// The engine's BMP as PNG: RGBA when it carries an alpha plane, else RGB.
bool EngineBmpToPng(const std::vector<uint8_t>& bmp, std::vector<uint8_t>& png, std::string* error);
