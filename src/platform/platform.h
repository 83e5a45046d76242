// Start-up and shutdown of the platform layer, and the per-frame hook of headless runs.
#pragma once
#include <cstdint>
#include <string>

#include "platform/renderer_choice.h"

namespace platform {

struct PlatformOptions {
  bool headless = false;       // no window, no sound device, virtual clock
  std::string inputScript;     // headless: scripted input (see input_script.h)
  RendererChoice renderer = RendererChoice::kAuto;  // which renderer presents a real window
};

// Brings up the clock (virtual when headless), the video system and the input source.
// Returns false (with a message on standard error) when a real window system is unavailable.
bool Init(const PlatformOptions& options);
void Shutdown();
bool IsHeadless();

// Called by the run loop before each frame's message pump: queues the scripted input of that
// frame (headless) — frames are numbered from 0.
void BeginFrame(uint64_t frame);
uint64_t CurrentFrame();

// Whether the input script still has events for frames to come.
bool ScriptedInputPending();

// The next scripted answer to a message box ("answer ok|cancel"), consumed in order once its
// frame has come: 1 ok, 2 cancel, 0 none pending.
int32_t TakeScriptedAnswer();

}  // namespace platform
