// Canvas painting: signed-distance shapes, gradients, compositing, blur and the BMP writer.
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace demo {

// Paints pictures by asking functions about points: a Shape answers with a signed distance, a
// Paint with a colour, and Canvas::draw turns the distance into edge coverage and passes both on
// to blend. The shape operators wrap the distance functions of their operands, so a composite
// shape is evaluated as nested calls at each pixel. Colours are stored with straight alpha, so
// code that averages neighbouring pixels weights them by alpha first and divides it out
// afterwards. Values stay floating point until rgba8 rounds them to bytes, which writeBmp
// rearranges into the file layout.
Color mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Shape circle(float cx, float cy, float r) {
  return {[=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, cx - r - 2, cy - r - 2,
          cx + r + 2, cy + r + 2};
}

Shape ellipse(float cx, float cy, float rx, float ry) {
  // Distance estimate: the scaled radial distance times the local radius.
  return {[=](float x, float y) {
            float dx = (x - cx) / rx, dy = (y - cy) / ry;
            float k = std::sqrt(dx * dx + dy * dy);
            // At the exact centre the formula below gives 0, which draw would take for the outline
            // and paint at half coverage, so the shorter radius is returned as the depth.
            if (k < 1e-6f) return -std::min(rx, ry);
            float gx = dx / rx, gy = dy / ry;
            float g = std::sqrt(gx * gx + gy * gy);
            // With rx = 10, ry = 5 and a point 12 to the right of the centre, k = 1.2 and g =
            // 0.12, giving 0.2 * 1.2 / 0.12 = 2 pixels outside.
            return (k - 1.0f) * k / std::max(g, 1e-6f);
          },
          cx - rx - 2, cy - ry - 2, cx + rx + 2, cy + ry + 2};
}

Shape roundedBox(float x0, float y0, float x1, float y1, float radius) {
  // The half extents are shrunk by the radius, and subtracting the radius from the distance grows
  // the box back with round corners. A box from 0 to 10 with radius 2 has hx = 3, so a point at x
  // = 11 on the middle line gets 6 - 3 - 2 = 1.
  float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
  return {[=](float x, float y) {
            float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
            float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
            return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - radius;
          },
          x0 - 2, y0 - 2, x1 + 2, y1 + 2};
}

Shape polygon(std::vector<Vec> p) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Vec& v : p) {
    x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
  }
  return {[p = std::move(p)](float x, float y) {
            float d = 1e30f;
            bool inside = false;
            // Starting j at the last point adds the closing edge, so callers need not repeat the
            // first point.
            for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
              Vec a = p[j], b = p[i];
              float ex = b.x - a.x, ey = b.y - a.y, wx = x - a.x, wy = y - a.y;
              float len = ex * ex + ey * ey;
              // A repeated point makes an edge of length zero; t = 0 then measures to the point
              // itself instead of dividing by zero.
              float t = len > 0 ? std::clamp((wx * ex + wy * ey) / len, 0.0f, 1.0f) : 0.0f;
              float qx = wx - ex * t, qy = wy - ey * t;
              d = std::min(d, qx * qx + qy * qy);
              // Even-odd test: each edge crossed on a ray to the right flips the state. Comparing
              // both ends with the same strict test counts a shared corner once and skips
              // horizontal edges, so ey is never zero in the division.
              if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * ex / ey) inside = !inside;
            }
            return inside ? -std::sqrt(d) : std::sqrt(d);
          },
          x0 - 2, y0 - 2, x1 + 2, y1 + 2};
}

Shape capsule(Vec a, Vec b, float r) {
  return {[=](float x, float y) {
            float ex = b.x - a.x, ey = b.y - a.y, wx = x - a.x, wy = y - a.y;
            float len = ex * ex + ey * ey;
            float t = len > 0 ? std::clamp((wx * ex + wy * ey) / len, 0.0f, 1.0f) : 0.0f;
            return std::hypot(wx - ex * t, wy - ey * t) - r;
          },
          std::min(a.x, b.x) - r - 2, std::min(a.y, b.y) - r - 2, std::max(a.x, b.x) + r + 2,
          std::max(a.y, b.y) + r + 2};
}

Shape unite(Shape a, Shape b) {
  // The box must be taken before the next line moves both operands into the lambda.
  Shape s{nullptr, std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
  s.distance = [a = std::move(a), b = std::move(b)](float x, float y) { return std::min(a(x, y), b(x, y)); };
  return s;
}

Shape subtract(Shape a, Shape b) {
  // Cutting can only remove area, so the box of a still holds the result.
  Shape s{nullptr, a.x0, a.y0, a.x1, a.y1};
  // Negating b swaps its inside and outside, so the maximum is negative only inside a and outside
  // b.
  s.distance = [a = std::move(a), b = std::move(b)](float x, float y) { return std::max(a(x, y), -b(x, y)); };
  return s;
}

Shape intersect(Shape a, Shape b) {
  // For operands far apart the box comes out inverted, and draw's loops then run zero times.
  Shape s{nullptr, std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
  s.distance = [a = std::move(a), b = std::move(b)](float x, float y) { return std::max(a(x, y), b(x, y)); };
  return s;
}

Shape offset(Shape s, float by) {
  Shape o{nullptr, s.x0 - by, s.y0 - by, s.x1 + by, s.y1 + by};
  o.distance = [s = std::move(s), by](float x, float y) { return s(x, y) - by; };
  return o;
}

Path& Path::line(Vec to) {
  points_.push_back(to);
  return *this;
}

Path& Path::curve(Vec c1, Vec c2, Vec to) {
  // Taken by value, because push_back may reallocate the vector while the start point is still
  // needed. It is already in the list, so the loop begins at 1, and the last step has t = 1 and
  // lands on `to`.
  Vec p0 = points_.back();
  const int steps = 24;
  for (int i = 1; i <= steps; ++i) {
    float t = float(i) / steps, u = 1 - t;
    float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    points_.push_back({a * p0.x + b * c1.x + c * c2.x + d * to.x, a * p0.y + b * c1.y + c * c2.y + d * to.y});
  }
  return *this;
}

Paint solid(Color c) {
  return [c](float, float) { return c; };
}

// Expects at least one stop, in ascending order; positions beyond either end keep the end colour.
// With stops at 0, 0.6 and 1, t = 0.8 gives an even mix of the last two. Two stops at one position
// make a hard edge.
static Color atStops(const std::vector<std::pair<float, Color>>& stops, float t) {
  if (t <= stops.front().first) return stops.front().second;
  for (size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].first) {
      float span = stops[i].first - stops[i - 1].first;
      return mix(stops[i - 1].second, stops[i].second, span > 0 ? (t - stops[i - 1].first) / span : 1.0f);
    }
  }
  return stops.back().second;
}

Paint linear(Vec from, Vec to, std::vector<std::pair<float, Color>> stops) {
  float dx = to.x - from.x, dy = to.y - from.y, len = dx * dx + dy * dy;
  // Projects the point onto the line; dividing by the squared length makes t 0 at `from` and 1 at
  // `to`.
  return [=](float x, float y) { return atStops(stops, ((x - from.x) * dx + (y - from.y) * dy) / len); };
}

Paint radial(Vec centre, float radius, std::vector<std::pair<float, Color>> stops) {
  return [=](float x, float y) { return atStops(stops, std::hypot(x - centre.x, y - centre.y) / radius); };
}

Canvas::Canvas(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(size_t(width) * height, fill) {}

// Pixels off the canvas are ignored, which lets stamp pass coordinates that hang over the edge.
// The old colour counts only as far as the new one lets it through: alpha 0.5 over alpha 0.5 gives
// 0.75, with the new colour weighing two thirds.
void Canvas::blend(int x, int y, Color c, float k) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  float a = std::clamp(c.a * k, 0.0f, 1.0f);
  if (a <= 0) return;
  Color& d = at(x, y);
  float out = a + d.a * (1 - a);
  if (out <= 0) return;
  float w = d.a * (1 - a);
  d = {(c.r * a + d.r * w) / out, (c.g * a + d.g * w) / out, (c.b * a + d.b * w) / out, out};
}

void Canvas::draw(const Shape& shape, const Paint& paint, float soft, float opacity) {
  int x0 = std::max(0, int(std::floor(shape.x0 - soft))), y0 = std::max(0, int(std::floor(shape.y0 - soft)));
  int x1 = std::min(width_ - 1, int(std::ceil(shape.x1 + soft)));
  int y1 = std::min(height_ - 1, int(std::ceil(shape.y1 + soft)));
  // Keeps the division below from hitting zero; a soft of 0 gives a practically hard edge.
  soft = std::max(soft, 0.01f);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      float d = shape(x + 0.5f, y + 0.5f);
      // Coverage is one half on the outline and runs from 1 to 0 across soft pixels centred on it.
      // A circle of radius 12 with soft 6 is full up to 9 and gone at 15.
      float k = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
      if (k > 0) blend(x, y, paint(x + 0.5f, y + 0.5f), k * opacity);
    }
  }
}

void Canvas::wash(const Paint& paint, float opacity) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) blend(x, y, paint(x + 0.5f, y + 0.5f), opacity);
}

void Canvas::glow(Vec centre, float radius, Color c, float strength) {
  int x0 = std::max(0, int(centre.x - radius)), x1 = std::min(width_ - 1, int(centre.x + radius));
  int y0 = std::max(0, int(centre.y - radius)), y1 = std::min(height_ - 1, int(centre.y + radius));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      float t = std::hypot(x + 0.5f - centre.x, y + 0.5f - centre.y) / radius;
      if (t >= 1) continue;
      // The squared falloff reaches zero smoothly at the rim; halfway out a quarter of the
      // strength is left. The alpha of c plays no part.
      float k = strength * (1 - t) * (1 - t);
      Color& d = at(x, y);
      d.r = std::min(1.0f, d.r + c.r * k), d.g = std::min(1.0f, d.g + c.g * k), d.b = std::min(1.0f, d.b + c.b * k);
    }
  }
}

void Canvas::stamp(const Canvas& src, int x, int y, float opacity) {
  for (int sy = 0; sy < src.height(); ++sy)
    for (int sx = 0; sx < src.width(); ++sx) blend(x + sx, y + sy, src.at(sx, sy), opacity);
}

void Canvas::copy(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy) {
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int fx = sx + x, fy = sy + y, tx = dx + x, ty = dy + y;
      if (fx < 0 || fy < 0 || fx >= src.width() || fy >= src.height()) continue;
      // Source and target are checked separately, so a rectangle overhanging either canvas is
      // clipped and its other pixels keep their places.
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      at(tx, ty) = src.at(fx, fy);
    }
  }
}

void Canvas::blur(int radius) {
  if (radius <= 0) return;
  std::vector<Color> line;
  auto pass = [&](bool horizontal) {
    int n = horizontal ? width_ : height_, m = horizontal ? height_ : width_;
    line.resize(n);
    for (int j = 0; j < m; ++j) {
      auto px = [&](int i) -> Color& { return horizontal ? at(i, j) : at(j, i); };
      // Premultiplied running sums so that transparent pixels do not bleed their colour.
      for (int i = 0; i < n; ++i) {
        Color s{0, 0, 0, 0};
        int count = 0;
        // The window is cut off at the canvas edge and count holds what remains, so borders do not
        // fade towards transparent.
        for (int k = std::max(0, i - radius); k <= std::min(n - 1, i + radius); ++k, ++count) {
          const Color& c = px(k);
          s.r += c.r * c.a, s.g += c.g * c.a, s.b += c.b * c.a, s.a += c.a;
        }
        // Colour is divided by the alpha sum but alpha by the pixel count: one opaque red pixel
        // among two clear ones gives pure red at alpha 1/3.
        line[i] = s.a > 0 ? Color{s.r / s.a, s.g / s.a, s.b / s.a, s.a / count} : Color{0, 0, 0, 0};
      }
      // Written back only once the line is finished, since later windows still read the unblurred
      // pixels.
      for (int i = 0; i < n; ++i) px(i) = line[i];
    }
  };
  // The second round turns the flat box into a peak and doubles the reach: radius 1 ends up with
  // weights 1, 2, 3, 2, 1 over 9 along each axis, away from the borders.
  for (int k = 0; k < 2; ++k) pass(true), pass(false);
}

void Canvas::fade(float k) {
  for (Color& c : pixels_) c.a *= k;
}

static void put16(std::vector<uint8_t>& v, size_t at, uint16_t x) {
  v[at] = x & 255, v[at + 1] = x >> 8;
}
// Bytes are stored lowest first whatever the host's byte order, as the BMP header needs.
static void put32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
  for (int i = 0; i < 4; ++i) v[at + i] = (x >> (8 * i)) & 255;
}
static uint8_t byte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

std::vector<uint8_t> Canvas::rgba8(bool alpha) const {
  std::vector<uint8_t> out(size_t(width_) * height_ * 4);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      Color c = at(x, y);
      // Both ends are opaque, so the mix just scales the colour by its alpha: white at 0.5 is
      // stored as 128.
      if (!alpha) c = mix({0, 0, 0, 1}, {c.r, c.g, c.b, 1}, std::clamp(c.a, 0.0f, 1.0f));
      uint8_t* p = &out[(size_t(y) * width_ + x) * 4];
      p[0] = byte(c.r), p[1] = byte(c.g), p[2] = byte(c.b), p[3] = alpha ? byte(c.a) : 255;
    }
  return out;
}

bool Canvas::writeBmp(const std::string& path, bool alpha) const {
  // BMP rows are padded to a multiple of four bytes: width 5 needs 15 and gets 16. The padding
  // stays zero from the buffer's initial fill.
  const size_t row = (size_t(width_) * 3 + 3) & ~size_t(3);
  const size_t pixels = row * height_, plane = alpha ? size_t(width_) * height_ : 0;
  std::vector<uint8_t> out(54 + pixels + plane, 0);
  out[0] = 'B', out[1] = 'M';
  put32(out, 2, uint32_t(out.size()));
  put16(out, 6, alpha ? 1 : 0);  // reserved word 1: an alpha plane follows the rows
  put32(out, 10, 54);
  put32(out, 14, 40);
  put32(out, 18, uint32_t(width_));
  put32(out, 22, uint32_t(height_));
  put16(out, 26, 1);
  put16(out, 28, 24);
  put32(out, 34, uint32_t(pixels));
  put32(out, 38, 2835), put32(out, 42, 2835);
  const std::vector<uint8_t> rgba = rgba8(alpha);
  for (int y = 0; y < height_; ++y) {
    const uint8_t* src = &rgba[size_t(y) * width_ * 4];
    // The positive height in the header means bottom row first, so rows are flipped here, and the
    // colour bytes go out as blue, green, red.
    uint8_t* dst = &out[54 + row * (height_ - 1 - y)];
    for (int x = 0; x < width_; ++x) dst[3 * x] = src[4 * x + 2], dst[3 * x + 1] = src[4 * x + 1], dst[3 * x + 2] = src[4 * x];
    if (alpha) {
      // The alpha plane is flipped like the colour rows but has no padding, so its stride is the
      // plain width.
      uint8_t* a = &out[54 + pixels + size_t(width_) * (height_ - 1 - y)];
      for (int x = 0; x < width_; ++x) a[x] = src[4 * x + 3];
    }
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // fclose comes first so that the file is closed even after a short write; a failure while
  // flushing also returns false.
  return std::fclose(f) == 0 && ok;
}

Canvas resized(const Canvas& src, int w, int h) {
  Canvas out(w, h);
  const float fx = float(src.width()) / w, fy = float(src.height()) / h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Color s{0, 0, 0, 0};
      int n = 0;
      // Covers each source pixel the target pixel touches, at full weight even if only partly
      // touched. Shrinking 800 to 300 gives a step of 2.667, so target 1 averages source pixels 2
      // to 5.
      for (int sy = int(y * fy); sy < std::min(src.height(), int((y + 1) * fy + 0.999f)); ++sy)
        for (int sx = int(x * fx); sx < std::min(src.width(), int((x + 1) * fx + 0.999f)); ++sx, ++n) {
          const Color& c = src.at(sx, sy);
          s.r += c.r * c.a, s.g += c.g * c.a, s.b += c.b * c.a, s.a += c.a;
        }
      out.at(x, y) = s.a > 0 ? Color{s.r / s.a, s.g / s.a, s.b / s.a, s.a / std::max(n, 1)} : Color{0, 0, 0, 0};
    }
  return out;
}

}  // namespace demo
