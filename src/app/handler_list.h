// A window's list of up to 256 message handlers, in registration order.
#pragma once
#include <cstdint>
#include <list>

#include "app/critical_section.h"
#include "app/named_object.h"

class CHandlerList {
 public:
  static constexpr int32_t kMaxHandlers = 256;

  // 0 when the list is full; 1 otherwise (a handler already present only loses its removed flag).
  int32_t Add(CNamedObject* handler);
  // The first nonzero handler result, else `defaultResult` (the caller's default processing).
  int32_t Dispatch(platform::Window* window, uint32_t message, WParam wParam, LParam lParam, int32_t defaultResult = 0);
  int32_t Count() const { return m_count; }
  bool Holds(const CNamedObject* handler) const;

 private:
  void Purge();

  CCriticalSection m_lock;
  int32_t m_count = 0;
  int32_t m_depth = 0;
  std::list<CNamedObject*> m_handlers;
};
