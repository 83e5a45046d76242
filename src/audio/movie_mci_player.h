// CMovieMciPlayer: the movie player of DIB mode. The movie plays in the window by itself; the
// player ends it only on Enter or a click, so after the last frame the picture stays until then.
#pragma once
#include "audio/movie_player.h"

class CMovieMciPlayer : public CMoviePlayer {
 public:
  CMovieMciPlayer(CTaskList& tasks, CNVAWindow& window);

  // 1 started, 0 failed (after its message box).
  int32_t Play(const std::filesystem::path& path);
  // Closes the movie without waiting for input (the game is quitting).
  void Close();

  uint8_t EventProc();
  int32_t WndProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam) override;
};
