// Internal to the platform layer: the handler every quit signal goes to, whatever catches it.
#pragma once

namespace platform {

// Notes signal `number` as a quit request; the same signal a second time ends the process with
// its default action. Safe in a signal handler.
void OnQuitSignal(int number);

}  // namespace platform
