// A recursive lock with Enter/Leave, standing in for a Win32 critical section.
#pragma once
#include <mutex>

class CCriticalSection {
 public:
  void Enter() { m_mutex.lock(); }
  void Leave() { m_mutex.unlock(); }

 private:
  std::recursive_mutex m_mutex;
};

// Holds a CCriticalSection for a scope.
class CriticalSectionLock {
 public:
  explicit CriticalSectionLock(CCriticalSection& cs) : m_cs(cs) { m_cs.Enter(); }
  ~CriticalSectionLock() { m_cs.Leave(); }
  CriticalSectionLock(const CriticalSectionLock&) = delete;
  CriticalSectionLock& operator=(const CriticalSectionLock&) = delete;

 private:
  CCriticalSection& m_cs;
};
