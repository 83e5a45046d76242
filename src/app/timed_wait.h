// The timed wait: a task that ends after a number of milliseconds or, when skippable, as soon
// as Enter or the left mouse button is released.
#pragma once
#include <cstdint>

#include "app/named_object.h"
#include "app/nva_window.h"
#include "app/task.h"
#include "app/task_list.h"
#include "app/wait_link.h"

class CTimedWait : public CTask, public CNamedObject {
 public:
  CTimedWait(CTaskList& tasks, CNVAWindow& window);

  // Starts waiting `duration` milliseconds. The caller then links it (SetTarget on Link()) and
  // sets skippable.
  void Wait(uint32_t duration);
  void SetSkippable(int32_t skippable) { m_skippable = skippable; }
  int32_t Skipped() const { return m_skipped; }
  CWaitLink& Link() { return m_link; }

  int32_t WndProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam) override;
  uint8_t EventProc();

 private:
  void End();

  CTaskList& m_tasks;
  CNVAWindow& m_window;
  CWaitLink m_link;
  uint32_t m_start = 0;
  uint32_t m_duration = 0;
  int32_t m_skippable = 0;
  int32_t m_skipRequested = 0;
  int32_t m_skipped = 0;
  int32_t m_signalAtEnd = 0;
};
