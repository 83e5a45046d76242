// Screenshots: a surface written as a 24-bit PNG.
#pragma once
#include <filesystem>

class CDirectDrawSurface;

// 555 and 565 fields are widened by shifting left with zero low bits; the fourth byte of 8888
// is dropped. True when the file was written.
bool WriteSurfacePng(CDirectDrawSurface& surface, const std::filesystem::path& path);
