// The completion link between a waiting task and the task it started.
#pragma once
#include <cstdint>

class CWaitLink {
 public:
  void SetTarget(CWaitLink* target) { m_target = target; }
  CWaitLink* Target() const { return m_target; }
  void SetBusy(uint8_t busy) { m_busy = busy; }
  uint8_t IsBusy() const { return m_busy; }
  void SetDone(uint8_t done) { m_done = done; }
  uint8_t IsDone() const { return m_done; }
  // Tells the waiting side that this task has finished, once.
  void Signal() {
    if (m_target) {
      m_target->m_done = 1;
      m_target = nullptr;
    }
  }
  // The check a waiting event procedure starts with: true while it must keep waiting.
  bool StillWaiting() {
    if (m_done == 1) {
      m_done = 0;
      m_busy = 0;
    }
    return m_busy == 1;
  }

 private:
  CWaitLink* m_target = nullptr;
  uint8_t m_busy = 0;
  uint8_t m_done = 0;
};
