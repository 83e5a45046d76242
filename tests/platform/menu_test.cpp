// The menu model: access keys, shown texts and changes by command id.
#include <gtest/gtest.h>

#include "platform/menu.h"
#include "platform/text_codec.h"

using platform::Menu;
using platform::MenuItem;
using platform::MenuItemKind;

// Menu texts are checked for the access key marked by "&" and for the text left to show. The
// second test builds a nested menu from plain items and changes it by command id, with Find
// reading the changes back.
TEST(Menu, AccessKeysAndShownTexts) {
  struct Case {
    const char* utf8;
    // Keys come back in upper case, and 0 means none. A doubled "&&" is a literal "&" and gives no
    // key, and a lone "&" at the end is dropped.
    char key;
    const char* shown;
  } cases[] = {{"ﾌｧｲﾙ(&F)", 'F', "ﾌｧｲﾙ(F)"},     {"終了(&x)", 'X', "終了(x)"},   {"ｳｨﾝﾄﾞｳ", 0, "ｳｨﾝﾄﾞｳ"},
               {"A&&B(&C)", 'C', "A&B(C)"},       {"end&", 0, "end"},             {"&1st", '1', "1st"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    std::string text = platform::sjis(c.utf8);
    EXPECT_EQ(platform::AccessKey(text), c.key);
    EXPECT_EQ(platform::cp932ToUtf8(platform::ShownText(text)), c.shown);
  }
  // Two-byte characters pass whole, a trail byte 0x5C ("\\" in ASCII) included.
  EXPECT_EQ(platform::cp932ToUtf8(platform::ShownText(platform::sjis("表示"))), "表示");
}

MenuItem Item(MenuItemKind kind, int32_t id, std::string text, std::vector<MenuItem> items = {}) {
  MenuItem item;
  item.kind = kind;
  item.id = id;
  item.text = std::move(text);
  item.items = std::move(items);
  return item;
}

TEST(Menu, ItemsAreChangedByCommandIdInsideNestedPopups) {
  Menu m;
  MenuItem inner = Item(MenuItemKind::Popup, 0, "inner", {Item(MenuItemKind::Command, 7, "seven")});
  // The braces copy inner into outer, so changes are visible only through the Menu, not in the
  // local variable.
  m.bar.push_back(Item(MenuItemKind::Popup, 0, "outer", {Item(MenuItemKind::Separator, 0, ""), inner}));
  m.bar.push_back(Item(MenuItemKind::Command, 9, "nine"));
  EXPECT_TRUE(m.SetCheck(7, true));
  EXPECT_TRUE(m.SetEnabled(9, false));
  EXPECT_TRUE(m.SetText(7, "7"));
  EXPECT_FALSE(m.SetCheck(8, true));
  // Three items in this tree carry id 0, and none of them may be taken as a match.
  EXPECT_FALSE(m.SetCheck(0, true));  // pop-ups and separators have no command id
  EXPECT_TRUE(m.Find(7)->checked);
  EXPECT_EQ(m.Find(7)->text, "7");
  EXPECT_FALSE(m.Find(9)->enabled);
  EXPECT_EQ(m.Find(8), nullptr);
}
