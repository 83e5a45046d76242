// tsumugi: the engine's entry point.
#include <cstdio>

#include "app/command_line.h"
#include "app/error_log.h"
#include "app/installed_demo.h"
#include "game/game_app.h"
#include "persist/persist_folders.h"
#include "game/watch_mode.h"
#include "platform/platform.h"
#include "platform/quit_request.h"
#include "platform/sound_device.h"

int main(int argc, char** argv) {
  CommandLine cl;
  std::string error;
  switch (ParseCommandLine(argc, argv, cl, error)) {
    case ParseResult::Help:
      fputs(UsageText().c_str(), stdout);
      return 0;
    case ParseResult::Error:
      fprintf(stderr, "tsumugi: %s\n%s", error.c_str(), UsageText().c_str());
      return 2;
    case ParseResult::Ok:
      break;
  }
  // --watch (tsumugi-debug): the run plays a game folder made from the source folder.
  if (int watchExit = PrepareWatchedGame(cl)) return watchExit;
  // Ctrl+C, a logout or a closed terminal quits as the menu does: the system files are written.
  platform::InstallQuitSignals();
  SetCommandLine(cl);
  if (cl.log) errorLog().SetMode(1);
  errorLog().SetEcho(cl.verbose);

  std::error_code ec;
  // Paths named on the command line are relative to where the engine was started.
  std::string inputScript = cl.inputScript.empty() ? std::string() : std::filesystem::absolute(cl.inputScript, ec).string();
  std::filesystem::path audioOut = cl.audioOut.empty() ? std::filesystem::path() : std::filesystem::absolute(cl.audioOut, ec);
  if (!std::filesystem::is_directory(cl.gameDir, ec)) {
    fprintf(stderr, "tsumugi: %s is not a folder\n", cl.gameDir.string().c_str());
    return 2;
  }
  // Working-directory mode: the game folder is the working directory.
  std::filesystem::current_path(cl.gameDir, ec);
  // The debug log goes beside the archives, or to the per-user folder when the game folder is read-only.
  if (cl.log) errorLog().SetFileName(ChooseLogFile(std::filesystem::current_path(ec)).string());

  platform::PlatformOptions po;
  po.headless = cl.headless;
  po.inputScript = inputScript;
  po.renderer = cl.renderer;
  if (!platform::Init(po)) return 1;
  // An installed engine started with no game, away from any game: the demo it carries.
  if (!cl.gameDirGiven) {
    const std::filesystem::path play = OfferInstalledDemo(std::filesystem::current_path(ec));
    if (play.empty()) {
      platform::Shutdown();
      return 0;
    }
    std::filesystem::current_path(play, ec);
  }
  // Headless runs have no speakers: the sound device follows the virtual clock, and
  // --audio-out records everything it mixes.
  platform::setSoundOutputOptions(
      {cl.headless ? platform::SoundOutputKind::Clocked : platform::SoundOutputKind::Automatic, audioOut});

  int exitCode = 0;
  {
    CGameApp app;
    bool takeLock = !cl.headless || cl.singleInstance;
    if (!takeLock || app.CheckSingleInstance(std::filesystem::current_path(ec))) {
      app.SetInstallPath(std::filesystem::current_path(ec) / "");
      app.Init(800, 600, 2048, cl.useDib ? 1 : 0);
      // Init returns 0 either way; a start that failed after its message box is not a success.
      if (app.StartFailed()) exitCode = 1;
    }
  }
  // A quit asked by a signal ends with 128 + its number, a lost display with 1.
  if (platform::QuitRequested()) exitCode = platform::QuitExitCode();
  platform::Shutdown();
  return exitCode;
}
