// The task list: ordering, passes, killing, pausing and deferred deletion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/task_list.h"

namespace {

std::vector<std::string>* g_trace = nullptr;

// A task that records "name:slot" each time one of its two slots runs.
class TraceTask : public CTask {
 public:
  explicit TraceTask(std::string n, bool* deleted = nullptr) : CTask(std::move(n)), m_deleted(deleted) {
    BindProc<&TraceTask::Slot0>(0);
    BindProc<&TraceTask::Slot1>(1);
  }
  ~TraceTask() override {
    if (m_deleted) *m_deleted = true;
  }
  uint8_t Slot0() {
    g_trace->push_back(name + ":0");
    if (killSelfInPass0) killed = 1;
    return 0;
  }
  uint8_t Slot1() {
    g_trace->push_back(name + ":1");
    if (killSelfInPass1) killed = 1;
    return 0;
  }
  bool killSelfInPass0 = false;
  bool killSelfInPass1 = false;

 private:
  bool* m_deleted;
};

class TaskListTest : public ::testing::Test {
 protected:
  void SetUp() override { g_trace = &trace; }
  void TearDown() override { g_trace = nullptr; }
  std::vector<std::string> trace;
  CTaskList list;
};

TEST_F(TaskListTest, SamePriorityRunsInReverseInsertionOrderAndPrioritiesAscend) {
  TraceTask a("a"), b("b"), c("c");
  EXPECT_EQ(list.Insert(&a, 0x80000000u), 0);
  EXPECT_EQ(list.Insert(&b, 0x80000000u), 0);
  EXPECT_EQ(list.Insert(&c, 0x10u), 0);
  list.Pass(0);
  EXPECT_EQ(trace, (std::vector<std::string>{"c:0", "b:0", "a:0"}));
  list.UnlinkAll();
}

TEST_F(TaskListTest, InsertRefusals) {
  TraceTask a("a");
  EXPECT_EQ(list.Insert(&a, 0xFFFFFFFFu), 1);
  EXPECT_EQ(list.Contains(&a), 0);
  EXPECT_EQ(list.Insert(&a, 5), 0);
  EXPECT_EQ(list.Insert(&a, 6), 2);
  EXPECT_EQ(a.priority, 5u);
  EXPECT_EQ(list.Unlink(&a), 0);
  TraceTask loose("loose");
  EXPECT_EQ(list.Unlink(&loose), 2);
}

TEST_F(TaskListTest, KilledInPassZeroDoesNotRunInPassOne) {
  TraceTask a("a"), b("b");
  a.killSelfInPass0 = true;
  list.Insert(&a, 10);
  list.Insert(&b, 20);
  list.RunFrame();
  EXPECT_EQ(trace, (std::vector<std::string>{"a:0", "b:0", "b:1"}));
  EXPECT_EQ(list.Contains(&a), 0);
  EXPECT_EQ(a.killed, 0);  // the sweep clears the flags so the task can be inserted again
  list.UnlinkAll();
}

TEST_F(TaskListTest, PausedTaskIsSkippedButStaysLinked) {
  TraceTask a("a");
  list.Insert(&a, 10);
  a.paused = 1;
  list.RunFrame();
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(list.Contains(&a), 1);
  a.paused = 0;
  list.Pass(0);
  EXPECT_EQ(trace, (std::vector<std::string>{"a:0"}));
  list.UnlinkAll();
}

TEST_F(TaskListTest, OwnedTaskDeletionWaitsForAFrameWithoutSecondPassUnlinks) {
  bool firstDeleted = false, secondDeleted = false;
  auto* first = new TraceTask("first", &firstDeleted);
  first->killSelfInPass1 = true;
  list.InsertOwned(first, 10, 1);
  list.RunFrame();  // unlinked in pass 1: not deleted at this frame's end
  EXPECT_FALSE(firstDeleted);
  EXPECT_EQ(list.GraveyardSize(), 1u);

  auto* second = new TraceTask("second", &secondDeleted);
  second->killSelfInPass1 = true;
  list.InsertOwned(second, 10, 1);
  list.RunFrame();  // another owned unlink in pass 1: still kept
  EXPECT_FALSE(firstDeleted);
  EXPECT_FALSE(secondDeleted);

  list.RunFrame();  // a quiet frame: the graveyard empties
  EXPECT_TRUE(firstDeleted);
  EXPECT_TRUE(secondDeleted);

  bool thirdDeleted = false;
  auto* third = new TraceTask("third", &thirdDeleted);
  third->killSelfInPass0 = true;
  list.InsertOwned(third, 10, 1);
  list.RunFrame();  // unlinked only in pass 0: deleted at the end of the same frame
  EXPECT_TRUE(thirdDeleted);
}

TEST_F(TaskListTest, UnlinkAllDeletesOwnedAndKeepsOthers) {
  bool deleted = false;
  TraceTask kept("kept");
  list.Insert(&kept, 10);
  list.InsertOwned(new TraceTask("owned", &deleted), 20, 1);
  list.UnlinkAll();
  EXPECT_TRUE(deleted);
  EXPECT_EQ(list.Contains(&kept), 0);
  EXPECT_EQ(list.Head()->next, list.Tail());
}

}  // namespace
