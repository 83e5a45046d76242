// The ordered per-frame task list between "HeadTask" (0) and "TailTask" (0xFFFFFFFF).
#pragma once
#include <cstdint>
#include <vector>

#include "app/task.h"

class CTaskList {
 public:
  // Priorities the engine uses.
  static constexpr uint32_t kScene = 0x80000000u;
  static constexpr uint32_t kMessageWindow = 0x85000000u;
  static constexpr uint32_t kWeather = 0x90000000u;
  static constexpr uint32_t kDraw = 0xFFFFFFFEu;

  CTaskList();
  ~CTaskList();
  CTaskList(const CTaskList&) = delete;
  CTaskList& operator=(const CTaskList&) = delete;

  // 0 inserted; 1 refused (priority 0xFFFFFFFF); 2 already linked.
  int32_t Insert(CTask* task, uint32_t priority);
  int32_t InsertOwned(CTask* task, uint32_t priority, int32_t owned);
  int32_t Contains(const CTask* task) const;
  // 2 no next; 1 no previous; 3 unlinked into the graveyard; 0 unlinked.
  int32_t Unlink(CTask* task);
  void Sweep();
  void Pass(int slot);
  void BeginFrame();
  void EndFrame();
  void UnlinkAll();

  // The whole frame as the run loop drives it.
  void RunFrame() {
    BeginFrame();
    Pass(0);
    Pass(1);
    EndFrame();
  }

  CTask* Head() { return &m_head; }
  CTask* Tail() { return &m_tail; }
  size_t GraveyardSize() const { return m_graveyard.size(); }
  int32_t FrameDepth() const { return m_frameDepth; }

 private:
  void DeleteGraveyard();

  CTask m_head{"HeadTask"};
  CTask m_tail{"TailTask"};
  std::vector<CTask*> m_graveyard;
  int32_t m_frameDepth = 0;
  int32_t m_graveyardDirty = 0;
};
