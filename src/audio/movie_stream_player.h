// CMovieStreamPlayer: the movie player of the display-format modes. It decodes each frame into
// the movie surface, shows that in the window, ends at the movie's end or when skipped, and
// leaves the last frame in the back buffer.
#pragma once
#include "audio/movie_player.h"

class CMovieStreamPlayer : public CMoviePlayer {
 public:
  CMovieStreamPlayer(CTaskList& tasks, CNVAWindow& window);

  // 1 started, 0 failed (after its message box).
  int32_t Play(const std::filesystem::path& path);
  // After a switch between window and full screen: opens the movie again and goes on from the
  // same time.
  void Reopen();
  // The game is quitting: the movie ends where it is.
  void Stop();

  uint8_t EventProc();
  int32_t WndProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam) override;

 private:
  void End();
  int32_t BackBufferFormat() const;
};
