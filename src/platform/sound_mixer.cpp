// Mixing of the playing buffers into 44,100 Hz 16-bit stereo, resampled by linear interpolation.
#include "platform/sound_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "platform/sound_wav_writer.h"

namespace platform {

// Turns the registered playing buffers into 16-bit stereo blocks. MixLocked adds each buffer into
// a 32-bit accumulator through the mixBuffer instance for its format, then clamps the sums and
// counts the frames. Blocks are asked for through Mix, or by SyncLocked, which between StartClock
// and StopClock mixes as many frames as the clock makes due. One mutex guards the buffer list, the
// playback positions and the clock counters; SyncLocked and MixLocked expect it to be held
// already.
int32_t soundGain(int32_t volume) {
  // The formula would round to 1 here (65536 * 10^-5 is about 0.66), so the minimum is made true
  // silence.
  if (volume <= kDsbVolumeMin) return 0;
  if (volume >= 0) return 65536;
  return static_cast<int32_t>(std::lround(65536.0 * std::pow(10.0, volume / 2000.0)));
}

namespace {

// Sample access per stored format: Bits 8 (unsigned) or 16 (signed), 1 or 2 channels.
template <int Bits, int Channels>
struct PcmTraits {
  static constexpr uint32_t kFrameBytes = Bits / 8 * Channels;
  static int32_t sample(const uint8_t* frame, int channel) {
    if constexpr (Bits == 8) {
      // Centres and widens to the 16-bit range: 0 becomes -32768, 128 becomes 0 and 255 becomes
      // 32512.
      return (static_cast<int32_t>(frame[channel]) - 128) << 8;
    } else {
      return static_cast<int16_t>(frame[channel * 2] | (frame[channel * 2 + 1] << 8));
    }
  }
  static void frame(const uint8_t* frame, int32_t& left, int32_t& right) {
    left = sample(frame, 0);
    right = Channels == 2 ? sample(frame, 1) : left;
  }
};

// Adds `frames` output frames of one buffer to acc; stops the buffer at its end unless looping.
template <typename Traits>
void mixBuffer(SoundBuffer::State& b, int32_t* acc, uint32_t frames) {
  const uint8_t* data = b.data.data();
  const uint32_t total = b.frames;
  const int64_t gain = b.gain;
  const uint32_t stepWhole = static_cast<uint32_t>(b.step >> 32);
  const uint32_t stepFraction = static_cast<uint32_t>(b.step);
  uint32_t pos = b.position;
  uint32_t fraction = b.fraction;
  for (uint32_t i = 0; i < frames; ++i) {
    int32_t left, right;
    Traits::frame(data + static_cast<size_t>(pos) * Traits::kFrameBytes, left, right);
    if (fraction != 0) {
      uint32_t next = pos + 1;
      // Past the last frame a looping buffer blends into its first one; otherwise the last frame
      // is held, which keeps the read inside the data.
      if (next >= total) next = b.looping ? 0 : pos;
      int32_t left2, right2;
      Traits::frame(data + static_cast<size_t>(next) * Traits::kFrameBytes, left2, right2);
      // The top 16 bits are enough: from 1000 to 2000 at fraction 0x80000000, f is 32768 and 500
      // is added.
      const int64_t f = fraction >> 16;
      left += static_cast<int32_t>(((left2 - left) * f) >> 16);
      right += static_cast<int32_t>(((right2 - right) * f) >> 16);
    }
    acc[2 * i] += static_cast<int32_t>((left * gain) >> 16);
    acc[2 * i + 1] += static_cast<int32_t>((right * gain) >> 16);
    const uint32_t before = fraction;
    fraction += stepFraction;
    // A sum smaller than before means the 32-bit fraction wrapped, so one whole frame is carried
    // into pos.
    pos += stepWhole + (fraction < before ? 1 : 0);
    if (pos >= total) {
      if (b.looping) {
        // Modulo rather than one subtraction, as a step can exceed the length of a very short
        // buffer.
        pos %= total;
      } else {
        b.playing = false;
        pos = 0;
        fraction = 0;
        break;
      }
    }
  }
  b.position = pos;
  b.fraction = fraction;
}

using MixFn = void (*)(SoundBuffer::State&, int32_t*, uint32_t);

MixFn mixFunction(const WaveFormat& f) {
  if (f.bitsPerSample == 8) return f.channels == 1 ? mixBuffer<PcmTraits<8, 1>> : mixBuffer<PcmTraits<8, 2>>;
  return f.channels == 1 ? mixBuffer<PcmTraits<16, 1>> : mixBuffer<PcmTraits<16, 2>>;
}

}  // namespace

void SoundMixer::Mix(int16_t* out, uint32_t frames) {
  std::lock_guard lock(m_mutex);
  MixLocked(out, frames);
}

void SoundMixer::MixLocked(int16_t* out, uint32_t frames) {
  m_accumulator.assign(static_cast<size_t>(frames) * 2, 0);
  for (SoundBuffer::State* b : m_buffers) {
    if (!b->playing || b->lost || b->frames == 0) continue;
    mixFunction(b->format)(*b, m_accumulator.data(), frames);
  }
  // Clamping waits until all buffers are summed: two samples of 30000 make 60000, stored as 32767.
  for (size_t i = 0; i < m_accumulator.size(); ++i)
    out[i] = static_cast<int16_t>(std::clamp(m_accumulator[i], -32768, 32767));
  m_framesMixed += frames;
}

void SoundMixer::SyncLocked() {
  if (!m_clocked) return;
  const uint32_t now = clock().now();
  // Unsigned subtraction survives a wrap of the 32-bit clock: from 0xFFFFFFF0 to 0x10 is 32 ms.
  m_elapsedMs += static_cast<uint32_t>(now - m_lastNow);
  m_lastNow = now;
  // Computed from the total time so rounding never builds up: ten 1 ms steps reach 441 frames, not
  // 10 * 44.
  const uint64_t target = m_elapsedMs * kMixRate / 1000;
  constexpr uint32_t kBlock = 4096;
  m_clockBlock.resize(kBlock * 2);
  while (m_framesMixed < target) {
    const uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(kBlock, target - m_framesMixed));
    MixLocked(m_clockBlock.data(), n);
    if (m_wav) m_wav->Append(m_clockBlock.data(), n);
  }
}

void SoundMixer::StartClock(WavWriter* wav) {
  std::lock_guard lock(m_mutex);
  m_clocked = true;
  m_wav = wav;
  m_lastNow = clock().now();
  m_elapsedMs = 0;
  // Zeroed together with m_elapsedMs, because SyncLocked compares the two from a common start.
  m_framesMixed = 0;
}

void SoundMixer::StopClock() {
  std::lock_guard lock(m_mutex);
  // Must precede clearing m_clocked and m_wav, or the last due frames would be neither mixed nor
  // recorded.
  SyncLocked();
  m_clocked = false;
  m_wav = nullptr;
}

uint64_t SoundMixer::FramesMixed() const {
  std::lock_guard lock(m_mutex);
  return m_framesMixed;
}

void SoundMixer::Register(SoundBuffer::State* state) {
  std::lock_guard lock(m_mutex);
  m_buffers.push_back(state);
}

void SoundMixer::Unregister(SoundBuffer::State* state) {
  std::lock_guard lock(m_mutex);
  // The list holds raw pointers, so a state has to be removed before it is destroyed.
  std::erase(m_buffers, state);
}

}  // namespace platform
