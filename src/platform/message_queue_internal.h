// Internal to the platform layer: how device events reach the queue.
#pragma once
#include "platform/messages.h"

namespace platform {

void QueueMessage(const Message& m);
void DropMessagesFor(Window* window);
// Gathers pending device events (SDL) into the queue; nothing in headless runs.
void PumpDeviceEvents();
// Blocks until a device event may be pending (GetMessage on an empty queue).
void WaitDeviceEvent();

}  // namespace platform
