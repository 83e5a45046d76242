// The task list: insertion by priority, passes, sweeps and deferred deletion.
#include "app/task_list.h"

CTaskList::CTaskList() {
  m_head.priority = 0;
  m_tail.priority = 0xFFFFFFFFu;
  m_head.next = &m_tail;
  m_tail.previous = &m_head;
}

CTaskList::~CTaskList() {
  // Leave no dangling links in tasks that outlive the list.
  for (CTask* t = m_head.next; t && t != &m_tail;) {
    CTask* n = t->next;
    t->next = t->previous = nullptr;
    if (t->owned) delete t;
    t = n;
  }
  DeleteGraveyard();
}

int32_t CTaskList::Insert(CTask* task, uint32_t priority) {
  if (priority == 0xFFFFFFFFu) return 1;
  if (Contains(task)) return 2;
  CTask* after = &m_head;
  for (CTask* t = &m_head; t; t = t->next)
    if (t->priority < priority) after = t;
  task->priority = priority;
  task->previous = after;
  task->next = after->next;
  after->next->previous = task;
  after->next = task;
  return 0;
}

int32_t CTaskList::InsertOwned(CTask* task, uint32_t priority, int32_t owned) {
  int32_t r = Insert(task, priority);
  if (r == 0) task->owned = owned;
  return r;
}

int32_t CTaskList::Contains(const CTask* task) const {
  for (const CTask* t = &m_head; t; t = t->next)
    if (t == task) return 1;
  return 0;
}

int32_t CTaskList::Unlink(CTask* task) {
  if (!task->next) return 2;
  if (!task->previous) return 1;
  task->previous->next = task->next;
  task->next->previous = task->previous;
  task->next = task->previous = nullptr;
  if (task->owned) {
    task->owned = 0;
    m_graveyard.push_back(task);
    m_graveyardDirty = 1;
    return 3;
  }
  return 0;
}

void CTaskList::Sweep() {
  for (CTask* t = m_head.next; t && t != &m_tail;) {
    CTask* n = t->next;
    if (t->killed) {
      t->killed = 0;
      t->paused = 0;
      Unlink(t);
    }
    t = n;
  }
}

void CTaskList::Pass(int slot) {
  m_graveyardDirty = 0;
  // The next task is read after the call, so a procedure may link new tasks behind itself;
  // a procedure that unlinks its own task continues the walk from the task before it.
  for (CTask* t = &m_head; t;) {
    CTask* before = t->previous;
    t->Dispatch(slot);
    if (t == &m_tail) break;
    if (t->next) {
      t = t->next;
    } else if (before && before->next) {
      t = before->next;
    } else {
      break;
    }
  }
  Sweep();
}

void CTaskList::BeginFrame() { ++m_frameDepth; }

void CTaskList::EndFrame() {
  --m_frameDepth;
  if (m_graveyardDirty == 0) DeleteGraveyard();
}

void CTaskList::UnlinkAll() {
  for (CTask* t = m_head.next; t && t != &m_tail;) {
    CTask* n = t->next;
    if (t->previous && t->next) {
      t->killed = 0;
      Unlink(t);
    }
    t = n;
  }
  DeleteGraveyard();
}

void CTaskList::DeleteGraveyard() {
  std::vector<CTask*> doomed;
  doomed.swap(m_graveyard);
  for (CTask* t : doomed) delete t;
}
