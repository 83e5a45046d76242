// The modal loop of dialogs: in a window it draws the open dialogs over the still last frame
// and feeds them SDL's input; headless, each pass is one frame of the input script.
#include <cstdio>
#include <set>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_script.h"
#include "platform/dialog_view.h"
#include "platform/display.h"
#include "platform/message_queue_internal.h"
#include "platform/modal_frame.h"
#include "platform/platform.h"
#include "platform/quit_request.h"
#include "platform/sdl_context.h"
#include "platform/tool_window_internal.h"
#include "platform/ui_context.h"

namespace platform {
namespace {

// Runs dialogs modally, nested ones included, on a stack whose last entry is the innermost.
// RunModalDialog pushes its dialog and loops: input is queued to the UI from SDL or from the
// engine's messages, Pass draws the whole stack and collects actions, and these are then applied
// to the model and handler until End is called. A handler that opens another dialog starts a
// second loop inside the first. Scripted events bypass the drawing and go straight to the top
// entry. The entries point at objects owned by RunModalDialog's callers, so each is popped before
// that call returns.
struct OpenEntry {
  DialogModel* model;
  DialogHandler* handler;
};

std::vector<OpenEntry>& stack() {
  static std::vector<OpenEntry> s;
  return s;
}

// While this is null, a dialog opened without a window has no source of input and closes as
// cancelled.
ModalFrameHost* g_host = nullptr;

// Keys and buttons pressed inside the modal loops and not yet released.
struct Held {
  std::set<SDL_Scancode> keys;
  uint32_t buttons = 0;
};
// Shared by nested loops and cleared only when the last dialog closes, so a key pressed in an
// inner dialog is still known to the outer one.
Held g_held;

// Formats must take the id first and the name second. The closing line uses no name, and printf
// ignores surplus arguments.
void Log(const char* format, int32_t id, const std::string& name = {}) {
  if (!IsHeadless()) return;
  fprintf(stderr, format, id, name.c_str());
  fflush(stderr);
}

// The engine's input messages (picture coordinates, virtual keys) as UI input.
void FeedMessage(const Message& m, DialogModel& d, DialogHandler& h) {
  // The 16-bit halves are sign-extended, so 0xFFFF becomes -1 for a pointer left of or above the
  // picture.
  float x = static_cast<float>(static_cast<int16_t>(loWord(m.lParam)));
  float y = static_cast<float>(static_cast<int16_t>(hiWord(m.lParam)));
  switch (m.message) {
    case WM_MOUSEMOVE: ui::QueueMouseMove(x, y); break;
    case WM_LBUTTONDOWN: case WM_LBUTTONUP:
      // The move is queued first so that the click lands where the button message says.
      ui::QueueMouseMove(x, y);
      ui::QueueMouseButton(0, m.message == WM_LBUTTONDOWN);
      break;
    case WM_RBUTTONDOWN: case WM_RBUTTONUP:
      ui::QueueMouseMove(x, y);
      ui::QueueMouseButton(1, m.message == WM_RBUTTONDOWN);
      break;
    // The wheel delta is the signed high word: -120 becomes -1.0, one notch.
    case WM_MOUSEWHEEL: ui::QueueWheel(static_cast<int16_t>(m.wParam >> 16) / 120.0f); break;
    case WM_KEYDOWN: case WM_KEYUP: ui::QueueKey(static_cast<uint32_t>(m.wParam), m.message == WM_KEYDOWN); break;
    case WM_SYSCOMMAND: h.OnCommand(d, kDialogCancel); break;
    default: break;
  }
}

void FeedSdlEvents(DialogModel& d, DialogHandler& h) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    float x = 0, y = 0;
    if (sdl::TranslatePadEvent(e, true)) continue;
    switch (e.type) {
      case SDL_QUIT: h.OnCommand(d, kDialogCancel); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) h.OnCommand(d, kDialogCancel);
        break;
      case SDL_MOUSEMOTION:
        sdl::WindowToPicture(e.motion.x, e.motion.y, x, y);
        ui::QueueMouseMove(x, y);
        break;
      case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP:
        if (e.type == SDL_MOUSEBUTTONDOWN) g_held.buttons |= SDL_BUTTON(e.button.button);
        else g_held.buttons &= ~SDL_BUTTON(e.button.button);
        sdl::WindowToPicture(e.button.x, e.button.y, x, y);
        ui::QueueMouseMove(x, y);
        if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT)
          ui::QueueMouseButton(e.button.button == SDL_BUTTON_LEFT ? 0 : 1, e.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_MOUSEWHEEL: ui::QueueWheel(static_cast<float>(e.wheel.y)); break;
      case SDL_KEYDOWN: case SDL_KEYUP:
        if (e.type == SDL_KEYDOWN) g_held.keys.insert(e.key.keysym.scancode);
        else g_held.keys.erase(e.key.keysym.scancode);
        ui::QueueKey(sdl::VirtualKeyOf(e.key.keysym.sym), e.type == SDL_KEYDOWN);
        break;
      case SDL_TEXTINPUT: ui::QueueText(e.text.text); break;
      default: break;
    }
    if (d.ended) return;
  }
}

// One pass: draw every open dialog (the innermost takes input), then apply what was done.
void Pass(DialogModel& d, DialogHandler& h) {
  for (const OpenEntry& e : stack()) NeedDialogGlyphs(*e.model);
  // Actions are only collected while drawing and are applied after the frame. A handler may open a
  // nested dialog, which changes the stack and draws frames of its own.
  std::vector<DialogAction> actions;
  ui::Frame([&] {
    const auto& s = stack();
    for (size_t i = 0; i < s.size(); ++i) DrawDialog(*s[i].model, i + 1 == s.size(), static_cast<int>(i), actions);
  });
  for (const DialogAction& a : actions) {
    if (d.ended) break;
    ApplyDialogAction(d, h, a);
  }
}

void DrawOnly() {
  // Redraws the dialogs that remain on the stack; whatever actions the drawing reports are thrown
  // away.
  std::vector<DialogAction> ignored;
  ui::Frame([&] {
    const auto& s = stack();
    for (size_t i = 0; i < s.size(); ++i) DrawDialog(*s[i].model, i + 1 == s.size(), static_cast<int>(i), ignored);
  });
}

// The handler gets the chance to react to Cancel first; if it does not end the dialog, End is
// forced so that the loop stops. A dialog that has already ended keeps its result.
void CloseAsCancelled(DialogModel& d, DialogHandler& h) {
  if (!d.ended) h.OnCommand(d, kDialogCancel);
  if (!d.ended) d.End(kDialogCancel);
}

}  // namespace

int32_t RunModalDialog(DialogModel& d, DialogHandler& h, Window*) {
  d.ended = false;
  d.result = 0;
  stack().push_back({&d, &h});
  Log("dialog: %d open %s\n", d.id, d.name);
  ui::Ensure();
  ui::ResetInput();
  h.OnInit(d);
  bool window = ui::OnWindow();
  if (window) sdl::NoteDialogOpen(true);
  bool popped = false;
  while (!d.ended) {
    // Asked to quit from outside (a signal, the lost display): every open dialog closes as
    // cancelled, and the run loop ends the game.
    if (QuitRequested()) {
      CloseAsCancelled(d, h);
      break;
    }
    if (window) {
      FeedSdlEvents(d, h);
      if (d.ended) break;
      Pass(d, h);
      SDL_Delay(10);
      continue;
    }
    if (!g_host) {
      fprintf(stderr, "dialog: %d has no input in this run; closed as cancelled\n", d.id);
      CloseAsCancelled(d, h);
      break;
    }
    g_host->BeginModalFrame();  // delivers the frame's dialog events
    for (const Message& m : TakeInputMessages()) {
      if (d.ended) break;
      FeedMessage(m, d, h);
    }
    if (!d.ended) Pass(d, h);
    if (d.ended) {
      // A screenshot of the frame that closed the dialog shows what is left below it.
      stack().pop_back();
      popped = true;
      if (!stack().empty()) DrawOnly();
    }
    if (!g_host->EndModalFrame()) CloseAsCancelled(d, h);
  }
  if (!popped) stack().pop_back();
  ForgetDialogView(d);
  ui::ResetInput();
  Log("dialog: %d closed\n", d.id);
  if (window && !DisplayLost()) {
    sdl::NoteDialogOpen(false);
    // Show the still frame without the dialog (and any dialog below it), and let go of the
    // keys and buttons that are still held, so their releases do not reach the game.
    if (stack().empty()) {
      SDL_Renderer* r = sdl::MainRenderer();
      SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
      SDL_RenderClear(r);
      sdl::DrawLastFrame();
      drawDisplayOverlay();
      SDL_RenderPresent(r);
      requestDisplayRedraw();
      sdl::DropReleasesOf(std::vector<SDL_Scancode>(g_held.keys.begin(), g_held.keys.end()), g_held.buttons);
      g_held = Held{};
    }
  }
  return d.result;
}

DialogModel* OpenDialog() { return stack().empty() ? nullptr : stack().back().model; }

void SetModalFrameHost(ModalFrameHost* host) { g_host = host; }

void DrawOpenDialogsOver(uint8_t* rgb, int32_t width, int32_t height, size_t stride) {
  if (!stack().empty()) ui::DrawOver(rgb, width, height, stride);
}

bool ModalDialogOpen() { return !stack().empty(); }

void DeliverDialogEvent(const ScriptedEvent& e) {
  const char* name = DialogEventName(e.kind);
  // Tool windows are tried only when no dialog is open; an open dialog takes every scripted event.
  if (stack().empty() && DeliverToolWindowEvent(e)) return;
  if (stack().empty()) {
    fprintf(stderr, "dialog: no dialog is open for \"%s\"; event ignored\n", name);
    fflush(stderr);
    return;
  }
  // Copied, not referenced: the event may open a nested dialog, and growing the stack can move its
  // entries.
  OpenEntry top = stack().back();
  ApplyDialogEvent(*top.model, *top.handler, e);
}

// The result tells whether the event is a dialog kind, not whether the action succeeded. For
// DialogCheck, e.id is a row index.
bool ApplyDialogEvent(DialogModel& d, DialogHandler& h, const ScriptedEvent& e) {
  switch (e.kind) {
    case ScriptedEvent::Kind::DialogControl: PressControl(d, h, e.id); return true;
    case ScriptedEvent::Kind::DialogSelect: SelectRows(d, h, e.rows); return true;
    case ScriptedEvent::Kind::DialogSet: SetControlValue(d, h, e.id, e.value); return true;
    case ScriptedEvent::Kind::DialogCheck: ToggleRowCheck(d, h, e.id); return true;
    default: return false;
  }
}

}  // namespace platform
