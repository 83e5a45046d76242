// How headless runs count the passes of modal loops as frames. The application installs a
// host: each pass of a modal dialog's loop begins a frame (the frame number grows and the
// input script's events of that frame are delivered) and ends it (due screenshots, the
// frame limit). Real windows stop their frames while a dialog is open and use no host.
#pragma once
#include <cstddef>
#include <cstdint>

namespace platform {

class ModalFrameHost {
 public:
  virtual ~ModalFrameHost() = default;
  // Before the pass: count the frame and deliver its scripted input (platform::BeginFrame).
  virtual void BeginModalFrame() = 0;
  // After the pass has been drawn: false when the run must end (the dialog closes as cancelled).
  virtual bool EndModalFrame() = 0;
};

// The host of headless runs, or null (then a headless dialog closes as cancelled after one
// pass, so nothing waits for input that cannot come).
void SetModalFrameHost(ModalFrameHost* host);

// Draws the open dialogs, as the last pass showed them, over a picture of rows of bytes
// R, G, B (the 800 × 600 picture). Nothing when no dialog is open or the dialogs are drawn
// in a real window. Screenshots taken while a dialog is open use it.
void DrawOpenDialogsOver(uint8_t* rgb, int32_t width, int32_t height, size_t stride);

}  // namespace platform
