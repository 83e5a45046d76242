// The menu resources as data (texts in UTF-8 here, CP932 in the menus built from them).
#include "res/menu_resources.h"

#include <initializer_list>
#include <string>

#include "platform/text_codec.h"

namespace res {
namespace {

using platform::MenuItem;
using platform::MenuItemKind;

// Builds menus as trees of MenuItem values: small helpers make commands, separators and submenus,
// turning their UTF-8 captions into CP932, and the menu functions nest them in display order.
// LoadMenuResource chooses a whole bar by its number, while PlayerMenu returns a single submenu
// for the caller to append. These trees are built afresh on each call, so a caller may change its
// copy freely. The two caption functions at the end instead convert their text once and hand out a
// lasting pointer.
MenuItem Command(const char* utf8, int32_t id) {
  MenuItem item;
  item.kind = MenuItemKind::Command;
  item.id = id;
  item.text = platform::sjis(utf8);
  return item;
}

MenuItem Separator() {
  MenuItem item;
  item.kind = MenuItemKind::Separator;
  return item;
}

// The elements of an initializer_list are const, so the assignment copies the children, with their
// whole subtrees, once per nesting level. The id keeps its default.
MenuItem Popup(const char* utf8, std::initializer_list<MenuItem> items) {
  MenuItem item;
  item.kind = MenuItemKind::Popup;
  item.text = platform::sjis(utf8);
  item.items = items;
  return item;
}

// `development` changes just the caption of the skip command, which then has no (&M) mnemonic.
// That command sits directly on the bar between two submenus, so it opens no list of its own.
std::vector<MenuItem> GameBar(bool development) {
  return {
      Popup("ﾌｧｲﾙ(&F)", {Command("ﾀｲﾄﾙへ戻る(&R)", kCmdTitle), Separator(), Command("セーブ(&S)", kCmdSave),
                        Command("ロード(&L)", kCmdLoad), Separator(), Command("終了(&X)", kCmdQuit)}),
      Popup("ｵﾌﾟｼｮﾝ(&O)",
            {Popup("画面ｻｲｽﾞ", {Command("ｳｨﾝﾄﾞｳ", kCmdWindow), Command("ﾌﾙｽｸﾘｰﾝ", kCmdFullScreen)}), Separator(),
             Command("BGMをﾐｭｰﾄ(&B)", kCmdBgmMute), Command("SEをﾐｭｰﾄ(&E)", kCmdSeMute),
             Command("Voiceをﾐｭｰﾄ(&V)", kCmdVoiceMute), Separator(), Command("ｴﾌｪｸﾄON/OFF(&T)", kCmdEffectSkip),
             Popup("ﾒｯｾｰｼﾞｽｷｯﾌﾟ", {Command("自動改頁(&A)", kCmdAutoPage), Command("未読ｽｷｯﾌﾟ(&C)", kCmdSkipUnread)}),
             Command("ｶｰｿﾙ追尾(&C)", kCmdCursorFollow), Separator(), Command("ﾌｫﾝﾄ(&F)", kCmdFontOptions),
             Command("ﾒｯｾｰｼﾞ(&M)", kCmdMessageOptions), Command("ｳｨﾝﾄﾞｳ(&W)", kCmdWindowOptions),
             Command("ｻｳﾝﾄﾞ(&S)", kCmdSoundOptions)}),
      Command(development ? "ﾒｯｾｰｼﾞｽｷｯﾌﾟ" : "ﾒｯｾｰｼﾞｽｷｯﾌﾟ(&M)", kCmdMessageSkip),
      Popup("ﾍﾙﾌﾟ(&H)", {Command("ﾊﾞｰｼﾞｮﾝ情報(&V)", kCmdAbout)}),
  };
}

// The whole menu hangs under one top-level submenu. Its commands carry the kPop ids, so a handler
// that knows just the kCmd ids would not recognise them: saving is 40102 here but 40011 on the
// bar.
std::vector<MenuItem> PopupMenu() {
  return {Popup("ポップアップ",
                {Command("ｳｨﾝﾄﾞｳ消去", kPopHideWindow), Command("ｾｰﾌﾞ", kPopSave), Command("ﾛｰﾄﾞ", kPopLoad),
                 Popup("ｽｸﾘｰﾝ", {Command("ﾌﾙｽｸﾘｰﾝ", kPopFullScreen), Command("ｳｨﾝﾄﾞｳ", kPopWindow)}),
                 Popup("ｵﾌﾟｼｮﾝ設定", {Command("ﾌｫﾝﾄ", kPopFontOptions), Command("ﾒｯｾｰｼﾞ", kPopMessageOptions),
                                   Command("ｳｨﾝﾄﾞｳ", kPopWindowOptions), Command("ｻｳﾝﾄﾞ", kPopSoundOptions)}),
                 Popup("ﾐｭｰﾄ", {Command("BGMをﾐｭｰﾄ", kPopBgmMute), Command("SEをﾐｭｰﾄ", kPopSeMute),
                              Command("Voiceをﾐｭｰﾄ", kPopVoiceMute)}),
                 Command("ﾒｯｾｰｼﾞｽｷｯﾌﾟ", kPopMessageSkip), Command("自動ﾃｷｽﾄ送り", kPopAutoText),
                 Command("ｴﾌｪｸﾄｽｷｯﾌﾟ", kPopEffectSkip), Command("未読ｽｷｯﾌﾟ", kPopSkipUnread),
                 Command("ﾏｳｽ追尾", kPopCursorFollow), Command("ﾀｲﾄﾙへ戻る", kPopTitle),
                 Command("ｹﾞｰﾑに戻る", kPopBackToGame)})};
}

}  // namespace

// The key names in the captions, such as F5, are plain text and bind nothing here. In the scale
// ids the number is the percentage: the caption for 1.5 times goes with kCmdWindowScale150.
platform::MenuItem PlayerMenu() {
  return Popup("ﾌﾟﾚｲﾔｰ(&P)",
               {Command("読み上げ(&V)", kCmdSpeech), Command("ﾃｷｽﾄをｸﾘｯﾌﾟﾎﾞｰﾄﾞへ(&C)", kCmdClipboard), Separator(),
                Command("ｸｲｯｸｾｰﾌﾞ (F5)", kCmdQuickSave), Command("ｸｲｯｸﾛｰﾄﾞ (F9)", kCmdQuickLoad),
                Command("ｽｸﾘｰﾝｼｮｯﾄ (F12)", kCmdScreenshot), Separator(),
                Popup("ｵｰﾄｾｰﾌﾞ", {Command("しない", kCmdAutoSaveOff), Command("5分ごと", kCmdAutoSave5),
                                  Command("10分ごと", kCmdAutoSave10), Command("30分ごと", kCmdAutoSave30)}),
                Popup("ｳｨﾝﾄﾞｳの大きさ", {Command("1倍", kCmdWindowScale100), Command("1.5倍", kCmdWindowScale150),
                                        Command("2倍", kCmdWindowScale200), Command("2.5倍", kCmdWindowScale250),
                                        Command("3倍", kCmdWindowScale300), Separator(),
                                        Command("なめらかに拡大", kCmdSmoothScaling),
                                        Command("ﾄﾞｯﾄのまま拡大", kCmdSharpScaling)})});
}

platform::Menu LoadMenuResource(int32_t resourceId) {
  platform::Menu menu;
  menu.resourceId = resourceId;
  switch (resourceId) {
    case kMenuGame: menu.bar = GameBar(false); break;
    case kMenuDevelopment:
      // The debug submenu is added behind the four entries of the common bar, so their positions
      // are the same in both bars.
      menu.bar = GameBar(true);
      menu.bar.push_back(Popup("ﾃﾞﾊﾞｯｸﾞ(&D)", {Command("ｽｸﾘﾌﾟﾄﾋﾞｭｱ", kCmdScriptViewer), Command("ﾀｽｸﾋﾞｭｱ", kCmdTaskViewer)}));
      break;
    case kMenuPopup: menu.bar = PopupMenu(); break;
    // An unknown number gives an empty bar and resourceId 0 instead of the number asked for.
    default: menu.resourceId = 0; break;
  }
  return menu;
}

// The static string is converted on the first call and lives until the process ends, so the
// pointer stays valid and must not be freed. GameBar spells the same caption in a literal of its
// own; a change to one needs the same change to the other.
const char* TitleItemText() {
  static const std::string text = platform::sjis("ﾀｲﾄﾙへ戻る(&R)");
  return text.c_str();
}

const char* ReplayItemText() {
  static const std::string text = platform::sjis("回想ﾓｰﾄﾞへ戻る(&R)");
  return text.c_str();
}

}  // namespace res
