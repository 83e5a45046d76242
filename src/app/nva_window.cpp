// The window object and the common window procedure.
#include "app/nva_window.h"

// Ties a CNVAWindow to a platform window and routes its messages to the handler list. The link is
// a window property holding the object; while the window is being created it isn't set yet, so
// CommonWindowProc takes the object from the message's parameter. Each message's default result is
// worked out first and stands unless a handler returns nonzero.
LParam DefWindowProc(platform::Window*, uint32_t message, WParam, LParam) {
  // A window accepts its creation; everything else needs nothing by default.
  return message == WM_NCCREATE ? 1 : 0;
}

int32_t CNVAWindow::Create(const std::string& title, int32_t width, int32_t height) {
  platform::WindowDesc desc;
  desc.title = title;
  desc.width = width;
  desc.height = height;
  desc.proc = &CNVAWindow::CommonWindowProc;
  desc.createParam = this;
  platform::Window* w = platform::CreateWindow(desc);
  if (!w) return 0;
  m_window = w;
  // Added only after creation succeeded, so a failed Create leaves the list and m_window as they
  // were.
  m_handlers.Add(this);
  w->SetProp(kProperty, this);
  return 1;
}

int32_t CNVAWindow::CreateDialog(CNVAWindow*) {
  if (m_window) return 0;
  // Here the object joins the list before the window exists, so it can already handle messages
  // sent during creation.
  m_handlers.Add(this);
  platform::WindowDesc desc;
  desc.proc = &CNVAWindow::CommonWindowProc;
  desc.createParam = this;
  m_window = platform::CreateWindow(desc);
  if (m_window) {
    m_isDialog = 1;
    m_window->SetProp(kProperty, this);
  }
  return 1;
}

void CNVAWindow::Destroy() {
  if (!m_window) return;
  // With the property gone first, messages sent during destruction that don't carry the object get
  // default processing.
  m_window->RemoveProp(kProperty);
  platform::DestroyWindow(m_window);
  m_window = nullptr;
}

void CNVAWindow::Show(bool show) {
  if (m_window) m_window->Show(show);
}

void CNVAWindow::FitClient(int32_t width, int32_t height) {
  if (m_window) m_window->SetClientSize(width, height);
}

void CNVAWindow::Centre() {
  if (m_window) m_window->Centre();
}

int32_t CNVAWindow::SetMenu(int32_t stripHeight, int32_t width, int32_t height) {
  if (!m_window) return 0;
  int32_t previous = m_window->MenuStripHeight();
  m_window->SetMenuStripHeight(stripHeight);
  FitClient(width, height);
  return previous;
}

LParam CNVAWindow::CommonWindowProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam) {
  auto* self = static_cast<CNVAWindow*>(window->GetProp(kProperty));
  if (!self) {
    if (message == WM_CREATE || message == WM_NCCREATE) {
      auto* params = reinterpret_cast<const platform::CreateParams*>(lParam);
      self = params ? static_cast<CNVAWindow*>(params->param) : nullptr;
    } else if (message == WM_INITDIALOG) {
      // A dialog's start message carries the object itself, not a CreateParams.
      self = reinterpret_cast<CNVAWindow*>(lParam);
    }
    if (!self) return DefWindowProc(window, message, wParam, lParam);
  }
  // Message 0 is never dropped, so a zero in m_ignoredMessage ignores nothing.
  if (message == self->m_ignoredMessage && message != 0) return 0;
  int32_t defaultResult = self->m_isDialog ? 0 : static_cast<int32_t>(DefWindowProc(window, message, wParam, lParam));
  int32_t result = self->m_handlers.Dispatch(window, message, wParam, lParam, defaultResult);
  if (message == WM_DESTROY) window->RemoveProp(kProperty);
  // A dialog answers 0 whatever its handlers returned.
  return self->m_isDialog ? 0 : result;
}
