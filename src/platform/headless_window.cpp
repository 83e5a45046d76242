// The window of headless runs: it keeps its state but shows nothing.
#include "platform/message_queue_internal.h"
#include "platform/window_backend.h"

namespace platform {
namespace {

class HeadlessWindow final : public Window {
 public:
  void SetTitle(const std::string&) override {}
  void Show(bool) override {}
  void SetClientSize(int32_t, int32_t) override {}
  void SetMenuStripHeight(int32_t h) override { m_menu = h; }
  int32_t MenuStripHeight() const override { return m_menu; }
  void Centre() override {}
  void SetCapture() override {}
  void ReleaseCapture() override {}
  // Moving the pointer reaches the engine as a mouse move, as on a desktop.
  void SetCursorPos(int32_t x, int32_t y) override { QueueMessage(Message{this, WM_MOUSEMOVE, 0, makePointParam(x, y)}); }
  void ShowCursor(bool) override {}
  void SetFullScreen(bool full) override { m_full = full; }
  bool IsFullScreen() const override { return m_full; }
  bool IsHeadless() const override { return true; }

 private:
  int32_t m_menu = 0;
  bool m_full = false;
};

}  // namespace

Window* CreateHeadlessWindow(const WindowDesc&) { return new HeadlessWindow(); }

}  // namespace platform
