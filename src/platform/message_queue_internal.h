// Internal to the platform layer: how device events reach the queue.
#pragma once
#include <vector>

#include "platform/messages.h"

namespace platform {

void QueueMessage(const Message& m);
// Queues a mouse move of a real pointer: as Windows does, it takes the place of a move that is
// still the last message queued for the same window, so a moving pointer never backs up input.
void QueuePointerMove(const Message& m);
void DropMessagesFor(Window* window);
// Removes the queued mouse and keyboard messages and close requests (a modal dialog takes
// them) and returns them in order; other messages stay queued.
std::vector<Message> TakeInputMessages();
// The first wait ends the start-up (StartUpOver, window.h).
void NoteWaiting();
// Gathers pending device events (SDL) into the queue; nothing in headless runs.
void PumpDeviceEvents();
// Blocks until a device event may be pending (GetMessage on an empty queue).
void WaitDeviceEvent();
// Blocks until a device event may be pending or `ms` milliseconds have passed; headless, the
// clock sleeps the whole time.
void WaitDeviceEventFor(uint32_t ms);

}  // namespace platform
