// FrameTimer: paces the frames (30 per second by default in the engine) on the platform clock.
#pragma once
#include <cstdint>
#include <functional>

struct FrameTimer {
  // Frames in a row that may begin at once before one waits out its time again: a script that
  // loops through commands that end the frame cannot take the whole processor.
  static constexpr uint32_t kMaxFramesAtOnce = 30;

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
  bool yielded = false;        // a Step waited, or began the next frame at once on purpose
  bool atOnceAsked = false;    // the next Step begins the next frame at once
  uint32_t framesAtOnce = 0;   // Steps in a row that did so
  // How the rest of a frame is waited out (ms, next frame at once) -> ended early; unset:
  // platform::WaitOutFrame.
  std::function<bool(uint32_t ms, bool atOnce)> waitOut;

  // Restarts pacing at fps (0: unlimited) from now.
  void SetFrameRate(uint32_t framesPerSecond);
  // Asks that the next Step does not wait: the frame after it has work at once (the script
  // goes on). Honoured for up to kMaxFramesAtOnce Steps in a row.
  void AskNextFrameAtOnce() { atOnceAsked = true; }
  // Whether the coming Step will begin the next frame at once.
  bool NextFrameAtOnce() const { return atOnceAsked && fps != 0 && framesAtOnce < kMaxFramesAtOnce; }
  // After each present: records the time and waits out the rest of the frame
  // (platform::WaitOutFrame: on a real clock prompt input ends the wait, and a frame asked for
  // at once does not wait; the next frame's time then counts from the end of the wait). An
  // overrun is caught up by the next frames unless it exceeded 249 ms, which is forgiven.
  void Step();
  // Whether a Step waited or began the next frame at once since the last call (the run loop
  // then does not yield again); clears the answer.
  bool TakeYielded() {
    const bool was = yielded;
    yielded = false;
    return was;
  }
};
