// The loaders' message sink: a message box by default, replaceable for tests and tools.
#include "resources/message_sink.h"

#include "app/error_log.h"

namespace {

ResourceMessageSink& sink() {
  static ResourceMessageSink s;
  return s;
}

void defaultSink(const ResourceMessage& m) {
  Log("%s", m.text.c_str());
}

}  // namespace

void SetResourceMessageSink(ResourceMessageSink s) { sink() = std::move(s); }

void ShowResourceMessage(const std::string& text, const std::string& caption, bool ownedByMainWindow) {
  ResourceMessage m{text, caption, ownedByMainWindow};
  if (sink())
    sink()(m);
  else
    defaultSink(m);
}

void ShowErrorMessage(const std::string& text) { ShowResourceMessage(text, "ERROR", true); }
