// CMultimediaTimer: the one-shot timer a streaming sound buffer re-arms for each refill.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

class CMultimediaTimer {
 public:
  CMultimediaTimer();
  virtual ~CMultimediaTimer();
  CMultimediaTimer(const CMultimediaTimer&) = delete;
  CMultimediaTimer& operator=(const CMultimediaTimer&) = delete;

  // Arms a one-shot timer: after `delayMs` the callback runs with the arming's token (on the
  // timer thread with the real clock, inside Sleep with the virtual one). A timer still pending
  // is disarmed first, so one object never has two chains of refills.
  void Arm(uint32_t delayMs, std::function<void(uint64_t token)> callback);
  // Arms again from a callback, only while its arming `token` is still the one in force (a
  // Disarm that got in first wins, so a disarmed object is never armed behind its back).
  bool Rearm(uint64_t token, uint32_t delayMs, std::function<void(uint64_t token)> callback);
  // Cancels the pending timer (waiting for a callback running on another thread to notice);
  // the id becomes 0.
  void Disarm();
  // True while `token` is the arming in force (callbacks check it before and after locking).
  bool IsCurrent(uint64_t token) const { return m_token.load() == token && token != 0; }

  uint32_t TimerId() const { return m_timerId.load(); }
  uint32_t Resolution() const { return m_resolution; }

 private:
  void ArmLocked(uint32_t delayMs, std::function<void(uint64_t token)> callback);

  std::atomic<uint32_t> m_timerId{0};
  std::atomic<uint64_t> m_token{0};
  std::mutex m_armLock;  // arming and disarming are atomic with respect to each other
  uint64_t m_nextToken = 0;
  uint32_t m_resolution = 1;  // the device's minimum period: 1 ms on every clock we run on
};
