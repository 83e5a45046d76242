// The timed wait.
#include "app/timed_wait.h"

#include "platform/clock.h"

// Works as a task and a window handler at once: Wait registers it with both lists, input only
// records a skip request, and the next slot 0 pass ends the wait.
CTimedWait::CTimedWait(CTaskList& tasks, CNVAWindow& window)
    : CTask("CTimedWait::EventProc"), CNamedObject("CTimedWait"), m_tasks(tasks), m_window(window) {
  BindProc<&CTimedWait::EventProc>(0);
}

void CTimedWait::Wait(uint32_t duration) {
  m_signalAtEnd = 1;
  m_start = timeGetTime();
  m_duration = duration;
  m_window.Handlers().Add(this);
  m_tasks.Insert(this, CTaskList::kScene);
  m_link.SetBusy(0);
  m_skipRequested = 0;
  m_skipped = 0;
}

uint8_t CTimedWait::EventProc() {
  if (m_link.StillWaiting()) return 0;
  if (m_skipRequested) {
    m_skipRequested = 0;
    End();
  } else if (timeGetTime() - m_start >= m_duration) {
    End();
  }
  return 0;
}

int32_t CTimedWait::WndProc(platform::Window*, uint32_t message, WParam wParam, LParam) {
  if (m_skippable == 1 && !m_link.IsBusy()) {
    if ((message == WM_KEYUP && wParam == VK_RETURN) || message == WM_LBUTTONUP) {
      m_skipped = 1;
      m_skipRequested = 1;
    }
  }
  return 0;
}

void CTimedWait::End() {
  if (m_signalAtEnd == 1) m_link.Signal();
  killed = 1;
  SetRemoved(1);
  // Busy makes WndProc ignore further input until Wait clears it again.
  m_link.SetBusy(1);
}
