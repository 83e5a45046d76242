// Fuzz target: the headless input script reader over arbitrary text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<platform::ScriptedEvent> events;
  std::string error;
  if (platform::ParseInputScript(text, events, error)) {
    if (!error.empty()) std::abort();
    for (const auto& e : events)
      if (e.kind == platform::ScriptedEvent::Kind::Answer && e.answer != 1 && e.answer != 2) std::abort();
  } else if (error.compare(0, 5, "line ") != 0) {
    std::abort();  // every refusal names its line
  }
  return 0;
}
