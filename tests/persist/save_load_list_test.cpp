// The save/load dialog's logic: the page rule, skipped names, sorting and its reversal, the
// hue, protection, deleting, colours, comments and the rule that a row acts on its shown slot.
#include <gtest/gtest.h>

#include "app/system_data.h"
#include "persist/persist_fixture.h"
#include "persist/save_load_list.h"

namespace {

using persist_test::SaveWorld;
using namespace save_dialog;
namespace fs = std::filesystem;

// Adds what the dialog needs to the save world: settings, a fixed clock and a colour chooser with
// a preset answer. Lists made here point into this object, so it must outlive them, and several
// lists made from one world share files and settings.
struct ListWorld : SaveWorld {
  SystemData settings{};
  uint32_t chosenColour = 0x0000FF;
  bool colourOk = true;

  // A script has to be loaded before anything is saved, because a save names its script and
  // loading refuses a script the archive lacks.
  ListWorld() : SaveWorld({{"n", 0, 0, 1000}}) {
    SetDefaultValues(settings, 0);
    LoadScript(data(), "main.txt");
  }
  SaveLoadList List(SaveDialogMode mode) {
    SaveLoadList::Services s;
    s.files = &files;
    s.settings = &settings;
    s.messageBox = messages.Function();
    s.chooseColour = [this](uint32_t* c) {
      *c = chosenColour;
      return colourOk;
    };
    s.localTime = [] {
      std::tm t{};
      t.tm_year = 2004 - 1900;
      t.tm_mon = 2;
      t.tm_mday = 4;
      return t;
    };
    return SaveLoadList(std::move(s), mode);
  }
  // Writes zeros. The default size is that of a real save, so the file is listed as usable; a
  // different size gives a damaged one.
  void Touch(const std::string& name, size_t size = sizeof(SaveFileLayout)) {
    platform::makeFolders(files.Services().folder);
    std::vector<uint8_t> bytes(size, 0);
    platform::writeFile(files.Services().folder / name, bytes.data(), bytes.size());
  }
  // Saves slot n with the colour and protection given, as the dialog would have left them.
  void SaveWith(int32_t slot, uint32_t colour, int32_t protect, int minute = 0) {
    std::tm when{};
    // Month and day stay 0, so these saves are dated 2004/01/00, and only the minute tells them
    // apart when sorting by date.
    when.tm_year = 104;
    when.tm_min = minute;
    files.FillHeaderForSave(when);
    // Colour and protection are set after the header is filled, so the given values stand.
    files.HeaderBuffer().header.colour = colour;
    files.HeaderBuffer().header.protect = protect;
    files.Header(slot) = files.HeaderBuffer().header;
    // Answers the overwrite question in case the slot is in use. For an empty slot nothing is
    // asked and the answer stays queued, so tests assign a fresh queue before they issue commands.
    messages.answers.push_back(platform::IDOK);
    files.WriteSave(slot);
  }
  // Returns the slots of the first rows in shown order, fewer if the list is shorter.
  static std::vector<int32_t> Slots(const SaveLoadList& list, size_t count) {
    std::vector<int32_t> slots;
    for (size_t i = 0; i < count && i < list.Rows().size(); ++i) slots.push_back(list.Rows()[i].slot);
    return slots;
  }
};

// The page count follows the highest used slot, not the number of files: slot divided by 10, plus
// one, with a limit of ten. Slot 10 gives 2, slot 57 gives 6, and slot 100 would give 11 and is
// held at 10. An empty folder still has one page.
TEST(SaveLoadList, PageRuleAndSkippedNames) {
  struct Case {
    const char* what;
    std::vector<std::string> files;
    int32_t pages;
    int32_t count;
  } cases[] = {
      {"no files", {}, 1, 0},
      {"File1 to File10: a full page adds one", {"File1.sav", "File2.sav", "File3.sav", "File4.sav", "File5.sav",
                                                 "File6.sav", "File7.sav", "File8.sav", "File9.sav", "File10.sav"}, 2, 10},
      {"File57 alone", {"File57.sav"}, 6, 1},
      {"never more than ten pages", {"File100.sav", "File99.sav"}, 10, 2},
      {"slots outside 1 to 1023 and names without a number are skipped",
       {"File2000.sav", "File0.sav", "File1024.sav", "Filex.sav", "File-3.sav", "File12a.sav", "File3.sav"}, 1, 1},
  };
  for (const Case& c : cases) {
    ListWorld w;
    for (const std::string& f : c.files) w.Touch(f);
    SaveLoadList list = w.List(SaveDialogMode::kLoad);
    list.Open();
    EXPECT_EQ(list.PageCount(), c.pages) << c.what;
    EXPECT_EQ(list.FileCount(), c.count) << c.what;
    // Each page has ten rows whether or not their slots are used.
    EXPECT_EQ(list.Rows().size(), static_cast<size_t>(c.pages * 10)) << c.what;
  }
}

// In unsorted order row i shows slot i + 1. So row 0 is the empty slot 1, row 1 the saved slot 2,
// and row 2 the slot 3 file, which is damaged by its size.
TEST(SaveLoadList, RowsShowHeadersEmptySlotsAndDamagedFiles) {
  ListWorld w;
  std::strcpy(w.data().saveImage.sceneName, "title");
  w.SaveWith(2, 0x00FF00, 1);
  w.Touch("File3.sav", 1000);
  SaveLoadList list = w.List(SaveDialogMode::kSave);
  list.Open();
  const auto& rows = list.Rows();
  EXPECT_EQ(rows[0].date, "0000 00/00 00:00");
  EXPECT_EQ(rows[0].title, "NO DATA");
  EXPECT_EQ(rows[1].title, "title");
  EXPECT_EQ(rows[1].date, "2004/01/00/00:00");
  EXPECT_EQ(rows[1].colour, 0x00FF00u);
  EXPECT_TRUE(rows[1].checked);
  EXPECT_EQ(platform::cp932ToUtf8(rows[2].title), "データが壊れています");
  // Damaged takes a slot number, not a row index.
  EXPECT_TRUE(list.Damaged(3));
  EXPECT_EQ(list.Prompt(), platform::sjis("セーブするファイルを選択して下さい"));
  EXPECT_TRUE(list.Visible(kApply));
  EXPECT_FALSE(w.List(SaveDialogMode::kLoad).Visible(kApply));
}

// Colours hold red in the lowest byte. Greys have no hue and give 0. The hue is cut to whole
// degrees: 0x8000FF is red 255 and blue 128, so 360 - 60 * 128 / 255 is about 329.9 and gives 329.
TEST(SaveLoadList, HueOfColours) {
  struct Case {
    uint32_t colour;
    int32_t hue;
  } cases[] = {{0x000000, 0}, {0xFFFFFF, 0}, {0x808080, 0}, {0x0000FF, 0},  {0x00FF00, 120}, {0xFF0000, 240},
               {0x00FFFF, 60}, {0xFF00FF, 300}, {0x8000FF, 329}, {0xB4DCDC, 60}};
  for (const Case& c : cases) EXPECT_EQ(ColourHue(c.colour), c.hue) << std::hex << c.colour;
}

// By colour, date and importance the empty slot 4 stays behind the used ones in both directions.
// By number the order is plain, so reversing it puts the empty slot 10 first. Reversed importance
// gives 1, 3, 2 and not 3, 1, 2: slots of equal importance keep their number order.
TEST(SaveLoadList, SortingTwiceReversesAndUsedSlotsComeFirst) {
  ListWorld w;
  w.SaveWith(1, 0xFF0000, 0, 3);  // blue, hue 240
  w.SaveWith(2, 0x0000FF, 1, 1);  // red, hue 0
  w.SaveWith(3, 0x00FF00, 0, 2);  // green, hue 120
  struct Case {
    int32_t button;
    std::vector<int32_t> first, second;
  } cases[] = {
      {kSortColour, {2, 3, 1, 4}, {1, 3, 2, 4}},
      {kSortNumber, {10, 9, 8, 7}, {1, 2, 3, 4}},  // number is the stored key: the first press reverses
      {kSortDate, {1, 3, 2, 4}, {2, 3, 1, 4}},
      {kSortImportance, {2, 1, 3, 4}, {1, 3, 2, 4}},
  };
  for (const Case& c : cases) {
    // Pressing a sort button stores key and direction in the shared settings, so they are reset
    // before each case opens its list.
    w.settings.saveSortKey = 0;
    w.settings.saveSortDirection = 0;
    SaveLoadList list = w.List(SaveDialogMode::kLoad);
    list.Open();
    list.Command(c.button);
    EXPECT_EQ(ListWorld::Slots(list, 4), c.first) << c.button;
    list.Command(c.button);
    EXPECT_EQ(ListWorld::Slots(list, 4), c.second) << c.button;
    // The key and direction are kept in the settings and used at the next opening.
    SaveLoadList again = w.List(SaveDialogMode::kLoad);
    again.Open();
    EXPECT_EQ(ListWorld::Slots(again, 4), c.second) << c.button;
  }
}

// Protection is enforced twice: the buttons are disabled, and the save command itself refuses when
// Enter reaches it past the disabled button.
TEST(SaveLoadList, ProtectedSlotsRefuseOverwriteAndDelete) {
  ListWorld w;
  w.SaveWith(1, 0xFFFFFF, 0);
  w.SaveWith(2, 0xFFFFFF, 1);
  const std::vector<uint8_t> protectedBytes = w.FileBytes(2);
  SaveLoadList list = w.List(SaveDialogMode::kSave);
  list.Open();
  // The argument is a row index; row 1 shows the protected slot 2.
  list.SelectRows({1});
  EXPECT_FALSE(list.Enabled(kSave));
  EXPECT_FALSE(list.Enabled(kDelete));
  w.messages.shown.clear();
  w.messages.answers = {platform::IDOK};
  list.Command(platform::IDOK);  // Enter acts as the apply button
  // The queued OK answers the first box; the second is the refusal.
  ASSERT_EQ(w.messages.shown.size(), 2u);
  EXPECT_EQ(w.messages.shown[1],
            "警告！: 重要度保護がかかっていますので上書きが出来ません。重要度チェックをはずしてから再度上書きしてください。");
  EXPECT_EQ(w.FileBytes(2), protectedBytes);

  // A selection holding a protected row deletes nothing.
  list.SelectRows({0, 1});
  w.messages.shown.clear();
  list.Command(kDelete);  // disabled: nothing happens
  EXPECT_TRUE(w.messages.shown.empty());
  EXPECT_TRUE(fs::exists(w.files.SavePath(1)));
  // Unprotecting through the row's check box rewrites the header and allows deleting.
  list.ToggleCheck(1);
  SaveHeaderBlock block;
  ASSERT_EQ(CSaveFiles::ReadSaveHeader(w.files.SavePath(2), block), 1);
  EXPECT_EQ(block.header.protect, 0);
  EXPECT_TRUE(list.Enabled(kDelete));
  w.messages.answers = {platform::IDOK};
  list.Command(kDelete);
  EXPECT_FALSE(fs::exists(w.files.SavePath(1)));
  EXPECT_FALSE(fs::exists(w.files.SavePath(2)));
  // A row emptied by deleting shows slashes throughout, unlike the date text of a slot that had no
  // file when the list was opened.
  EXPECT_EQ(list.Rows()[0].date, "0000/00/00/00:00");
  EXPECT_EQ(list.FileCount(), 0);
}

// Nine used slots fit on one page (9 / 10 + 1 = 1). Saving slot 10 raises that to two pages, and
// the selection then moves to row 10, which exists only because of the new page.
TEST(SaveLoadList, SavingFillsTheRowMovesTheSelectionAndAddsAPage) {
  ListWorld w;
  for (int i = 1; i <= 9; ++i) w.SaveWith(i, 0xFFFFFF, 0);
  SaveLoadList list = w.List(SaveDialogMode::kSave);
  list.Open();
  ASSERT_EQ(list.PageCount(), 1);
  list.SelectRows({9});
  w.messages.answers = {platform::IDOK};
  list.Command(kApply);
  EXPECT_FALSE(list.Closed());  // apply saves without closing
  EXPECT_TRUE(fs::exists(w.files.SavePath(10)));
  EXPECT_EQ(list.PageCount(), 2);
  EXPECT_EQ(list.Rows()[9].colour, SaveLoadList::kSavedColour);
  // The date comes from the list's own clock service, not from the one used in SaveWith.
  EXPECT_EQ(list.Rows()[9].date, "2004/03/04/00:00");
  EXPECT_TRUE(list.Rows()[10].selected);  // the first row without a file
  EXPECT_FALSE(list.Rows()[9].selected);
  EXPECT_EQ(w.settings.lastSaveSlot, 10);
  // "保存" closes after saving; an overwrite answered with Cancel changes nothing.
  list.SelectRows({0});
  const std::vector<uint8_t> before = w.FileBytes(1);
  // The first answer confirms saving, the second is for the overwrite question. After the cancel,
  // neither the file nor the row's colour may change.
  w.messages.answers = {platform::IDOK, platform::IDCANCEL};
  list.Command(kSave);
  EXPECT_EQ(w.FileBytes(1), before);
  EXPECT_EQ(list.Rows()[0].colour, SaveLoadList::kWhite);
  w.messages.answers = {platform::IDOK, platform::IDOK};
  list.Command(kSave);
  EXPECT_TRUE(list.Closed());
  // A finished save ends with result 0; a finished load ends with 1.
  EXPECT_EQ(list.Result(), 0);
}

// Once sorted, row 0 shows slot 2. An action that worked out the slot as row + 1 would change slot
// 1 instead, which is why both files are read back at the end.
TEST(SaveLoadList, AfterSortingEveryActionUsesTheSlotTheRowShows) {
  ListWorld w;
  w.SaveWith(1, 0xFFFFFF, 0, 1);
  w.SaveWith(2, 0xFFFFFF, 0, 2);
  SaveLoadList list = w.List(SaveDialogMode::kSave);
  list.Open();
  list.Command(kSortDate);  // newest first: slot 2 in row 0
  ASSERT_EQ(list.Rows()[0].slot, 2);
  list.SelectRows({0});
  EXPECT_EQ(list.ShownSlot(), 2);
  list.Command(kColour);
  EXPECT_EQ(list.Rows()[0].colour, 0x0000FFu);
  // Typing only enables the button; the comment reaches the file with the command, which disables
  // the button again.
  list.EditComment(platform::sjis("メモ"));
  EXPECT_TRUE(list.Enabled(kSetComment));
  list.Command(kSetComment);
  EXPECT_FALSE(list.Enabled(kSetComment));
  list.ToggleCheck(0);
  SaveHeaderBlock block;
  ASSERT_EQ(CSaveFiles::ReadSaveHeader(w.files.SavePath(2), block), 1);
  EXPECT_EQ(block.header.colour, 0x0000FFu);
  EXPECT_EQ(block.header.protect, 1);
  EXPECT_EQ(platform::cp932ToUtf8(block.header.comment), "メモ");
  // The neighbouring save must still have the white colour and no protection it was written with.
  ASSERT_EQ(CSaveFiles::ReadSaveHeader(w.files.SavePath(1), block), 1);
  EXPECT_EQ(block.header.colour, 0xFFFFFFu);
  EXPECT_EQ(block.header.protect, 0);
}

// The save holds n = 5 and the running game n = 6, so the value shows whether a load took place.
// Refused loads leave the dialog open and the value at 6.
TEST(SaveLoadList, LoadingClosesWithTheResultAndRefusesMissingOrDamagedFiles) {
  ListWorld w;
  w.data().variables.SetVariable("n", 5);
  w.SaveWith(1, 0xFFFFFF, 0);
  w.Touch("File2.sav", 100);
  w.data().variables.SetVariable("n", 6);
  SaveLoadList list = w.List(SaveDialogMode::kLoad);
  list.Open();
  // Row 2 is slot 3, which has no file; row 1 is slot 2, whose 100 bytes are too short for a save.
  struct Case {
    int32_t row;
    const char* message;
  } cases[] = {{2, "警告！: データが選択されていません"}, {1, "警告！: データが壊れています"}};
  for (const Case& c : cases) {
    list.SelectRows({c.row});
    w.messages.shown.clear();
    // The one queued answer confirms the load. The warning that follows gets the fixture's default
    // reply.
    w.messages.answers = {platform::IDOK};
    list.Command(kSave);  // "ロード"
    ASSERT_EQ(w.messages.shown.size(), 2u);
    EXPECT_EQ(w.messages.shown[0], "ロード: ロードしてもよろしいですか");
    EXPECT_EQ(w.messages.shown[1], c.message);
    EXPECT_FALSE(list.Closed());
    EXPECT_EQ(w.data().variables.Get("n"), 6);
  }
  list.SelectRows({0});
  w.messages.answers = {platform::IDOK};
  list.Command(platform::IDOK);  // Enter loads through the hidden apply button
  EXPECT_TRUE(list.Closed());
  EXPECT_EQ(list.Result(), 1);
  EXPECT_EQ(w.data().variables.Get("n"), 5);
  // Loading also records its slot as the last one used, just as saving does.
  EXPECT_EQ(w.settings.lastSaveSlot, 1);
}

}  // namespace
