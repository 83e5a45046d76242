// One-shot refill timers over the platform's timeSetEvent/timeKillEvent.
#include "audio/multimedia_timer.h"

#include "platform/clock.h"

CMultimediaTimer::CMultimediaTimer() = default;

CMultimediaTimer::~CMultimediaTimer() { Disarm(); }

void CMultimediaTimer::Arm(uint32_t delayMs, std::function<void(uint64_t)> callback) {
  Disarm();
  const uint64_t token = ++m_nextToken;
  m_token.store(token);
  const uint32_t id = platform::timeSetEvent(delayMs, [token, cb = std::move(callback)] { cb(token); });
  m_timerId.store(id);
  if (id == 0) m_token.store(0);
}

void CMultimediaTimer::Disarm() {
  m_token.store(0);
  const uint32_t id = m_timerId.exchange(0);
  if (id != 0) platform::timeKillEvent(id);
}
