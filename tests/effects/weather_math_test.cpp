// The weather's 3-D world: fine-table rotations, the view matrix and the projection, against
// values worked out here from the sine function and the conventions of row vectors.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/weather_math.h"

namespace {

constexpr double kStep = 0.00153398046875;  // one fine-table entry, 2π / 4096

// The table's angle for a radian angle: trunc(a × 4096 / 2π) modulo 4096.
double TableAngle(double a) { return static_cast<double>(static_cast<long long>(a * 651.898782528094) & 4095) * kStep; }

void ExpectNear(const Vector3& got, double x, double y, double z, const char* what) {
  EXPECT_NEAR(got.x, x, 1e-4) << what;
  EXPECT_NEAR(got.y, y, 1e-4) << what;
  EXPECT_NEAR(got.z, z, 1e-4) << what;
}

TEST(WeatherMath, RotationsUseTheFineTableAndRowVectors) {
  const Vector3 p{1.5f, -2.0f, 0.75f};
  for (double a : {0.0, 0.3, 1.0, -0.7, 3.14159, 7.5, -12.25}) {
    const double s = std::sin(TableAngle(a)), c = std::cos(TableAngle(a));
    Matrix4 rx = Matrix4::Identity(), ry = Matrix4::Identity(), rz = Matrix4::Identity();
    rx.RotateX(static_cast<float>(a));
    ry.RotateY(static_cast<float>(a));
    rz.RotateZ(static_cast<float>(a));
    // p × R, with R's rows as given for each axis.
    ExpectNear(rx.Transform(p), p.x, p.y * c - p.z * s, p.y * s + p.z * c, "x");
    ExpectNear(ry.Transform(p), p.x * c + p.z * s, p.y, -p.x * s + p.z * c, "y");
    ExpectNear(rz.Transform(p), p.x * c - p.y * s, p.x * s + p.y * c, p.z, "z");
  }
}

TEST(WeatherMath, TranslationIsTheFourthRowAndAppliesFirst) {
  Matrix4 m = Matrix4::Identity();
  m.Translate(1, 2, 3);
  m.RotateZ(static_cast<float>(M_PI / 2));
  const double s = std::sin(TableAngle(M_PI / 2)), c = std::cos(TableAngle(M_PI / 2));
  // (p + t) × Rz.
  const double x = 0.5 + 1, y = 0 + 2, z = -1 + 3;
  ExpectNear(m.Transform({0.5f, 0, -1}), x * c - y * s, x * s + y * c, z, "translate then turn");
  EXPECT_FLOAT_EQ(m.m[3][3], 1.0f);
}

TEST(WeatherMath, ViewMatrixMovesTheCameraToTheOriginThenTurnsBackYXZ) {
  struct Case {
    Vector3 position, direction, point;
  };
  const Case cases[] = {
      {{0, 0, -2}, {0, 0, 0}, {0, 0, 5}},
      {{1, -3, 4}, {0, 0, 0}, {2, 2, 2}},
      {{0, 0, -2}, {0, 0.5f, 0}, {1, 0, 3}},
      {{0.5f, 1, -2}, {0.3f, -0.8f, 1.2f}, {-1, 2, 4}},
  };
  for (const Case& k : cases) {
    // T(−position), then Ry(−β), Rx(−α), Rz(−γ) in turn on the row vector.
    double x = k.point.x - k.position.x, y = k.point.y - k.position.y, z = k.point.z - k.position.z;
    double s = std::sin(TableAngle(-k.direction.y)), c = std::cos(TableAngle(-k.direction.y));
    double nx = x * c + z * s, nz = -x * s + z * c;
    x = nx, z = nz;
    s = std::sin(TableAngle(-k.direction.x)), c = std::cos(TableAngle(-k.direction.x));
    double ny = y * c - z * s;
    nz = y * s + z * c;
    y = ny, z = nz;
    s = std::sin(TableAngle(-k.direction.z)), c = std::cos(TableAngle(-k.direction.z));
    nx = x * c - y * s;
    ny = x * s + y * c;
    ExpectNear(ViewMatrix(k.position, k.direction).Transform(k.point), nx, ny, z, "view");
  }
}

TEST(WeatherMath, ProjectionPlacesPointsAroundTheScreenCentre) {
  struct Case {
    Vector3 view;
    int32_t x, y;
    bool visible;
  };
  const Case cases[] = {
      {{0, 0, 4}, 400, 300, true},           // straight ahead: the centre
      {{1, 2, 4}, 500, 100, true},           // factor 100: right and up
      {{-0.5f, -0.25f, 2}, 300, 350, true},  // factor 200: left and down
      {{0.013f, 0, 8}, 400, 300, true},      // 0.65 px right: truncated
      {{1, 1, -4}, 300, 400, false},         // behind the camera: factor −100, mirrored, hidden
  };
  for (const Case& k : cases) {
    const Projection p = Project(k.view);
    EXPECT_EQ(p.x, k.x) << k.view.x << "," << k.view.y << "," << k.view.z;
    EXPECT_EQ(p.y, k.y);
    EXPECT_EQ(p.visible, k.visible);
    EXPECT_FLOAT_EQ(p.factor, 400.0f / k.view.z);
  }
}

TEST(WeatherMath, PointsAtTheCameraStayFarOffScreenInsteadOfOverflowing) {
  const Projection atCamera = Project({1, -1, 0});
  EXPECT_TRUE(atCamera.visible);
  EXPECT_EQ(atCamera.x, Projection::kScreenLimit);
  EXPECT_EQ(atCamera.y, Projection::kScreenLimit);
  const Projection nearly = Project({-3, 0, 1e-30f});
  EXPECT_EQ(nearly.x, -Projection::kScreenLimit);
  EXPECT_EQ(nearly.y, 300);
  EXPECT_EQ(TruncScreen(std::nanf("")), 0);
  EXPECT_EQ(TruncScreen(-7.9f), -7);
}

}  // namespace
