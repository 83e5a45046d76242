// tsumugi-lint on small games packed with tsumugi-arc: every kind of finding, a clean game, usage.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/text_codec.h"
#include "support/run_process.h"

using testsupport::BuiltProgram;
using testsupport::RunProcess;
using testsupport::TempDir;

namespace {

namespace fs = std::filesystem;
// Both tools run as child processes: kArc packs the folders a test writes into archives, and kLint
// is then judged by its exit code and standard output alone. The exit codes checked here are 0 for
// no findings, 1 for findings and 2 for wrong usage.
const std::string kArc = BuiltProgram("tools/arc/tsumugi-arc");
const std::string kLint = BuiltProgram("tools/lint/tsumugi-lint");

// Writes UTF-8 text as CP932 (or raw bytes when `raw`).
void writeFile(const std::string& path, const std::string& text, bool raw = false) {
  // Makes the folder first, so a test can write into script, pict and the others in any order.
  fs::create_directories(fs::path(path).parent_path());
  std::string bytes = text;
  // The raw form skips this conversion, which the tests need for a byte CP932 lacks and for a
  // script left in UTF-8.
  if (!raw) platform::utf8ToCp932(text, bytes);
  // Binary mode writes CRLF and a lone LF exactly as given; the line-end findings depend on it.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Packs one folder under dir into game/, the folder the lint is pointed at. The ASSERT leaves only
// this function when packing fails, with the tool's standard error in the message; the calling
// test carries on.
void pack(const TempDir& dir, const std::string& archive, const std::string& folder) {
  fs::create_directories(dir.file("game"));
  auto r = RunProcess(kArc, {"pack", dir.file("game/" + archive), dir.file(folder)});
  ASSERT_EQ(r.exitCode, 0) << r.err;
}

// The pictures the engine draws itself (UTF-8 names).
const char* const kEnginePictures[] = {
    "ブランドロゴ.bmp", "NVAロゴ.bmp", "title_base001.bmp", "title_base002.bmp", "title_base003.bmp",
    "title_base004.bmp", "title_base005.bmp", "Title_button.bmp", "WIN1.BMP", "syswin.bmp", "namechip.bmp",
    "system.bmp", "cgmode_back.bmp", "cgmode_button.bmp", "cgmode_lock.bmp", "cgmode_page1.bmp", "kaisou_back.bmp",
    "kaisou_button.bmp", "kaisou_lock.bmp", "kaisou_mode_page1.bmp", "sound_back.bmp", "sound_button.bmp",
    "sound_mode_page1_off.bmp", "sound_mode_page1_on.bmp", "sound_mode_page1_play.bmp", "profile_back.bmp",
    "profile_button.bmp"};

// The tables every game has, clean.
void writeTables(const TempDir& dir) {
  writeFile(dir.file("script/num.csv"), "name,initial,min,max\r\na,0,0,10\r\nb,0,0,10\r\nG_flag,0,0,1\r\n");
  writeFile(dir.file("script/scene.csv"), "main.txt,G_flag\r\n");
  writeFile(dir.file("script/bgm.csv"), "bgm01.ogg\r\n");
  writeFile(dir.file("script/cg.csv"), "1,bg01.bmp\r\n");
  writeFile(dir.file("script/iconlist.csv"), "no,name,file\r\n1,heart,heart.bmp\r\n");
  writeFile(dir.file("script/highlight.csv"), "bg01.bmp,bg01.bmp\r\n");
  writeFile(dir.file("script/name_plate.csv"), "花子,0,0\r\n");
  writeFile(dir.file("script/name.csv"), "255,0,0,花子\r\n");
  // Pictures and sounds are a few stub bytes. The clean game passes with them, so the findings
  // rest on the files' names and not on their contents.
  writeFile(dir.file("pict/bg01.bmp"), "BM-picture");
  writeFile(dir.file("pict/heart.bmp"), "BM-icon");
  // Each of these has to be there for a clean run, since one that is missing is a finding of its
  // own even when no script names it.
  for (const char* name : kEnginePictures) {
    std::string cp932;
    platform::utf8ToCp932(name, cp932);  // names are stored as the engine looks them up
    writeFile(dir.file("pict/" + cp932), "BM-engine");
  }
  writeFile(dir.file("bgm/bgm01.ogg"), "OggS");
  writeFile(dir.file("se/se01.wav"), "RIFF");
}

// Call this after the last writeFile or remove: an archive holds what its folder held at packing,
// so a later change would not reach the lint.
void packAll(const TempDir& dir) {
  pack(dir, "Script.arc", "script");
  pack(dir, "Pict.arc", "pict");
  pack(dir, "Bgm.arc", "bgm");
  pack(dir, "Se.arc", "se");
}

// The counterpart of the broken game: valid uses of the same commands must give exit code 0 and
// not a single line of output, which guards against false findings.
TEST(LintTool, CleanGameHasNoFindings) {
  TempDir dir;
  writeTables(dir);
  // Among the forms that must pass are a condition in brackets, two conditions joined by |, a jump
  // into another script, and a choice without a label (slot 1). The # follows <SltRun>, a command,
  // so it ends the story.
  writeFile(dir.file("script/main.txt"),
            "[start]\r\n<BgSet bg01.bmp><UpDate Cross, 500>\r\n【花子】「こんにちは{heart}」<KW>\r\n"
            "<Mov a, 1><If start, (a>3), |, b=1><JumpR sub, sub.txt>\r\n"
            "<SndPlay bgm01, bgm01.ogg, loop><SndPlay se01, se01.wav>\r\n"
            "<SltAdd 0, start, はい><SltAdd 1, いいえ><SltRun>\r\n#\r\n");
  writeFile(dir.file("script/sub.txt"), "[sub]\r\n<Inc G_flag><Return>\r\n");
  packAll(dir);
  auto r = RunProcess(kLint, {dir.file("game")});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(r.out, "");
}

// Each broken line is matched by the finding for it in one expected text. The valid tables are
// written first, and those that need faults are then overwritten before packing.
TEST(LintTool, BrokenGameFindings) {
  TempDir dir;
  writeTables(dir);
  writeFile(dir.file("script/num.csv"),
            "name,initial,min,max\r\na,0,0,10\r\nb,0,0,10\r\nG_flag,0,0,1\r\nname_longer_than_19x,0,0,1\r\nc,5,0,1\r\n");
  writeFile(dir.file("script/scene.csv"), "main.txt,G_flag\r\nlost.txt,nothere\r\n");
  writeFile(dir.file("script/bgm.csv"), "bgm01.ogg\r\nbgm99.ogg\r\n");
  writeFile(dir.file("script/cg.csv"), "1,bg01.bmp,2,nocg.bmp\r\n");
  writeFile(dir.file("script/main.txt"),
            "[start]\r\n"
            "<BgSet bg01.bmp><BgSet missing.bmp>\r\n"
            "<Wait 100>\r\n"
            "<Mov undefined, 1><Add a, zz>\r\n"
            "<Jump nowhere><Jump start, ghost.txt><JumpR here, sub.txt>\r\n"
            "<SndPlay bgm01, bgm01.ogg, loop><SndPlay se02, nosound.wav><SndPlay bgm09, x.ogg>\r\n"
            "<SltAdd 0, start, はい><SltAdd 1, nolabel, いいえ><SltAdd 7, start, x>\r\n"
            "<If start, (a<>1)><If start, a>\r\n"
            "【花子】「{star}」<KW> <UpDate Swirl, 100>\r\n"
            "<SceneSet 1234567890123456789012345678901234567890123456789012345>\r\n"
            "[start]\r\n"
            "#\r\n"
            "<Mov a, 1");
  writeFile(dir.file("script/sub.txt"), "[sub]\nbad\x80 byte\r\n<Return>", true);
  std::string page;
  for (int i = 0; i < 10; ++i) {
    for (int k = 0; k < 100; ++k) page += "あ";
    page += "<KW>\r\n";
  }
  page += "<WinClear>";
  for (int i = 0; i < 17; ++i) page += "<WinRubi 字, じ>";
  page += "\r\n#\r\n";
  writeFile(dir.file("script/page.txt"), page);
  // 450 double-byte characters: the parser's 899 bytes end inside the last one. A ruby base
  // is window text too, icons included.
  std::string longText;
  // 450 characters of two bytes make a statement of 900 bytes. Reading stops at 898, the end of
  // the 449th character, so that no half character is left.
  for (int i = 0; i < 450; ++i) longText += "あ";
  writeFile(dir.file("script/long.txt"), longText + "<WinRubi {moon}, つき><KW>\r\n#\r\n");
  // A "#" after a line of text is text; after a command, a comment or a label it ends the story.
  writeFile(dir.file("script/ends.txt"),
            "[a]\r\nさようなら\r\n#\r\n[b]\r\n<KW>\r\n#\r\n[c]\r\n#\r\nまた // note\r\n#\r\n");
  packAll(dir);
  auto r = RunProcess(kLint, {dir.file("game")});
  EXPECT_EQ(r.exitCode, 1);
  const std::string expected =
      "ends.txt:3: '#' follows a line of text, so it is part of that text and the story does not end here (a "
      "command such as <KW> before it ends the text)\n"
      "long.txt:1: statement of 900 bytes; the engine reads only the first 898\n"
      "long.txt:1: icon '{moon}' is not in iconlist.csv\n"
      "main.txt:2: picture 'missing.bmp' is not in Pict.arc\n"
      "main.txt:3: unknown command <Wait> (the engine skips it)\n"
      "main.txt:4: variable 'undefined' is not defined in num.csv\n"
      "main.txt:4: argument 'zz' is neither a number nor a variable defined in num.csv\n"
      "main.txt:5: label 'nowhere' of Jump does not exist in main.txt\n"
      "main.txt:5: script 'ghost.txt' named by Jump is not in Script.arc\n"
      "main.txt:5: label 'here' of JumpR does not exist in sub.txt\n"
      "main.txt:6: sound 'nosound.wav' is not in Se.arc\n"
      "main.txt:6: unknown sound channel 'bgm09' (bgm01-02, se01-03, voice01-03)\n"
      "main.txt:7: label 'nolabel' of SltAdd does not exist in main.txt\n"
      "main.txt:7: choice slot 7 is outside 0 to 4\n"
      "main.txt:8: operator '<>' in condition 'a<>1' is never true\n"
      "main.txt:8: condition 'a' has no comparison operator (it is never true)\n"
      "main.txt:9: icon '{star}' is not in iconlist.csv\n"
      "main.txt:9: text of only blanks between statements: shown in the message window\n"
      "main.txt:9: unknown transition 'Swirl': the new picture appears without one\n"
      "main.txt:10: scene name '1234567890123456789012345678901234567890123456789012345' is 55 bytes; its record holds 51 "
      "(the rest is cut)\n"
      "main.txt:11: label 'start' is defined again (first at line 1); jumps go to the first\n"
      "main.txt:13: command without closing '>': it and the rest of the file are dropped\n"
      "page.txt:10: window 0 holds 1000 characters since its last WinClear; a page keeps at most 900\n"
      "page.txt:11: window 0 holds 17 ruby texts since its last WinClear; a page keeps at most 16\n"
      "sub.txt:1: line ends in LF without CR: the engine ends lines only at CR, so the LF becomes text (a line break in "
      "the message window)\n"
      "sub.txt:2: byte 0x80 is not valid CP932\n"
      "num.csv:5: variable name 'name_longer_than_19x' is 20 bytes, more than the 19 a name holds: the engine "
      "refuses num.csv and does not start\n"
      "num.csv:6: variable 'c': initial value 5 is outside 0 to 1\n"
      "bgm.csv:2: music 'bgm99.ogg' is not in Bgm.arc\n"
      "scene.csv:2: script 'lost.txt' is not in Script.arc\n"
      "scene.csv:2: flag variable 'nothere' is not defined in num.csv\n"
      "cg.csv:1: picture 'nocg.bmp' is not in Pict.arc\n";
  // The whole output is compared, so an extra, missing or reordered finding fails as well as a
  // changed wording.
  EXPECT_EQ(r.out, expected);
}

// A '>' forgotten at the end of a line: the command runs on to the next '>', and the finding says
// so rather than naming a picture that holds a line break.
TEST(LintTool, CommandWithoutItsClosingBracketOnItsLine) {
  TempDir dir;
  writeTables(dir);
  writeFile(dir.file("script/main.txt"), "[start]\r\n<BgSet bg01.bmp\r\n【花子】「はい」<KW>\r\n<BgSet missing.bmp\r\n\r\n<KW>\r\n#\r\n");
  packAll(dir);
  auto r = RunProcess(kLint, {dir.file("game")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out,
            "main.txt:2: command '<BgSet bg01.bmp' without closing '>' on its line: the engine reads it on to the next "
            "'>' (line 3), line break included\n"
            "main.txt:4: command '<BgSet missing.bmp' without closing '>' on its line: the engine reads it on to the "
            "next '>' (line 6), line break included\n");
}

TEST(LintTool, LoopsThatNeverEndAFrame) {
  TempDir dir;
  writeTables(dir);
  // The loops are entered from another script, and main.txt itself must get no finding.
  writeFile(dir.file("script/main.txt"), "[top]\r\n<JumpR start, loops.txt>\r\n#\r\n");
  // The number in each comment is the line of the label in loops.txt, which is what a finding
  // names. A loop is reported even if its condition ends it after a few passes, as in counted,
  // while one command that ends the frame anywhere in the loop clears it. The last two jumps go
  // forward to a label with nothing behind it, which is no loop.
  writeFile(dir.file("script/loops.txt"),
            "[spin]\r\nまだかな<Inc a>\r\n<Jump spin>\r\n"                     // 1: text and a jump back
            "[paged]\r\n<Inc a>ページ<KW>\r\n<Jump paged>\r\n"                  // 4: a page wait in the loop
            "[counted]\r\n<Inc b>\r\n<If counted, b<3>\r\n"                     // 7: an If back, even a short one
            "[drawn]\r\n<Inc b><RenderUpdate><If drawn, b<6>\r\n"                 // 10: each pass ends its frame
            "[outer]\r\n<Inc a>\r\n[inner]\r\n<Inc b>\r\n<If inner, b<9>\r\n<Jump outer>\r\n"  // 12, 14
            "[self]\r\n<Jump self>\r\n"                                          // 18
            "[sound]\r\n<SndPlay se01, se01.wav>\r\n<Jump sound>\r\n"           // 20: a sound ends the frame
            "[away]\r\n<Inc a>\r\n<Jump top, main.txt>\r\n"                     // 23: into another file
            "[call]\r\n<JumpR sub>\r\n<KW>\r\n<Jump call>\r\n[sub]\r\n<Inc a>\r\n<Return>\r\n"  // 26: a call to a page
            "[start]\r\n<Jump spin>\r\n#\r\n"
            "<If tail, (a>1)>\r\n<Jump tail>\r\n[tail]\r\n");                      // a label at the very end
  packAll(dir);
  auto r = RunProcess(kLint, {dir.file("game")});
  EXPECT_EQ(r.exitCode, 1);
  std::string expected;
  // Only the first element is spelled std::pair: it fixes the list's type, and the bare braces
  // after it convert to that. Labels left out, such as paged, drawn, sound, away and call, must
  // give no finding. Nested loops give one each, here outer and inner.
  for (auto [line, label] : {std::pair{1, "spin"}, {7, "counted"}, {12, "outer"}, {14, "inner"}, {18, "self"}}) {
    expected += "loops.txt:" + std::to_string(line) + ": label '" + label +
                "' is reached again by a loop that passes no command ending the frame (<KW>, <TW>, <UpDate>, "
                "<RenderUpdate> ...): every pass runs in the same frame, and a long or endless loop holds the screen "
                "still (the engine ends such a frame after 100000 statements)\n";
  }
  EXPECT_EQ(r.out, expected);
}

// The engine's own pictures, a script saved as UTF-8 (said once, not byte by byte), and gallery
// pictures past the seen flags.
TEST(LintTool, EnginePicturesUtf8ScriptsAndUnseeablePictures) {
  TempDir dir;
  writeTables(dir);
  // Removed after writeTables and before packAll, so exactly these two are absent from Pict.arc.
  fs::remove(dir.file("pict/syswin.bmp"));
  fs::remove(dir.file("pict/title_base003.bmp"));
  // 2030 pictures: the gallery's cg.csv names the last, at position 2029.
  for (int i = 0; i < 2030; ++i) {
    char name[32];
    // Zero padding makes the order of the names the order of the numbers. In an archive sorted by
    // name, 2029 of these come before the last one, which puts it past the 2024 that can be marked
    // seen whatever else is packed.
    std::snprintf(name, sizeof name, "pict/zz%04d.bmp", i);
    writeFile(dir.file(name), "BM");
  }
  writeFile(dir.file("script/cg.csv"), "1,bg01.bmp\r\n2,zz2029.bmp\r\n");
  writeFile(dir.file("script/main.txt"), "[start]\r\n【花子】「こんにちは」<KW>\r\n#\r\n", true);  // UTF-8 bytes
  packAll(dir);
  auto r = RunProcess(kLint, {dir.file("game")});
  EXPECT_EQ(r.exitCode, 1);
  // Counts occurrences without overlap, stepping over each match by its length. The part must not
  // be empty, or the search would never move on.
  auto count = [&](const std::string& part) {
    size_t n = 0;
    for (size_t at = 0; (at = r.out.find(part, at)) != std::string::npos; at += part.size()) ++n;
    return n;
  };
  EXPECT_EQ(count("Pict.arc: picture 'title_base003.bmp' is missing: the engine draws it itself\n"), 1u) << r.out;
  EXPECT_EQ(count("Pict.arc: picture 'syswin.bmp' is missing: the engine draws it itself\n"), 1u) << r.out;
  // The total shows that no third engine picture is reported besides the two removed.
  EXPECT_EQ(count("is missing: the engine draws it itself"), 2u) << r.out;
  EXPECT_EQ(count("main.txt: looks like UTF-8: pack it with --from-utf8\n"), 1u) << r.out;
  // Recognising UTF-8 replaces the findings on single bytes, which would otherwise repeat for the
  // same cause.
  EXPECT_EQ(count("not valid CP932"), 0u) << r.out;
  EXPECT_EQ(count("pictures: those at position 2024 and later (from '"), 1u) << r.out;
  EXPECT_EQ(count("cg.csv:2: picture 'zz2029.bmp' is at position "), 1u) << r.out;
  EXPECT_EQ(count("of Pict.arc: only the first 2024 can be marked seen, so it never unlocks its entry"), 1u) << r.out;
  EXPECT_EQ(count("cg.csv:1:"), 0u) << r.out;
}

TEST(LintTool, ArchivesAndUsage) {
  TempDir dir;
  writeTables(dir);
  writeFile(dir.file("script/main.txt"), "#\r\n");
  // Only the scripts are packed, so the other archives are missing. The check looks for the line
  // on Pict.arc within the output instead of comparing all of it.
  pack(dir, "Script.arc", "script");
  auto r = RunProcess(kLint, {dir.file("game")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.out.find("Pict.arc: archive missing: the engine does not start without it\n"), std::string::npos) << r.out;

  // A key other than the one the archive was packed with is a finding about the archive, so the
  // exit code is 1 and the text goes to standard output.
  auto wrongKey = RunProcess(kLint, {"--archive-key", "ABCD", dir.file("game")});
  EXPECT_EQ(wrongKey.exitCode, 1);
  EXPECT_NE(wrongKey.out.find("Script.arc: the key does not match"), std::string::npos) << wrongKey.out;

  // Usage errors end with 2, apart from the 1 of findings: no folder, an unknown option, a folder
  // that does not exist, and an argument too many.
  EXPECT_EQ(RunProcess(kLint, {}).exitCode, 2);
  EXPECT_EQ(RunProcess(kLint, {"--bogus", dir.file("game")}).exitCode, 2);
  EXPECT_EQ(RunProcess(kLint, {dir.file("nothing-here")}).exitCode, 2);
  EXPECT_EQ(RunProcess(kLint, {dir.file("game"), "extra"}).exitCode, 2);
}

}  // namespace
