// The option dialog's pages driven as the player drives them: what each control stores in the
// working copy, the clamped colour boxes, the mute rule, and the three buttons.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "graphics/text_renderer.h"
#include "platform/text_codec.h"
#include "resources/character_table.h"
#include "screens/option_dialog.h"
#include "support/run_process.h"

using platform::DialogModel;

namespace {

// Drives the option dialog without a real window: Open builds a page's model, Press and Set send
// it input as a player would, and Control reads back what the page shows. The dialog gets a
// pointer to the fixture's settings and callbacks into the fixture, so stored values can be
// compared after Apply or Cancel. Each test starts with default settings and two speakers read
// from a small name file. Open has to come before the other helpers, since they work on the model
// it prepares.
class OptionDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(std::filesystem::path(dir.path()) / "csv");
    // Each row is red, green, blue and name; later tests expect these two colours and names in
    // this order.
    std::ofstream(dir.file("csv/name.csv"), std::ios::binary) << "255,0,0,Aoi\r\n0,128,255,Ren\r\n";
    names.fromFiles = true;
    names.scriptFolder = dir.path();
    SetDefaults(settings, 0, names);
    OptionDialogServices s;
    s.settings = &settings;
    // The defaults button passes 1 where the first fill passes 0; the defaults test expects global
    // values and picture flags to survive this form.
    s.setDefaults = [this](SystemData& record) { SetDefaults(record, 1, names); };
    s.applied = [this] { ++applied; };
    s.listFaces = [] {
      // The "@" face is here so that the font page has a name to leave out.
      return std::vector<std::string>{"IPAGothic", "@IPAGothic", "IPAMincho"};
    };
    options.SetServices(std::move(s));
  }
  void Open(int32_t page) {
    // Prepare returns a fresh model that replaces the last one, and OnInit then fills it.
    // References obtained from Control before a new Open must not be used afterwards.
    dialog = options.Prepare(page);
    options.OnInit(dialog);
  }
  // A failed ASSERT in this helper leaves only the helper, so the calling test carries on.
  void Press(int32_t id) { ASSERT_TRUE(platform::PressControl(dialog, options, id)) << id; }
  void Set(int32_t id, const std::string& value) {
    ASSERT_TRUE(platform::SetControlValue(dialog, options, id, value)) << id << " " << value;
  }
  const platform::DialogControl& Control(int32_t id) {
    const platform::DialogControl* c = dialog.Find(id);
    EXPECT_TRUE(c) << id;
    // An unknown id has already failed the test above; the static empty control merely gives the
    // returned reference something valid to refer to.
    static platform::DialogControl none;
    return c ? *c : none;
  }

  testsupport::TempDir dir;
  CsvSource names;
  SystemData settings{};
  COptionDialog options;
  DialogModel dialog;
  int applied = 0;
};

TEST_F(OptionDialogTest, ColourBoxesAreClampedAndMoveTheirTrackbars) {
  struct Case {
    const char* typed;
    int32_t stored;
    // Text that is no number stores 0 but stays as typed, while a number out of range is rewritten
    // to the limit, even one too large for 32 bits.
    const char* shown;
  } cases[] = {{"300", 255, "255"}, {"-5", 0, "0"}, {"128", 128, "128"}, {"255", 255, "255"},
               {"99999999999", 255, "255"}, {"12x", 0, "12x"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Settings carry over between the cases. "12x" opens with 255 from the case before, so the
    // stored 0 cannot be a leftover.
    Open(COptionDialog::kWindowPage);
    Set(1044, c.typed);
    EXPECT_EQ(Control(1044).text, c.shown);
    EXPECT_EQ(Control(1043).value, c.stored);
    // Red is the lowest byte of a colour value, hence the mask.
    EXPECT_EQ(Control(1055).colour & 0xFF, static_cast<uint32_t>(c.stored));  // the sample
    Press(COptionDialog::kApply);
    EXPECT_EQ(settings.windowRed, c.stored);
  }
}

TEST_F(OptionDialogTest, WindowTrackbarsWriteTheirBoxesAndTheSampleLeavesOpacityOut) {
  Open(COptionDialog::kWindowPage);
  Set(1049, "200");
  Set(1051, "10");
  Set(1053, "77");
  EXPECT_EQ(Control(1050).text, "200");
  EXPECT_EQ(Control(1054).text, "77");
  // Red is still the default 0, green and blue come from the two trackbars, and the 77 set for
  // opacity has no part in the colour.
  EXPECT_EQ(Control(1055).colour, MakeColourRef(0, 200, 10));
  Press(1042);
  Press(COptionDialog::kApply);
  EXPECT_EQ(settings.windowGreen, 200);
  EXPECT_EQ(settings.windowBlue, 10);
  EXPECT_EQ(settings.windowAlpha, 77);
  EXPECT_EQ(settings.windowShown, 0);
}

TEST_F(OptionDialogTest, CancelAfterChangesOnEveryPageLeavesEverySetting) {
  const SystemData before = settings;
  Open(COptionDialog::kFontPage);
  Press(1034);
  Set(1033, "1");
  // Control ids are reused between pages: 1051 is a trackbar on the window page and the all-mute
  // box on the sound page. The tab must be switched before an id is used.
  Set(COptionDialog::kTab, "1");
  Set(1037, "9");
  Press(1041);
  Set(COptionDialog::kTab, "2");
  Set(1044, "300");
  Set(COptionDialog::kTab, "3");
  Set(1045, "100");
  Press(1051);
  Press(COptionDialog::kCancel);
  EXPECT_TRUE(dialog.ended);
  EXPECT_EQ(dialog.result, COptionDialog::kCancel);
  // Comparing the whole record also catches a change to a field that this test never names.
  EXPECT_EQ(std::memcmp(&before, &settings, sizeof settings), 0);
  EXPECT_EQ(applied, 0);
}

TEST_F(OptionDialogTest, SwitchingTabsKeepsWhatThePagesChanged) {
  Open(COptionDialog::kSoundPage);
  Set(1045, "64");
  Set(COptionDialog::kTab, "1");
  Set(1038, "2");
  Set(COptionDialog::kTab, "3");
  // Each page is left and entered again before its value is read, so the value has to come from
  // what the dialog kept and not from the old controls.
  EXPECT_EQ(Control(1045).value, 64);
  Set(COptionDialog::kTab, "1");
  EXPECT_EQ(Control(1038).value, 2);
  EXPECT_EQ(options.CurrentPage(), COptionDialog::kMessagePage);
  Press(COptionDialog::kApply);
  EXPECT_EQ(settings.bgmVolume, 64);
  EXPECT_EQ(settings.autoSpeed, 2);
  // Changes on two pages still lead to a single call of the applied callback.
  EXPECT_EQ(applied, 1);
}

TEST_F(OptionDialogTest, DefaultsThenApplyRestoreTheDefaultsAndTheSpeakerColours) {
  // These values differ from the defaults and are set before Open, so the dialog starts from them
  // and a default found later must come from the button.
  settings.bgmVolume = 90;
  settings.textSpeed = 10;
  settings.windowRed = 200;
  settings.antialias = 0;
  settings.fullScreen = 1;
  settings.characterColours[0] = 0x123456;
  settings.globalValues[3] = 7;
  settings.pictureSeen[5] = 1;
  Open(COptionDialog::kSoundPage);
  Press(COptionDialog::kDefaults);
  EXPECT_EQ(Control(1045).value, 20);  // the page shows the defaults at once
  Press(COptionDialog::kApply);
  EXPECT_EQ(settings.bgmVolume, 20);
  EXPECT_EQ(settings.textSpeed, 3);
  EXPECT_EQ(settings.windowRed, 0);
  EXPECT_EQ(settings.antialias, 1);
  EXPECT_EQ(settings.fullScreen, 0);
  // The speaker colours come from the rows of the name file, so the 0x123456 set above gives way
  // to Aoi's 255,0,0.
  EXPECT_EQ(settings.characterColours[0], MakeColourRef(255, 0, 0));
  EXPECT_EQ(settings.characterColours[1], MakeColourRef(0, 128, 255));
  EXPECT_STREQ(settings.characterNames[1], "Ren");
  // The global values and the picture flags are kept.
  EXPECT_EQ(settings.globalValues[3], 7);
  EXPECT_EQ(settings.pictureSeen[5], 1);
}

TEST_F(OptionDialogTest, MuteBoxesFollowTheAllMuteRule) {
  Open(COptionDialog::kSoundPage);
  Press(1051);  // all on: the three boxes follow
  for (int32_t box : {1046, 1048, 1050}) EXPECT_TRUE(Control(box).checked) << box;
  Press(1046);  // BGM cleared: all-mute goes off, SE and voice stay
  EXPECT_FALSE(Control(1051).checked);
  Press(COptionDialog::kApply);
  EXPECT_EQ(settings.bgmMute, 0);
  EXPECT_EQ(settings.seMute, 1);
  EXPECT_EQ(settings.voiceMute, 1);
  EXPECT_EQ(settings.allMute, 0);
  // Reopens with the stored state: BGM audible, SE and voice muted, all-mute off.
  Open(COptionDialog::kSoundPage);
  Press(1052);
  Press(1048);  // setting a box again does not set all-mute
  Press(1048);
  EXPECT_FALSE(Control(1051).checked);
  // From all-mute off, the first press sets all the boxes and the second clears them, including SE
  // and voice, which were muted before.
  Press(1051);
  Press(1051);  // all off clears all three
  Press(COptionDialog::kApply);
  EXPECT_EQ(settings.bgmMute + settings.seMute + settings.voiceMute + settings.allMute, 0);
  EXPECT_EQ(settings.lowerBgmForVoice, 1);
}

TEST_F(OptionDialogTest, FontPageOffersNoAtNamesKeepsTheCurrentFaceAndStoresTheChoice) {
  Open(COptionDialog::kFontPage);
  // The face in the settings is not among those the service lists, yet the page must offer it, or
  // opening the page would lose the current choice.
  const auto& list = Control(1033);
  ASSERT_EQ(list.items.size(), 3u);  // the current alias first, then the two faces without "@"
  EXPECT_EQ(list.items[0], platform::sjis("ＭＳ ゴシック"));
  EXPECT_EQ(list.items[1], "IPAGothic");
  EXPECT_EQ(list.items[2], "IPAMincho");
  EXPECT_EQ(list.value, 0);
  EXPECT_EQ(Control(1033).tooltip, platform::sjis("フォントのタイプ設定です。"));
  // The value is an index into the list including the added first entry, so 2 means IPAMincho.
  Set(1033, "2");
  Press(1036);
  Press(1035);
  Press(COptionDialog::kApply);
  EXPECT_STREQ(settings.fontName, "IPAMincho");
  EXPECT_EQ(settings.bold, 1);
  EXPECT_EQ(settings.shadow, 1);
}

TEST_F(OptionDialogTest, MessagePageListsTheSpeakersInTheirColoursAndGatesTheReadColour) {
  Open(COptionDialog::kMessagePage);
  const auto& list = Control(1035);
  ASSERT_EQ(list.rows.size(), 2u);  // up to the first empty name
  EXPECT_EQ(list.rows[1].cells[0], "Ren");
  EXPECT_EQ(list.rows[1].text, MakeColourRef(0, 128, 255));
  // The background is the text colour's complement: 255 - 0, 255 - 128 and 255 - 255 give 255,
  // 127, 0.
  EXPECT_EQ(list.rows[1].background, MakeColourRef(255, 127, 0));
  EXPECT_EQ(Control(1039).colour, MakeColourRef(0, 255, 255));
  EXPECT_TRUE(Control(1036).enabled);
  // Switching the read colour off disables both its button 1036 and its sample 1039.
  Press(1042);
  EXPECT_FALSE(Control(1036).enabled);
  EXPECT_FALSE(Control(1039).enabled);
  Press(1040);
  Set(1037, "12");  // past the range: held at 10
  Set(1044, "0");
  Press(COptionDialog::kApply);
  EXPECT_EQ(settings.readColourUsed, 0);
  EXPECT_EQ(settings.characterColoursOff, 1);
  EXPECT_EQ(settings.textSpeed, 10);
  EXPECT_EQ(settings.autoSpeedVoice, 0);
}

TEST(OptionFontSample, TheWindowColourInsideAMarginAndTheTextInWhite) {
  CTextRenderer renderer;
  renderer.Initialize();
  SystemData s{};
  SetDefaultValues(s, 0);
  for (int shadow : {0, 1}) {
    SCOPED_TRACE(shadow);
    s.shadow = shadow;
    platform::DialogImage image = DrawFontSample(&renderer, s, 200, 110);
    ASSERT_EQ(image.width, 200);
    ASSERT_EQ(image.rgb.size(), 200u * 110 * 3);
    auto at = [&](int x, int y) {
      // Pixels are three bytes each in rows of 200 without padding, so (5, 5) starts at byte (5 *
      // 200 + 5) * 3 = 3015.
      const uint8_t* p = &image.rgb[(static_cast<size_t>(y) * 200 + x) * 3];
      return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(at(0, 0), (std::array<int, 3>{255, 255, 255}));  // the margin
    EXPECT_EQ(at(5, 5), (std::array<int, 3>{0, 0, 140}));      // the window colour
    int white = 0, black = 0;
    // The scanned box covers rows 60 to 89 and columns 20 to 189: seven cells of 24 pixels plus 2
    // for the shadow's offset.
    for (int y = 60; y < 90; ++y)
      for (int x = 20; x < 20 + 24 * 7 + 2; ++x) {
        white += at(x, y) == std::array<int, 3>{255, 255, 255};
        // Exact black appears only with the shadow on, as the window colour is (0, 0, 140) and the
        // ink is white.
        black += at(x, y) == std::array<int, 3>{0, 0, 0};
      }
    EXPECT_GT(white, 100);  // the seven characters' ink
    if (shadow) EXPECT_GT(black, 50);
    else EXPECT_EQ(black, 0);
    // Nothing above the text row.
    for (int x = 1; x < 199; ++x) ASSERT_EQ(at(x, 40), (std::array<int, 3>{0, 0, 140})) << x;
  }
}

}  // namespace
