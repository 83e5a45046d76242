// Reusable pieces of painted scenery: skies, clouds, hills, towns, trees, stars, petals.
#pragma once
#include <cstdint>

#include "canvas.h"

namespace demo {

// Vertical sky gradient from `top` through `middle` (at `midAt`, 0..1 of the height) to `bottom`.
void paintSky(Canvas& c, Color top, Color middle, Color bottom, float midAt = 0.55f);
// Soft clouds between y0 and y1; `cover` 0..1 sets how much of the sky they fill.
void paintClouds(Canvas& c, uint32_t seed, float y0, float y1, Color lit, Color shade, float cover);
// A ridge of hills whose top wanders around baseY by `amplitude`.
void paintHills(Canvas& c, uint32_t seed, float baseY, float amplitude, Paint paint, float roughness = 1.0f);
// A row of buildings standing on baseY; lit windows when `windows` > 0 (their share 0..1).
void paintTown(Canvas& c, uint32_t seed, float baseY, float maxHeight, Color body, Color light, float windows);
// A blossoming tree with its trunk foot at (x, y); `crown` gives four colours for its clusters
// instead of the blossoms' pinks (autumn leaves, say).
void paintSakuraTree(Canvas& c, float x, float y, float scale, uint32_t seed, float bloom = 1.0f,
                     const Color* crown = nullptr);
void paintStars(Canvas& c, uint32_t seed, int count, float yMax);
void paintMoon(Canvas& c, float x, float y, float r, Color light);
void paintPetals(Canvas& c, uint32_t seed, int count, float scale = 1.0f);
void paintSnowfall(Canvas& c, uint32_t seed, int count);
// Slight painterly unevenness over the whole picture.
void paintGrain(Canvas& c, uint32_t seed, float amount);
// Darkens the corners.
void paintVignette(Canvas& c, float strength);

}  // namespace demo
