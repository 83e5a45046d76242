// The loaders' message sink: a message box by default, replaceable for tests and tools.
#include "resources/message_sink.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/error_log.h"
#include "platform/message_box.h"

namespace {

ResourceMessageSink& sink() {
  static ResourceMessageSink s;
  return s;
}

// The texts of the open batch, or null when none is open.
std::vector<std::string>*& batch() {
  static std::vector<std::string>* b = nullptr;
  return b;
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
  if (std::vector<std::string>* b = batch()) {
    std::string line = text;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (std::find(b->begin(), b->end(), line) == b->end()) b->push_back(std::move(line));
    return;
  }
  ResourceMessage m{text, caption, ownedByMainWindow};
  if (sink())
    sink()(m);
  else
    defaultSink(m);
}

void ShowErrorMessage(const std::string& text) { ShowResourceMessage(text, "ERROR", true); }

ResourceMessageBatch::ResourceMessageBatch() {
  if (!batch()) batch() = new std::vector<std::string>();
  else m_nested = true;
}

ResourceMessageBatch::~ResourceMessageBatch() {
  if (m_nested) return;
  std::unique_ptr<std::vector<std::string>> lines(batch());
  batch() = nullptr;
  if (lines->empty()) return;
  std::string text;
  for (const std::string& line : *lines) text += (text.empty() ? "" : "\n") + line;
  ShowErrorMessage(text);
}

bool ResourceMessageBatch::Any() const { return batch() && !batch()->empty(); }
