// The mouse position every screen hit-tests against, kept from the main window's moves.
#pragma once
#include <cstdint>

#include "app/named_object.h"

class CMouse : public CNamedObject {
 public:
  CMouse() : CNamedObject("CMouse") {}
  // Always 0: the message goes on to the next handler.
  int32_t WndProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam) override;
  // Client coordinates as unsigned 16-bit words: a point left of or above the picture reads as
  // 32,768 or more and hits nothing.
  void GetMousePosition(uint32_t& x, uint32_t& y) const {
    x = m_x;
    y = m_y;
  }
  uint32_t X() const { return m_x; }
  uint32_t Y() const { return m_y; }

 private:
  uint32_t m_x = 0;
  uint32_t m_y = 0;
};

// The one mouse of the program.
CMouse& theMouse();
