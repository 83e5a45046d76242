// The menu's marks from the settings and the display.
#include "game/menu_checks.h"

#include "res/menu_resources.h"

using namespace res;

// Pushes state one way into the menu: the first function takes the screen marks from the stored
// setting, the second from the display, so the later call decides them.
void SyncMenuChecks(platform::Menu& menu, const SystemData& s, int32_t mode) {
  menu.SetCheck(kCmdWindow, s.fullScreen != 1);
  menu.SetCheck(kCmdFullScreen, s.fullScreen == 1);
  const struct {
    int32_t id;
    int32_t field;
  } marks[] = {{kCmdBgmMute, s.bgmMute},         {kCmdSeMute, s.seMute},
               {kCmdVoiceMute, s.voiceMute},     {kCmdEffectSkip, s.effectSkip},
               {kCmdSkipUnread, s.skipUnread},   {kCmdCursorFollow, s.cursorFollow},
               {kCmdAutoPage, s.autoPage}};
  // Only the value 1 sets a mark; 0 or 2 clears it.
  for (const auto& m : marks) menu.SetCheck(m.id, m.field == 1);
  // The marks above are already refreshed by now, so an unlisted mode skips just the save, load
  // and return items.
  if (mode != 0 && mode != 1 && mode != 2) return;
  const bool normal = mode == 0;
  menu.SetEnabled(kCmdSave, normal);
  menu.SetEnabled(kCmdLoad, normal);
  menu.SetText(kCmdTitle, normal ? TitleItemText() : ReplayItemText());
}

void SyncScreenChecks(platform::Menu& menu, bool fullScreen) {
  menu.SetCheck(kCmdFullScreen, fullScreen);
  menu.SetCheck(kCmdWindow, !fullScreen);
}
