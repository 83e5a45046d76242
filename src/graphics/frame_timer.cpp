// The frame pacing step: 16.16 fractions, catch-up of short overruns, the 249 ms rule, frames
// asked for at once and waits that prompt input ends.
#include "graphics/frame_timer.h"

#include "platform/clock.h"
#include "platform/window.h"

void FrameTimer::SetFrameRate(uint32_t framesPerSecond) {
  deadline = timeGetTime();
  fraction = 0;
  busyTotal = 0;
  counter = 0;
  frameCount = 0;
  lateFlag = 0;
  yielded = false;
  framesAtOnce = 0;
  latePerSecond = 0;
  lateCount = 0;
  for (auto& t : timeRing) t = 0;
  for (auto& b : busyRing) b = 0;
  fps = framesPerSecond;
  if (fps != 0) period = 65536000u / fps;
}

void FrameTimer::Step() {
  uint32_t now = timeGetTime();
  if (fps != 0 && frameCount % fps == 0) {
    latePerSecond = lateCount;
    lateCount = 0;
  }
  timeRing[counter & 31] = now;
  counter = counter == 63 ? 32 : counter + 1;
  ++frameCount;
  const bool atOnce = atOnceAsked && framesAtOnce < kMaxFramesAtOnce;
  atOnceAsked = false;
  framesAtOnce = atOnce ? framesAtOnce + 1 : 0;
  if (fps == 0) {
    busyRing[counter & 31] = 0;
    return;
  }
  fraction = period + (fraction & 0xFFFF);
  uint32_t frameMs = fraction >> 16;
  uint32_t busy = now - deadline;  // a deadline in the future reads as a huge overrun
  if (busy < frameMs) {
    busyTotal += busy;
    busyRing[counter & 31] = busy;
    lateFlag = 0;
    yielded = true;
    if (waitOut ? waitOut(frameMs - busy, atOnce) : platform::WaitOutFrame(frameMs - busy, atOnce)) {
      deadline = timeGetTime();
      return;
    }
    deadline += frameMs;
    return;
  }
  // A frame asked for at once begins at once, late or not.
  yielded = atOnce;
  uint32_t over = busy - frameMs;
  if (over > 249) over = 0;
  lateFlag = over >= 3 * frameMs ? 1 : 0;
  if (lateFlag) ++lateCount;
  deadline = now - over;
  busyRing[counter & 31] = 0;
}
