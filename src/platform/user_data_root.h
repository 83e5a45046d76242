// Where the engine keeps a player's data when a game's own folder cannot be written.
#pragma once
#include <filesystem>

namespace platform {

// The folder that holds one folder for each game: $XDG_DATA_HOME/tsumugi (else
// ~/.local/share/tsumugi, else tsumugi/ in the temporary folder); on Windows %APPDATA%\Tsumugi.
std::filesystem::path UserDataRoot();

}  // namespace platform
