// The SDL presenter: the back buffer goes into a streaming texture of the same pixel format,
// only its dirty rectangle is uploaded, and the texture is drawn letterboxed into the window.
#include <cstring>

#include "platform/display.h"
#include "platform/sdl_context.h"

namespace platform {
namespace {

uint32_t TextureFormat(int32_t code) {
  switch (code) {
    case 555: return SDL_PIXELFORMAT_RGB555;
    case 565: return SDL_PIXELFORMAT_RGB565;
    case 0:
    case 888: return SDL_PIXELFORMAT_BGR24;
    case 8888: return SDL_PIXELFORMAT_RGB888;
    default: return SDL_PIXELFORMAT_UNKNOWN;
  }
}

int32_t BytesOf(int32_t code) { return code == 8888 ? 4 : (code == 555 || code == 565) ? 2 : 3; }

class SdlDisplay;
SdlDisplay* g_active = nullptr;

class SdlDisplay final : public Display {
 public:
  explicit SdlDisplay(SDL_Renderer* r) : m_renderer(r) {
    SDL_RendererInfo info;
    m_software = SDL_GetRendererInfo(r, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
    g_active = this;
    sdl::SetDrawLastFrame(&SdlDisplay::DrawLastFrameHook);
    SDL_AddEventWatch(&SdlDisplay::WatchEvents, this);
  }
  ~SdlDisplay() override {
    SDL_DelEventWatch(&SdlDisplay::WatchEvents, this);
    if (g_active == this) {
      sdl::SetDrawLastFrame(nullptr);
      g_active = nullptr;
    }
    if (m_texture && sdl::MainRenderer() == m_renderer) SDL_DestroyTexture(m_texture);
  }

  int Present(const FrameView& f, const Rect& dirty) override {
    if (sdl::MainRenderer() != m_renderer) return 1;  // the window is gone
    uint32_t fmt = TextureFormat(f.formatCode);
    if (!f.pixels || fmt == SDL_PIXELFORMAT_UNKNOWN || f.width <= 0 || f.height <= 0) return 1;
    bool whole = false;
    if (!m_texture || fmt != m_format || f.width != m_w || f.height != m_h || m_reset) {
      if (m_texture) SDL_DestroyTexture(m_texture);
      m_texture = SDL_CreateTexture(m_renderer, fmt, SDL_TEXTUREACCESS_STREAMING, f.width, f.height);
      if (!m_texture) return 1;
      m_format = fmt;
      m_w = f.width;
      m_h = f.height;
      m_reset = false;
      whole = true;
    }
    if (whole || m_smooth != sdl::SmoothScaling()) {
      m_smooth = sdl::SmoothScaling();
      SDL_SetTextureScaleMode(m_texture, m_smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    Rect r = whole ? Rect{0, 0, f.width, f.height} : dirty.intersect(Rect{0, 0, f.width, f.height});
    bool redraw = takeDisplayRedraw();
    if (r.empty() && !redraw) return 0;
    if (!r.empty()) {
      SDL_Rect sr{r.left, r.top, r.width(), r.height()};
      const uint8_t* start =
          f.pixels + static_cast<size_t>(r.top) * f.pitch + static_cast<size_t>(r.left) * BytesOf(f.formatCode);
      if (SDL_UpdateTexture(m_texture, &sr, start, f.pitch) != 0) return 1;
    }
    ++m_count;
    if (!whole && !redraw && PresentPart(r)) return 0;
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    DrawLastFrame();
    drawDisplayOverlay();
    SDL_RenderPresent(m_renderer);
    m_fullViewport = sdl::PictureViewport();
    SDL_GetWindowSize(sdl::MainSdlWindow(), &m_fullWindowW, &m_fullWindowH);
    return 0;
  }

  // The software renderer draws into the window surface, which keeps what the last present
  // left there: when the picture is shown 1:1 where the last whole present put it, and nothing
  // lies over it, only the changed rectangle is copied and pushed to the window (a blinking
  // page icon then costs its own few pixels, not the whole window). False when it cannot.
  bool PresentPart(const Rect& r) {
    if (!m_software || fullScreenMenuShown()) return false;
    SDL_Window* window = sdl::MainSdlWindow();
    const Rect vp = sdl::PictureViewport();
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    if (ww != m_fullWindowW || wh != m_fullWindowH || vp.left != m_fullViewport.left || vp.top != m_fullViewport.top ||
        vp.width() != m_fullViewport.width() || vp.height() != m_fullViewport.height() || vp.width() != m_w ||
        vp.height() != m_h) {
      return false;
    }
    // The renderer's output is the window surface in window pixels at 1:1 (no high-DPI scaling).
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &ow, &oh) != 0 || ow != ww || oh != wh) return false;
    SDL_Rect src{r.left, r.top, r.width(), r.height()};
    SDL_Rect dst{vp.left + r.left, vp.top + r.top, r.width(), r.height()};
    if (SDL_RenderCopy(m_renderer, m_texture, &src, &dst) != 0) return false;
    SDL_RenderFlush(m_renderer);
    return SDL_UpdateWindowSurfaceRects(window, &dst, 1) == 0;
  }

  void DrawLastFrame() override {
    if (!m_texture || sdl::MainRenderer() != m_renderer) return;
    Rect vp = sdl::PictureViewport();
    SDL_Rect dst{vp.left, vp.top, vp.width(), vp.height()};
    SDL_RenderCopy(m_renderer, m_texture, nullptr, &dst);
  }

  bool TakeDeviceReset() override {
    bool r = m_resetSeen;
    m_resetSeen = false;
    return r;
  }
  bool IsHeadless() const override { return false; }

  bool Capture(std::vector<uint8_t>& rgb, int32_t& width, int32_t& height) override {
    if (!m_texture || sdl::MainRenderer() != m_renderer) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    DrawLastFrame();
    rgb.assign(static_cast<size_t>(w) * h * 3, 0);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), w * 3) != 0) return false;
    width = w;
    height = h;
    return true;
  }
  uint64_t PresentCount() const override { return m_count; }

 private:
  static void DrawLastFrameHook() {
    if (g_active) g_active->DrawLastFrame();
  }
  static int WatchEvents(void* self, SDL_Event* e) {
    if (e->type == SDL_RENDER_TARGETS_RESET || e->type == SDL_RENDER_DEVICE_RESET) {
      auto* d = static_cast<SdlDisplay*>(self);
      d->m_reset = true;
      d->m_resetSeen = true;
    }
    return 0;
  }

  SDL_Renderer* m_renderer;
  bool m_software = false;    // SDL's software renderer, drawing into the window surface
  bool m_smooth = true;       // the texture's filter as last set
  Rect m_fullViewport{};      // where the last whole present put the picture
  int m_fullWindowW = 0, m_fullWindowH = 0;
  SDL_Texture* m_texture = nullptr;
  uint32_t m_format = 0;
  int32_t m_w = 0, m_h = 0;
  bool m_reset = false;
  bool m_resetSeen = false;
  uint64_t m_count = 0;
};

}  // namespace

std::unique_ptr<Display> makeSdlDisplay() {
  SDL_Renderer* r = sdl::MainRenderer();
  if (!r) return nullptr;
  return std::make_unique<SdlDisplay>(r);
}

}  // namespace platform
