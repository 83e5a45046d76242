// Painted scenery pieces shared by the backgrounds, the title pictures and the event pictures.
#include "scenery.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace demo {

// Paints scenery straight onto a canvas that the caller owns, each call going over what earlier
// calls left there. Clouds, hills and grain read noise by position, while towns, trees, stars,
// petals and snow draw their numbers one after another from a generator seeded on entry. In that
// second group, one draw added or removed changes everything placed after it, even with the same
// seed. Grain and vignette alter the colours they find instead of adding shapes, so they affect
// only what has been painted before them.
void paintSky(Canvas& c, Color top, Color middle, Color bottom, float midAt) {
  float h = float(c.height());
  c.wash(linear({0, 0}, {0, h}, {{0.0f, top}, {midAt, middle}, {1.0f, bottom}}));
}

void paintClouds(Canvas& c, uint32_t seed, float y0, float y1, Color lit, Color shade, float cover) {
  for (int y = std::max(0, int(y0)); y < std::min(c.height(), int(y1)); ++y) {
    // Half a sine wave fades the clouds at both limits of the band. With y0 = 0 and y1 = 200 the
    // factor is 0.71 at y = 50 and 1 at y = 100.
    float band = std::sin(float(M_PI) * (y - y0) / (y1 - y0));
    for (int x = 0; x < c.width(); ++x) {
      float n = fbm(x / 180.0f, y / 70.0f, seed);
      // Cover lowers the noise level at which cloud begins: 0.4 starts at 0.6 and reaches full
      // density at 0.82.
      float k = smoothstep(1.0f - cover, 1.0f - cover + 0.22f, n) * band;
      if (k <= 0.01f) continue;
      // Lit from above: the upper part of each cloud is brighter.
      float up = fbm(x / 180.0f, (y - 10) / 70.0f, seed);
      float light = std::clamp(0.5f + (up - n) * 6.0f, 0.0f, 1.0f);
      c.blend(x, y, mix(shade, lit, light), k * 0.9f);
    }
  }
}

void paintHills(Canvas& c, uint32_t seed, float baseY, float amplitude, Paint paint, float roughness) {
  std::vector<Vec> p;
  float w = float(c.width());
  for (int i = 0; i <= 80; ++i) {
    float x = w * i / 80.0f;
    // A higher roughness squeezes the noise sideways, so 2 brings the bumps 130 pixels apart in
    // scale instead of 260. A noise value of 0.5 lands on baseY.
    float n = fbm(x / (260.0f / roughness), 0.5f, seed, 4);
    p.push_back({x, baseY - (n - 0.5f) * 2.0f * amplitude});
  }
  // The closing corners lie 4 pixels outside the canvas, which keeps the side and bottom edges of
  // the shape out of sight.
  p.push_back({w + 4, float(c.height()) + 4});
  p.push_back({-4, float(c.height()) + 4});
  c.draw(polygon(p), paint, 1.5f);
}

void paintTown(Canvas& c, uint32_t seed, float baseY, float maxHeight, Color body, Color light, float windows) {
  Rng rng(seed);
  float x = -10;
  while (x < c.width()) {
    float w = rng.range(28, 70), h = rng.range(maxHeight * 0.3f, maxHeight);
    float top = baseY - h;
    c.draw(roundedBox(x, top, x + w, baseY + 2, 1.0f), body, 1.0f);
    if (rng.uniform() < 0.3f) c.draw(roundedBox(x + w * 0.6f, top - 14, x + w * 0.7f, top + 1, 0), body, 1.0f);
    // The number of draws here depends on the building's size and on windows being above 0, so
    // changing either also changes the buildings further right.
    if (windows > 0) {
      for (float wy = top + 8; wy < baseY - 8; wy += 12)
        for (float wx = x + 5; wx < x + w - 8; wx += 10)
          if (rng.uniform() < windows) c.draw(roundedBox(wx, wy, wx + 5, wy + 6, 0.5f), light, 1.0f);
    }
    // Neighbours may overlap by 4 pixels or stand up to 6 apart. The narrowest building is 28
    // wide, so x still moves on and the loop ends.
    x += w + rng.range(-4, 6);
  }
}

void paintSakuraTree(Canvas& c, float x, float y, float s, uint32_t seed, float bloom, const Color* crown) {
  Rng rng(seed);
  const Color bark = rgb(0x3B2A2A), barkLit = rgb(0x5A4038);
  // Trunk and a few branches, each a tapering chain of capsules.
  struct Limb {
    Vec from;
    float angle, length, width;
    int depth;
  };
  // Limbs wait on a stack instead of in recursive calls. The first one points up because y grows
  // downwards, which makes the upward angle negative.
  std::vector<Limb> todo{{{x, y}, -float(M_PI) / 2, 150 * s, 16 * s, 0}};
  std::vector<Vec> tips;
  while (!todo.empty()) {
    Limb l = todo.back();
    todo.pop_back();
    Vec to{l.from.x + std::cos(l.angle) * l.length, l.from.y + std::sin(l.angle) * l.length};
    c.draw(capsule(l.from, to, l.width), linear({l.from.x - l.width, 0}, {l.from.x + l.width, 0},
                                                {{0, barkLit}, {1, bark}}), 1.2f);
    if (l.depth >= 4) {
      tips.push_back(to);
      continue;
    }
    // Three limbs leave the trunk and two leave each later fork, down to depth 4. That makes 1 + 3
    // + 6 + 12 + 24 = 46 limbs, of which the last 24 give the tips.
    int kids = l.depth == 0 ? 3 : 2;
    for (int k = 0; k < kids; ++k) {
      float spread = (k - (kids - 1) / 2.0f) * rng.range(0.45f, 0.75f);
      todo.push_back({to, l.angle + spread + rng.range(-0.15f, 0.15f), l.length * rng.range(0.62f, 0.78f),
                      l.width * 0.62f, l.depth + 1});
    }
  }
  // Blossom clusters around the tips: many soft discs in pinks.
  const Color pinks[] = {rgb(0xF8C8D8), rgb(0xF4B0C8), rgb(0xFFE0EA), rgb(0xE898B4)};
  const Color* colours = crown ? crown : pinks;
  for (const Vec& t : tips) {
    // A bloom of 1 puts 14 discs on each of the 24 tips, 336 in all; below 1/14 the tree stays
    // bare.
    int n = int(14 * bloom);
    for (int i = 0; i < n; ++i) {
      float a = rng.range(0, 2 * float(M_PI)), r = rng.range(0, 46 * s);
      Vec p{t.x + std::cos(a) * r, t.y + std::sin(a) * r * 0.8f};
      float radius = rng.range(10, 22) * s;
      c.draw(circle(p.x, p.y, radius), mix(colours[rng.below(4)], rgb(0xFFFFFF), rng.range(0, 0.2f)), 3.0f * s);
    }
  }
}

void paintStars(Canvas& c, uint32_t seed, int count, float yMax) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    float x = rng.range(0, float(c.width())), y = rng.range(0, yMax);
    float b = rng.range(0.3f, 1.0f);
    float r = b > 0.92f ? 1.4f : 0.7f;
    c.draw(circle(x, y, r), rgb(0xFFFFFF, b), 1.0f);
    if (b > 0.95f) c.glow({x, y}, 8, rgb(0x8899FF), 0.5f);
  }
}

void paintMoon(Canvas& c, float x, float y, float r, Color light) {
  // The glow goes first so that the disc covers its bright centre.
  c.glow({x, y}, r * 5, mix(light, rgb(0x223366), 0.5f), 0.35f);
  c.draw(circle(x, y, r), radial({x - r * 0.3f, y - r * 0.3f}, r * 1.6f, {{0, light}, {1, mix(light, rgb(0x888899), 0.4f)}}),
         1.5f);
  // A few soft maria.
  c.draw(circle(x + r * 0.25f, y - r * 0.1f, r * 0.28f), rgb(0x9A9AA8, 0.25f), 4.0f);
  c.draw(circle(x - r * 0.2f, y + r * 0.3f, r * 0.2f), rgb(0x9A9AA8, 0.2f), 4.0f);
}

void paintPetals(Canvas& c, uint32_t seed, int count, float scale) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    float x = rng.range(0, float(c.width())), y = rng.range(0, float(c.height()));
    // Half a turn is enough, since a petal looks the same when turned by 180 degrees.
    float a = rng.range(0, float(M_PI)), l = rng.range(4, 8) * scale;
    Vec d{std::cos(a) * l, std::sin(a) * l};
    c.draw(capsule({x - d.x, y - d.y}, {x + d.x, y + d.y}, l * 0.45f), rgb(0xFAD0DE, rng.range(0.6f, 0.95f)), 1.2f);
  }
}

void paintSnowfall(Canvas& c, uint32_t seed, int count) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    float x = rng.range(0, float(c.width())), y = rng.range(0, float(c.height()));
    float r = rng.range(1.0f, 3.5f);
    c.draw(circle(x, y, r), rgb(0xFFFFFF, rng.range(0.5f, 0.9f)), r);
  }
}

void paintGrain(Canvas& c, uint32_t seed, float amount) {
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      // Broad patches and half-strength single-pixel noise are both centred on zero, so the
      // overall brightness holds. One value serves all three channels, which avoids coloured
      // specks.
      float n = (fbm(x / 6.0f, y / 6.0f, seed, 2) - 0.5f) * amount + (hash2(x, y, seed) - 0.5f) * amount * 0.5f;
      Color& p = c.at(x, y);
      p.r = std::clamp(p.r + n, 0.0f, 1.0f), p.g = std::clamp(p.g + n, 0.0f, 1.0f), p.b = std::clamp(p.b + n, 0.0f, 1.0f);
    }
}

void paintVignette(Canvas& c, float strength) {
  float cx = c.width() / 2.0f, cy = c.height() / 2.0f, r = std::hypot(cx, cy);
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      // The distance is 0 in the centre and 1 in the corners. Darkening starts at 0.55, and a
      // strength of 0.4 leaves a corner at 0.6 of its brightness.
      float t = std::hypot(x - cx, y - cy) / r;
      float k = 1 - strength * smoothstep(0.55f, 1.0f, t);
      Color& p = c.at(x, y);
      p.r *= k, p.g *= k, p.b *= k;
    }
}

}  // namespace demo
