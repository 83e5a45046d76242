// A named receiver of window messages: the handler side of every scene and component.
#pragma once
#include <cstdint>
#include <string>

#include "platform/messages.h"

class CNamedObject {
 public:
  CNamedObject() = default;
  explicit CNamedObject(std::string name) : m_name(std::move(name)) {}
  virtual ~CNamedObject() = default;

  // A nonzero result ends the dispatch of the message: later handlers never see it.
  virtual int32_t WndProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam) = 0;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  int32_t Removed() const { return m_removed; }
  void SetRemoved(int32_t removed) { m_removed = removed; }

 private:
  std::string m_name = "Default Name";
  int32_t m_removed = 0;
};
