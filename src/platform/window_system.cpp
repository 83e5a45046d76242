// Platform start-up, window creation and destruction, and the headless frame hook.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/clock.h"
#include "platform/dialog_script.h"
#include "platform/gamepad.h"
#include "platform/input_script.h"
#include "platform/message_queue_internal.h"
#include "platform/platform.h"
#include "platform/quit_request.h"
#include "platform/ui_context.h"
#include "platform/window_backend.h"

namespace platform {
namespace {

struct State {
  bool initialised = false;
  bool headless = false;
  bool sdlVideo = false;
  uint64_t frame = 0;
  std::vector<ScriptedEvent> script;
  LParam lastPoint = 0;  // the last scripted mouse position (a controller's B clicks there)
  size_t next = 0;
  std::vector<int32_t> answers;  // scripted answers whose frame has come
  size_t nextAnswer = 0;
  Window* mainWindow = nullptr;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

bool Init(const PlatformOptions& options) {
  State& s = state();
  s = State{};
  s.headless = options.headless;
  if (options.headless) {
    setClock(makeVirtualClock());
  } else {
    if (!InitSdlVideo(options.renderer)) return false;
    // Recorded at once, so that Shutdown still closes the video if reading the script fails below.
    s.sdlVideo = true;
  }
  if (!options.inputScript.empty()) {
    std::ifstream in(options.inputScript, std::ios::binary);
    if (!in) {
      fprintf(stderr, "tsumugi: cannot read input script %s\n", options.inputScript.c_str());
      return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!ParseInputScript(text.str(), s.script, error)) {
      fprintf(stderr, "tsumugi: %s: %s\n", options.inputScript.c_str(), error.c_str());
      return false;
    }
  }
  s.initialised = true;
  return true;
}

void Shutdown() {
  State& s = state();
  // The dialogs' textures live on the lost display's renderer: left to the process's end.
  if (!DisplayLost()) ui::Shutdown();
  if (s.sdlVideo) ShutdownSdlVideo();
  ClearMessages();
  s = State{};
}

bool IsHeadless() { return state().headless; }

void BeginFrame(uint64_t frame) {
  State& s = state();
  s.frame = frame;
  while (s.next < s.script.size() && s.script[s.next].frame <= frame) {
    const ScriptedEvent& e = s.script[s.next++];
    if (e.kind == ScriptedEvent::Kind::Answer) {
      if (e.answer != 0) s.answers.push_back(e.answer);
    } else if (e.kind == ScriptedEvent::Kind::Pad) {
      QueuePadPress(s.mainWindow, static_cast<PadButton>(e.id), s.lastPoint);
    } else if (e.kind != ScriptedEvent::Kind::Message) {
      ScriptedEvent event = e;  // the dialog may run a nested modal loop that reads on
      DeliverDialogEvent(event);
    } else {
      if (e.message == WM_MOUSEMOVE) s.lastPoint = e.lParam;
      QueueMessage(Message{s.mainWindow, e.message, e.wParam, e.lParam});
    }
  }
}

uint64_t CurrentFrame() { return state().frame; }

bool ScriptedInputPending() { return state().next < state().script.size(); }

int32_t TakeScriptedAnswer() {
  State& s = state();
  if (s.nextAnswer < s.answers.size()) return s.answers[s.nextAnswer++];
  // A message box before its frame's pump (start-up boxes come before frame 0) takes the
  // next answer scripted for a frame that has come.
  for (size_t i = s.next; i < s.script.size() && s.script[i].frame <= s.frame; ++i) {
    ScriptedEvent& e = s.script[i];
    if (e.kind == ScriptedEvent::Kind::Answer && e.answer != 0) {
      int32_t a = e.answer;
      e.answer = 0;  // taken: BeginFrame skips it
      return a;
    }
  }
  return 0;
}

Window* CreateWindow(const WindowDesc& desc) {
  State& s = state();
  Window* w = s.sdlVideo ? CreateSdlWindow(desc) : CreateHeadlessWindow(desc);
  if (!w) return nullptr;
  w->SetProc(desc.proc);
  // The first window becomes the main one, before its creation messages, so their handlers already
  // see it in MainWindow.
  if (!s.mainWindow) s.mainWindow = w;
  // Lives on this stack frame: a handler must copy the parameter out, not keep the pointer.
  CreateParams params{desc.createParam};
  LParam lp = reinterpret_cast<LParam>(&params);
  SendMessage(w, WM_NCCREATE, 0, lp);
  SendMessage(w, WM_CREATE, 0, lp);
  return w;
}

void DestroyWindow(Window* window) {
  if (!window) return;
  SendMessage(window, WM_DESTROY, 0, 0);
  // After WM_DESTROY, to catch messages its handler posts, and before the delete, so that none is
  // left pointing at a freed window.
  DropMessagesFor(window);
  if (state().mainWindow == window) state().mainWindow = nullptr;
  delete window;
}

Window* MainWindow() { return state().mainWindow; }

void PumpDeviceEvents() {
  if (state().sdlVideo) PumpSdlEvents();
}

void WaitDeviceEventFor(uint32_t ms) {
  if (state().sdlVideo) {
    WaitSdlEventFor(ms);
  } else {
    Sleep(ms);
  }
}

void WaitDeviceEvent() {
  NoteWaiting();
  if (state().sdlVideo) {
    WaitSdlEvent();
  } else {
    Sleep(1);
  }
}

}  // namespace platform
