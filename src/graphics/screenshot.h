// Screenshots: a surface written as a 24-bit PNG.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>

class CDirectDrawSurface;

// 555 and 565 fields are widened by shifting left with zero low bits; the fourth byte of 8888
// is dropped. True when the file was written.
// `drawOver`, when given, draws over the picture's rows of bytes R, G, B before they are
// written (the open dialogs of a headless run).
using ScreenshotOverlay = void (*)(uint8_t* rgb, int32_t width, int32_t height, size_t stride);
bool WriteSurfacePng(CDirectDrawSurface& surface, const std::filesystem::path& path, ScreenshotOverlay drawOver = nullptr);
