// The device's mixer: buffer state, resampling to 44,100 Hz stereo, and the pull by the clock.
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/sound_device.h"

namespace platform {

class WavWriter;

struct SoundBuffer::State {
  WaveFormat format;
  uint32_t flags = 0;
  uint32_t frames = 0;
  std::vector<uint8_t> data;
  std::vector<uint8_t> staging;  // what Lock hands out; copied into data at Unlock
  bool locked = false;
  uint32_t lockOffset = 0;
  bool playing = false;
  bool looping = false;
  bool lost = false;
  uint32_t position = 0;  // frame being played
  uint32_t fraction = 0;  // position between this frame and the next, in 2^-32
  uint64_t step = 0;      // source frames per output frame, 32.32 fixed point
  int32_t volume = 0;
  int32_t gain = 65536;  // 10^(volume/2000) in 16.16 fixed point
};

// Something that takes mixed frames out of the mixer (the speakers or nothing).
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Frames the output mixes ahead of what is audible (for the write cursor).
  virtual uint32_t AheadFrames() const = 0;
};

class SoundMixer {
 public:
  SoundMixer() = default;

  // Adds the playing buffers' next `frames` frames to out (interleaved stereo), under the lock.
  void Mix(int16_t* out, uint32_t frames);
  // With a clocked output: mixes what is due up to the process clock's now. Call under the lock.
  void SyncLocked();
  void Sync() {
    std::lock_guard lock(m_mutex);
    SyncLocked();
  }

  // The clocked pull: from now on SyncLocked mixes by the clock, into `wav` when not null.
  void StartClock(WavWriter* wav);
  void StopClock();
  void SetAheadFrames(uint32_t frames) { m_aheadFrames = frames; }
  uint32_t AheadFrames() const { return m_aheadFrames; }
  uint64_t FramesMixed() const;

  void Register(SoundBuffer::State* state);
  void Unregister(SoundBuffer::State* state);
  std::unique_lock<std::mutex> Lock() { return std::unique_lock(m_mutex); }

 private:
  void MixLocked(int16_t* out, uint32_t frames);

  mutable std::mutex m_mutex;
  std::vector<SoundBuffer::State*> m_buffers;
  std::vector<int32_t> m_accumulator;
  std::vector<int16_t> m_clockBlock;
  bool m_clocked = false;
  WavWriter* m_wav = nullptr;
  uint32_t m_lastNow = 0;
  uint64_t m_elapsedMs = 0;
  uint64_t m_framesMixed = 0;
  uint32_t m_aheadFrames = 441;
};

// 16.16 gain of a volume in hundredths of a decibel (0 → 65536, -10000 → 0).
int32_t soundGain(int32_t volume);

}  // namespace platform
