// The presentation interface: shows the engine's back buffer in the window (SDL) or nowhere
// (headless). The engine hands over pixels in its own format codes; nothing of SDL leaks out.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/geometry.h"

namespace platform {

// A picture in one of the engine's pixel format codes (0 and 888: bytes B,G,R; 555; 565;
// 8888: bytes B,G,R,X), top row first.
struct FrameView {
  const uint8_t* pixels = nullptr;
  int32_t pitch = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t formatCode = 0;
};

class Display {
 public:
  virtual ~Display() = default;
  // Uploads `dirty` (clipped to the frame) into the presented picture and shows it; returns at
  // once without drawing when `dirty` is empty and nothing else needs showing. A change of
  // size or format, or a lost device, uploads the whole frame. 0 on success, 1 on failure
  // (the frame is dropped).
  virtual int Present(const FrameView& frame, const Rect& dirty) = 0;
  // Draws the last presented picture into the picture viewport of the current render target
  // without presenting it (modal dialogs and the menu strip draw over it). Nothing headless.
  virtual void DrawLastFrame() = 0;
  // True once after the device lost its textures (the next Present uploads everything).
  virtual bool TakeDeviceReset() = 0;
  virtual bool IsHeadless() const = 0;
  // Draws the last picture as the window shows it (letterboxed, without overlays) and reads
  // the renderer's output back as rows of bytes R, G, B. False headless or on failure.
  virtual bool Capture(std::vector<uint8_t>& rgb, int32_t& width, int32_t& height) = 0;
  // Presents that drew something.
  virtual uint64_t PresentCount() const = 0;
};

// The SDL presenter on the main window's renderer, or null when there is no renderer.
std::unique_ptr<Display> makeSdlDisplay();
// The headless presenter: counts presents, shows nothing.
std::unique_ptr<Display> makeHeadlessDisplay();

// The process-wide presenter: the SDL one when the main window has a renderer, else the
// headless one (chosen on first use and replaced by the SDL one once a window exists, unless
// set explicitly; setDisplay(nullptr) returns to the automatic choice).
Display& display();
void setDisplay(std::unique_ptr<Display> d);

// Called after the picture is drawn and before the frame is shown (the menu strip draws
// itself here); null for none.
using OverlayFn = void (*)();
void setDisplayOverlay(OverlayFn fn);
void drawDisplayOverlay();

// Asks the next Present to draw the picture and the overlay again even when nothing of the
// picture changed (the menu strip changed its look, say).
void requestDisplayRedraw();
bool takeDisplayRedraw();

// Whether the full-screen menu strip is shown over the top of the picture.
void setFullScreenMenuShown(bool shown);
bool fullScreenMenuShown();

}  // namespace platform
