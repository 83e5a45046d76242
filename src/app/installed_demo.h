// The demo game an installed engine carries, offered when it is started with no game.
#pragma once
#include <filesystem>

// Whether `folder` holds a game (its script archive, in any letter case).
bool FolderHoldsGame(const std::filesystem::path& folder);

// The demo installed beside the engine (PREFIX/share/tsumugi/demo for PREFIX/bin/tsumugi, or
// demo/ beside the program), when it holds a game; else an empty path.
std::filesystem::path InstalledDemoFolder();

// The game a bundle carries in game/ beside the program, when there is one; else an empty path.
std::filesystem::path BundledGameFolder();

// Started with no game folder and no game in the current one: plays the bundled game beside the
// program, else asks whether to play the installed
// demo. Returns the folder to play (the demo when the player agrees, else `current`), or an
// empty path when the player declines.
std::filesystem::path OfferInstalledDemo(const std::filesystem::path& current);
