// A per-frame task: paused, killed and owned flags, 16 event-procedure slots and a priority.
#pragma once
#include <array>
#include <cstdint>
#include <string>

class CTask;
using EventProc = uint8_t (*)(CTask* task);

class CTask {
 public:
  static constexpr int kSlots = 16;

  CTask();
  explicit CTask(std::string name);
  virtual ~CTask() = default;
  CTask(const CTask&) = delete;
  CTask& operator=(const CTask&) = delete;

  // Killed wins over paused; otherwise runs the procedure of the slot.
  virtual int32_t Dispatch(int slot);

  void SetProc(int slot, EventProc proc) { m_procs[slot] = proc; }
  // Binds a slot to a member function: SetProc<&CGameTitle::EventProc>(1).
  template <auto Member>
  void BindProc(int slot) {
    m_procs[slot] = [](CTask* t) -> uint8_t {
      using Class = typename MemberClass<decltype(Member)>::type;
      return static_cast<uint8_t>((static_cast<Class*>(t)->*Member)());
    };
  }

  int32_t paused = 0;
  int32_t killed = 0;
  int32_t owned = 0;
  std::string name = "DefaultName";
  uint32_t priority = 0;
  CTask* next = nullptr;
  CTask* previous = nullptr;

  bool IsLinked() const { return next != nullptr || previous != nullptr; }

 private:
  template <typename T>
  struct MemberClass;
  template <typename R, typename C>
  struct MemberClass<R (C::*)()> {
    using type = C;
  };
  static uint8_t NoOp(CTask*) { return 0; }
  std::array<EventProc, kSlots> m_procs;
};
