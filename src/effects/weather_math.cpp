// Matrices, fine-table rotations, the view matrix and the projection of the weather's world.
#include "effects/weather_math.h"

#include <cmath>

#include "effects/transition_tables.h"

namespace {

// 4096 entries per turn: 4096 / 2π.
constexpr double kIndexPerRadian = 651.898782528094;

// Angles far beyond a turn (script degrees are any int32) stay within 64 bits; NaN reads entry 0.
int FineIndex(float angle) {
  // The product is taken in double because a float carries about seven digits, too few to keep the
  // position within a turn once the angle is many turns long.
  const double i = static_cast<double>(angle) * kIndexPerRadian;
  // Written as a negated range test so that NaN, which fails both comparisons, takes the early
  // return as well.
  if (!(i > -9.0e18 && i < 9.0e18)) return 0;
  // The mask also wraps negative angles into 0..4095: −0.01 radian gives −6.5, truncated to −6,
  // and −6 & 4095 is 4090.
  return static_cast<int>(static_cast<int64_t>(i) & 4095);
}

// Puts a 3 × 3 rotation, given row by row, into a matrix whose other elements stay 0 except the
// last diagonal one.
Matrix4 RowsOf(float a0, float a1, float a2, float b0, float b1, float b2, float c0, float c1, float c2) {
  Matrix4 r;
  r.m[0][0] = a0, r.m[0][1] = a1, r.m[0][2] = a2;
  r.m[1][0] = b0, r.m[1][1] = b1, r.m[1][2] = b2;
  r.m[2][0] = c0, r.m[2][1] = c1, r.m[2][2] = c2;
  r.m[3][3] = 1;
  return r;
}

}  // namespace

float FineSin(float angle) { return transitionTables().fineSine()[FineIndex(angle)]; }
// The index reaches 4095 + 1024 = 5119 here, so the table must run a quarter turn past its first
// 4096 entries.
float FineCos(float angle) { return transitionTables().fineSine()[FineIndex(angle) + 1024]; }

Matrix4 Matrix4::Identity() {
  Matrix4 r;
  for (int i = 0; i < 4; ++i) r.m[i][i] = 1;
  return r;
}

// The result is built in a separate matrix, so the callers' *this = *this * t reads its old
// elements throughout.
Matrix4 Matrix4::operator*(const Matrix4& r) const {
  Matrix4 out;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += m[i][k] * r.m[k][j];
      out.m[i][j] = s;
    }
  return out;
}

void Matrix4::Translate(float tx, float ty, float tz) {
  Matrix4 t = Identity();
  t.m[3][0] = tx, t.m[3][1] = ty, t.m[3][2] = tz;
  *this = *this * t;
}

void Matrix4::RotateX(float a) {
  const float s = FineSin(a), c = FineCos(a);
  *this = *this * RowsOf(1, 0, 0, 0, c, s, 0, -s, c);
}

void Matrix4::RotateY(float b) {
  const float s = FineSin(b), c = FineCos(b);
  *this = *this * RowsOf(c, 0, -s, 0, 1, 0, s, 0, c);
}

void Matrix4::RotateZ(float c) {
  const float s = FineSin(c), k = FineCos(c);
  *this = *this * RowsOf(k, s, 0, -s, k, 0, 0, 0, 1);
}

void Matrix4::Rotate(float a, float b, float c) {
  RotateX(a);
  RotateY(b);
  RotateZ(c);
}

Vector3 Matrix4::Transform(const Vector3& p) const {
  return {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
          p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
          p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]};
}

// The translation must come first: it brings the camera to the origin, about which the rotations
// then turn. With the camera at (0, 0, −2) and no direction, the world's origin lands at z = 2.
Matrix4 ViewMatrix(const Vector3& position, const Vector3& direction) {
  Matrix4 v = Matrix4::Identity();
  v.Translate(-position.x, -position.y, -position.z);
  v.RotateY(-direction.y);
  v.RotateX(-direction.x);
  v.RotateZ(-direction.z);
  return v;
}

// The limits are tested before the cast because converting a float outside the int32 range is
// undefined.
int32_t TruncScreen(float v) {
  if (!(v == v)) return 0;
  const float limit = static_cast<float>(Projection::kScreenLimit);
  if (v >= limit) return Projection::kScreenLimit;
  if (v <= -limit) return -Projection::kScreenLimit;
  return static_cast<int32_t>(v);
}

// At z = 2 the factor is 200, so x = 0.5, y = 0.5 lands at (500, 200); y is subtracted because
// screen rows grow downward. z = 0 gives an infinite factor, which TruncScreen turns into a limit
// or 0.
Projection Project(const Vector3& view) {
  Projection p;
  p.factor = 400.0f / view.z;
  p.visible = p.factor >= 0;
  p.x = TruncScreen(p.factor * view.x + 400.0f);
  p.y = TruncScreen(300.0f - p.factor * view.y);
  return p;
}
