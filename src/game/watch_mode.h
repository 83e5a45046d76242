// The watch mode of tsumugi-debug (--watch SRC): the source folder is built into SRC/.tsumugi-watch
// (the game folder of the run), watched for changes, rebuilt when a file changes or Shift+R is
// pressed, and the story comes back to where it was.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/named_object.h"
#include "platform/file_watch.h"
#include "resources/source_build.h"

// With --watch: checks the engine and the folder, makes the watch folder and makes it the game
// folder of the command line. 0 to go on (also without --watch), else the exit code (2 the
// release engine or a GAMEDIR beside --watch, 1 no such source folder), said on standard error.
int PrepareWatchedGame(CommandLine& cl);
// The source folder of a game folder PrepareWatchedGame made.
inline constexpr const char* kWatchFolderName = ".tsumugi-watch";

class CWatchMode : public CNamedObject {
 public:
  CWatchMode(std::filesystem::path source, std::filesystem::path game);
  // Builds what changed into the game folder; the archives written (bits by ArchiveIndex).
  // Problems of the source files are shown in a message box (and listed on standard error).
  uint32_t Build(const std::string& key);
  // Begins watching the source folder.
  void Start();
  enum class Due { kNothing, kChanged, kByHand };
  // Once a frame: whether a reload is due: files changed and the folder is quiet again, or
  // Shift+R was pressed.
  Due ReloadDue();
  // Shift+R.
  int32_t WndProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam) override;

 private:
  std::filesystem::path m_source, m_game;
  CSourceBuild m_build;
  platform::FileWatch m_watch;
  bool m_watching = false;
  bool m_changed = false;   // files changed; reload after a frame without changes
  bool m_requested = false; // Shift+R
  bool m_shift = false;
};
