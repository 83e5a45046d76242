// The menu resources and the rule that keeps their marks, grey items and texts in line with the
// settings and the display.
#include <gtest/gtest.h>

#include <set>

#include "game/menu_checks.h"
#include "platform/text_codec.h"
#include "res/menu_resources.h"

using platform::Menu;
using platform::MenuItem;
using platform::MenuItemKind;

namespace {

void CollectIds(const std::vector<MenuItem>& items, std::set<int32_t>& ids) {
  for (const MenuItem& item : items) {
    if (item.kind == MenuItemKind::Command) ids.insert(item.id);
    CollectIds(item.items, ids);
  }
}

std::set<int32_t> IdsOf(const Menu& menu) {
  std::set<int32_t> ids;
  CollectIds(menu.bar, ids);
  return ids;
}

std::string TextOf(const Menu& m, int32_t id) { return platform::cp932ToUtf8(m.Find(id)->text); }

TEST(MenuResources, TheBarsAndThePopupCarryTheirCommands) {
  const std::set<int32_t> game{40010, 40011, 40012, 40013, 40014, 40015, 40016, 40032, 40033, 40034,
                               40035, 40037, 40038, 40040, 40041, 40042, 40046, 40101, 40108};
  Menu bar = res::LoadMenuResource(res::kMenuGame);
  EXPECT_EQ(IdsOf(bar), game);
  std::vector<std::string> titles;
  for (const MenuItem& item : bar.bar) titles.push_back(platform::cp932ToUtf8(item.text));
  EXPECT_EQ(titles, (std::vector<std::string>{"ﾌｧｲﾙ(&F)", "ｵﾌﾟｼｮﾝ(&O)", "ﾒｯｾｰｼﾞｽｷｯﾌﾟ(&M)", "ﾍﾙﾌﾟ(&H)"}));
  EXPECT_EQ(bar.bar[2].kind, MenuItemKind::Command);  // the skip is a command on the bar itself
  // The first pop-up of the second menu holds the two screen items.
  const MenuItem& screen = bar.bar[1].items[0];
  EXPECT_EQ(platform::cp932ToUtf8(screen.text), "画面ｻｲｽﾞ");
  EXPECT_EQ(screen.items[0].id, 40015);
  EXPECT_EQ(screen.items[1].id, 40016);

  Menu development = res::LoadMenuResource(res::kMenuDevelopment);
  std::set<int32_t> withDebug = game;
  withDebug.insert({40019, 40021});
  EXPECT_EQ(IdsOf(development), withDebug);
  EXPECT_EQ(TextOf(development, 40010), "ﾒｯｾｰｼﾞｽｷｯﾌﾟ");
  EXPECT_EQ(platform::cp932ToUtf8(development.bar.back().text), "ﾃﾞﾊﾞｯｸﾞ(&D)");

  const std::set<int32_t> popup{40073, 40074, 40078, 40079, 40080, 40082, 40084, 40085, 40086, 40087,
                                40088, 40089, 40090, 40091, 40092, 40093, 40094, 40095, 40102};
  EXPECT_EQ(IdsOf(res::LoadMenuResource(res::kMenuPopup)), popup);
  EXPECT_TRUE(res::LoadMenuResource(999).bar.empty());
}

TEST(MenuChecks, TheModesSetSaveLoadAndTheReturnItem) {
  struct Case {
    int32_t mode;
    bool enabled;
    const char* text;
  } cases[] = {{0, true, "ﾀｲﾄﾙへ戻る(&R)"}, {1, false, "回想ﾓｰﾄﾞへ戻る(&R)"}, {2, false, "回想ﾓｰﾄﾞへ戻る(&R)"}};
  SystemData s{};
  SetDefaultValues(s, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Menu m = res::LoadMenuResource(res::kMenuGame);
    SyncMenuChecks(m, s, 1);  // from replay mode
    SyncMenuChecks(m, s, c.mode);
    EXPECT_EQ(m.Find(40011)->enabled, c.enabled);
    EXPECT_EQ(m.Find(40012)->enabled, c.enabled);
    EXPECT_EQ(TextOf(m, 40014), c.text);
    EXPECT_EQ(m.Find(40014)->id, 40014);
  }
  // Any other mode leaves the three as they were, and still sets the marks.
  Menu m = res::LoadMenuResource(res::kMenuGame);
  SyncMenuChecks(m, s, 1);
  s.bgmMute = 1;
  SyncMenuChecks(m, s, 5);
  EXPECT_FALSE(m.Find(40011)->enabled);
  EXPECT_EQ(TextOf(m, 40014), "回想ﾓｰﾄﾞへ戻る(&R)");
  EXPECT_TRUE(m.Find(40037)->checked);
}

TEST(MenuChecks, MarksFollowTheirFieldsAndTheScreenItemsTheDisplay) {
  struct Case {
    int32_t SystemData::*field;
    int32_t id;
  } cases[] = {{&SystemData::bgmMute, 40037},    {&SystemData::seMute, 40038},
               {&SystemData::voiceMute, 40101},  {&SystemData::effectSkip, 40040},
               {&SystemData::skipUnread, 40041}, {&SystemData::cursorFollow, 40042},
               {&SystemData::autoPage, 40108}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    for (int32_t value : {0, 1, 2}) {
      SystemData s{};
      s.*c.field = value;
      Menu m = res::LoadMenuResource(res::kMenuGame);
      SyncMenuChecks(m, s, 0);
      EXPECT_EQ(m.Find(c.id)->checked, value == 1) << value;  // a mark only for 1
    }
  }
  SystemData s{};
  s.fullScreen = 1;
  Menu m = res::LoadMenuResource(res::kMenuGame);
  SyncMenuChecks(m, s, 0);
  EXPECT_TRUE(m.Find(40016)->checked);
  EXPECT_FALSE(m.Find(40015)->checked);
  // Back in a window after losing activation: the screen items show the display, not the flag.
  SyncScreenChecks(m, false);
  EXPECT_TRUE(m.Find(40015)->checked);
  EXPECT_FALSE(m.Find(40016)->checked);
  EXPECT_EQ(s.fullScreen, 1);
}

}  // namespace
