// Quit requests from outside the game: SIGINT, SIGTERM and SIGHUP (Ctrl+C, a logout, a closed
// terminal) and the loss of the display's connection. They end the game as a confirmed quit
// does, without the question: the run loop and every modal loop stop at their next pass, the
// shutdown writes the system files, and the exit code tells what came.
#pragma once

namespace platform {

// Catches SIGINT, SIGTERM and SIGHUP from now on, except those the starting process left
// ignored (nohup). The handler only notes the signal; the same signal a second time ends the
// process at once, as it would have without this.
void InstallQuitSignals();

// True once a caught signal or the loss of the display asked the game to quit.
bool QuitRequested();

// The exit code the request asks for: 128 + the signal's number, 1 for a lost display, 0 when
// nothing asked.
int QuitExitCode();

// The display's connection is gone (called by the window system's error hook).
void NoteDisplayLost();
bool DisplayLost();

}  // namespace platform
