// The menu resources: the menu bar in use (117), the development build's bar (101) and the
// pop-up 116 that nothing shows, with their command ids.
#pragma once
#include <cstdint>

#include "platform/menu.h"

namespace res {

inline constexpr int32_t kMenuGame = 117;
inline constexpr int32_t kMenuDevelopment = 101;
inline constexpr int32_t kMenuPopup = 116;

// Command ids of menus 117 and 101.
enum MenuCommand : int32_t {
  kCmdMessageSkip = 40010,
  kCmdSave = 40011,
  kCmdLoad = 40012,
  kCmdQuit = 40013,
  kCmdTitle = 40014,
  kCmdWindow = 40015,
  kCmdFullScreen = 40016,
  kCmdScriptViewer = 40019,
  kCmdTaskViewer = 40021,
  kCmdWindowOptions = 40032,
  kCmdMessageOptions = 40033,
  kCmdFontOptions = 40034,
  kCmdSoundOptions = 40035,
  kCmdBgmMute = 40037,
  kCmdSeMute = 40038,
  kCmdEffectSkip = 40040,
  kCmdSkipUnread = 40041,
  kCmdCursorFollow = 40042,
  kCmdAbout = 40046,
  kCmdVoiceMute = 40101,
  kCmdFastSkip = 40103,  // carried by no menu
  kCmdAutoPage = 40108,
};

// The engine's own commands, on a menu of their own added after the game's bar (the player's
// comforts: speech, the clipboard, quick saves, screenshots, the window's size and scaling).
enum PlayerCommand : int32_t {
  kCmdSpeech = 40201,
  kCmdClipboard = 40202,
  kCmdQuickSave = 40203,
  kCmdQuickLoad = 40204,
  kCmdScreenshot = 40205,
  kCmdWindowScale100 = 40211,
  kCmdWindowScale150 = 40212,
  kCmdWindowScale200 = 40213,
  kCmdWindowScale250 = 40214,
  kCmdWindowScale300 = 40215,
  kCmdSmoothScaling = 40216,
  kCmdSharpScaling = 40217,
  kCmdAutoSaveOff = 40220,
  kCmdAutoSave5 = 40221,
  kCmdAutoSave10 = 40222,
  kCmdAutoSave30 = 40223,
};

// The second set of ids, of pop-up 116.
enum PopupCommand : int32_t {
  kPopAutoText = 40078,
  kPopMessageSkip = 40079,
  kPopLoad = 40080,
  kPopHideWindow = 40082,
  kPopFullScreen = 40073,
  kPopWindow = 40074,
  kPopCursorFollow = 40084,
  kPopSkipUnread = 40085,
  kPopEffectSkip = 40086,
  kPopVoiceMute = 40087,
  kPopSeMute = 40088,
  kPopBgmMute = 40089,
  kPopFontOptions = 40090,
  kPopMessageOptions = 40091,
  kPopWindowOptions = 40092,
  kPopSoundOptions = 40093,
  kPopTitle = 40094,
  kPopBackToGame = 40095,
  kPopSave = 40102,
};

// The menu resource with that number (117, 101 or 116); an empty menu for other numbers.
// Texts are CP932.
platform::Menu LoadMenuResource(int32_t resourceId);
// The engine's own menu (PlayerCommand), appended to the bar by the application.
platform::MenuItem PlayerMenu();

// The texts item 40014 carries in normal play and in scene replay.
const char* TitleItemText();
const char* ReplayItemText();

}  // namespace res
