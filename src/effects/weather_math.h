// The small 3-D world of the weather: vectors, 4 × 4 matrices used with row vectors, rotations
// through the fine sine table, the camera's view matrix and the perspective projection.
#pragma once
#include <cstdint>

struct Vector3 {
  float x = 0, y = 0, z = 0;
};

// A point p becomes p × M; the translation is the fourth row.
struct Matrix4 {
  float m[4][4] = {};

  static Matrix4 Identity();
  // M := M × T(tx, ty, tz).
  void Translate(float tx, float ty, float tz);
  // M := M × Rx(a), M × Ry(b), M × Rz(c) (radians).
  void RotateX(float a);
  void RotateY(float b);
  void RotateZ(float c);
  // M := M × R with R = Rx(a) × Ry(b) × Rz(c).
  void Rotate(float a, float b, float c);
  Matrix4 operator*(const Matrix4& r) const;
  // p × M (with w = 1).
  Vector3 Transform(const Vector3& p) const;
};

// Sine and cosine of an angle in radians, read from the fine sine table: the index is
// trunc(angle × 4096 / 2π) taken modulo 4096, the cosine the entry 1024 further on.
float FineSin(float angle);
float FineCos(float angle);

// identity × T(−position) × Ry(−β) × Rx(−α) × Rz(−γ), with (α, β, γ) the camera direction.
Matrix4 ViewMatrix(const Vector3& cameraPosition, const Vector3& cameraDirection);

// Where a view-space point lands on the 800 × 600 screen: factor = 400 / z; visible when the
// factor is not negative. Screen coordinates are kept within ±kScreenLimit so that points very
// near the camera stay far off the screen instead of overflowing.
struct Projection {
  static constexpr int32_t kScreenLimit = 1 << 20;
  int32_t x = 0;
  int32_t y = 0;
  float factor = 0;
  bool visible = false;
};
Projection Project(const Vector3& view);

// A float truncated toward zero and kept within ±Projection::kScreenLimit (NaN gives 0).
int32_t TruncScreen(float v);
