// CSoundBuffer playback: play, pause, stop, release, volume and mute, status, restoration.
#include "audio/sound_buffer.h"

#include "audio/sound_manager.h"
#include "platform/clock.h"

// Runs one device buffer and its playback clock. The methods callable from outside take the
// recursive m_lock, so they can call one another while holding it; StopLocked relies on its caller
// for that. Play starts or resumes the clock held in m_startTime, m_pauseTime and m_paused, Pause
// freezes it, StopLocked zeroes it and GetPlayTime reads it. A buffer that Play finds lost goes to
// RestoreLost, which recreates a static one from its file.
int32_t CSoundBuffer::Play(int32_t loop) {
  std::unique_lock lock(m_lock);
  if (!m_lpDSB) return 1;
  if (m_paused) {
    m_paused = 0;
    // The start moves forward by the length of the pause: started at 1000, paused at 4000 and
    // resumed at 9000 gives 6000, so the play time goes on from 3000.
    m_startTime += timeGetTime() - m_pauseTime;
  } else {
    if (IsPlaying()) return 2;  // a playing buffer keeps its loop flag too
    m_lpDSB->SetCurrentPosition(0);
    m_startTime = timeGetTime();
  }
  m_loop = loop;
  m_pauseTime = 0;
  m_lpDSB->SetVolume(m_mute ? platform::kDsbVolumeMin : m_volume);
  // A stream's buffer holds one second that is refilled, so the device must loop it even when the
  // sound itself plays once; m_loop keeps the caller's wish.
  const uint32_t flags = (loop || m_kind == kStream) ? platform::kDsbPlayLooping : 0;
  if (m_lpDSB->Play(flags) == platform::kDsErrBufferLost) {
    lock.unlock();
    return RestoreLost();
  }
  if (m_kind == kStream) ArmStream();
  return 0;
}

int32_t CSoundBuffer::Pause() {
  std::lock_guard lock(m_lock);
  if (!m_lpDSB || !IsPlaying()) return 1;
  m_paused = 1;
  m_lpDSB->Stop();
  m_pauseTime = timeGetTime();
  return 0;
}

void CSoundBuffer::Stop() {
  std::lock_guard lock(m_lock);
  StopLocked();
}

// The caller holds m_lock. The decoders are rewound before the refill below, which would otherwise
// prime the buffer from the middle of the sound.
void CSoundBuffer::StopLocked() {
  if (!m_lpDSB || (!IsPlaying() && !m_paused)) return;
  m_Mp3.Reset();
  m_ogg.ClearCarry();
  m_ogg.SeekTime(0);
  if (m_source) m_source->Rewind();
  m_writeCursor = 0;
  m_silence = 0;
  Disarm();
  m_lpDSB->Stop();
  m_lpDSB->SetCurrentPosition(0);
  m_paused = 0;
  m_startTime = 0;
  m_pauseTime = 0;
  if (m_size == 0) return;
  void* p1 = nullptr;
  void* p2 = nullptr;
  uint32_t n1 = 0, n2 = 0;
  if (LockRetry(0, m_size, &p1, &n1, &p2, &n2, 0) == platform::kDsOk) {
    // The lock starts at 0 and spans the whole buffer, so it cannot wrap and the first region is
    // enough. Without a decoder or source ReadPcm writes nothing.
    ReadPcm(static_cast<uint8_t*>(p1), n1, 0);
    m_lpDSB->Unlock(p1, n1, p2, n2);
  }
}

void CSoundBuffer::ReleaseBuffer() {
  std::lock_guard lock(m_lock);
  ReleaseLocked();
}

int32_t CSoundBuffer::SetVolume(int32_t volume) {
  if (volume > platform::kDsbVolumeMax || volume < platform::kDsbVolumeMin) return 1;
  std::lock_guard lock(m_lock);
  m_volume = volume;
  // The level is only stored here; SetMute(0) or the next unmuted Play applies it.
  if (m_mute || !m_lpDSB) return 0;
  return m_lpDSB->SetVolume(volume);
}

void CSoundBuffer::SetMute(int32_t mute) {
  std::lock_guard lock(m_lock);
  m_mute = mute;
  if (m_lpDSB) m_lpDSB->SetVolume(mute ? platform::kDsbVolumeMin : m_volume);
}

int32_t CSoundBuffer::IsPlaying() {
  std::lock_guard lock(m_lock);
  if (!m_lpDSB) return 0;
  uint32_t status = 0;
  if (m_lpDSB->GetStatus(&status) != platform::kDsOk) return 0;
  return (status & platform::kDsbStatusPlaying) ? 1 : 0;
}

uint32_t CSoundBuffer::GetPlayTime() {
  std::lock_guard lock(m_lock);
  if (m_startTime == 0) return 0;
  if (m_paused) return m_pauseTime - m_startTime;
  return timeGetTime() - m_startTime;
}

uint32_t CSoundBuffer::GetLengthMs() {
  std::lock_guard lock(m_lock);
  const platform::WaveFormat* f = m_kind == kStream ? m_ogg.GetFormat() : nullptr;
  if (!f || f->avgBytesPerSec == 0) return 0;
  // The product needs 64 bits: 26460000 bytes at 176400 per second give 150000 ms, but pass
  // through 26460000000.
  return static_cast<uint32_t>(uint64_t{m_ogg.GetTotalBytes()} * 1000 / f->avgBytesPerSec);
}

int32_t CSoundBuffer::RestoreLost() {
  std::lock_guard lock(m_lock);
  if (!m_lpDSB) return 1;
  uint32_t status = 0;
  if (m_lpDSB->GetStatus(&status) != platform::kDsOk) return 2;
  if (!(status & platform::kDsbStatusBufferLost)) return 0;
  int32_t hr;
  for (;;) {
    hr = m_lpDSB->Restore();
    if (hr == platform::kDsErrBufferLost) {
      Sleep(10);
      hr = m_lpDSB->Restore();
    }
    if (hr == platform::kDsOk) break;
  }
  m_lpDSB.reset();
  if (m_kind == kStatic) {
    // A copy, so that a change to m_path during the creation cannot alter the argument.
    const std::filesystem::path path = m_path;
    CreateFromFile(CSoundManager::GetDevice(), path);
  }
  return hr;
}

int32_t CSoundBuffer::ReadPcm(uint8_t* dst, uint32_t bytes, int32_t loop) {
  std::lock_guard lock(m_lock);
  if (m_Mp3.IsOpen()) return m_Mp3.CopyPcm(dst, bytes, loop);
  if (m_ogg.IsOpen()) return m_ogg.CopyPcm(dst, bytes, loop);
  if (m_source) return m_source->CopyPcm(dst, bytes);
  return 0;
}
