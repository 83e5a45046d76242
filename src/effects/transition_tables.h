// TransitionTables: per-pixel angles, distances and rings, ramp, dither and sine tables computed once for the screen.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/rotate_tables.h"

class TransitionTables {
 public:
  static constexpr int kRampRows = 1024;
  static constexpr int kRampColumns = 1024;
  static constexpr int kFineSineEntries = 5120;  // one turn per 4096 entries
  static constexpr double kFineSineStep = 0.00153398046875;

  // Computes every table for a width x height screen (the application's is 800 x 600).
  TransitionTables(int width, int height);
  TransitionTables(const TransitionTables&) = delete;
  TransitionTables& operator=(const TransitionTables&) = delete;

  int width() const { return m_width; }
  int height() const { return m_height; }

  // Whole-screen tables, row by row (width entries per row).
  const int16_t* angle() const { return m_angle.data(); }
  const int16_t* centreDistance() const { return m_centreDistance.data(); }
  const int16_t* topAngle() const { return m_topAngle.data(); }
  const int16_t* topDistance() const { return m_topDistance.data(); }
  const int16_t* ring() const { return m_ring.data(); }
  const int16_t* ringDistance() const { return m_ringDistance.data(); }
  const uint8_t* dither() const { return m_dither.data(); }

  // Per-pixel accessors (x, y inside the screen).
  int16_t angleAt(int x, int y) const { return m_angle[cell(x, y)]; }
  int16_t centreDistanceAt(int x, int y) const { return m_centreDistance[cell(x, y)]; }
  int16_t topAngleAt(int x, int y) const { return m_topAngle[cell(x, y)]; }
  int16_t topDistanceAt(int x, int y) const { return m_topDistance[cell(x, y)]; }
  int16_t ringAt(int x, int y) const { return m_ring[cell(x, y)]; }
  int16_t ringDistanceAt(int x, int y) const { return m_ringDistance[cell(x, y)]; }
  uint8_t ditherAt(int x, int y) const { return m_dither[cell(x, y)]; }

  // 1024 x 1024 bytes: row v holds 0 for v < 512, else (v - 512) / 2, in every column.
  const uint8_t* ramp() const { return m_ramp.data(); }
  uint8_t rampAt(int v, int column) const { return m_ramp[static_cast<size_t>(v) * kRampColumns + column]; }

  // 1024 steps per turn, scaled by 1024 (the same tables the rotations read).
  const int16_t* sine() const { return angleTables().sine; }
  const int16_t* cosine() const { return angleTables().cosine; }

  // sin(i * kFineSineStep) for i in 0..5119; entry i + 1024 is the cosine of entry i.
  const float* fineSine() const { return m_fineSine.data(); }

 private:
  size_t cell(int x, int y) const { return static_cast<size_t>(y) * m_width + x; }
  void buildCentreTables();
  void buildTopTables();
  void buildRamp();
  void buildDither();
  void buildFineSine();

  int m_width;
  int m_height;
  std::vector<int16_t> m_angle;
  std::vector<int16_t> m_centreDistance;
  std::vector<int16_t> m_topAngle;
  std::vector<int16_t> m_topDistance;
  std::vector<int16_t> m_ring;
  std::vector<int16_t> m_ringDistance;
  std::vector<uint8_t> m_ramp;
  std::vector<uint8_t> m_dither;
  std::vector<float> m_fineSine;
};

// The process-wide tables of the 800 x 600 screen, built on the first call (the application
// calls it right after creating the main window) and read-only afterwards.
const TransitionTables& transitionTables();
