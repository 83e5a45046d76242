// One-shot refill timers over the platform's timeSetEvent/timeKillEvent.
#include "audio/multimedia_timer.h"

#include "platform/clock.h"

CMultimediaTimer::CMultimediaTimer() = default;

CMultimediaTimer::~CMultimediaTimer() { Disarm(); }

void CMultimediaTimer::Arm(uint32_t delayMs, std::function<void(uint64_t)> callback) {
  Disarm();
  std::lock_guard lock(m_armLock);
  ArmLocked(delayMs, std::move(callback));
}

bool CMultimediaTimer::Rearm(uint64_t token, uint32_t delayMs, std::function<void(uint64_t)> callback) {
  uint32_t old;
  {
    std::lock_guard lock(m_armLock);
    if (m_token.load() != token || token == 0) return false;
    old = m_timerId.exchange(0);
    ArmLocked(delayMs, std::move(callback));
  }
  // The old one-shot timer is the one running this callback: already gone, nothing to wait for.
  if (old != 0) platform::timeKillEvent(old);
  return true;
}

void CMultimediaTimer::ArmLocked(uint32_t delayMs, std::function<void(uint64_t)> callback) {
  const uint64_t token = ++m_nextToken;
  m_token.store(token);
  const uint32_t id = platform::timeSetEvent(delayMs, [token, cb = std::move(callback)] { cb(token); });
  m_timerId.store(id);
  if (id == 0) m_token.store(0);
}

void CMultimediaTimer::Disarm() {
  uint32_t id;
  {
    std::lock_guard lock(m_armLock);
    m_token.store(0);
    id = m_timerId.exchange(0);
  }
  // Outside the lock: a callback running now may be about to try Rearm (and will fail).
  if (id != 0) platform::timeKillEvent(id);
}
