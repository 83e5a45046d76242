// The clipping rules every drawing routine shares: one rectangle, and two surfaces.
#pragma once

// A visible span of a rectangle inside an area of W × H.
struct ClipResult {
  int x = 0, y = 0;        // visible start inside the area
  int offX = 0, offY = 0;  // offset of that start inside the requested rectangle
  int w = 0, h = 0;        // visible size
};

// Clips (x, y, w, h) against a W × H area; false when nothing is visible.
bool ClipRect(int x, int y, int w, int h, int areaW, int areaH, ClipResult& out);

// The two-surface clip: (dx, dy, w, h) on a dstW × dstH destination from (sx, sy) of a
// srcW × srcH source. On true the arguments hold the final positions and size, inside both.
bool ClipTwo(int& dx, int& dy, int& w, int& h, int& sx, int& sy, int dstW, int dstH, int srcW, int srcH);
