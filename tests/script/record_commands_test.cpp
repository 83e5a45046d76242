// Commands that only change SaveImage records: windows, choices, sound channels, system flags.
#include <gtest/gtest.h>

#include "script_fixture.h"

using script_test::cp932;
using script_test::Engine;

namespace {

// Scripts run one statement per Step, and after each the fields of SaveImage are compared with
// what the command should have written. Sound, text and backlog requests do not reach an engine:
// RecordingHost notes them, so their order and wording can be checked too. Since Step moves the
// script position on, the checks must follow the order of the commands in the script. The returned
// ParseClass tells which kind of follow-up work the caller is asked for.
TEST(WindowCommands, PositionFontAndMode) {
  Engine e({{"px", 40, 0, 800}});
  e.Script("<WinMode Novel><WinPos def, def><WinFontSize -8, -8><WinFontColor 10, 20, px>"
           "<MesPos def, 33><WinFrame ON><WinSetPry 3, 1, 2><WinImage frame.bmp><WinSetDsp on>");
  EXPECT_EQ(e.Step(), kParseWindow);
  // A reference, not a copy, so the same name shows the new state after every later Step.
  const SaveImage& s = e.data->saveImage;
  EXPECT_EQ(s.layouts[0].novel, 1);
  EXPECT_EQ(s.layouts[0].width, 800);
  EXPECT_EQ(s.layouts[0].height, 580);
  e.Step();
  // The default position depends on the window mode: 10 in novel mode, 14 for x in ADV mode.
  EXPECT_EQ(s.layouts[0].x, 10);
  EXPECT_EQ(s.layouts[0].y, 10);
  // The window position is written to the window layers as well as to the layout.
  EXPECT_EQ(s.windowLayers[0].x, 10);
  EXPECT_EQ(s.windowLayers[3].y, 10);
  EXPECT_EQ(e.Step(), kParseDone);
  // The arguments are offsets from a base size of 20, so -8 gives 12.
  EXPECT_EQ(s.fonts[0].width, 12);
  EXPECT_EQ(s.fonts[0].height, 12);
  e.Step();
  EXPECT_EQ(s.fonts[0].red, 10);
  // The third colour argument is the variable px, read as its value 40.
  EXPECT_EQ(s.fonts[0].blue, 40);
  e.Step();
  EXPECT_EQ(s.layouts[0].textX, 10);
  EXPECT_EQ(s.layouts[0].textY, 33);
  e.Step();
  EXPECT_EQ(s.layouts[0].frame, 1);
  e.Step();
  EXPECT_EQ(s.layouts[0].priority, 3);
  EXPECT_EQ(s.layouts[2].priority, 2);
  EXPECT_EQ(e.Step(), kParseWinImage);
  EXPECT_STREQ(s.layouts[0].picture, "frame.bmp");
  e.Step();
  EXPECT_EQ(s.winSetDsp, 1);
}

TEST(WindowCommands, FontSizeOffsetsWrapAt32Bits) {
  Engine e;
  e.Script("<WinFontSize 2147483647, -2147483648>");
  EXPECT_EQ(e.Step(), kParseDone);
  // 20 + 2147483647 passes INT32_MAX by 20 and wraps to INT32_MIN + 19. The height adds 20 to
  // INT32_MIN and stays in range.
  EXPECT_EQ(e.data->saveImage.fonts[0].width, INT32_MIN + 19);
  EXPECT_EQ(e.data->saveImage.fonts[0].height, INT32_MIN + 20);
}

TEST(WindowCommands, AdvModeDefaults) {
  Engine e;
  e.Script("<WinMode Novel><WinMode ADV><WinPos def, 7><WinFontColor 1, 2, 3></WinFontColor>");
  // Five statements, the closing tag included: it puts the font colour back to 255 after 1, 2, 3
  // was set.
  e.Run(5);
  const SaveImage& s = e.data->saveImage;
  EXPECT_EQ(s.layouts[0].novel, 0);
  EXPECT_EQ(s.layouts[0].width, 768);
  EXPECT_EQ(s.layouts[0].textY, 386);
  EXPECT_EQ(s.layouts[0].x, 14);
  EXPECT_EQ(s.layouts[0].y, 7);
  EXPECT_EQ(s.fonts[0].red, 255);
  EXPECT_EQ(s.fonts[0].green, 255);
}

TEST(WindowCommands, CurrentWindowOutsideTheThreeIsIgnored) {
  Engine e;
  e.Script("<WinCurrent 1><WinCurrent 3><WinCurrent -1>");
  e.Run(3);
  // Windows are numbered 0 to 2; 3 and -1 leave the earlier choice of 1 in place.
  EXPECT_EQ(e.data->saveImage.currentWindow, 1);
}

TEST(WindowCommands, NumbersInFullWidthWithCommas) {
  Engine e({{"n", 1234567, 0, 9999999}});
  e.Script("<WinNumber n, Full, Comma><WinNumber n><WinNumber -1><WinNumber 1000, , Comma>");
  e.Run(4);
  ASSERT_EQ(e.host.appended.size(), 4u);
  EXPECT_EQ(e.host.appended[0].second, cp932("１，２３４，５６７"));
  EXPECT_EQ(e.host.appended[1].second, "1234567");
  // The number is printed as unsigned 32-bit, so -1 becomes 2^32 - 1.
  EXPECT_EQ(e.host.appended[2].second, "4294967295");
  // The empty second argument keeps half-width digits while the third still asks for commas.
  EXPECT_EQ(e.host.appended[3].second, "1,000");
}

TEST(WindowCommands, RubyRecordAndBaseText) {
  Engine e;
  e.Script("あ<WinRubi 漢字{ハート}, かんじ>");
  e.Run(2);
  const WindowText& page = e.data->saveImage.windows[0];
  ASSERT_EQ(page.rubyCount, 1);
  // The ruby starts at the cell count found before its base text is appended: the one character
  // ahead of it fills cell 0, so the base begins at 1.
  EXPECT_EQ(page.rubies[0].firstCell, 1);
  EXPECT_EQ(page.rubies[0].text, cp932("かんじ"));
  // Not the host's cell count, which would be 7 for this string because RecordingHost counts the
  // braces and each letter of the icon name.
  EXPECT_EQ(page.rubies[0].baseLength, 6) << "two characters and one icon";
  EXPECT_EQ(e.host.appended.back().second, cp932("漢字{ハート}"));
}

TEST(WindowCommands, LineBreakPageWaitAndClear) {
  Engine e;
  e.host.nextPageRead = 1;
  e.Script("【花子】あいう<CR><KW>えお<WinClear>");
  e.Run(3);
  EXPECT_EQ(e.host.appended.back().second, "\n");
  EXPECT_EQ(e.Step(), kParsePageWait);
  const WindowText& page = e.data->saveImage.windows[0];
  // Three characters and the line break make four cells, so the next page starts at cell 4. The
  // speaker's name takes no cell.
  EXPECT_EQ(page.pageFirstCell, 4);
  // Comes from nextPageRead, the answer the host gives when the page ends.
  EXPECT_EQ(e.data->pageRead, 1);
  EXPECT_EQ(e.host.backlogCalls, 1);
  e.Step();
  EXPECT_EQ(e.Step(), kParseWindow);
  EXPECT_EQ(page.cellCount, 0);
  EXPECT_EQ(page.speaker[0], '\0');
  EXPECT_EQ(page.nameIndex, -1);
}

TEST(ChoiceCommands, TextChoices) {
  Engine e;
  // With two arguments the second is the text and the label stays empty; with three the label
  // comes before the text.
  e.Script("<SltAdd 0, 何もしない><SltAdd 1, go, 右へ 行く><SltAdd 2, back, 左　へ><SltAdd 7, x, y><SltRun>");
  e.Run(4);
  const SaveImage& s = e.data->saveImage;
  EXPECT_EQ(s.textChoices[0].label[0], '\0');
  EXPECT_EQ(s.textChoices[0].text, cp932("何もしない"));
  EXPECT_STREQ(s.textChoices[1].label, "go");
  EXPECT_EQ(s.textChoices[1].text, cp932("右へ行く")) << "ASCII blanks are dropped";
  EXPECT_EQ(s.textChoices[2].text, cp932("左　へ")) << "full-width blanks stay";
  EXPECT_EQ(s.textChoices[2].slot, 2);
  EXPECT_EQ(e.Step(), kParseChoice);
  EXPECT_EQ(s.choiceRun, 1);
  // A new script replaces the statements and sets the position to 0, but leaves the choice records
  // alone, so there is something to delete.
  e.Script("<SltDel 1><SltDel ALL>");
  e.Step();
  EXPECT_EQ(s.textChoices[1].text[0], '\0');
  // Deleting one entry leaves its neighbours as they were.
  EXPECT_EQ(s.textChoices[2].slot, 2);
  e.Step();
  EXPECT_EQ(s.textChoices[2].slot, 0);
}

TEST(ChoiceCommands, PictureChoices) {
  Engine e;
  e.Script("<SltMaskAdd 12, door, 255, 0, 128><SltMaskSet mask.bmp><SltMaskRun><SltMaskDel all>");
  e.Step();
  // The first argument is the index into pictureChoices. The reference is kept so that the effect
  // of the later delete shows through it.
  const ChoiceRecord& r = e.data->saveImage.pictureChoices[12];
  EXPECT_EQ(r.kind, 1);
  EXPECT_EQ(r.slot, 12);
  EXPECT_STREQ(r.label, "door");
  EXPECT_EQ(r.red, 255);
  EXPECT_EQ(r.blue, 128);
  e.Step();
  EXPECT_STREQ(e.data->saveImage.choiceMask, "mask.bmp");
  EXPECT_EQ(e.Step(), kParseMaskChoice);
  e.Step();
  EXPECT_EQ(r.kind, 0);
}

TEST(ChoiceCommands, OverlongTextIsCut) {
  Engine e;
  e.Script("<SltAdd 0, l, " + std::string(100, 'x') + ">");
  e.Step();
  // Of the 100 characters 81 are kept, and the cut text is still terminated.
  EXPECT_EQ(std::string(e.data->saveImage.textChoices[0].text), std::string(81, 'x'));
}

TEST(SoundCommands, PlayLoopStopAndRecords) {
  Engine e;
  e.Script("<SndPlay BGM01, theme.ogg, loop><SndStop bgm01, FADES, 2000><SndLoad se01, hit.wav>"
           "<SndPlay se01, BUF><SndPlay se02, door.wav, , , FADE, 300><SndStop se02>");
  EXPECT_EQ(e.Step(), kParseSound);
  const SaveImage& s = e.data->saveImage;
  EXPECT_STREQ(s.channels[0].name, "theme.ogg");
  EXPECT_EQ(s.channels[0].loop, 1);
  EXPECT_EQ(s.channels[0].resume, 1);
  e.Step();
  EXPECT_EQ(s.channels[0].resume, 0);
  e.Step();
  EXPECT_STREQ(s.channels[2].name, "hit.wav");
  e.Step();
  EXPECT_STREQ(s.channels[2].name, "hit.wav") << "BUF keeps the name";
  EXPECT_EQ(s.channels[2].resume, 0) << "a play without loop keeps the resume flag";
  e.Step();
  e.Step();
  // A play sets the channel volume and stops the old sound before it starts the new one, whichever
  // way it starts. A load stops the channel first too, and a stop with a fade becomes one fadeout
  // call. The names bgm01, se01 and se02 map to channels 0, 2 and 3, in any letter case.
  EXPECT_EQ(e.host.soundCalls,
            (std::vector<std::string>{"volume 0", "stop 0", "play 0 theme.ogg loop", "fadeout 0 2000", "stop 2",
                                      "load 2 hit.wav", "volume 2", "stop 2", "playloaded 2", "volume 3", "stop 3",
                                      "fadein 3 door.wav 300", "stop 3"}));
}

TEST(SoundCommands, VoiceWhileSkippingIsRecordedButNotPlayed) {
  Engine e;
  e.host.skipping = true;
  e.Script("<WinCurrent 1><SndPlay voice02, v001.ogg><SndPlay nochannel, a.ogg>");
  e.Step();
  // The error class keeps the caller from starting the sound, yet the voice name has already been
  // stored for window 1.
  EXPECT_EQ(e.Step(), kParseError);
  EXPECT_STREQ(e.data->saveImage.windows[1].voices[6], "v001.ogg");
  EXPECT_TRUE(e.host.soundCalls.empty());
  // An unknown channel name gives the same class as the skipped voice.
  EXPECT_EQ(e.Step(), kParseError);
}

TEST(SystemCommands, Flags) {
  Engine e;
  e.Script("<WaitIcon On><SysLock on><DayDsp only><SceneSet 第一話><Day " + std::string(40, 'd') + ">");
  e.Run(5);
  const SaveImage& s = e.data->saveImage;
  EXPECT_EQ(s.waitIcon, 1);
  EXPECT_EQ(s.sysLock, 1);
  // The argument is compared as a whole word, so only does not pass for on.
  EXPECT_EQ(s.dayDsp, 0) << "a word that only starts with on";
  EXPECT_EQ(s.sceneName, cp932("第一話"));
  // Of the 40 characters 31 are kept.
  EXPECT_EQ(std::string(s.day), std::string(31, 'd'));
}

}  // namespace
