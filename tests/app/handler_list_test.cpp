// Handler lists and the common window procedure.
#include <gtest/gtest.h>

#include <vector>

#include "app/handler_list.h"
#include "app/nva_window.h"
#include "platform/platform.h"

namespace {

// A handler that logs its id for WM_USER and returns the chosen result. For other messages it
// returns 0, which lets them pass on.
class Recorder : public CNamedObject {
 public:
  Recorder(std::vector<int>* log, int id, int32_t result = 0) : m_log(log), m_id(id), m_result(result) {}
  int32_t WndProc(platform::Window*, uint32_t message, WParam, LParam) override {
    if (message == WM_USER) m_log->push_back(m_id);
    return message == WM_USER ? m_result : 0;
  }

 private:
  // Not owned: the test's vector must outlive the recorder.
  std::vector<int>* m_log;
  int m_id;
  int32_t m_result;
};

TEST(HandlerList, NonzeroResultHidesTheMessageFromLaterHandlers) {
  std::vector<int> log;
  Recorder a(&log, 1), b(&log, 2, 7), c(&log, 3);
  CHandlerList list;
  list.Add(&a);
  list.Add(&b);
  list.Add(&c);
  // a returns 0, so b is asked; its 7 ends the walk and becomes the result, and c never runs. The
  // last argument, 99, is returned only when every handler gives 0.
  EXPECT_EQ(list.Dispatch(nullptr, WM_USER, 0, 0, 99), 7);
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
  log.clear();
  EXPECT_EQ(list.Dispatch(nullptr, WM_MOUSEMOVE, 0, 0, 99), 99);  // nobody took it: the default
}

TEST(HandlerList, RemovedThenAddedAgainBeforeThePurgeStaysRegisteredOnce) {
  std::vector<int> log;
  Recorder a(&log, 1);
  CHandlerList list;
  list.Add(&a);
  a.SetRemoved(1);
  // Adding a handler that is marked removed but still listed takes the mark off instead of making
  // a second entry, so the next dispatch reaches it once.
  EXPECT_EQ(list.Add(&a), 1);
  EXPECT_EQ(list.Count(), 1);
  list.Dispatch(nullptr, WM_USER, 0, 0);
  EXPECT_EQ(log, (std::vector<int>{1}));
  a.SetRemoved(1);
  list.Dispatch(nullptr, WM_USER, 0, 0);  // skipped, then purged
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(log.size(), 1u);
}

TEST(HandlerList, TheTwoHundredFiftySeventhHandlerIsRefused) {
  std::vector<int> log;
  std::vector<Recorder> many;
  many.reserve(257);
  CHandlerList list;
  // All recorders are built before any address is taken, since a growing vector could move them.
  for (int i = 0; i < 257; ++i) many.emplace_back(&log, i);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(list.Add(&many[i]), 1);
  EXPECT_EQ(list.Add(&many[256]), 0);
  list.Dispatch(nullptr, WM_USER, 0, 0);
  // One entry per accepted handler; id 256, the refused one, is not among them.
  EXPECT_EQ(log.size(), 256u);
}

TEST(CommonWindowProc, ReachesHandlersThroughTheWindowPropertyAndHonoursTheIgnoredMessage) {
  platform::PlatformOptions o;
  o.headless = true;
  ASSERT_TRUE(platform::Init(o));
  std::vector<int> log;
  Recorder r(&log, 5, 1);
  {
    // The inner block destroys the window before the platform shuts down.
    CNVAWindow w;
    ASSERT_EQ(w.Create("test", 400, 400), 1);
    EXPECT_EQ(w.Handle()->GetProp(CNVAWindow::kProperty), &w);
    EXPECT_EQ(w.Handlers().Count(), 1);  // the window object itself comes first
    w.Handlers().Add(&r);
    // The window's own handler lets WM_USER pass, so the 1 comes from r.
    EXPECT_EQ(platform::SendMessage(w.Handle(), WM_USER, 0, 0), 1);
    w.SetIgnoredMessage(WM_USER);
    EXPECT_EQ(platform::SendMessage(w.Handle(), WM_USER, 0, 0), 0);
    // Still a single 5: the ignored message returned 0 without reaching r.
    EXPECT_EQ(log, (std::vector<int>{5}));
  }
  platform::Shutdown();
}

}  // namespace
