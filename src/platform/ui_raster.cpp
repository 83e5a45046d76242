// Dear ImGui's triangles drawn in software: per-vertex colours and texture coordinates
// interpolated at pixel centres, nearest texel, "source over" blending.
#include "platform/ui_raster.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace platform::ui {
namespace {

// Draw data becomes pixels in one pass. RasteriseDrawData walks the commands, scales clip
// rectangles and vertices from display coordinates to target pixels, and hands three converted
// vertices at a time to Triangle. Triangle tests pixel centres against three edge functions,
// reuses the results as weights for colour and texture coordinates, and blends straight into the
// caller's rows. Nothing is kept between calls, and the draw order matters because later triangles
// blend over earlier ones.
struct Vertex {
  float x, y, u, v;
  float c[4];
};

Vertex Convert(const ImDrawVert& d, float sx, float sy) {
  Vertex v{d.pos.x * sx, d.pos.y * sy, d.uv.x, d.uv.y, {}};
  for (int k = 0; k < 4; ++k) v.c[k] = static_cast<float>((d.col >> (8 * k)) & 0xFF);  // R, G, B, A
  return v;
}

// A pixel centre lying exactly on an edge belongs to the triangle only for top and left edges.
bool TopLeft(float ax, float ay, float bx, float by) {
  // Relies on the winding Triangle sets up: with y pointing down and a positive area, a top edge
  // runs right and a left edge runs up. For (0,0), (1,0), (0,1), edges a→b and c→a count and b→c
  // does not.
  float dx = bx - ax, dy = by - ay;
  return (dy == 0 && dx > 0) || dy < 0;
}

struct Target {
  uint8_t* rgb;
  int32_t width, height;
  size_t stride;
};

void Triangle(const Target& t, Vertex a, Vertex b, Vertex c, const SoftTexture* tex, const ImVec4& clip) {
  float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  if (area == 0) return;
  // Either winding is accepted; swapping two vertices makes inside points give positive weights,
  // as the sign tests and TopLeft need.
  if (area < 0) {
    std::swap(b, c);
    area = -area;
  }
  // The box may take in pixels whose centres lie outside the clip, which the loops reject; the
  // limits 0, width and height keep writes inside the target.
  int x0 = static_cast<int>(std::floor(std::max({std::min({a.x, b.x, c.x}), clip.x, 0.0f})));
  int y0 = static_cast<int>(std::floor(std::max({std::min({a.y, b.y, c.y}), clip.y, 0.0f})));
  int x1 = static_cast<int>(std::ceil(std::min({std::max({a.x, b.x, c.x}), clip.z, static_cast<float>(t.width)})));
  int y1 = static_cast<int>(std::ceil(std::min({std::max({a.y, b.y, c.y}), clip.w, static_cast<float>(t.height)})));
  // Edges b→c, c→a, a→b weigh the vertices a, b, c.
  bool tl0 = TopLeft(b.x, b.y, c.x, c.y), tl1 = TopLeft(c.x, c.y, a.x, a.y), tl2 = TopLeft(a.x, a.y, b.x, b.y);
  for (int y = y0; y < y1; ++y) {
    float py = y + 0.5f;
    // The clip range is half-open, so two clip rectangles that share an edge never both draw a
    // pixel.
    if (py < clip.y || py >= clip.w) continue;
    uint8_t* row = t.rgb + static_cast<size_t>(y) * t.stride;
    for (int x = x0; x < x1; ++x) {
      float px = x + 0.5f;
      if (px < clip.x || px >= clip.z) continue;
      // The three weights add up to the area (twice the triangle's), so dividing by it gives
      // shares that sum to 1.
      float w0 = (c.x - b.x) * (py - b.y) - (c.y - b.y) * (px - b.x);
      float w1 = (a.x - c.x) * (py - c.y) - (a.y - c.y) * (px - c.x);
      float w2 = (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      if ((w0 == 0 && !tl0) || (w1 == 0 && !tl1) || (w2 == 0 && !tl2)) continue;
      float l0 = w0 / area, l1 = w1 / area, l2 = w2 / area;
      float col[4];
      for (int k = 0; k < 4; ++k) col[k] = a.c[k] * l0 + b.c[k] * l1 + c.c[k] * l2;
      if (tex && tex->pixels && tex->width > 0 && tex->height > 0) {
        float u = a.u * l0 + b.u * l1 + c.u * l2, v = a.v * l0 + b.v * l1 + c.v * l2;
        // Clamping keeps coordinates outside 0..1 on the border texels: with width 64, u = 1 gives
        // 64 and is held at 63.
        int tx = static_cast<int>(std::clamp(u * tex->width, 0.0f, tex->width - 1.0f));
        int ty = static_cast<int>(std::clamp(v * tex->height, 0.0f, tex->height - 1.0f));
        const uint8_t* s = tex->pixels + (static_cast<size_t>(ty) * tex->width + tx) * tex->channels;
        for (int k = 0; k < 3; ++k) col[k] = col[k] * s[k] / 255.0f;
        if (tex->channels == 4) col[3] = col[3] * s[3] / 255.0f;
      }
      float alpha = std::clamp(col[3], 0.0f, 255.0f) / 255.0f;
      if (alpha <= 0) continue;
      uint8_t* d = row + 3 * x;
      for (int k = 0; k < 3; ++k) {
        // For example, colour 200 with alpha 128 over 100 gives 100.4 + 49.8, stored as 150.
        float v = std::clamp(col[k], 0.0f, 255.0f) * alpha + d[k] * (1.0f - alpha);
        d[k] = static_cast<uint8_t>(std::lround(v));
      }
    }
  }
}

}  // namespace

void RasteriseDrawData(const ImDrawData& data, uint8_t* rgb, int32_t width, int32_t height, size_t stride) {
  if (!rgb || width <= 0 || height <= 0 || data.DisplaySize.x <= 0 || data.DisplaySize.y <= 0) return;
  float sx = width / data.DisplaySize.x, sy = height / data.DisplaySize.y;
  Target t{rgb, width, height, stride};
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList* list = data.CmdLists[n];
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      // Callback commands carry no triangles to draw and are skipped without being called.
      if (cmd.UserCallback) continue;
      ImVec4 clip((cmd.ClipRect.x - data.DisplayPos.x) * sx, (cmd.ClipRect.y - data.DisplayPos.y) * sy,
                  (cmd.ClipRect.z - data.DisplayPos.x) * sx, (cmd.ClipRect.w - data.DisplayPos.y) * sy);
      const auto* tex = static_cast<const SoftTexture*>(cmd.GetTexID());
      for (unsigned int i = 0; i + 2 < cmd.ElemCount; i += 3) {
        const ImDrawIdx* idx = list->IdxBuffer.Data + cmd.IdxOffset + i;
        // Indices count from the command's own vertex offset, not from the start of the list.
        const ImDrawVert* vtx = list->VtxBuffer.Data + cmd.VtxOffset;
        Triangle(t, Convert(vtx[idx[0]], sx, sy), Convert(vtx[idx[1]], sx, sy), Convert(vtx[idx[2]], sx, sy), tex, clip);
      }
    }
  }
}

}  // namespace platform::ui
