// Internal to the platform layer: the two ways a window exists (SDL or headless).
#pragma once
#include "platform/renderer_choice.h"
#include "platform/window.h"

namespace platform {

Window* CreateSdlWindow(const WindowDesc& desc);
Window* CreateHeadlessWindow(const WindowDesc& desc);
bool InitSdlVideo(RendererChoice renderer);
void ShutdownSdlVideo();
void PumpSdlEvents();
void WaitSdlEvent();
// Blocks until an SDL event is pending or `ms` milliseconds have passed.
void WaitSdlEventFor(uint32_t ms);

}  // namespace platform
