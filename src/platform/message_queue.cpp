// The engine's message queue, shared by the real and the headless window.
#include <deque>
#include <mutex>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/message_queue_internal.h"
#include "platform/window.h"

namespace platform {
namespace {

// Keeps one first-in, first-out list of messages for the whole process. Device events, posted
// messages and the quit message join at the back; the message loop takes them from the front and
// passes them to the procedure of the window they name. Reading pumps device events first, so
// fresh input lines up behind what was already posted. The frame wait looks through the same list
// without removing anything, and input taken since the last wait makes the next one return early.
std::deque<Message>& queue() {
  static std::deque<Message> q;
  return q;
}

// Prompt input has been taken from the queue since the last frame's wait.
bool g_promptTaken = false;
bool g_waited = false;

}  // namespace

void QueueMessage(const Message& m) { queue().push_back(m); }

bool StartUpOver() { return g_waited; }

void NoteWaiting() {
  if (g_waited) return;
  g_waited = true;
  // The first picture with what waited for it (the menu strip).
  requestDisplayRedraw();
}

// Comparing with the last entry alone keeps the order: move, click, move stays three messages, so
// the click is still handled at the position it was made.
void QueuePointerMove(const Message& m) {
  auto& q = queue();
  if (!q.empty() && q.back().message == WM_MOUSEMOVE && q.back().window == m.window) {
    q.back() = m;
    return;
  }
  q.push_back(m);
}

// The message stays at the front, so a second peek sees the same one until GetMessage takes it.
// Peeking does not count as taking prompt input.
bool PeekMessage(Message& out) {
  PumpDeviceEvents();
  if (queue().empty()) return false;
  out = queue().front();
  return true;
}

bool GetMessage(Message& out) {
  PumpDeviceEvents();
  // A wait may end without a message having been queued, so the queue is tested again after each
  // pump.
  while (queue().empty()) {
    WaitDeviceEvent();
    PumpDeviceEvents();
  }
  out = queue().front();
  queue().pop_front();
  if (IsPromptInput(out)) g_promptTaken = true;
  return out.message != WM_QUIT;
}

LParam DispatchMessage(const Message& msg) {
  if (!msg.window || !msg.window->Proc()) return 0;
  return msg.window->Proc()(msg.window, msg.message, msg.wParam, msg.lParam);
}

LParam SendMessage(Window* window, uint32_t message, WParam wParam, LParam lParam) {
  if (!window || !window->Proc()) return 0;
  return window->Proc()(window, message, wParam, lParam);
}

void PostMessage(Window* window, uint32_t message, WParam wParam, LParam lParam) {
  QueueMessage(Message{window, message, wParam, lParam});
}

void PostQuitMessage(int32_t code) { QueueMessage(Message{nullptr, WM_QUIT, static_cast<WParam>(code), 0}); }

void ClearMessages() { queue().clear(); }

void DropMessagesFor(Window* window) {
  auto& q = queue();
  // erase returns the element after the removed one, so the iterator steps forward by itself only
  // past a message that is kept.
  for (auto it = q.begin(); it != q.end();) it = it->window == window ? q.erase(it) : it + 1;
}

std::vector<Message> TakeInputMessages() {
  std::vector<Message> taken;
  auto& q = queue();
  for (auto it = q.begin(); it != q.end();) {
    uint32_t m = it->message;
    bool input = (m >= WM_KEYDOWN && m <= WM_SYSKEYUP) || (m >= WM_MOUSEMOVE && m <= WM_MOUSEWHEEL) ||
                 (m == WM_SYSCOMMAND && it->wParam == SC_CLOSE);
    if (input) {
      taken.push_back(*it);
      it = q.erase(it);
    } else {
      ++it;
    }
  }
  return taken;
}

bool IsPromptInput(const Message& m) {
  switch (m.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return (static_cast<uint32_t>(m.lParam) & 0x40000000u) == 0;  // bit 30: the key was down already
    case WM_KEYUP: case WM_SYSKEYUP:
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK: case WM_RBUTTONDOWN: case WM_RBUTTONUP:
    case WM_MOUSEWHEEL: case WM_COMMAND: case WM_QUIT:
      return true;
    case WM_SYSCOMMAND:
      return m.wParam == SC_CLOSE;
    default:
      return false;
  }
}

bool WaitOutFrame(uint32_t ms, bool nextAtOnce) {
  // On a virtual clock the whole time is slept whatever input is queued, so input cannot change
  // the length of a frame.
  if (clock().isVirtual()) {
    Sleep(ms);
    return false;
  }
  // A frame that took prompt input reacts to it in its second pass: the next frame shows the
  // answer at once.
  const bool taken = g_promptTaken;
  g_promptTaken = false;
  if (nextAtOnce || taken) return true;
  NoteWaiting();
  const uint32_t start = timeGetTime();
  for (;;) {
    PumpDeviceEvents();
    for (const Message& m : queue()) {
      if (IsPromptInput(m)) return true;
    }
    // Unsigned subtraction survives the wrap of the millisecond counter: from 0xFFFFFFF0 to 0x10
    // gives 32.
    const uint32_t spent = timeGetTime() - start;
    if (spent >= ms) return false;
    WaitDeviceEventFor(ms - spent);
  }
}

}  // namespace platform
