// Speech and the clipboard end to end: headless runs write what would be spoken and copied
// ("speech:", "clipboard:" lines), switched on in sys/tsumugi.ini, by V or by the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/test_game.h"

using testsupport::Colour;
using testsupport::TestGame;

namespace {

// Each test builds its own game, then calls Run once or more on the same folder. Run returns the
// engine's error output, where the spoken and copied text is logged.
class SpeechAndClipboard : public ::testing::Test {
 protected:
  void SetUp() override {
    g.AddSolidPicture("win.bmp", 800, 150, Colour{40, 40, 40});
    g.AddVariable("picked");
    // Two pages, each held by a <KW>, lead to a choice with two labelled lines. One click leaves
    // the first page and a second one brings up the choice.
    g.AddScript("main.txt",
                "<WinImage win.bmp>\nいちまいめ<KW>\n<WinRubi 二枚,にまい>目のページ<KW>\n"
                "<SltAdd 0,どうしよう>\n<SltAdd 1,left,左へ行く>\n<SltAdd 2,right,右へ行く>\n<SltRun>\n#\n"
                "[left]\n<Mov picked,1>\n#\n[right]\n<Mov picked,2>\n#\n");
    ASSERT_EQ(g.Build(), "");
  }
  std::string Run(const std::string& ini, const std::string& input, int frames = 100) {
    std::filesystem::create_directories(g.Folder() + "/sys");
    // An ini left by an earlier Run in the same test would carry its switches over. With an empty
    // `ini` no file is written, so the engine starts on its defaults.
    std::filesystem::remove(g.Folder() + "/sys/tsumugi.ini");
    if (!ini.empty()) std::ofstream(g.Folder() + "/sys/tsumugi.ini") << ini;
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // engine reads it.
    std::ofstream(g.File("input.txt")) << input;
    auto r = g.Run({"--start", "main.txt", "--frames", std::to_string(frames), "--input", g.File("input.txt")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.err;
  }
  // The added newline pins the end of the line: a page spoken with extra text after it does not
  // match.
  static bool Has(const std::string& err, const std::string& line) { return err.find(line + "\n") != std::string::npos; }
  TestGame g;
};

TEST_F(SpeechAndClipboard, OffByDefault) {
  const std::string err = Run("", "30 click 400 300\n");
  EXPECT_EQ(err.find("speech:"), std::string::npos) << err;
  EXPECT_EQ(err.find("clipboard:"), std::string::npos) << err;
}

TEST_F(SpeechAndClipboard, EachPageIsSpokenAndCopiedWithoutItsRuby) {
  const std::string err = Run("Speech=1\nClipboard=1\n", "30 click 400 300\n");
  EXPECT_TRUE(Has(err, "speech: いちまいめ")) << err;
  EXPECT_TRUE(Has(err, "clipboard: いちまいめ")) << err;
  EXPECT_TRUE(Has(err, "speech: 二枚目のページ")) << err;
  EXPECT_TRUE(Has(err, "clipboard: 二枚目のページ")) << err;
  // The reading is looked for in the whole log, so this covers speech and clipboard at once.
  EXPECT_EQ(err.find("にまい"), std::string::npos) << err;
  // Only the clipboard.
  const std::string copied = Run("Clipboard=1\n", "");
  EXPECT_TRUE(Has(copied, "clipboard: いちまいめ")) << copied;
  EXPECT_EQ(copied.find("speech:"), std::string::npos) << copied;
}

TEST_F(SpeechAndClipboard, VAndTheMenuSwitchSpeechAndAHoveredChoiceIsSpoken) {
  // V at the first page: the second page and the choice lines the keys come onto are spoken.
  const std::string err = Run("", "20 key v\n30 click 400 300\n50 click 400 300\n70 key down\n", 100);
  EXPECT_TRUE(Has(err, "note: 読み上げ: オン")) << err;
  // The first page was already up when V was pressed at frame 20, and switching on does not go
  // back to speak it.
  EXPECT_EQ(err.find("speech: いちまいめ"), std::string::npos) << err;
  EXPECT_TRUE(Has(err, "speech: 二枚目のページ")) << err;
  EXPECT_TRUE(Has(err, "speech: 左へ行く")) << err;
  EXPECT_TRUE(Has(err, "speech: 右へ行く")) << err;
  // The menu item 40201 does the same; V again switches off.
  const std::string menu = Run("", "20 command 40201\n25 key v\n30 click 400 300\n");
  EXPECT_TRUE(Has(menu, "note: 読み上げ: オン")) << menu;
  EXPECT_TRUE(Has(menu, "note: 読み上げ: オフ")) << menu;
  EXPECT_EQ(menu.find("speech: 二枚目"), std::string::npos) << menu;
}

TEST_F(SpeechAndClipboard, AMessageBoxSaysItsMessage) {
  const std::string err = Run("Speech=1\n", "30 answer cancel\n30 key t\n", 60);
  // The log writes the line break within a message as a backslash and an n, so each message stays
  // on one line.
  EXPECT_NE(err.find("speech: 確認\\nタイトルへ戻ります。宜しいですか？"), std::string::npos) << err;
}

TEST_F(SpeechAndClipboard, ADialogSaysTheControlThatTakesTheKeyboard) {
  const std::string err = Run("Speech=1\n", "30 key s\n35 key tab\n40 key tab\n45 key escape\n", 60);
  const size_t open = err.find("dialog: 114 open save"), closed = err.find("dialog: 114 closed");
  ASSERT_NE(open, std::string::npos) << err;
  ASSERT_NE(closed, std::string::npos) << err;
  // Cutting the log to the time the dialog is open keeps the pages' own speech out of the count.
  const std::string inside = err.substr(open, closed - open);
  size_t said = 0;
  for (size_t at = 0; (at = inside.find("\nspeech: ", at)) != std::string::npos; ++at) ++said;
  // The caption and prompt are spoken as a single line, so a second one has to come from something
  // else, such as a control reached with Tab.
  EXPECT_GE(said, 2u) << inside;
  // On opening: its caption and its prompt.
  EXPECT_NE(inside.find("speech: セーブ\\nセーブするファイルを選択して下さい"), std::string::npos) << inside;
  // Off: nothing is said.
  const std::string quiet = Run("", "30 key s\n35 key tab\n40 key escape\n", 60);
  EXPECT_EQ(quiet.find("speech:"), std::string::npos) << quiet;
}

}  // namespace
