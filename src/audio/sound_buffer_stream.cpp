// The streaming refill: the 500 ms one-shot timer, ReadStream and the end-of-data count.
#include <thread>

#include "app/error_log.h"
#include "audio/sound_buffer.h"
#include "platform/text_codec.h"

namespace {
// Keeps a playing stream supplied: each timer tick runs Stream, which calls ReadStream to
// overwrite the part already played and then arms the next tick. The interval is half of the
// one-second buffer, so a tick can come late before old sound is heard again.
constexpr uint32_t kRefillMs = 500;
}

void CSoundBuffer::ArmStream() {
  Arm(kRefillMs, [this](uint64_t token) { Stream(token); });
}

int32_t CSoundBuffer::ReadStream() {
  std::lock_guard lock(m_lock);
  if (!m_lpDSB) {
    Log("%s", platform::sjis("CSoundBuffer::ReadStream m_lpDSB がNULL").c_str());
    return 15;
  }
  if (m_paused) return 13;
  uint32_t play = 0, write = 0;
  if (m_lpDSB->GetCurrentPosition(&play, &write) != platform::kDsOk) {
    Log("%s", platform::sjis("CSoundBuffer::ReadStream GetCurrentPositionが変").c_str());
    play = write = 0;
  }
  // Playback has not moved yet, so there is nothing to replace; the next tick tries again.
  if (play == 0 && write == 0) return 16;
  if (m_writeCursor == m_size) m_writeCursor = 0;
  const uint32_t offset = m_writeCursor;
  // Refills from the write cursor to the play cursor, through the end of the ring if need be. With
  // a size of 176400, offset 88200 and play 10, that is 88210 bytes, and the cursor wraps from
  // 176410 to 10.
  const uint32_t bytes = play > offset ? play - offset : m_size - offset + play;
  m_writeCursor += bytes;
  if (m_writeCursor > m_size) m_writeCursor -= m_size;
  void* p1 = nullptr;
  void* p2 = nullptr;
  uint32_t n1 = 0, n2 = 0;
  const int32_t hr = LockRetry(offset, bytes, &p1, &n1, &p2, &n2, 0);
  if (hr != platform::kDsOk) {
    Log(platform::sjis("CSoundBuffer::ReadStreamのLock()に失敗 hr = %d offset %d size %d").c_str(),
        static_cast<int>(hr), static_cast<int>(offset), static_cast<int>(bytes));
    return 8;
  }
  const int32_t result = ReadPcm(static_cast<uint8_t*>(p1), n1, m_loop);
  if (p2 && n2 > 0) ReadPcm(static_cast<uint8_t*>(p2), n2, m_loop);
  if (m_lpDSB->Unlock(p1, n1, p2, n2) != platform::kDsOk) {
    Log("%s", platform::sjis("CSoundBuffer::ReadStreamのUnlock()に失敗").c_str());
    return 10;
  }
  return result;
}

void CSoundBuffer::Stream(uint64_t token) {
  // Take the lock without ever blocking a Stop or a release that is disarming this timer.
  for (;;) {
    if (!IsCurrent(token)) return;
    if (m_lock.try_lock()) break;
    std::this_thread::yield();
  }
  std::lock_guard lock(m_lock, std::adopt_lock);
  // Checked again under the lock, as the timer may have been disarmed between the first check and
  // try_lock.
  if (!IsCurrent(token) || TimerId() == 0) return;
  const int32_t hr = ReadStream();
  if (hr == 99) {
    // The first two end-of-data refills are only counted, giving the last real samples in the
    // one-second ring time to play; the third stops the buffer.
    if (m_silence > 1) {
      uint32_t a = 0, b = 0;
      if (m_lpDSB) m_lpDSB->GetCurrentPosition(&a, &b);
      Log("CSoundBufferStream SILENCE!! but... a = %d b = %d", static_cast<int>(a), static_cast<int>(b));
      StopLocked();
      return;
    }
    ++m_silence;
  }
  Rearm(token, kRefillMs, [this](uint64_t t) { Stream(t); });
  Log("CSoundBuffer::Stream hr = %d", static_cast<int>(hr));
}
