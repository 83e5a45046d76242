// Colour effects on surfaces: additive stretch, screen blend, tints, brightness offset and the colour negative.
#pragma once
#include "graphics/alpha_plane.h"
#include "graphics/surface.h"

// The whole source scaled to w × h at (x, y) (nearest sample), added per channel with
// saturation. 0 done; 1 the destination, 2 the source has no pixels; 3 clipped away.
int AddStretch(CDirectDrawSurface& dst, int x, int y, int w, int h, CDirectDrawSurface& source);
// As AddStretch, skipping destination pixels whose mask byte (destination coordinates) is 255
// (or at least `protectFrom`: 1 spares every set byte).
int AddStretchMasked(CDirectDrawSurface& dst, int x, int y, int w, int h, CDirectDrawSurface& source,
                     const AlphaPlane& mask, int protectFrom = 255);

// Screen blend d + (max − d) × s / (max + 1) per channel of the source from (sx, sy), with the
// two-surface clip; colour-key pixels are skipped. 0; 1 / 2 no pixels; 3 clipped away.
int ScreenBlt(CDirectDrawSurface& dst, int x, int y, int w, int h, CDirectDrawSurface& source, int sx, int sy);

// Moves every pixel toward the colour (R, G, B) by alpha / 255. 0, or 1 when not locked.
int Tint(CDirectDrawSurface& dst, int alpha, int r, int g, int b);
// The same over a rectangle (clipped to the surface).
int TintRect(CDirectDrawSurface& dst, int x, int y, int w, int h, int alpha, int r, int g, int b);

// The destination becomes the source plus a constant per channel, saturating (the common
// size of the two surfaces). 0, or 1 when not locked.
int AddValue(CDirectDrawSurface& dst, CDirectDrawSurface& source, int value);

// The colour negative of the whole surface. Always 0.
int Invert(CDirectDrawSurface& dst);
