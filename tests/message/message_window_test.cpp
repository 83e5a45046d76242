// The message window end to end: a parsed page with a name plate, ruby and an icon drawn into
// the window pictures in 8888 and 565; colours, frames, typing, auto page and window commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "message/message_draw.h"
#include "message/page_typing.h"
#include "message/window_commands.h"
#include "message_window_fixture.h"
#include "platform/png_writer.h"
#include "platform/text_codec.h"

namespace {

using message_test::ColourAt;
using message_test::Game;
using message_test::InkRows;

// The screen a player sees: grey scene, window frame, then the text picture, at their layers.
void Compose(Game& g, CDirectDrawSurface& screen) {
  screen.FillRect(0, 0, 800, 600, 128, 128, 128);
  const SaveImage& s = g.data->saveImage;
  // Layer 0 is the first window's frame and layer 3 its text. The text must come second or the
  // frame would cover it.
  for (int layer : {0, 3}) {
    const Layer& l = s.windowLayers[layer];
    // The slot indexes the vector directly, so a layer in use needs a slot from 0 to 9 here,
    // unlike ctx.slotSurface, which answers null outside the range.
    if (l.shown && l.inUse) screen.Blt(l.x, l.y, 800, 580, g.slots[size_t(l.slot)].get(), 0, 0, 2);
  }
}

// Reading through ColourAt unpacks either pixel format to 8 bits a channel, so one writer serves
// both the 8888 and the 565 run.
void SaveScreenshot(CDirectDrawSurface& screen, const std::string& name) {
  std::vector<uint8_t> rgb(800 * 600 * 3);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      Rgb8 c = ColourAt(&screen, x, y);
      // Rows are packed without padding, three bytes a pixel: x 1, y 2 gives (1600 + 1) × 3 = byte
      // 4803. The stride of 800 × 3 passed to the writer must match.
      uint8_t* p = &rgb[size_t(y * 800 + x) * 3];
      p[0] = c.r, p[1] = c.g, p[2] = c.b;
    }
  std::filesystem::path dir = std::filesystem::path(TSUMUGI_BINARY_DIR) / "test-output";
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(platform::writePngRgb(dir / name, 800, 600, rgb.data(), 800 * 3));
}

// The parameter is the pixel format code, which Game sets on the manager before it creates its
// surfaces.
class PageInFormat : public ::testing::TestWithParam<int> {};

TEST_P(PageInFormat, PlateRubyTextAndIconLandOnTheirRows) {
  Game g(GetParam());
  // Run executes the window commands as it parses them and stops at the page wait, so the page is
  // laid out but nothing is drawn until RedrawWindows.
  ASSERT_EQ(g.Run("<WinMode adv><WinFrame on>【Hana】あい<WinRubi 花,はな>{star}<KW>"), kParsePageWait);
  RedrawWindows(g.ctx);
  CDirectDrawSurface* text = g.Text();
  // Cells あ い 花 ■ at x 0, 21, 42, 63 of line 0 (y 13); the ruby over 花 at x 40 and 52, y 0;
  // everything 30, 40 into the picture. The plate covers (8, 5)–(122, 31).
  std::vector<bool> rows = InkRows(text, 0, 800);
  for (int y = 0; y < 5; ++y) EXPECT_FALSE(rows[size_t(y)]) << y;
  for (int y = 5; y < 31; ++y) EXPECT_TRUE(rows[size_t(y)]) << y;
  for (int y = 31; y < 40; ++y) EXPECT_FALSE(rows[size_t(y)]) << y;
  // The ruby glyphs start at 30 + 40 = 70 and 30 + 52 = 82 and are 12 wide, so columns 70 to 94
  // hold both.
  std::vector<bool> ruby = InkRows(text, 70, 95);
  int rubyRows = 0;
  for (int y = 40; y < 53; ++y) rubyRows += ruby[size_t(y)];
  // Glyph ink does not fill its cell, so the test asks for a minimum number of inked rows and not
  // for all 13.
  EXPECT_GE(rubyRows, 6);
  // Column 125 is right of the plate, which ends at 122, and of the ruby, so nothing may show
  // there above the text line at 13 + 40 = 53.
  std::vector<bool> outsideRuby = InkRows(text, 125, 800);
  for (int y = 0; y < 53; ++y) EXPECT_FALSE(outsideRuby[size_t(y)]) << y;
  int textRows = 0;
  for (int y = 53; y < 73; ++y) textRows += rows[size_t(y)];
  EXPECT_GE(textRows, 14);
  for (int y = 74; y < 580; ++y) ASSERT_FALSE(rows[size_t(y)]) << y;

  // The speaker's own colour on fully covered text pixels; the icon in its picture's colour.
  int full = 0;
  for (int y = 53; y < 73; ++y)
    for (int x = 30; x < 92; ++x)
      if (text->RowTable(y)[x] == 255) {
        ++full;
        Rgb8 c = ColourAt(text, x, y);
        // 565 keeps only five bits of red and blue, so channels are compared after dropping the
        // low three bits: 200 becomes 25 in both formats.
        ASSERT_EQ(c.r >> 3, 255 >> 3);
        ASSERT_EQ(c.g >> 3, 200 >> 3);
        ASSERT_EQ(c.b, 0);
      }
  EXPECT_GT(full, 20);
  // Column 100 is 70 in page terms, inside the icon's cell from 63 to 82. The star picture is
  // solid cyan, hence blue without red.
  EXPECT_EQ(text->RowTable(60)[100], 255);
  EXPECT_EQ(ColourAt(text, 100, 60).b >> 3, 255 >> 3);
  EXPECT_EQ(ColourAt(text, 100, 60).r, 0);
  // The plate is a copy of syswin.bmp's.
  EXPECT_EQ(ColourAt(text, 8, 5), ColourAt(&g.syswin, message_test::kPlateSourceX, 0));
  EXPECT_EQ(text->RowTable(5)[8], 255);

  CDirectDrawSurface screen;
  screen.CreateSurface(800, 600);
  Compose(g, screen);
  SaveScreenshot(screen, "message_page_" + std::to_string(GetParam()) + ".png");
  // The window band of syswin.bmp is opaque white on the frame's first rows.
  EXPECT_EQ(ColourAt(&screen, 400, 386 + 2).g >> 3, 255 >> 3);
}

INSTANTIATE_TEST_SUITE_P(Formats, PageInFormat, ::testing::Values(kFormat8888, kFormat565));

TEST(MessageWindow, ReadColourAndCharacterColours) {
  struct Case {
    int coloursOff, pageRead, readUsed;
    bool flag;
    Rgb8 expect;
  } cases[] = {
      {0, 0, 1, true, {255, 200, 0}},   // the speaker's colour
      {1, 0, 1, true, {10, 20, 30}},    // own colours off: the cell's colour
      {0, 1, 1, true, {0, 255, 255}},   // read page: the read colour
      {0, 1, 0, true, {255, 200, 0}},   // read colour not used
      {0, 1, 1, false, {255, 200, 0}},  // drawn without the read-colour flag
  };
  for (const Case& c : cases) {
    Game g(kFormat8888);
    g.data->systemData.characterColoursOff = uint8_t(c.coloursOff);
    g.data->systemData.readColourUsed = c.readUsed;
    // The host hands this value to the parser as the page's read state, so it has to be set before
    // Run.
    g.host.readPages = c.pageRead;
    // The solid block fills its cell, so pixel (40, 60), in the cell from (30, 53), is sure to be
    // full ink whatever the font's strokes look like.
    g.Run("<WinFontColor 10,20,30>【Hana】■<KW>");
    DrawWindowText(g.ctx, g.Text(), 0, 30, 40, c.flag);
    EXPECT_EQ(g.Text()->RowTable(60)[40], 255);
    EXPECT_EQ(ColourAt(g.Text(), 40, 60), c.expect) << c.coloursOff << c.pageRead << c.readUsed << c.flag;
  }
}

TEST(MessageWindow, ShadowIsABlackPassTwoPixelsDownAndRight) {
  Game g(kFormat8888);
  g.data->systemData.shadow = 1;
  // Antialiasing is off so that the block ends in a hard edge and the last full-red column is its
  // true border.
  g.data->systemData.antialias = 0;
  g.Run("■<KW>");
  DrawWindowText(g.ctx, g.Text(), 0, 30, 40, true);
  // The block's ink ends at its right edge; the shadow shows two pixels beyond it in black.
  int right = 0;
  for (int x = 30; x < 80; ++x)
    if (ColourAt(g.Text(), x, 60).r == 255) right = x;
  // right stays 0 if no red pixel was found, and the checks below would then look at an empty
  // spot.
  ASSERT_GT(right, 40);
  // Coverage is what proves the shadow, since black alone could also be the colour of a pixel
  // never drawn.
  EXPECT_EQ(g.Text()->RowTable(60)[right + 2], 255);
  EXPECT_EQ(ColourAt(g.Text(), right + 2, 60), Rgb8{});
}

TEST(MessageWindow, FramesTakeTheWindowColourAndTransparency) {
  Game g(kFormat8888);
  g.data->systemData.windowRed = 10;
  g.data->systemData.windowGreen = 20;
  g.data->systemData.windowBlue = 30;
  g.data->systemData.windowAlpha = 77;
  RedrawWindows(g.ctx);
  // Frame 1 belongs to the second window, which shows that a redraw reaches more than the first
  // one.
  CDirectDrawSurface* frame = g.Frame(1);
  EXPECT_EQ(ColourAt(frame, 300, 100), (Rgb8{10, 20, 30}));
  EXPECT_EQ(frame->RowTable(100)[300], 77);         // inside (9, 36)–(735, 191)
  EXPECT_EQ(frame->RowTable(2)[300], 255);          // the opaque band of syswin.bmp
  EXPECT_EQ(ColourAt(frame, 300, 2), (Rgb8{255, 255, 255}));
  // Row 20 comes from row 72 of syswin, below the 8-row band and above the tinted area that starts
  // at 36, so the copied alpha is 0.
  EXPECT_EQ(frame->RowTable(20)[300], 0);           // syswin's alpha copied
  EXPECT_EQ(g.slots[9]->RowTable(5)[5], 128);       // the highlight bar
}

TEST(MessageWindow, NoPlateForANameWithoutOne) {
  Game g(kFormat8888);
  g.Run("【Ken】あ<KW>");
  // Ken has no row in the plate table, so the result is 0; Hana has one and gives 1.
  EXPECT_EQ(DrawNamePlate(g.ctx, g.Text(), 0, 8, 5), 0);
  g.Run("【Hana】あ<KW>");
  EXPECT_EQ(DrawNamePlate(g.ctx, g.Text(), 0, 8, 5), 1);
}

TEST(MessageWindow, SpeakerNamePictureIsClearedWithoutSpeaker) {
  Game g(kFormat8888);
  CDirectDrawSurface name;
  name.CreateSurface(200, 30);
  g.Run("【Hana】あ<KW>");
  DrawSpeakerName(g.ctx, &name, 0);
  EXPECT_GT(InkRows(&name, 0, 200)[12], false);
  // The name picture is not cleared here in between, so Hana's ink would remain unless
  // DrawSpeakerName wipes it itself.
  g.Run("<WinClear>");
  DrawSpeakerName(g.ctx, &name, 0);
  for (bool row : InkRows(&name, 0, 200)) ASSERT_FALSE(row);
}

TEST(Typing, RevealsOneCellPerIntervalThenCompletes) {
  Game g(kFormat8888);
  g.Run("あいう<KW>");
  CDirectDrawSurface* text = g.Text();
  // The target must be set first, because the typing picture takes its size from it. The whole
  // page is then drawn into the typing picture while the target starts empty, and typing moves it
  // across cell by cell.
  g.drawer.SetTarget(text);
  ClearPicture(text);
  DrawWindowText(g.ctx, g.drawer.TypingPicture(), 0, 30, 40, true);
  CDirectDrawSurface back;
  back.CreateSurface(800, 600);
  ASSERT_FALSE(g.drawer.StartTyping(g.data->saveImage.windows[0], 0, 3, 1000));
  EXPECT_EQ(g.drawer.Typing().interval, 15);
  // Entries are in picture coordinates: cell 1 sits at x 21 of the page and the text starts 30
  // into the picture. The width is the 20-pixel cell plus two.
  EXPECT_EQ(g.drawer.Typing().entries[1].x, 21 + 30);
  EXPECT_EQ(g.drawer.Typing().entries[1].width, 22);
  uint32_t now = 1000;
  int frames = 0;
  bool done = false;
  while (!done && frames < 20) {
    // A step of 33 is more than two intervals of 15, yet four frames are expected for three cells:
    // a call starts one cell at most and does not catch up.
    now += 33;
    done = g.drawer.TypeStep(&back, 14, 386, now);
    ++frames;
    // Cells shown so far have coverage in the text picture; later ones none yet.
    int shown = 0;
    for (int i = 0; i < 3; ++i) shown += g.drawer.Typing().entries[i].done;
    // Row 63 runs through the middle of the line (40 + 13 + 10). With one cell done the scan
    // starts at 30 + 21 = 51, the left edge of the second cell.
    EXPECT_EQ(InkRows(text, 30 + 21 * shown, 800)[63], false) << frames;
  }
  EXPECT_TRUE(done);
  EXPECT_EQ(frames, 4);  // three starts, the last revealed a frame later
  EXPECT_TRUE(InkRows(text, 72, 93)[63]);
  // The last cell was blended onto the back buffer at the text layer's place.
  int lit = 0;
  // The third cell is at 42 + 30 = 72 in the picture, and (14, 386) is the place given to
  // TypeStep.
  for (int x = 14 + 72; x < 14 + 93; ++x) lit += ColourAt(&back, x, 386 + 63).r > 0;
  EXPECT_GT(lit, 0);
}

TEST(Typing, SpeedZeroAndOldCellsCountAsTyped) {
  Game g(kFormat8888);
  g.Run("あい<KW>");
  g.drawer.SetTarget(g.Text());
  DrawWindowText(g.ctx, g.drawer.TypingPicture(), 0, 30, 40, true);
  ClearPicture(g.Text());
  // Speed 0 returns true at once and has already copied the page to the target, so no TypeStep
  // call is needed.
  EXPECT_TRUE(g.drawer.StartTyping(g.data->saveImage.windows[0], 0, 0, 0));
  EXPECT_TRUE(InkRows(g.Text(), 30, 72)[63]);  // the whole page at once
  // Starting at cell 1 marks cell 0 as done beforehand and leaves cell 1 waiting for its first
  // step.
  ASSERT_FALSE(g.drawer.StartTyping(g.data->saveImage.windows[0], 1, 5, 0));
  EXPECT_EQ(g.drawer.Typing().entries[0].done, 1);
  EXPECT_EQ(g.drawer.Typing().entries[1].started, 0);
  g.drawer.CompleteTyping();
  EXPECT_TRUE(g.drawer.Typing().Complete());
}

TEST(AutoPage, DelaysWithAndWithoutVoice) {
  SystemData s{};
  s.autoSpeed = 7;
  s.autoSpeedVoice = 2;
  // This comes to 4000 without a voice and 1500 with one; the two settings differ so that a mix-up
  // would show.
  EXPECT_EQ(AutoPageDelay(s, false), 500u + 500u * 7);
  EXPECT_EQ(AutoPageDelay(s, true), 500u + 500u * 2);
}

TEST(WindowCommands, FrameOnOffAndPriorities) {
  Game g(kFormat8888);
  g.Run("<WinFrame on>");
  // Run has already executed the command once. This call works on the arguments still held in
  // data->command, so repeating a command must give the same state, and the name matches in any
  // case.
  EXPECT_EQ(ExecuteWindowCommand(g.ctx, "winframe", false, nullptr), 1);  // again, in lower case
  EXPECT_EQ(g.data->saveImage.windowLayers[0].shown, 1);
  EXPECT_EQ(g.data->saveImage.windowLayers[3].shown, 1);
  g.Run("<WinFrame off>");
  ExecuteWindowCommand(g.ctx, "WinFrame", false, nullptr);
  EXPECT_EQ(g.data->saveImage.windowLayers[0].shown, 0);
  EXPECT_EQ(g.data->saveImage.windowLayers[3].shown, 1);  // the text stays
  // The numbers go to windows 0, 1 and 2. A text layer gets ten times its number and the frame one
  // more: window 0 with 2 gives text 20 and frame 21, window 2 with 1 gives frame 11.
  g.Run("<WinSetPry 2,0,1>");
  ExecuteWindowCommand(g.ctx, "WinSetPry", false, nullptr);
  EXPECT_EQ(g.data->saveImage.windowLayers[0].z, 21);
  EXPECT_EQ(g.data->saveImage.windowLayers[3].z, 20);
  EXPECT_EQ(g.data->saveImage.windowLayers[4].z, 0);
  EXPECT_EQ(g.data->saveImage.windowLayers[2].z, 11);
}

TEST(WindowCommands, NovelModeThenDefaultPlace) {
  Game g(kFormat8888);
  g.Run("<WinMode Novel>");
  ExecuteWindowCommand(g.ctx, "WinMode", false, nullptr);
  EXPECT_EQ(g.data->saveImage.windowLayers[0].width, 800);
  EXPECT_EQ(g.data->saveImage.windowLayers[3].height, 580);
  // In novel mode "def" resolves to 10 on both axes, and frame and text move together.
  g.Run("<WinPos def,def>");
  ExecuteWindowCommand(g.ctx, "WinPos", false, nullptr);
  for (int layer : {0, 3}) {
    EXPECT_EQ(g.data->saveImage.windowLayers[layer].x, 10);
    EXPECT_EQ(g.data->saveImage.windowLayers[layer].y, 10);
  }
  // MesPos takes plain numbers and places the text layer.
  g.Run("<MesPos 40,50>");
  ExecuteWindowCommand(g.ctx, "MesPos", false, nullptr);
  EXPECT_EQ(g.data->saveImage.windowLayers[3].x, 40);
  EXPECT_EQ(g.data->saveImage.windowLayers[3].y, 50);
}

TEST(WindowCommands, WinImageAndTimedWait) {
  Game g(kFormat8888);
  std::string loaded;
  int textAlpha = -1;
  // The callbacks play the scene's part. This one records the size of the loaded picture in the
  // layer, and the colour callback expects that same 300 by 100, so the frame picture has to be
  // set before the text picture is made.
  g.ctx.setLayerPicture = [&](int32_t layer, const char* name) {
    loaded = name;
    g.data->saveImage.windowLayers[layer].width = 300;
    g.data->saveImage.windowLayers[layer].height = 100;
    return 0;
  };
  g.ctx.setLayerColour = [&](int32_t, int32_t w, int32_t h, int r, int, int, int alpha) {
    textAlpha = alpha;
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 100);
    EXPECT_EQ(r, 128);
    return 3;
  };
  g.Run("<WinImage win2.bmp>");
  EXPECT_EQ(ExecuteWindowCommand(g.ctx, "WinImage", false, nullptr), 1);
  EXPECT_EQ(loaded, "win2.bmp");
  EXPECT_EQ(textAlpha, 128);

  int32_t wait = 0;
  g.Run("<TW 1500>");
  // Run stops at TW after executing it with its own timedWait, so the value is there before the
  // calls below.
  EXPECT_EQ(g.timedWait, 1500);
  ExecuteWindowCommand(g.ctx, "TW", true, &wait);
  EXPECT_EQ(wait, 0);  // skipping
  ExecuteWindowCommand(g.ctx, "TW", false, &wait);
  EXPECT_EQ(wait, 1500);
  // A result of 0 means the name is not a window command; the handled ones above return 1.
  EXPECT_EQ(ExecuteWindowCommand(g.ctx, "BgSet", false, &wait), 0);
}

TEST(WindowCommands, WinClearDrawsAnEmptyPageAndResetsTyping) {
  Game g(kFormat8888);
  g.Run("あい<KW>");
  RedrawWindows(g.ctx);
  // A non-zero start stands for a page already typed in part; clearing must reset it, or the next
  // page would count its first two cells as typed.
  g.drawer.typingStart = 2;
  g.Run("<WinClear>");
  ExecuteWindowCommand(g.ctx, "WinClear", false, nullptr);
  for (bool row : InkRows(g.Text(), 0, 800)) ASSERT_FALSE(row);
  EXPECT_EQ(g.drawer.typingStart, 0);
  EXPECT_EQ(g.data->saveImage.windows[0].nameIndex, -1);
}

TEST(WindowCommands, NumbersInFullWidthWithCommas) {
  Game g(kFormat8888);
  g.Run("<WinNumber 1234567,Full,Comma>");
  const WindowText& page = g.data->saveImage.windows[0];
  // Seven digits and two separators make nine cells.
  ASSERT_EQ(page.cellCount, 9);
  // Cells hold CP932 bytes, two for each full-width character, so they are joined first and
  // converted as one string.
  std::string shown;
  for (int i = 0; i < page.cellCount; ++i) shown += page.cells[i].ch;
  EXPECT_EQ(platform::cp932ToUtf8(shown), "１，２３４，５６７");
  // Cell 1 is the first comma, which is as wide as a digit.
  EXPECT_EQ(page.cells[1].width, 20);
}

}  // namespace

namespace {

TEST(PageWait, TextSpeedZeroShowsThePageInTheSameFrame) {
  Game g(kFormat8888);
  g.data->systemData.textSpeed = 0;
  ASSERT_EQ(g.Run("【Hana】あいう<KW>"), kParsePageWait);
  // PreparePage comes before StartPageTyping, as in the tests below. No TypeStep follows, so what
  // is seen on the target was put there by these two calls.
  ASSERT_TRUE(PreparePage(g.ctx, 0, true));
  EXPECT_TRUE(StartPageTyping(g.ctx, 0, 0));
  EXPECT_TRUE(InkRows(g.Text(), 30, 93)[63]);   // the page
  EXPECT_TRUE(InkRows(g.Text(), 8, 122)[10]);   // the plate
}

TEST(PageWait, AContinuedPageTypesOnlyItsNewCells) {
  Game g(kFormat8888);
  g.data->systemData.textSpeed = 2;
  g.Run("あい<KW>");
  ASSERT_TRUE(PreparePage(g.ctx, 0, true));
  ASSERT_FALSE(StartPageTyping(g.ctx, 0, 0));
  g.drawer.CompleteTyping();
  FinishPage(g.ctx, 0, true);
  // FinishPage stores the number of cells shown, here two, as the place where the next part of the
  // page starts typing.
  EXPECT_EQ(g.drawer.typingStart, 2);
  // There is no WinClear before this, so the new character becomes cell 2 behind the two already
  // there.
  g.Run("う<KW>");
  PreparePage(g.ctx, 0, true);
  ASSERT_FALSE(StartPageTyping(g.ctx, 0, 100));
  // Typing resumes at cell 2: the older cells count as done and only the new one waits.
  EXPECT_EQ(g.drawer.Typing().next, 2);
  EXPECT_EQ(g.drawer.Typing().entries[1].done, 1);
  EXPECT_EQ(g.drawer.Typing().entries[2].started, 0);
  // A redraw types the page from its start again.
  RedrawWindows(g.ctx);
  EXPECT_EQ(g.drawer.typingStart, 0);
}

TEST(PageWait, NoTextPictureNothingToType) {
  Game g(kFormat8888);
  // Layer 4 is the text of window 1. Slot -1 gives no surface, so there is nothing to prepare;
  // window 7 does not exist and must be refused the same way.
  g.data->saveImage.windowLayers[4].slot = -1;
  EXPECT_FALSE(PreparePage(g.ctx, 1, true));
  EXPECT_FALSE(PreparePage(g.ctx, 7, true));
}

}  // namespace

namespace {

TEST(NewGame, WindowPicturesInUseWithOnlyTheFirstTextShown) {
  Game g(kFormat8888);
  std::vector<std::tuple<int, int, int, int>> made;  // layer, w, h, alpha
  g.ctx.setLayerColour = [&](int32_t layer, int32_t w, int32_t h, int, int, int, int alpha) {
    made.emplace_back(layer, w, h, alpha);
    // The callback has to assign the slot, because the setup finds its pictures through it. The
    // bar's layer 8 uses slot 9; the others use the slot of their own number.
    g.data->saveImage.windowLayers[layer].slot = layer == 8 ? 9 : layer;
    return layer;
  };
  // This is set before the setup so that the checks on layers 1 and 4 can tell that both the frame
  // and the text of window 1 take their place from the layout.
  g.data->saveImage.layouts[1].x = 33;
  SetUpNewGameWindows(g.ctx);
  // Three frames, three texts and the highlight bar; each frame is followed by its text, and the
  // bar comes last.
  ASSERT_EQ(made.size(), 7u);
  // Frames start transparent: only the window frame a redraw lays on them is seen, so a frame
  // layer larger than that frame (novel mode, a moved window) never covers the scene.
  EXPECT_EQ(made[0], std::make_tuple(0, 800, 580, 0));
  EXPECT_EQ(made[1], std::make_tuple(3, 800, 580, 0));
  EXPECT_EQ(made[6], std::make_tuple(8, 600, 24, 128));
  const SaveImage& s = g.data->saveImage;
  for (int layer = 0; layer < 6; ++layer) {
    EXPECT_EQ(s.windowLayers[layer].inUse, 1);
    EXPECT_EQ(s.windowLayers[layer].blendMode, 2);
    EXPECT_EQ(s.windowLayers[layer].shown, layer == 3 ? 1 : 0) << layer;
  }
  EXPECT_EQ(s.windowLayers[1].x, 33);
  EXPECT_EQ(s.windowLayers[4].x, 33);
  EXPECT_EQ(s.windowLayers[8].shown, 0);
  EXPECT_EQ(s.windowLayers[8].inUse, 1);
}

}  // namespace

namespace {

TEST(WindowCommands, FontSizeMinusEightGivesTwelvePixelCharacters) {
  Game g(kFormat8888);
  // The sizes are offsets from the normal 20 pixels: 20 − 8 = 12, and the second cell starts one
  // pixel after the first, at 13.
  g.Run("<WinFontSize -8,-8>あい<KW>");
  const WindowText& page = g.data->saveImage.windows[0];
  ASSERT_EQ(page.cellCount, 2);
  EXPECT_EQ(page.cells[0].width, 12);
  EXPECT_EQ(page.cells[0].height, 12);
  EXPECT_EQ(page.cells[1].x, 13);
  DrawWindowText(g.ctx, g.Text(), 0, 30, 40, true);
  // The glyphs stay inside their 12-pixel rows (line 0 at y 13 + 40).
  std::vector<bool> rows = InkRows(g.Text(), 0, 800);
  for (int y = 0; y < 580; ++y) {
    // The line starts at 13 + 40 = 53 and is 12 high, so row 65 is the first one below it.
    if (y < 53 || y >= 65) {
      EXPECT_FALSE(rows[size_t(y)]) << y;
    }
  }
  // Without this an empty picture would pass the loop above.
  EXPECT_TRUE(rows[58]);
}

}  // namespace
