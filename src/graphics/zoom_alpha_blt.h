// ZoomAlphaBlt: a picture scaled by 1024ths with bilinear filtering and its own alpha (layers with a rate).
#pragma once
#include "graphics/surface.h"

// Draws the source scaled to (width × scale / 1024, height × scale / 1024) at (x, y), each
// pixel filtered from its four neighbours and blended by the filtered alpha of the source's
// plane; the destination's plane byte becomes min(255, plane + alpha). 0 done; 1 zero
// width; 2 zero height, or no source pixels or plane; 3 clipped away. The dirty rectangle
// is not touched.
int ZoomAlphaBlt(CDirectDrawSurface& dst, int x, int y, CDirectDrawSurface& source, int scale);
