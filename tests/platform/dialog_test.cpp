// Modal dialogs driven headless by an input script, as the engine's runs drive them: each pass
// is a frame, events reach the open dialog's controls, and a screenshot shows the dialog.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <unistd.h>

#include "platform/colour_dialog.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/modal_frame.h"
#include "platform/platform.h"
#include "platform/png_writer.h"
#include "platform/text_codec.h"
#include "platform/ui_context.h"
#include "platform/window.h"

namespace {

using platform::ControlKind;
using platform::DialogControl;
using platform::DialogModel;

// Plays short scripts of numbered events into dialogs and checks three traces: the handler's log,
// the text on stderr and the pixels of chosen frames. HeadlessPlatform brings the platform up with
// the script, TestHost counts the passes and keeps the screenshots, and Recorder turns each
// callback into a line of text. DialogRun::Run joins them for one dialog and takes the platform
// down before the checks, which read just what the fixture kept. The fixture's host, log and
// dialog outlast a run, so a test that runs twice must reset them in between. The last tests drive
// the colour chooser and the event queue without that fixture.
constexpr int32_t kPictureW = 800, kPictureH = 600;
// The picture's fill before dialogs are drawn, so a pixel still at this value was not covered by
// one.
constexpr uint8_t kGrey = 0x40;

// The platform of a headless run with an input script, for the life of the object.
class HeadlessPlatform {
 public:
  // The process id keeps test processes that run side by side from sharing a script file. Within
  // one process the name repeats, so two of these objects must not be alive together.
  explicit HeadlessPlatform(const std::string& script)
      : m_path(std::filesystem::temp_directory_path() / ("tsumugi_dialog_" + std::to_string(getpid()) + ".txt")) {
    // The temporary stream is closed at the end of this statement, so the whole script is on disk
    // before Init gets its path.
    std::ofstream(m_path) << script;
    platform::PlatformOptions options;
    options.headless = true;
    options.inputScript = m_path.string();
    // Kept as a flag because a gtest ASSERT cannot be used in a constructor; the caller asserts
    // it.
    ok = platform::Init(options);
  }
  ~HeadlessPlatform() {
    // The host belongs to the test, so the platform lets go of it before shutting down, and the
    // next run starts without a leftover pointer.
    platform::SetModalFrameHost(nullptr);
    platform::Shutdown();
    std::filesystem::remove(m_path);
  }
  bool ok = false;

 private:
  std::filesystem::path m_path;
};

// The frames of a headless run: numbered from 1 at the first pass, screenshots where asked.
class TestHost final : public platform::ModalFrameHost {
 public:
  void BeginModalFrame() override {
    // Counting up before the call makes the first pass frame 1, the number the scripts start from.
    // Typed text is queued after the frame has begun, so it belongs to that same frame.
    platform::BeginFrame(++frame);
    if (auto it = typed.find(frame); it != typed.end()) platform::ui::QueueText(it->second);
  }
  bool EndModalFrame() override {
    // Taken at the end of the pass, after the frame's events were handled, so an event of frame 3
    // already shows in the shot of frame 3.
    if (shotFrames.count(frame)) {
      std::vector<uint8_t> rgb(static_cast<size_t>(kPictureW) * kPictureH * 3, kGrey);
      platform::DrawOpenDialogsOver(rgb.data(), kPictureW, kPictureH, kPictureW * 3);
      shots[frame] = std::move(rgb);
    }
    // False tells the modal loop that the run is over. With a limit of 3, passes 1 and 2 go on and
    // pass 3 ends it. The default of 200 stops a script that leaves its dialog open.
    return frame < limit;
  }
  uint64_t frame = 0;
  uint64_t limit = 200;
  // Must be filled before the run. A frame that is listed but not reached gets no entry in shots.
  std::set<uint64_t> shotFrames;
  std::map<uint64_t, std::vector<uint8_t>> shots;
  std::map<uint64_t, std::string> typed;  // characters typed at a frame, as a keyboard gives them
};

// Records what the dialog told it; button 1 (OK) ends the dialog, and so does Cancel.
class Recorder : public platform::DialogHandler {
 public:
  explicit Recorder(TestHost& host) : m_host(host) {}
  void OnInit(DialogModel&) override { log.push_back("init"); }
  void OnCommand(DialogModel& d, int32_t id) override {
    // Logged before anything else happens, so the line stands ahead of whatever a nested dialog
    // does, and with the frame in which the command arrived.
    log.push_back("command " + std::to_string(id) + " @" + std::to_string(m_host.frame));
    if (id == platform::kDialogOk || id == platform::kDialogCancel) d.End(id);
    // The inner dialog runs to its end inside this callback, so the outer one gets no further
    // calls until it returns. Without a nested recorder, button 30 is just logged.
    if (id == 30 && nested) {
      DialogModel inner = SmallDialog(115, "inner");
      platform::RunModalDialog(inner, *nested);
    }
  }
  void OnChange(DialogModel&, int32_t id, int32_t row) override {
    // A negative row means the change concerns the whole control and is left out: selecting gives
    // "change 14", ticking row 1 gives "change 14 row 1".
    log.push_back("change " + std::to_string(id) + (row >= 0 ? " row " + std::to_string(row) : ""));
  }
  void OnListKey(DialogModel&, int32_t id, uint32_t key) override {
    log.push_back("key " + std::to_string(id) + " " + std::to_string(key));
  }
  // The smallest dialog that can be closed by a script: one OK button on a 200 × 80 face. Tests
  // add further controls to it, and the name is what the "open" line on stderr shows.
  static DialogModel SmallDialog(int32_t id, const std::string& name) {
    DialogModel d;
    d.id = id;
    d.name = name;
    d.caption = platform::sjis("テスト");
    d.width = 200;
    d.height = 80;
    DialogControl ok;
    ok.id = platform::kDialogOk;
    ok.kind = ControlKind::Button;
    ok.text = "OK";
    ok.rect = Rect::fromSize(100, 40, 80, 24);
    d.Add(ok);
    return d;
  }
  std::vector<std::string> log;
  Recorder* nested = nullptr;

 private:
  // A reference, so assigning a fresh TestHost to the fixture's host also restarts the frame
  // number this recorder writes.
  TestHost& m_host;
};

// A dialog with one control of most kinds, 400 × 240, centred on the picture.
DialogModel TestDialog() {
  DialogModel d;
  d.id = 114;
  d.name = "test";
  d.caption = platform::sjis("セーブ");
  d.width = 400;
  d.height = 240;
  // Returns the control as stored in the dialog, so the caller can set the fields that few kinds
  // need. Each reference is finished with before the next add, so none has to outlive a growing
  // list.
  auto add = [&](int32_t id, ControlKind kind, Rect r, std::string text = {}) -> DialogControl& {
    DialogControl c;
    c.id = id;
    c.kind = kind;
    c.rect = r;
    c.text = std::move(text);
    return d.Add(c);
  };
  add(10, ControlKind::Button, Rect::fromSize(10, 10, 80, 24), platform::sjis("保存")).tooltip = platform::sjis("データを保存");
  add(11, ControlKind::CheckBox, Rect::fromSize(100, 10, 100, 20), "check");
  DialogControl& track = add(12, ControlKind::Trackbar, Rect::fromSize(10, 40, 180, 20));
  track.maximum = 100;
  add(13, ControlKind::Edit, Rect::fromSize(200, 40, 180, 22));
  DialogControl& list = add(14, ControlKind::ListView, Rect::fromSize(10, 70, 260, 110));
  list.columns = {{"NO", 50}, {platform::sjis("ｼﾅﾘｵ名"), 180}};
  list.rowCheckBoxes = true;
  list.multiSelect = true;
  const uint32_t colours[] = {0x0000FF, 0x00FF00, 0xFF0000};  // red, green, blue rows
  // The first colour is the row's background, which the screenshot test looks for. The second is
  // its complement, 0xFFFF00 for the 0x0000FF row, so the two cannot be the same.
  for (int r = 0; r < 3; ++r) list.rows.push_back({{std::to_string(r + 1), "NO DATA"}, colours[r], 0xFFFFFF ^ colours[r]});
  DialogControl& tabs = add(15, ControlKind::Tab, Rect::fromSize(280, 70, 110, 60));
  tabs.items = {"A", "B", "C"};
  add(16, ControlKind::Swatch, Rect::fromSize(280, 140, 40, 40)).colour = 0x00FFFF;  // yellow
  // The shared group number ties the two radio buttons together: choosing 18 clears 17.
  add(17, ControlKind::Radio, Rect::fromSize(10, 190, 80, 20), "one").group = 1;
  add(18, ControlKind::Radio, Rect::fromSize(100, 190, 80, 20), "two").group = 1;
  add(30, ControlKind::Button, Rect::fromSize(200, 190, 80, 24), "nested");
  add(platform::kDialogOk, ControlKind::Button, Rect::fromSize(300, 206, 80, 24), "OK");
  return d;
}

// Where a dialog control is on the picture: the dialog is centred, under a 20-pixel title bar.
Point OnPicture(const DialogModel& d, int32_t x, int32_t y) {
  constexpr int32_t kTitle = 20;
  // For the 400 × 240 dialog the left edge is 400 - 200 = 200 and the face starts at 300 - 130 +
  // 20 = 190, so (10, 10) lands on (210, 200). A negative y, down to -20, falls in the title bar.
  return {kPictureW / 2 - d.width / 2 + x, kPictureH / 2 - (d.height + kTitle) / 2 + kTitle + y};
}

// Holds everything a run leaves behind. The platform lives only inside Run, so a test sets up host
// and dialog before the call and reads result, err, log and shots after it.
class DialogRun : public ::testing::Test {
 protected:
  void Run(const std::string& script) { Run(script, recorder); }
  void Run(const std::string& script, platform::DialogHandler& handler) {
    HeadlessPlatform run(script);
    // ASSERT leaves Run and not the calling test, whose own checks then still run against the
    // untouched result and err.
    ASSERT_TRUE(run.ok);
    platform::SetModalFrameHost(&host);
    // Capture starts after Init, so err holds what the modal run printed and not the start-up
    // messages.
    testing::internal::CaptureStderr();
    result = platform::RunModalDialog(dialog, handler);
    err = testing::internal::GetCapturedStderr();
  }

  std::vector<uint8_t> Pixel(uint64_t frame, Point p) {
    // A frame without a screenshot makes at() throw, which gtest reports as a failure, so a wrong
    // frame number cannot pass unnoticed.
    const std::vector<uint8_t>& s = host.shots.at(frame);
    // Rows are packed at three bytes a pixel: (20, 20) starts at (20 × 800 + 20) × 3 = 48060, with
    // red first.
    size_t o = (static_cast<size_t>(p.y) * kPictureW + p.x) * 3;
    return {s[o], s[o + 1], s[o + 2]};
  }

  TestHost host;
  Recorder recorder{host};
  DialogModel dialog = TestDialog();
  int32_t result = 0;
  std::string err;
};

TEST_F(DialogRun, ScriptedEventsReachTheControlsFrameByFrame) {
  // Each line is a frame, an event and its arguments. "control" and "set" name a control by id,
  // while "select" and "check" take row numbers from 0 and go to the dialog's list without naming
  // it.
  Run("1 control 10\n"
      "2 control 11\n"
      "3 set 12 42\n"
      "3 set 13 こんにちは\n"
      "4 select 0 2\n"
      "5 check 1\n"
      "6 set 15 2\n"
      "6 set 16 00ff80\n"
      "7 control 17\n"
      "7 control 18\n"
      "8 set 12 500\n"
      "9 control 1\n");
  EXPECT_EQ(result, platform::kDialogOk);
  // Selecting two rows at once reports one change, while ticking a row names it. The second "set
  // 12" is reported although its 500 is cut to the range.
  std::vector<std::string> expected = {"init", "command 10 @1", "command 11 @2", "change 12", "change 13",
                                       "change 14", "change 14 row 1", "change 15", "change 16",
                                       "command 17 @7", "command 18 @7", "change 12", "command 1 @9"};
  EXPECT_EQ(recorder.log, expected);
  EXPECT_EQ(host.frame, 9u);  // one frame per pass, and the pass of frame 9 closed it
  EXPECT_TRUE(dialog.Find(11)->checked);
  EXPECT_EQ(dialog.Find(12)->value, 100);  // clamped to the trackbar's range
  EXPECT_EQ(dialog.Find(13)->text, platform::sjis("こんにちは"));
  const auto& rows = dialog.Find(14)->rows;
  EXPECT_TRUE(rows[0].selected && !rows[1].selected && rows[2].selected);
  EXPECT_TRUE(rows[1].checked);
  EXPECT_EQ(dialog.Find(15)->value, 2);
  EXPECT_EQ(dialog.Find(16)->colour, 0x80FF00u);  // RRGGBB in the script, 0x00BBGGRR in the model
  EXPECT_FALSE(dialog.Find(17)->checked);
  EXPECT_TRUE(dialog.Find(18)->checked);
  EXPECT_NE(err.find("dialog: 114 open test\n"), std::string::npos) << err;
  EXPECT_NE(err.find("dialog: 114 closed\n"), std::string::npos) << err;
}

// Keeps edit box 13 within 0..255, as a colour box does.
class Clamping : public Recorder {
 public:
  using Recorder::Recorder;
  void OnChange(DialogModel& d, int32_t id, int32_t row) override {
    Recorder::OnChange(d, id, row);
    DialogControl* e = d.Find(id);
    if (id != 13) return;
    // Stored before the clamp, so the test can see what the edit box handed over as well as what
    // the handler made of it.
    received.push_back(e->text);
    if (std::atoi(e->text.c_str()) > 255) e->text = "255";
  }
  std::vector<std::string> received;
};

TEST_F(DialogRun, TypingIntoAnEditBoxShowsWhatTheHandlerMadeOfIt) {
  Clamping clamping(host);
  Point edit = OnPicture(dialog, 290, 51);
  // Typing starts two frames after the click, once the box has the keyboard. Frame 7 is left free,
  // so the handler's 255 is in place before the 7 arrives and is appended to it.
  host.typed = {{4, "3"}, {5, "0"}, {6, "0"}, {8, "7"}};
  host.shotFrames = {9};
  Run("2 click " + std::to_string(edit.x) + " " + std::to_string(edit.y) + "\n10 key escape\n", clamping);
  // "300" became "255"; the 7 typed after it made "2557", put back to "255" again: the field
  // shows the handler's text while the player types, not its own copy.
  EXPECT_EQ(dialog.Find(13)->text, "255");
  ASSERT_GE(clamping.received.size(), 4u);
  // The third report holds the three digits as typed, before the handler cut them. If the box kept
  // its own copy, the last report would be "3007" and not "2557".
  EXPECT_EQ(clamping.received[2], "300");
  EXPECT_EQ(clamping.received.back(), "2557");
  int dark = 0;
  // Scans the inside of the box, clear of its edges, for pixels dark enough to be text.
  for (int x = 200; x < 380; ++x)
    for (int y = 42; y < 60; ++y) dark += Pixel(9, OnPicture(dialog, x, y))[0] < 80;
  EXPECT_GT(dark, 5);
}

TEST_F(DialogRun, EventsTheDialogCannotTakeAreLoggedAndIgnored) {
  dialog.Find(10)->enabled = false;
  // One event for each way to fail: an unknown id, a disabled button, a trackbar value that is no
  // number, rows beyond the three there are, and a colour of five digits instead of six.
  Run("1 control 99\n"
      "1 control 10\n"
      "1 set 12 many\n"
      "1 select 7\n"
      "1 check 5\n"
      "1 set 16 12345\n"
      "2 control 1\n");
  // The refused events leave no trace in the log: the handler is not called for them, and the
  // dialog stays open for the OK of frame 2.
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"init", "command 1 @2"}));
  for (const char* line : {"dialog: 114 has no control 99", "control 10 is disabled", "cannot take \"many\"",
                           "has no list row 7", "has no list row 5", "cannot take \"12345\""})
    EXPECT_NE(err.find(line), std::string::npos) << line << "\n" << err;
}

TEST_F(DialogRun, KeysAndClicksWorkThroughTheDrawnDialog) {
  struct Case {
    const char* name;
    std::string script;
    std::string lastCommand;
  };
  DialogModel d = TestDialog();
  // Points inside controls 10, 1 and 11. They go through the same centring as the drawing, so a
  // change in the layout moves both.
  Point save = OnPicture(d, 50, 22), ok = OnPicture(d, 340, 218), check = OnPicture(d, 110, 20);
  auto at = [](Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
  // Keys and the close box answer in their own frame, but a click on OK at frame 2 gives its
  // command at frame 3. Escape and the close box both arrive as the Cancel command, though this
  // dialog has no Cancel button.
  const Case cases[] = {
      {"escape cancels", "2 key escape\n", "command 2 @2"},
      {"enter presses the default button", "2 key enter\n", "command 1 @2"},
      // A press and its release in one frame still make a click: the release lands a pass later.
      {"quick click on a button", "2 click " + at(save) + "\n5 key escape\n", "command 2 @5"},
      {"click on OK", "2 click " + at(ok) + "\n", "command 1 @3"},
      {"close box", "2 close\n", "command 2 @2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The frame count has to begin at 1 again for the script's numbers to fit, and a dialog that
    // has already ended is replaced by a new one.
    host = TestHost{};
    recorder.log.clear();
    dialog = TestDialog();
    Run(c.script);
    ASSERT_FALSE(recorder.log.empty());
    EXPECT_EQ(recorder.log.back(), c.lastCommand);
    if (std::string(c.name) == "quick click on a button") {
      EXPECT_NE(std::find(recorder.log.begin(), recorder.log.end(), "command 10 @3"), recorder.log.end());
    }
  }
  host = TestHost{};
  recorder.log.clear();
  dialog = TestDialog();
  Run("2 click " + at(check) + "\n4 key escape\n");
  EXPECT_TRUE(dialog.Find(11)->checked);
}

TEST_F(DialogRun, ArrowKeysMoveTheSelectionOfTheListThatHasTheKeyboard) {
  // The point is 28 pixels below the list's top edge, past the header and on the first row. The
  // click both selects that row and gives the list the keyboard.
  Point firstRow = OnPicture(dialog, 150, 98);
  Run("2 click " + std::to_string(firstRow.x) + " " + std::to_string(firstRow.y) +
      "\n4 key down\n6 key down\n8 key down\n10 key up\n12 key delete\n14 key escape\n");
  const auto& rows = dialog.Find(14)->rows;
  EXPECT_TRUE(!rows[0].selected && rows[1].selected && !rows[2].selected);  // down, down (stops at the end), up
  // The selection goes 0, 1, 2, stays at 2 and returns to 1. The Down at the end moves nothing and
  // so reports no change, which is why five inputs give four.
  EXPECT_EQ(std::count(recorder.log.begin(), recorder.log.end(), "change 14"), 4);  // the click, down, down, up
  EXPECT_NE(std::find(recorder.log.begin(), recorder.log.end(), "key 14 46"), recorder.log.end());  // Delete
}

TEST_F(DialogRun, EnterPressesTheButtonThatHasTheKeyboard) {
  // A box with OK and Cancel whose default is Cancel: Enter answers Cancel; Tab moves the
  // keyboard to the other button, and Enter then presses that one.
  struct Case {
    const char* script;
    const char* last;
  };
  // The keyboard starts on the default button, Cancel. One Tab takes it to OK, and a second brings
  // it back to Cancel, so the three cases answer 2, 1 and 2.
  for (const Case& c : {Case{"2 key enter\n", "command 2 @2"}, Case{"2 key tab\n4 key enter\n", "command 1 @4"},
                        Case{"2 key tab\n4 key tab\n6 key enter\n", "command 2 @6"}}) {
    SCOPED_TRACE(c.script);
    host = TestHost{};
    recorder.log.clear();
    dialog = Recorder::SmallDialog(1, "box");
    // A copy, so Cancel shares OK's kind and size, and changing it leaves the button already in
    // the dialog as it was.
    DialogControl cancel = *dialog.Find(platform::kDialogOk);
    cancel.id = platform::kDialogCancel;
    cancel.text = "Cancel";
    cancel.rect = Rect::fromSize(10, 40, 80, 24);
    dialog.Add(cancel);
    dialog.defaultButton = platform::kDialogCancel;
    Run(c.script);
    ASSERT_FALSE(recorder.log.empty());
    EXPECT_EQ(recorder.log.back(), c.last);
  }
}

TEST_F(DialogRun, AScreenshotShowsTheDialogOverTheStillFrame) {
  host.shotFrames = {2, 3, 5};
  Run("3 set 16 0000ff\n4 control 1\n");
  // With DIALOG_SHOT set to a path, frame 2 is also written there as a PNG to look at; the checks
  // do not depend on it.
  if (const char* out = getenv("DIALOG_SHOT")) platform::writePngRgb(out, kPictureW, kPictureH, host.shots.at(2).data(), kPictureW * 3);
  ASSERT_EQ(host.shots.size(), 2u);  // frame 5 never came: the dialog closed at frame 4
  Point outside{20, 20};
  EXPECT_EQ(Pixel(2, outside), (std::vector<uint8_t>{kGrey, kGrey, kGrey}));
  // The light face of the dialog, and its pale title bar.
  EXPECT_EQ(Pixel(2, OnPicture(dialog, 395, 150)), (std::vector<uint8_t>{240, 240, 240}));
  // y = -10 is halfway up the 20-pixel title bar, at 180 on the picture.
  EXPECT_EQ(Pixel(2, OnPicture(dialog, 300, -10)), (std::vector<uint8_t>{204, 222, 242}));
  // Row backgrounds in the row colours, right of the text, under the header.
  struct RowCase {
    int row;
    std::vector<uint8_t> rgb;
  };
  for (const RowCase& c : {RowCase{0, {255, 0, 0}}, RowCase{1, {0, 255, 0}}, RowCase{2, {0, 0, 255}}}) {
    SCOPED_TRACE(c.row);
    bool found = false;
    // Looks down the whole list for the colour instead of at a fixed height, so the check does not
    // depend on how tall the header and rows are.
    for (int y = 70; y < 180 && !found; ++y) found = Pixel(2, OnPicture(dialog, 200, y)) == c.rgb;
    EXPECT_TRUE(found);
  }
  // The swatch follows the model between frames.
  EXPECT_EQ(Pixel(2, OnPicture(dialog, 300, 160)), (std::vector<uint8_t>{255, 255, 0}));
  // The script's 0000ff is blue in RRGGBB order. It is set in frame 3 and seen in that frame's
  // shot, while frame 2 still has the yellow of the model.
  EXPECT_EQ(Pixel(3, OnPicture(dialog, 300, 160)), (std::vector<uint8_t>{0, 0, 255}));
  // Text is drawn: the button's caption puts dark pixels inside the button.
  int dark = 0;
  for (int y = 12; y < 32; ++y)
    for (int x = 12; x < 88; ++x) dark += Pixel(2, OnPicture(dialog, x, y))[0] < 100;
  EXPECT_GT(dark, 10);
}

TEST_F(DialogRun, MessageBoxIconsAreDrawnAsTheCallAsks) {
  struct Case {
    uint32_t icon;
    Point spot;  // inside the icon, away from its mark
    std::vector<uint8_t> rgb;
  };
  const Case cases[] = {
      {platform::MB_ICONINFORMATION, {6, 16}, {0, 120, 215}},
      {platform::MB_ICONQUESTION, {6, 16}, {0, 120, 215}},
      {platform::MB_ICONERROR, {6, 16}, {232, 28, 43}},
      {platform::MB_ICONWARNING, {10, 26}, {255, 200, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    host = TestHost{};
    // The shot is of the first pass, because OK closes the dialog in the second.
    host.shotFrames = {1};
    dialog = Recorder::SmallDialog(1, "box");
    DialogControl icon;
    icon.id = 5;
    icon.kind = ControlKind::Icon;
    // The message box flag itself is the control's value, and the drawing picks the icon's shape
    // and colour from it.
    icon.value = static_cast<int32_t>(c.icon);
    icon.rect = Rect::fromSize(8, 8, 32, 32);
    dialog.Add(icon);
    Run("2 control 1\n");
    // The icon sits at (8, 8) in the dialog, so the spot (6, 16) is (14, 24) there and (314, 294)
    // on the picture.
    EXPECT_EQ(Pixel(1, OnPicture(dialog, 8 + c.spot.x, 8 + c.spot.y)), c.rgb);
  }
}

TEST_F(DialogRun, ATooltipShowsWhileThePointerRestsOnItsControl) {
  Point save = OnPicture(dialog, 50, 22);
  host.shotFrames = {2, 5};
  // The pointer first rests at a place outside the dialog, so frame 2 shows no tip. It reaches the
  // button in frame 3, and the shot of frame 5 leaves time for the tip to appear.
  Run("1 move 20 20\n3 move " + std::to_string(save.x) + " " + std::to_string(save.y) + "\n6 control 1\n");
  // Below and right of the pointer the tip's text appears once the pointer rests there.
  auto dark = [&](uint64_t frame) {
    int n = 0;
    for (int y = save.y + 8; y < save.y + 30; ++y)
      for (int x = save.x + 10; x < save.x + 70; ++x) {
        std::vector<uint8_t> p = Pixel(frame, {x, y});
        // All three channels have to be dark, so a strongly coloured pixel such as pure blue is
        // not counted as text.
        n += p[0] < 80 && p[1] < 80 && p[2] < 80;
      }
    return n;
  };
  // The area can hold dark pixels of the controls beneath it, so the tip is shown by the increase
  // over frame 2 and not by a plain count.
  EXPECT_GT(dark(5), dark(2) + 20);
}

TEST_F(DialogRun, TheSameRunDrawsTheSamePixels) {
  host.shotFrames = {2};
  Run("3 control 1\n");
  // Copied out before the host is replaced, as the replacement drops its shots.
  std::vector<uint8_t> first = host.shots.at(2);
  host = TestHost{};
  host.shotFrames = {2};
  dialog = TestDialog();
  Run("3 control 1\n");
  EXPECT_TRUE(host.shots.at(2) == first);
}

TEST_F(DialogRun, ANestedDialogTakesTheEventsUntilItCloses) {
  // Both recorders read the same host, so their frame numbers are on one count, which runs on
  // through the inner dialog.
  Recorder inner(host);
  recorder.nested = &inner;
  Run("2 control 30\n"
      "3 control 11\n"  // the inner dialog has no check box
      "4 control 1\n"   // closes the inner one
      "5 control 11\n"
      "6 control 1\n");
  EXPECT_EQ(inner.log, (std::vector<std::string>{"init", "command 1 @4"}));
  // The check box event of frame 3 went to the inner dialog, which has no control 11, and is not
  // kept for the outer one. The same event at frame 5 arrives, because the inner dialog closed at
  // frame 4.
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"init", "command 30 @2", "command 11 @5", "command 1 @6"}));
  EXPECT_NE(err.find("dialog: 115 has no control 11"), std::string::npos) << err;
  EXPECT_NE(err.find("dialog: 115 open inner\n"), std::string::npos);
}

TEST_F(DialogRun, TheEndOfTheRunClosesTheDialogAsCancelled) {
  host.limit = 3;
  // No event closes this dialog, so the host's limit does. The handler still gets a Cancel command
  // in frame 3, so code that tidies up on Cancel runs here too.
  Run("");
  EXPECT_EQ(result, platform::kDialogCancel);
  EXPECT_EQ(recorder.log.back(), "command 2 @3");
}

TEST(ColourChooser, ScriptedChoicesAndCancel) {
  struct Case {
    const char* script;
    bool ok;
    uint32_t colour;  // 0x00BBGGRR after the run
  };
  // Script colours are RRGGBB, so ff8000 comes back as 0x0080FF. Controls 3, 4 and 5 take red,
  // green and blue in decimal: 10, 20 and 30 are 0x0A, 0x14 and 0x1E, which gives 0x1E140A.
  const Case cases[] = {
      {"1 set 0 ff8000\n2 control 1\n", true, 0x0080FF},
      {"1 set 0 ff8000\n2 control 2\n", false, 0x123456},  // Cancel keeps the colour
      {"1 set 0 ff8000\n2 key escape\n", false, 0x123456},
      {"1 control 108\n2 control 1\n", true, 0x0000FF},  // a basic colour: pure red
      {"1 set 3 10\n1 set 4 20\n1 set 5 30\n2 control 1\n", true, 0x1E140A},
      {"1 control 200\n2 control 1\n", true, 0xFFFFFF},  // a custom colour (all white)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    HeadlessPlatform run(c.script);
    ASSERT_TRUE(run.ok);
    TestHost host;
    platform::SetModalFrameHost(&host);
    // None of the choices gives this colour, so finding it afterwards shows that the chooser left
    // the caller's variable alone.
    uint32_t colour = 0x123456;
    std::array<uint32_t, 16> custom;
    custom.fill(0xFFFFFF);
    bool ok = platform::ChooseColour(nullptr, colour, custom);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(colour, c.colour);
  }
}

TEST(DialogEvents, ACommandReachesTheMainWindowAsWmCommand) {
  std::vector<Message> seen;
  // Kept outside the block for the comparison below. By then the window is destroyed, so the
  // pointer may be compared but not used.
  platform::Window* main = nullptr;
  {
    HeadlessPlatform run("2 command 40013\n");
    ASSERT_TRUE(run.ok);
    platform::WindowDesc desc;
    // The window does nothing with its messages, because the test takes them from the queue and
    // does not dispatch them.
    desc.proc = [](platform::Window*, uint32_t, WParam, LParam) -> LParam { return 0; };
    main = platform::CreateWindow(desc);
    // No modal loop runs here, so the test begins the frames itself. Frames 0 to 3 cover the
    // event's frame 2 with one to spare.
    for (uint64_t frame = 0; frame < 4; ++frame) {
      platform::BeginFrame(frame);
      // Peeking first means GetMessage is asked only when a message is waiting, so an empty queue
      // ends the loop instead of blocking it.
      Message m;
      while (platform::PeekMessage(m) && platform::GetMessage(m)) seen.push_back(m);
    }
    platform::DestroyWindow(main);
  }
  // Exactly one message also shows that neither creating the window nor the other frames put
  // anything in the queue.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].window, main);
  EXPECT_EQ(seen[0].message, WM_COMMAND);
  EXPECT_EQ(seen[0].wParam, 40013u);
}

TEST(DialogEvents, WithoutAnOpenDialogTheyAreLoggedAndIgnored) {
  std::string err;
  {
    HeadlessPlatform run("0 control 5\n0 select 1\n");
    ASSERT_TRUE(run.ok);
    testing::internal::CaptureStderr();
    // With no dialog open, BeginFrame itself deals with the script's events for the frame, so the
    // capture needs to enclose just this call.
    platform::BeginFrame(0);
    err = testing::internal::GetCapturedStderr();
  }
  EXPECT_NE(err.find("dialog: no dialog is open for \"control\"; event ignored"), std::string::npos) << err;
  EXPECT_NE(err.find("dialog: no dialog is open for \"select\"; event ignored"), std::string::npos) << err;
}

}  // namespace
