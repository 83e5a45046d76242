// Pictures the effects draw with: the snow flake "yuki.bmp", the nine falling-leaf sheets,
// masks for the mask transitions, tile patterns, and the light overlay of KurueEffect.
#include <cmath>
#include <vector>

#include "noise.h"
#include "pictures.h"
#include "scenery.h"

namespace demo {
namespace {

Canvas snowFlake() {
  Canvas c(32, 32);
  c.draw(circle(16, 16, 12), radial({16, 16}, 14, {{0, rgb(0xFFFFFF)}, {0.6f, rgb(0xF4F8FF, 0.9f)}, {1, rgb(0xE0E8FF, 0.0f)}}), 6.0f);
  return c;
}

enum class LeafShape { Petal, Leaf, Maple };

// One leaf drawn at (cx, cy) seen turned by `turn` (cosine of the turn about its long axis).
void leaf(Canvas& c, LeafShape shape, float cx, float cy, float w, float h, float turn, Color light, Color dark) {
  float sx = std::max(0.12f, std::fabs(turn));
  Color col = mix(dark, light, 0.5f + 0.5f * turn);
  std::vector<Vec> p;
  const int n = 48;
  for (int i = 0; i < n; ++i) {
    float t = float(M_PI) * 2 * i / n;
    float x = std::sin(t), y = -std::cos(t);
    float r = 1.0f;
    if (shape == LeafShape::Petal) {
      float d = std::remainder(t, 2 * float(M_PI));
      r = 1.0f - 0.35f * std::exp(-d * d * 25);  // the notch at the tip of a cherry petal
      x *= 0.7f;
    }
    if (shape == LeafShape::Leaf) x *= 0.45f * (1.0f - 0.3f * y);
    if (shape == LeafShape::Maple) r = 0.75f + 0.25f * std::cos(t * 5);
    p.push_back({cx + x * r * w * 0.5f * sx, cy + y * r * h * 0.5f});
  }
  c.draw(polygon(p), col, 1.2f);
  if (shape != LeafShape::Petal) c.draw(capsule({cx, cy - h * 0.4f}, {cx, cy + h * 0.5f}, 0.7f), mix(col, rgb(0x000000), 0.3f), 1.0f);
}

// A sheet of `frames` frames of fw × fh, the leaf turning once over the sheet.
Canvas leafSheet(LeafShape shape, int fw, int fh, int frames, Color light, Color dark) {
  Canvas c(fw * frames, fh);
  for (int f = 0; f < frames; ++f) {
    float turn = std::cos(float(M_PI) * 2 * f / frames);
    leaf(c, shape, fw * f + fw / 2.0f, fh / 2.0f, fw * 0.6f, fh * 0.8f, turn, light, dark);
  }
  // Leaves are drawn turned with the colour key: pixels less than half covered become pure
  // green (transparent), the rest solid.
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      Color& p = c.at(x, y);
      p = p.a < 0.5f ? Color{0, 1, 0, 1} : Color{p.r, p.g, p.b, 1};
    }
  return c;
}

// Masks read through their blue byte: white shows the second picture.
Canvas starMask() {
  Canvas c(400, 400, rgb(0x000000));
  std::vector<Vec> p;
  for (int i = 0; i < 10; ++i) {
    float a = float(M_PI) * i / 5 - float(M_PI) / 2, r = i % 2 ? 80.0f : 190.0f;
    p.push_back({200 + std::cos(a) * r, 210 + std::sin(a) * r});
  }
  c.draw(polygon(p), rgb(0xFFFFFF), 4.0f);
  return c;
}

Canvas heartMask() {
  Canvas c(400, 400, rgb(0x000000));
  c.draw(Path({200, 360}).curve({0, 220}, {40, 20}, {200, 110}).curve({360, 20}, {400, 220}, {200, 360}).shape(), rgb(0xFFFFFF), 4.0f);
  return c;
}

// For ImageCross: bright parts change first; a soft spiral from the centre.
Canvas swirlMask() {
  Canvas c(800, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      float dx = x - 400.0f, dy = y - 300.0f;
      float r = std::hypot(dx, dy) / 500.0f, a = std::atan2(dy, dx) / (2 * float(M_PI));
      float v = std::fmod(a + r * 1.5f + 1.0f, 1.0f) * 0.55f + (1 - r) * 0.45f;
      v = std::clamp(v + (fbm(x / 40.0f, y / 40.0f, 121, 3) - 0.5f) * 0.15f, 0.0f, 1.0f);
      c.at(x, y) = {v, v, v, 1};
    }
  return c;
}

// For ImageCross2: the left side already passed (white), a ragged brushed edge, then black.
Canvas brushMask() {
  Canvas c(800, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      float edge = 400 + (fbm(y / 25.0f, 0.5f, 131, 4) - 0.5f) * 260 + (valueNoise(y / 3.0f, 7, 132) - 0.5f) * 30;
      float v = 1.0f - smoothstep(edge - 200, edge + 200, float(x));
      c.at(x, y) = {v, v, v, 1};
    }
  return c;
}

// Pattern sheets: frames from covered to open, drawn with alpha over the new picture. A pixel
// of a cell is covered while its distance from the cell's centre lies beyond the opening,
// which grows to `reach` cells; the last frame is wholly open.
template <typename Distance>
Canvas patternSheet(int cell, int frames, float reach, Color colour, Distance distance) {
  Canvas c(cell * frames, cell, rgb(0x000000, 0));
  for (int f = 0; f < frames; ++f) {
    float open = f / float(frames - 1) * cell * reach;
    for (int y = 0; y < cell; ++y)
      for (int x = 0; x < cell; ++x) {
        float d = distance(x + 0.5f - cell / 2.0f, y + 0.5f - cell / 2.0f);
        float a = f == frames - 1 ? 0 : std::clamp((d - open) / 2.0f + 0.5f, 0.0f, 1.0f);
        c.at(f * cell + x, y) = {colour.r, colour.g, colour.b, a};
      }
  }
  return c;
}

Canvas diamondPattern() {
  return patternSheet(50, 16, 1.05f, {0.08f, 0.06f, 0.12f, 1}, [](float dx, float dy) { return std::fabs(dx) + std::fabs(dy); });
}

Canvas ringPattern() {
  return patternSheet(40, 10, 0.75f, {1, 1, 1, 1}, [](float dx, float dy) { return std::hypot(dx, dy); });
}

// Light leaks added over the scene by KurueEffect.
Canvas lightOverlay() {
  Canvas c(800, 600, rgb(0x000000));
  c.glow({680, 80}, 520, rgb(0xFF9A50), 0.55f);
  c.glow({120, 560}, 360, rgb(0xFF5A8A), 0.35f);
  for (int i = 0; i < 5; ++i) c.glow({560.0f - i * 90, 160.0f + i * 70}, 40.0f + i * 8, rgb(0xFFF0C0), 0.25f);
  return c;
}

}  // namespace

void addEffectPictures(Recipes& out) {
  out.push_back({"yuki.bmp", true, snowFlake});
  const Color pinkL = rgb(0xFFD8E4), pinkD = rgb(0xE890AC);
  const Color greenL = rgb(0x9AD068), greenD = rgb(0x4A8A38);
  const Color brownL = rgb(0xE0A050), brownD = rgb(0x9A5A28);
  struct Sheet {
    const char* name;
    LeafShape shape;
    int w, h, frames;
    Color light, dark;
  };
  const Sheet sheets[] = {
      {"sakura00.bmp", LeafShape::Petal, 48, 48, 6, pinkL, pinkD},   {"sakura01.bmp", LeafShape::Petal, 48, 48, 8, pinkL, pinkD},
      {"sakura02.bmp", LeafShape::Petal, 48, 48, 8, rgb(0xFFFFFF), pinkL},
      {"midoriha00.bmp", LeafShape::Leaf, 80, 64, 6, greenL, greenD}, {"midoriha01.bmp", LeafShape::Leaf, 80, 80, 8, greenL, greenD},
      {"midoriha02.bmp", LeafShape::Leaf, 112, 48, 8, greenL, greenD}, {"chaha00.bmp", LeafShape::Maple, 80, 64, 6, brownL, brownD},
      {"chaha01.bmp", LeafShape::Maple, 80, 80, 8, brownL, brownD},   {"chaha02.bmp", LeafShape::Maple, 112, 48, 8, brownL, brownD}};
  for (const Sheet& s : sheets) out.push_back({s.name, false, [s] { return leafSheet(s.shape, s.w, s.h, s.frames, s.light, s.dark); }});
  out.push_back({"mask_star.bmp", false, starMask});
  out.push_back({"mask_heart.bmp", false, heartMask});
  out.push_back({"mask_swirl.bmp", false, swirlMask});
  out.push_back({"mask_brush.bmp", false, brushMask});
  out.push_back({"pattern_diamond.bmp", true, diamondPattern});
  out.push_back({"pattern_ring.bmp", true, ringPattern});
  out.push_back({"overlay_light.bmp", false, lightOverlay});
}

}  // namespace demo
