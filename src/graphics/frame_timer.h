// FrameTimer: paces the frames (30 per second by default in the engine) on the platform clock.
#pragma once
#include <cstdint>

struct FrameTimer {
  uint32_t fps = 60;          // 0 disables pacing
  uint32_t period = 1092266;  // milliseconds per frame in 16.16 fixed point: 65536000 / fps
  uint32_t deadline = 0;      // when the current frame is due (ms)
  uint32_t fraction = 0;      // 16.16 accumulator of the fractional milliseconds
  uint32_t busyTotal = 0;     // busy times of the frames that finished early
  uint32_t timeRing[32] = {};
  uint32_t busyRing[32] = {};  // busy time of the last frames (0 for late ones)
  uint32_t counter = 0;        // ring counter, kept in 32..63 after the first 63 frames
  uint32_t frameCount = 0;     // frames presented
  int32_t lateFlag = 0;        // 1 when the last frame overran by three periods or more
  uint32_t latePerSecond = 0;  // late frames of the last completed second
  uint32_t lateCount = 0;      // late frames since the last full second
  bool slept = false;          // a Step slept since TakeSlept was last asked

  // Restarts pacing at fps (0: unlimited) from now.
  void SetFrameRate(uint32_t framesPerSecond);
  // After each present: records the time and sleeps out the rest of the frame. An overrun
  // is caught up by the next frames unless it exceeded 249 ms, which is forgiven.
  void Step();
  // Whether a Step slept out its frame since the last call; clears the answer.
  bool TakeSlept() {
    const bool was = slept;
    slept = false;
    return was;
  }
};
