// The engine's window object: a named handler that owns the window's handler list and is found
// through the window property "NVA_CLASS".
#pragma once
#include <cstdint>

#include "app/handler_list.h"
#include "app/named_object.h"
#include "platform/window.h"

class CNVAWindow : public CNamedObject {
 public:
  static constexpr const char* kProperty = "NVA_CLASS";

  CNVAWindow() : CNamedObject("CNVAWindow") {}
  ~CNVAWindow() override { Destroy(); }

  int32_t WndProc(platform::Window*, uint32_t, WParam, LParam) override { return 0; }

  // Creates the top-level window (title in CP932); 1 on success, 0 on failure.
  int32_t Create(const std::string& title, int32_t width, int32_t height);
  // A dialog window: registers itself and marks the object as a dialog; 0 when it has a window.
  int32_t CreateDialog(CNVAWindow* owner);
  void Destroy();
  void Show(bool show);
  void FitClient(int32_t width, int32_t height);
  void Centre();
  // Attaches a menu strip of the given height (0: none), then fits the client area again.
  int32_t SetMenu(int32_t stripHeight, int32_t width, int32_t height);
  void SetIgnoredMessage(uint32_t message) { m_ignoredMessage = message; }
  CHandlerList& Handlers() { return m_handlers; }
  platform::Window* Handle() const { return m_window; }
  int32_t IsDialog() const { return m_isDialog; }

  // The common window procedure of every engine window.
  static LParam CommonWindowProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam);

 private:
  uint32_t m_ignoredMessage = 0;
  CHandlerList m_handlers;
  platform::Window* m_window = nullptr;
  int32_t m_isDialog = 0;
};

// Default processing of a message no handler took.
LParam DefWindowProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam);
