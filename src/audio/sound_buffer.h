// CSoundBuffer: one device buffer, static (a whole decoded sound) or streaming (one second of
// PCM refilled every 500 ms from a decoder by a one-shot timer).
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "audio/mp3_stream.h"
#include "audio/multimedia_timer.h"
#include "audio/ogg_vorbis.h"
#include "audio/pcm_source.h"
#include "platform/sound_device.h"

class CSoundBuffer : public CMultimediaTimer {
 public:
  enum Kind : int32_t { kNone = 0, kStatic = 1, kStream = 2 };

  CSoundBuffer() = default;
  ~CSoundBuffer() override;

  // Creation: 0, or 1 (stream: no decoder), 2 (mmio), 4 (no fmt), 5 (no data), 6 (format not
  // convertible), 7 (device buffer), 8 (Lock), 9 (conversion), 10 (Unlock), or the MP3 reader's
  // code for a static image that is neither WAVE, MP3 nor Ogg.
  int32_t CreateStaticSoundBuffer(platform::SoundDevice* device, const uint8_t* data, uint32_t size);
  int32_t CreateStreamSoundBuffer(platform::SoundDevice* device, const uint8_t* data, uint32_t size);
  int32_t CreateFromFile(platform::SoundDevice* device, const std::filesystem::path& path);
  // A stream fed by `source` instead of a decoder (the buffer owns it): 0, 1 no source, or the
  // codes of CreateStreamSoundBuffer.
  int32_t CreateSourceSoundBuffer(platform::SoundDevice* device, std::unique_ptr<CPcmSource> source);

  // 0; 1 no buffer; 2 already playing; or RestoreLost's result for a lost buffer.
  int32_t Play(int32_t loop);
  // 0; 1 no buffer or not playing. The position is kept.
  int32_t Pause();
  // Rewinds the decoders and the buffer and primes a stream from the start.
  void Stop();
  void ReleaseBuffer();
  // 1 (refused) outside -10000..0; else the device's result (0 without a buffer).
  int32_t SetVolume(int32_t volume);
  void SetMute(int32_t mute);
  int32_t IsPlaying();
  int32_t IsPaused() const { return m_paused; }
  int32_t IsMuted() const { return m_mute; }
  int32_t GetLoop() const { return m_loop; }
  int32_t GetVolume() const { return m_volume; }
  bool HasBuffer() const { return m_lpDSB != nullptr; }
  int32_t GetKind() const { return m_kind; }
  uint32_t GetBufferSize() const { return m_size; }
  uint32_t GetWriteCursor() const { return m_writeCursor; }
  int32_t GetSilenceCount() const { return m_silence; }
  // ms played: 0 if never started; a pause does not count.
  uint32_t GetPlayTime();
  // The length of a streamed Ogg Vorbis sound in ms (0 when not known: other sounds). A stream
  // plays on in silence for up to a second and a half after its data before it stops itself.
  uint32_t GetLengthMs();
  // 0; 1 no buffer; 2 status unavailable.
  int32_t RestoreLost();

  // Decoded bytes into dst (rest silent at the end): the decoder's code, 0 without one.
  int32_t ReadPcm(uint8_t* dst, uint32_t bytes, int32_t loop);
  // One refill from the write cursor up to the play cursor: 0/1/2/3 from the decoder, 99 the
  // data ended, 8 Lock, 10 Unlock, 13 paused, 15 no buffer, 16 cursors both 0.
  int32_t ReadStream();
  // The timer callback: refill, count end-of-data refills, stop on the third, re-arm.
  void Stream(uint64_t token);

  // The device buffer, for tests and the mixer's users.
  platform::SoundBuffer* DeviceBuffer() { return m_lpDSB.get(); }

 private:
  void ReleaseLocked();
  void StopLocked();
  void ArmStream();
  int32_t LockRetry(uint32_t offset, uint32_t bytes, void** p1, uint32_t* n1, void** p2, uint32_t* n2,
                    uint32_t flags);
  int32_t CreateDeviceBuffer(platform::SoundDevice* device, uint32_t flags, uint32_t reducedFlags,
                             uint32_t bytes, const platform::WaveFormat& format);
  int32_t CreateStaticLocked(platform::SoundDevice* device, const uint8_t* data, uint32_t size);
  // The one-second stream buffer of `format`, primed from the start.
  int32_t CreateStreamLocked(platform::SoundDevice* device, const platform::WaveFormat& format);

  uint32_t m_writeCursor = 0;
  uint32_t m_startTime = 0;
  int32_t m_paused = 0;
  uint32_t m_size = 0;
  std::recursive_mutex m_lock;
  std::unique_ptr<platform::SoundBuffer> m_lpDSB;
  int32_t m_mute = 0;
  int32_t m_volume = 0;
  int32_t m_silence = 0;
  int32_t m_kind = kNone;
  CMp3 m_Mp3;
  COggVorbis m_ogg;
  std::unique_ptr<CPcmSource> m_source;
  std::filesystem::path m_path;
  int32_t m_loop = 0;
  uint32_t m_pauseTime = 0;
};
