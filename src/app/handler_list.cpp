// Handler registration and dispatch.
#include "app/handler_list.h"

#include <algorithm>

bool CHandlerList::Holds(const CNamedObject* handler) const {
  return std::find(m_handlers.begin(), m_handlers.end(), handler) != m_handlers.end();
}

int32_t CHandlerList::Add(CNamedObject* handler) {
  if (m_count >= kMaxHandlers) return 0;
  if (Holds(handler)) {
    handler->SetRemoved(0);
    return 1;
  }
  {
    CriticalSectionLock lock(m_lock);
    m_handlers.push_back(handler);
  }
  ++m_count;
  return 1;
}

int32_t CHandlerList::Dispatch(platform::Window* window, uint32_t message, WParam wParam, LParam lParam,
                               int32_t defaultResult) {
  CriticalSectionLock lock(m_lock);
  // Handlers added while a message is dispatched are appended behind the walk; the list
  // iterators stay valid. A handler may dispatch a message of its own: only the outermost
  // dispatch purges, so no walk loses the element it stands on.
  ++m_depth;
  int32_t result = defaultResult;
  for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it) {
    CNamedObject* h = *it;
    if (h->Removed()) continue;
    int32_t r = h->WndProc(window, message, wParam, lParam);
    if (r != 0) {
      result = r;
      break;
    }
  }
  if (--m_depth == 0) Purge();
  return result;
}

void CHandlerList::Purge() {
  for (auto it = m_handlers.begin(); it != m_handlers.end();) {
    if ((*it)->Removed()) {
      (*it)->SetRemoved(0);
      it = m_handlers.erase(it);
      --m_count;
    } else {
      ++it;
    }
  }
}
