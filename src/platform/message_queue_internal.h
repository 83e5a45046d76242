// Internal to the platform layer: how device events reach the queue.
#pragma once
#include <vector>

#include "platform/messages.h"

namespace platform {

void QueueMessage(const Message& m);
void DropMessagesFor(Window* window);
// Removes the queued mouse and keyboard messages and close requests (a modal dialog takes
// them) and returns them in order; other messages stay queued.
std::vector<Message> TakeInputMessages();
// Gathers pending device events (SDL) into the queue; nothing in headless runs.
void PumpDeviceEvents();
// Blocks until a device event may be pending (GetMessage on an empty queue).
void WaitDeviceEvent();

}  // namespace platform
