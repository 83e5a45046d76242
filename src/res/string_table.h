// The program's built-in strings: window class, default caption, single-instance lock names.
#pragma once

namespace res {

// String resource 2: the window class name.
inline constexpr const char* kWindowClass = "NVA_ADV_SYSTEM_APP_KAZAHANA_CLASS";
// String resource 1: the caption, used when the game names no title of its own.
inline constexpr const char* kDefaultGameTitle = "Tsumugi";
// The single-instance locks: the game itself, and the separate start-up launcher.
inline constexpr const char* kAppMutex = "kazahana_bya_t_app";
inline constexpr const char* kMenuMutex = "kazahana_bya_t_menu";

}  // namespace res
