// Which vector instructions the blend kernels may use, found once from the processor.
#pragma once

enum class SimdLevel { kScalar = 0, kSse2 = 1, kAvx2 = 2 };

// The best level this processor offers.
SimdLevel DetectedSimdLevel();
// The level the kernels use: the detected one unless a test or benchmark chose a lower one.
SimdLevel ActiveSimdLevel();
// Chooses a level (clamped to the detected one); returns the level now in use.
SimdLevel SetSimdLevel(SimdLevel level);
const char* SimdLevelName(SimdLevel level);
