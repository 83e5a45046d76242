// CMoviePlayer: what the two movie players share — a task in slot 0 with its window handler and
// completion link, the skip flags, the movie itself, and the way a movie ends.
#pragma once
#include <cstdint>
#include <filesystem>

#include "app/named_object.h"
#include "app/nva_window.h"
#include "app/task.h"
#include "app/task_list.h"
#include "app/wait_link.h"
#include "audio/movie_playback.h"

class CDraw;

class CMoviePlayer : public CTask, public CNamedObject {
 public:
  CMoviePlayer(std::string name, CTaskList& tasks, CNVAWindow& window);

  // The drawing front end whose present the movie suppresses and whose window it draws into.
  void SetDraw(CDraw* draw) { m_draw = draw; }
  CWaitLink& Link() { return m_link; }
  void SetSkipAllowed(int32_t on) { m_skipAllowed = on; }
  int32_t SkipAllowed() const { return m_skipAllowed; }
  void SetSignalOnEnd(int32_t on) { m_signalOnEnd = on; }
  // Whether a movie plays (the player is in the task list and has not ended).
  bool IsPlaying() const { return IsLinked() && !killed; }
  CMoviePlayback& Playback() { return m_playback; }

 protected:
  // Whether the file can be opened for reading.
  static bool CanRead(const std::filesystem::path& path);
  // The failed-start message box with `caption` (MB_ICONERROR, owned by the main window).
  void ShowError(const char* utf8Text, const char* caption);
  // Enters the task list and the window's handlers and suppresses the back buffer's present.
  void Begin();
  // Leaves: present again, the link signalled (when asked), killed, removed, busy.
  void Finish();
  // Enter released or a left click, once skipping is allowed.
  bool IsSkipInput(uint32_t message, WParam wParam) const;
  // Shows the movie surface in the window.
  void ShowFrame(bool changed);

  CTaskList& m_tasks;
  CNVAWindow& m_window;
  CDraw* m_draw = nullptr;
  CWaitLink m_link;
  CMoviePlayback m_playback;
  std::filesystem::path m_path;
  int32_t m_skipAllowed = 0;
  int32_t m_skipRequested = 0;
  int32_t m_signalOnEnd = 1;
};
