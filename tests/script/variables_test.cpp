// Variables: EvaluateValue, clamping, globals, and the arithmetic commands with 32-bit wrap-around.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>

#include "script_fixture.h"
#include "platform/clock.h"
#include "app/crt_random.h"

using script_test::cp932;
using script_test::Engine;

namespace {

// Checks the script variable table and the commands that calculate with it, at two levels. Some
// tests drive a VariableTable directly; others build an Engine from rows of name, initial value,
// minimum and maximum, hand it script text and read the variables back. Where a script is stepped,
// one Step carries out one command, so results can be checked between commands. The random
// generator and the clock are shared outside the engine, so the tests that use them copy the
// generator's state or put the real clock back.
TEST(EvaluateValue, Rules) {
  VariableTable t;
  t.Define("x", 42, -100, 100);
  t.Define("m", -1, -1, 100);
  // A name made of digits shows that the lookup comes before number parsing: "12" gives the stored
  // 7, while "12abc" names no row and gives its leading number, 12.
  t.Define("12", 7, -1, 100);
  struct {
    std::string text;
    int32_t value;
  } cases[] = {
      {"x", 42},     {"m", -1},  {"12", 7},      {"12abc", 12}, {"-5", -5},    {"  8", 8},   {"abc", -1},
      {"", -1},      {"0", 0},   {"00", 0},      {"0abc", 0},   {"-0", -1},    {"X", -1},    {cp932("あ"), -1},
      {"99999999999", INT32_MAX}, {"-99999999999", INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(EvaluateValue(t, c.text), c.value) << c.text;
  // The row's minimum is -1, so this store is not clamped. A missing name also reads as -1, so the
  // text is then parsed as a number.
  t.SetVariable("12", -1);
  EXPECT_EQ(EvaluateValue(t, "12"), 12) << "a variable holding -1 reads as its name";
}

TEST(VariableTable, ClampsAndFindsTheLastEntry) {
  VariableTable t;
  t.Define("flag", 0, 0, 1);
  t.Define("dup", 1, 0, 10);
  t.Define("dup", 2, 0, 10);
  EXPECT_EQ(t.SetVariable("flag", 5), 1);
  EXPECT_EQ(t.Get("flag"), 1);
  t.SetVariable("flag", -3);
  EXPECT_EQ(t.Get("flag"), 0);
  // Define appends a second row for a repeated name. The rows are flag 0, dup 1 and dup 2, and the
  // search yields the last.
  EXPECT_EQ(t.Find("dup"), 2);
  // A store returns the value after clamping, or 0 when there is no such row, while reading a
  // missing name gives -1.
  EXPECT_EQ(t.SetVariable("nothing", 1), 0);
  EXPECT_EQ(t.Get("nothing"), -1);
  EXPECT_EQ(t.SetVariableByIndex(0, 9), 1);
  EXPECT_EQ(t.Get("flag"), 1);
  EXPECT_EQ(t.SetVariableByIndex(2000, 1), 0);
}

TEST(VariableTable, KeepsAtMost1999Rows) {
  VariableTable t;
  // Six more rows than fit: v0 to v1998 are kept, and Define drops v1999 to v2004.
  for (int i = 0; i < 2005; ++i) {
    char name[16];
    std::snprintf(name, sizeof(name), "v%d", i);
    t.Define(name, i, 0, 10000);
  }
  EXPECT_EQ(t.Count(), 1999);
  EXPECT_EQ(t.Get("v1998"), 1998);
  EXPECT_EQ(t.Find("v1999"), -1);
  ScriptVariable* rows = t.Rows();
  // Rows are filled in place here, as a loader would, and Adopt then sets how many count. The 2500
  // is cut to the capacity of 1999, and the lookup finds the new name.
  std::snprintf(rows[0].name, sizeof(rows[0].name), "loaded");
  rows[0].value = rows[0].initial = 3;
  rows[0].maximum = 5;
  t.Adopt(2500);
  EXPECT_EQ(t.Count(), 1999);
  EXPECT_EQ(t.Get("loaded"), 3);
}

TEST(VariableTable, NewGameKeepsGlobals) {
  Engine e({{"G_seen", 0, 0, 1}, {"g_scene_no", 0, 0, 100}, {"Gx", 0, 0, 9}, {"local", 2, 0, 9}});
  e.Script("<Mov G_seen, 1><Mov g_scene_no, 4><Mov Gx, 5><Mov local, 7>#");
  e.Run();
  ResetScriptState(*e.data);
  EXPECT_EQ(e.Var("G_seen"), 1);
  EXPECT_EQ(e.Var("g_scene_no"), 4);
  EXPECT_EQ(e.Var("Gx"), 0) << "only G_ makes a global";
  EXPECT_EQ(e.Var("local"), 2);
  // The last argument goes into g_scene_no, replacing the 4 that outlived the reset.
  SetSceneVariables(*e.data, 1, 3);
  EXPECT_EQ(e.Var("g_scene_no"), 3);
}

TEST(VariableTable, SavesAndSystemDataKeepTheirShares) {
  VariableTable t;
  t.Define("G_a", 0, 0, 10);
  t.Define("b", 0, 0, 10);
  t.Define("G_c", 0, 0, 10);
  t.SetVariable("G_a", 4);
  t.SetVariable("b", 5);
  t.SetVariable("G_c", 6);
  static int32_t values[VariableTable::kEntries];
  // The filler 99 exposes any slot that StoreGlobals leaves alone; each global goes to the slot of
  // its own row index.
  std::fill(std::begin(values), std::end(values), 99);
  t.StoreGlobals(values);
  EXPECT_EQ(values[0], 4);
  EXPECT_EQ(values[1], 99) << "positions of game variables carry no meaning";
  EXPECT_EQ(values[2], 6);
  values[0] = 50;  // clamped to 10
  values[1] = 7;
  t.LoadGlobals(values);
  EXPECT_EQ(t.Get("G_a"), 10);
  EXPECT_EQ(t.Get("b"), 5);
  values[0] = 1;
  values[2] = 2;
  // The counterpart of LoadGlobals: it takes the 7 for b and passes over the 1 and 2 in the slots
  // of the globals.
  t.LoadGameValues(values);
  EXPECT_EQ(t.Get("b"), 7);
  EXPECT_EQ(t.Get("G_a"), 10) << "a loaded save keeps the globals";
  EXPECT_EQ(t.Get("G_c"), 6);
}

struct ArithmeticCase {
  const char* script;
  int32_t start;
  int32_t expected;
};

TEST(Arithmetic, Commands) {
  // Division truncates toward zero, so -7 / 2 gives -3 and -7 mod 3 gives -1. A zero divisor
  // stores 0, and INT_MIN / -1 wraps back to INT_MIN.
  const ArithmeticCase cases[] = {
      {"<Mov a, 5>", 0, 5},          {"<Add a, 5>", 3, 8},          {"<Sub a, 5>", 3, -2},
      {"<Mul a, 5>", 3, 15},         {"<Div a, 2>", 7, 3},          {"<Div a, 2>", -7, -3},
      {"<Div a, 0>", 7, 0},          {"<Mod a, 3>", -7, -1},        {"<Mod a, 0>", 7, 0},
      {"<Inc a>", 1, 2},             {"<Dec a>", 1, 0},             {"<Add a, b>", 1, 11},
      {"<Add a, 1>", INT_MAX, INT_MIN}, {"<Mul a, 2>", INT_MIN, 0},  {"<Div a, -1>", INT_MIN, INT_MIN},
      {"<Mod a, -1>", INT_MIN, 0},   {"<Sub a, 1>", INT_MIN, INT_MAX}, {"<Mov a, nothing>", 5, -1},
  };
  for (const ArithmeticCase& c : cases) {
    // The range of a spans all 32-bit values, so clamping cannot hide a wrapped result.
    Engine e({{"a", c.start, INT_MIN, INT_MAX}, {"b", 10, 0, 100}});
    e.Script(c.script);
    EXPECT_EQ(e.Step(), kParseDone) << c.script;
    EXPECT_EQ(e.Var("a"), c.expected) << c.script;
  }
}

TEST(Arithmetic, ResultsAreClamped) {
  Engine e({{"flag", 0, 0, 1}});
  e.Script("<Mov flag, 5>");
  e.Step();
  EXPECT_EQ(e.Var("flag"), 1);
}

TEST(Arithmetic, RndDrawsFromTheSharedGenerator) {
  Engine e({{"r", 0, INT_MIN, INT_MAX}});
  std::string script;
  for (int i = 0; i < 200; ++i) script += "<Rnd r, 1, 7>";
  e.Script(script);
  CrtRandom mirror;
  // The state is copied before the first Step, so both generators make the same draws. The upper
  // bound 7 is exclusive: each value is 1 plus the draw modulo 7 - 1.
  mirror.SetState(crtRandom().State());
  bool seen[8] = {};
  for (int i = 0; i < 200; ++i) {
    e.Step();
    int32_t v = e.Var("r");
    ASSERT_EQ(v, 1 + mirror.Next() % 6);
    // These stop the test before v is used as an index into seen.
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    seen[v] = true;
  }
  for (int v = 1; v <= 6; ++v) EXPECT_TRUE(seen[v]) << v;
}

TEST(Arithmetic, RndWithEmptyRangeStoresMin) {
  Engine e({{"r", 0, INT_MIN, INT_MAX}});
  // With no width between the bounds there is nothing to take a remainder by, so the first bound
  // is stored, even when it is the larger one.
  e.Script("<Rnd r, 4, 4><Rnd r, 9, 2>");
  e.Step();
  EXPECT_EQ(e.Var("r"), 4);
  e.Step();
  EXPECT_EQ(e.Var("r"), 9);
}

TEST(CrtRandom, SequenceFromStateOne) {
  CrtRandom r;
  // The C run time's rand() without srand: 41, 18467, 6334, 26500, 19169.
  EXPECT_EQ(r.Next(), 41);
  EXPECT_EQ(r.Next(), 18467);
  EXPECT_EQ(r.Next(), 6334);
  EXPECT_EQ(r.Next(), 26500);
  EXPECT_EQ(r.Next(), 19169);
}

TEST(SyncTimer, MeasuresMilliseconds) {
  platform::setClock(platform::makeVirtualClock(5000));
  Engine e({{"t", 0, 0, 100000}});
  e.Script("<SyncStart><SyncEnd t>");
  e.Step();
  EXPECT_EQ(e.data->saveImage.syncStart, 5000u);
  // Sleep moves the virtual clock from 5000 to 5250, which makes an exact difference of 250
  // testable.
  Sleep(250);
  e.Step();
  EXPECT_EQ(e.Var("t"), 250);
  platform::setClock(platform::makeRealClock());
}

}  // namespace
