// Task dispatch.
#include "app/task.h"

// Points every slot at a do-nothing procedure, so Dispatch can call an unbound slot without a null
// test.
CTask::CTask() { m_procs.fill(&CTask::NoOp); }

CTask::CTask(std::string n) : CTask() { name = std::move(n); }

int32_t CTask::Dispatch(int slot) {
  if (killed) return killed;
  if (paused) return paused;
  if (slot < 0 || slot >= kSlots) return 0;
  return m_procs[slot](this);
}
