// RotateZoom and RotateZoomMasked: a turned and scaled source rectangle drawn about its centre with the colour key.
#pragma once
#include "graphics/alpha_plane.h"
#include "graphics/surface.h"

// Turns and scales the source rectangle (sx, sy, w, h) about its centre and draws it centred
// on (x + w / 2, y + h / 2), skipping colour-key pixels. 0 done; 1 zoom < 4; 2 the scanned
// square lies wholly outside the destination. Parts of the rectangle outside the source are
// not drawn. The dirty rectangle is not touched.
int RotateZoom(CDirectDrawSurface& dst, int x, int y, CDirectDrawSurface& source, int sx, int sy, int w, int h,
               int angle, float zoom);

// As RotateZoom, also leaving every destination pixel whose mask byte (destination
// coordinates) is 255 (or at least `protectFrom`: 1 spares every set byte).
int RotateZoomMasked(CDirectDrawSurface& dst, int x, int y, CDirectDrawSurface& source, int sx, int sy, int w, int h,
                     int angle, float zoom, const AlphaPlane& mask, int protectFrom = 255);
