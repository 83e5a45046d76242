// Rotate: turning and scaling a whole picture about a pivot with 16.16 stepping (surfaces and alpha planes).
#pragma once
#include "graphics/alpha_plane.h"
#include "graphics/surface.h"

// Places the source's point (cx, cy) at (dx + cx, dy + cy) of the destination, turned by the
// angle index (1024 per turn) and scaled by zoom / 1024 about that point. Every destination
// pixel whose source position falls inside the source is overwritten (no key, no alpha);
// the whole destination is marked dirty and, for display-format surfaces, the line
// "angle %d width %d height %d m %d" is logged. Always 0.
int Rotate(CDirectDrawSurface& dst, int dx, int dy, int cx, int cy, CDirectDrawSurface& source, int angle,
           float zoom);

// The same walk on one byte per pixel.
int RotatePlane(AlphaPlane& dst, int dx, int dy, int cx, int cy, const AlphaPlane& source, int angle, float zoom);
