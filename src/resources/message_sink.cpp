// The loaders' message sink: a message box by default, replaceable for tests and tools.
#include "resources/message_sink.h"

#include "app/error_log.h"
#include "platform/message_box.h"

namespace {

ResourceMessageSink& sink() {
  static ResourceMessageSink s;
  return s;
}

platform::Window*& mainWindow() {
  static platform::Window* w = nullptr;
  return w;
}

// Without a caption the box carries the system's default one.
void defaultSink(const ResourceMessage& m) {
  Log("%s", m.text.c_str());
#ifdef TSUMUGI_FUZZ_BUILD
  // A fuzzer reaches these errors millions of times: no box, no line on standard error.
  return;
#endif
  platform::MessageBox(m.ownedByMainWindow ? mainWindow() : nullptr, m.text, m.caption.empty() ? "Error" : m.caption,
                       platform::MB_OK);
}

}  // namespace

void SetResourceMessageSink(ResourceMessageSink s) { sink() = std::move(s); }

void SetResourceMessageWindow(platform::Window* window) { mainWindow() = window; }

void ShowResourceMessage(const std::string& text, const std::string& caption, bool ownedByMainWindow) {
  ResourceMessage m{text, caption, ownedByMainWindow};
  if (sink())
    sink()(m);
  else
    defaultSink(m);
}

void ShowErrorMessage(const std::string& text) { ShowResourceMessage(text, "ERROR", true); }
