// DrawLine and DrawLineMasked: lightening lines with outcode clipping, sparing protected pixels.
#pragma once
#include "graphics/alpha_plane.h"
#include "graphics/surface.h"

// Lightens by `value` every pixel of the segment (both ends included) after clipping it to the
// surface. Display-format surfaces spare pixels whose own plane byte is non-zero, DIBs those
// whose plane byte is 255. 0, or 1 when not locked.
int DrawLine(CDirectDrawSurface& dst, int x0, int y0, int x1, int y1, int value);
// The same with the protecting plane given (destination coordinates).
int DrawLineMasked(CDirectDrawSurface& dst, int x0, int y0, int x1, int y1, int value, const AlphaPlane& mask);
// The DrawLine of the surface's own plane that also spares the pixels `mask` protects (both
// planes read by the same rule).
int DrawLineAlsoMasked(CDirectDrawSurface& dst, int x0, int y0, int x1, int y1, int value, const AlphaPlane& mask);

// The outcode clip to (0, 0)–(right, bottom): false when nothing is left to draw.
bool ClipLine(int& x0, int& y0, int& x1, int& y1, int right, int bottom);
