// The table of message-box glosses.
#include "res/message_glosses.h"

namespace res {
namespace {

// Explains a message box in English by looking for known Japanese fragments in its text.
// MessageGloss goes through kGlosses from the top and takes the first fragment found anywhere in
// the text, so the order of the table decides when several would fit. The caption counts only when
// no fragment is found. Comparison is byte by byte, so text and caption must already be UTF-8;
// CP932 text would match no Japanese entry.
struct Gloss {
  const char* japanese;  // a part of the box's text (UTF-8)
  const char* english;
};

// More particular texts before the ones they contain.
const Gloss kGlosses[] = {
    // The persistent files: a write that failed, a damaged file kept aside.
    {"ディスクの空き容量が足りません", "the disk is full: free some space, then try again"},
    {"フォルダに書き込む権限がありません", "a file could not be written: the folder may not be written"},
    {"を書き込めませんでした", "a file could not be written"},
    {"データが壊れているため、変更を書き込めませんでした", "the save file is damaged: the change could not be stored"},
    {"壊れていたため", "a damaged file was kept aside under the name shown; what could be read of it is used"},
    {"スクリプトのアーカイブがありません", "the script archive is missing"},
    {"スクリプトサイズが取得できませんでした", "the script named after the colon is not in Script.arc"},
    {"スクリプト領域確保できませんでした", "the script named after the colon is too large: its archive is damaged"},
    {"スクリプトファイルが読み込めませんでした", "the script named after the colon could not be read"},
    {"画像のアーカイブがありません", "the picture archive is missing"},
    {"ＢＧＭのアーカイブがありません", "the music archive is missing"},
    {"ＳＥのアーカイブがありません", "the sound-effect archive is missing"},
    {"ムービーファイルが見当たりません", "the movie file is missing"},
    {"ファイルが見当たりません", "a file is missing"},
    {"NAME.csv がありません", "the character table name.csv is missing"},
    {"スクリプトがありません", "a script or table is missing from the script archive"},
    {"変数データの読み込みに失敗しました", "the variable table num.csv could not be read"},
    {"マスクCSVデータの読み込みに失敗しました", "the highlight table highlight.csv could not be read"},
    {"名前プレートデータの読み込みに失敗しました", "the name-plate table name_plate.csv could not be read"},
    {"ＢＧＭモードデータの読み込みに失敗しました", "the music-room table bgm.csv could not be read"},
    {"回想モードデータの読み込みに失敗しました", "the scene-replay table scene.csv could not be read"},
    {"ＣＧモードデータの読み込みに失敗しました", "the gallery table cg.csv could not be read"},
    {"を終了します、宜しいですか", "quit the game?"},
    {"タイトルへ戻ります。宜しいですか", "return to the title screen?"},
    {"起動メニューが起動されています", "the start-up launcher is running: close it and start the game again"},
    {"JumpRのスタック数がオーバーしました", "the script nests JumpR calls too deeply"},
    {"JumpRのスタック数とReturnが一致しません", "the script has a Return without its JumpR"},
    {"既読が初期化されていません", "the read-text flags could not be set up"},
    {"既読", "the read-text flags could not be read or built"},
    {"Create Window error.", "the window could not be created"},
    {"セーブしてもよろしいですか", "save into this slot?"},
    {"ロードしてもよろしいですか", "load this save?"},
    {"このページに戻りますか？", "go back to this page of the backlog?"},
    {"上書きしてよろしいですか", "overwrite this save?"},
    {"本当に削除してよろしいですか", "really delete this save?"},
    {"上書きが出来ません", "this slot is protected: clear its check box before overwriting it"},
    {"削除が出来ません", "a selected slot is protected: clear its check box before deleting it"},
    {"データが選択されていません", "no usable save is selected"},
    {"データが壊れています", "the save file is damaged"},
    {"保存に失敗しました", "the save could not be written"},
    {"ゲームのフォルダに書き込めないため", "the game folder cannot be written: its saves and system data were copied into the "
                                         "per-user folder named here, where the game keeps them from now on; the originals "
                                         "are left as they were"},
};

}  // namespace

// File names or paths around the fragment do no harm, because it may stand anywhere. A box about a
// missing movie contains both ムービーファイルが見当たりません and the shorter ファイルが見当たりません; the movie entry comes
// first in the table, so its gloss is returned. The result is a copy of the literal, and it is
// never empty.
std::string MessageGloss(const std::string& text, const std::string& caption) {
  for (const Gloss& g : kGlosses)
    if (text.find(g.japanese) != std::string::npos) return g.english;
  // These comparisons need the whole caption, with the same case: "ERROR" and "Error" match, while
  // "error" or "ERROR: file" falls through to the general line.
  if (caption == "ERROR" || caption == "Error") return "an error in the game's data or script";
  // The exclamation mark is the full-width one; a caption with an ASCII mark has other bytes and
  // does not match.
  if (caption == "警告！") return "a warning";
  return "a message from the game";
}

}  // namespace res
