// The development switch: on in tsumugi-debug (menu 101, debugdata/debug.ini, the debug
// windows), off in the release engine. Only the folders listed in TSUMUGI_DEVELOPMENT_FOLDERS
// may read it: they are built once per engine.
#pragma once

#ifdef TSUMUGI_DEVELOPMENT
constexpr bool kDevelopmentMode = true;
#else
constexpr bool kDevelopmentMode = false;
#endif
