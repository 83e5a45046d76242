// The wheel event of the headless input script: a step is 120 units of a signed 16-bit delta,
// and a count whose delta does not fit is refused rather than wrapped.
#include <gtest/gtest.h>

#include "platform/input_script.h"

TEST(InputScriptWheel, StepsBecomeTheDeltaOrAreRefused) {
  struct Case {
    const char* line;
    bool accepted;
    int delta;
  };
  const Case cases[] = {
      {"1 wheel 1", true, 120},        {"1 wheel -1", true, -120},
      {"1 wheel 0", true, 0},          {"1 wheel 273", true, 32760},
      {"1 wheel -273", true, -32760},  {"1 wheel 274", false, 0},
      {"1 wheel -274", false, 0},      {"1 wheel 2147483647", false, 0},
      {"1 wheel -2147483648", false, 0}, {"1 wheel 99999999999", false, 0},
      {"1 wheel", false, 0},
  };
  for (const Case& c : cases) {
    std::vector<platform::ScriptedEvent> ev;
    std::string err;
    bool ok = platform::ParseInputScript(c.line, ev, err);
    EXPECT_EQ(ok, c.accepted) << c.line << ": " << err;
    if (!ok) {
      EXPECT_EQ(err.rfind("line 1: wheel", 0), 0u) << c.line << ": " << err;
      continue;
    }
    ASSERT_EQ(ev.size(), 1u) << c.line;
    EXPECT_EQ(ev[0].message, WM_MOUSEWHEEL);
    EXPECT_EQ(static_cast<int16_t>(ev[0].wParam >> 16), c.delta) << c.line;
  }
}
