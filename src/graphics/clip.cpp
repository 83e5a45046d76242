// The shared clipping rules.
#include "graphics/clip.h"

#include <algorithm>

bool ClipRect(int x, int y, int w, int h, int areaW, int areaH, ClipResult& out) {
  if (w <= 0 || h <= 0 || areaW <= 0 || areaH <= 0) return false;
  if (x >= areaW || y >= areaH) return false;
  // x + w − 1 < 0 computed without overflow.
  if (static_cast<long long>(x) + w - 1 < 0 || static_cast<long long>(y) + h - 1 < 0) return false;
  out.x = std::max(x, 0);
  out.y = std::max(y, 0);
  // Negating x cannot overflow: the lowest int would have failed the test above for every possible
  // w.
  out.offX = std::max(-x, 0);
  out.offY = std::max(-y, 0);
  long long right = std::min<long long>(static_cast<long long>(x) + w, areaW);
  long long bottom = std::min<long long>(static_cast<long long>(y) + h, areaH);
  // For x = −10, w = 50 and an area 30 wide, right is 30, offX is 10 and the width is 30.
  out.w = static_cast<int>(right - out.x);
  out.h = static_cast<int>(bottom - out.y);
  return out.w > 0 && out.h > 0;
}

bool ClipTwo(int& dx, int& dy, int& w, int& h, int& sx, int& sy, int dstW, int dstH, int srcW, int srcH) {
  ClipResult s;
  if (!ClipRect(sx, sy, w, h, srcW, srcH, s)) return false;
  // The destination rectangle moved by what the source side cut.
  long long mdx = static_cast<long long>(dx) + s.offX;
  long long mdy = static_cast<long long>(dy) + s.offY;
  if (mdx > 0x7FFFFFFF || mdy > 0x7FFFFFFF) return false;
  ClipResult d;
  if (!ClipRect(static_cast<int>(mdx), static_cast<int>(mdy), s.w, s.h, dstW, dstH, d)) return false;
  dx = d.x;
  dy = d.y;
  // The destination's cut advances the source too. With sx = −5, dx = −8 and w = 20, the source
  // cut moves dx to −3, the destination then cuts 3 more, and the result is sx = 3, dx = 0, w =
  // 12.
  sx = s.x + d.offX;
  sy = s.y + d.offY;
  w = d.w;
  h = d.h;
  return true;
}
