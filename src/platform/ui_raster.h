// Internal to the platform layer: a small software rasteriser for Dear ImGui's draw lists, so
// that headless runs draw dialogs into screenshots exactly and the same way on every run.
#pragma once
#include <cstddef>
#include <cstdint>

struct ImDrawData;

namespace platform::ui {

// What an ImTextureID of the software path points to: `channels` 4 (R,G,B,A) or 3 (R,G,B).
struct SoftTexture {
  int32_t width = 0;
  int32_t height = 0;
  int32_t channels = 4;
  const uint8_t* pixels = nullptr;
};

// Draws `data` (every texture id a SoftTexture*) over rows of bytes R, G, B. The draw data's
// coordinates are scaled from its display size to width × height. Triangles follow a top-left
// fill rule, so shared edges are covered once; colours are blended "source over".
void RasteriseDrawData(const ImDrawData& data, uint8_t* rgb, int32_t width, int32_t height, size_t stride);

}  // namespace platform::ui
