// The headless presenter and the process-wide presenter choice.
#include <mutex>

#include "platform/display.h"

namespace platform {
namespace {

class HeadlessDisplay final : public Display {
 public:
  int Present(const FrameView& frame, const Rect& dirty) override {
    if (!frame.pixels || dirty.empty()) return 0;
    ++m_count;
    return 0;
  }
  void DrawLastFrame() override {}
  bool TakeDeviceReset() override { return false; }
  bool IsHeadless() const override { return true; }
  bool Capture(std::vector<uint8_t>&, int32_t&, int32_t&) override { return false; }
  uint64_t PresentCount() const override { return m_count; }

 private:
  uint64_t m_count = 0;
};

std::unique_ptr<Display>& slot() {
  static std::unique_ptr<Display> d;
  return d;
}

bool g_explicit = false;  // set by setDisplay: kept whatever windows come and go
OverlayFn g_overlay = nullptr;
bool g_menuShown = false;
bool g_redraw = false;

}  // namespace

std::unique_ptr<Display> makeHeadlessDisplay() { return std::make_unique<HeadlessDisplay>(); }

Display& display() {
  auto& d = slot();
  // Chosen on first use; a window that appears later takes over from the headless form.
  if (!d || (!g_explicit && d->IsHeadless())) {
    if (auto sdl = makeSdlDisplay()) d = std::move(sdl);
  }
  if (!d) d = makeHeadlessDisplay();
  return *d;
}

void setDisplay(std::unique_ptr<Display> d) {
  slot() = std::move(d);
  g_explicit = slot() != nullptr;
}

void setDisplayOverlay(OverlayFn fn) { g_overlay = fn; }
void drawDisplayOverlay() {
  if (g_overlay) g_overlay();
}
void requestDisplayRedraw() { g_redraw = true; }
bool takeDisplayRedraw() {
  bool r = g_redraw;
  g_redraw = false;
  return r;
}
void setFullScreenMenuShown(bool shown) {
  if (shown != g_menuShown) g_redraw = true;
  g_menuShown = shown;
}
bool fullScreenMenuShown() { return g_menuShown; }

}  // namespace platform
