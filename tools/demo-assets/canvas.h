// Canvas of straight-alpha float pixels that the picture recipes paint on, and its shapes.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace demo {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an optional alpha 0..1.
constexpr Color rgb(uint32_t hex, float a = 1.0f) {
  return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, a};
}
Color mix(const Color& a, const Color& b, float t);

struct Vec {
  float x = 0, y = 0;
};

// A shape is a signed distance (negative inside, positive outside, in pixels) with the box
// outside which it is surely positive, so that painting visits only that box.
struct Shape {
  std::function<float(float x, float y)> distance;
  float x0 = -1e9f, y0 = -1e9f, x1 = 1e9f, y1 = 1e9f;
  float operator()(float x, float y) const { return distance(x, y); }
};
// A paint gives the colour at a point.
using Paint = std::function<Color(float x, float y)>;

Shape circle(float cx, float cy, float r);
Shape ellipse(float cx, float cy, float rx, float ry);
Shape roundedBox(float x0, float y0, float x1, float y1, float radius);
Shape polygon(std::vector<Vec> points);
Shape capsule(Vec a, Vec b, float r);
Shape unite(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape offset(Shape s, float by);  // grows the shape (by > 0) or shrinks it

// A closed outline built from straight and cubic segments, flattened to a polygon.
class Path {
 public:
  explicit Path(Vec start) { points_.push_back(start); }
  Path& line(Vec to);
  Path& curve(Vec c1, Vec c2, Vec to);
  Shape shape() const { return polygon(points_); }
  const std::vector<Vec>& points() const { return points_; }

 private:
  std::vector<Vec> points_;
};

Paint solid(Color c);
Paint linear(Vec from, Vec to, std::vector<std::pair<float, Color>> stops);
Paint radial(Vec centre, float radius, std::vector<std::pair<float, Color>> stops);

class Canvas {
 public:
  Canvas(int width, int height, Color fill = {0, 0, 0, 0});
  int width() const { return width_; }
  int height() const { return height_; }
  Color& at(int x, int y) { return pixels_[size_t(y) * width_ + x]; }
  const Color& at(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }

  // Paints `paint` through `shape`; `soft` is the width in pixels of the anti-aliased edge.
  void draw(const Shape& shape, const Paint& paint, float soft = 1.0f, float opacity = 1.0f);
  void draw(const Shape& shape, Color c, float soft = 1.0f) { draw(shape, solid(c), soft); }
  // Paints every pixel (a full-canvas fill through `paint`, composited over).
  void wash(const Paint& paint, float opacity = 1.0f);
  // Composites `c` over the pixel with coverage `k`.
  void blend(int x, int y, Color c, float k);
  // Adds light: rgb += c.rgb * k (for glows), alpha unchanged.
  void glow(Vec centre, float radius, Color c, float strength);
  // Places another canvas with its alpha at (x, y).
  void stamp(const Canvas& src, int x, int y, float opacity = 1.0f);
  // Copies a rectangle of another canvas, alpha included, replacing what is there.
  void copy(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy);
  // Gaussian-like box blur of the colour and alpha (three passes).
  void blur(int radius);
  // Multiplies every alpha by `k` (0..1).
  void fade(float k);

  // The pixels as bytes R, G, B, A, top row first; without `alpha` composited over black and
  // opaque (what writeBmp stores).
  std::vector<uint8_t> rgba8(bool alpha) const;
  // Writes a 24-bit bottom-up BMP; with `alpha` the 8-bit plane is appended and flagged.
  bool writeBmp(const std::string& path, bool alpha) const;

 private:
  int width_, height_;
  std::vector<Color> pixels_;
};

// An area-averaged copy of `src` at w × h (for thumbnails).
Canvas resized(const Canvas& src, int w, int h);

}  // namespace demo
