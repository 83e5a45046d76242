// CMoviePlayback: what both movie players share — the video decoded by the platform clock into
// an 800×600 movie surface (the movie at its top left, unscaled) and the sound track in a
// streaming sound buffer that plays with it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include "audio/sound_buffer.h"
#include "graphics/surface.h"

namespace platform {
class MovieVideo;
}

class CMoviePlayback {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;

  CMoviePlayback();
  ~CMoviePlayback();

  // Opens the movie for pictures in `formatCode` (the back buffer's): 0 done; 1 the file has no
  // video that decodes; 2 the movie surface cannot be made.
  int32_t Open(const std::filesystem::path& path, int32_t formatCode);
  // Runs from `ms`: the sound starts there, the next Update shows the picture of that time.
  void Start(int64_t ms);
  // Decodes the picture due now into the movie surface; true when it changed.
  bool Update();
  // The surface was re-created by the display: make it again and redraw the picture.
  void RebuildSurface();
  // Milliseconds since the start of the movie, by the platform clock.
  int64_t StreamTime() const;
  // The movie's length, or -1 while it is not known.
  int64_t Duration() const;
  bool IsOpen() const { return m_video != nullptr; }
  // The clock has passed the movie's end (or nothing is open).
  bool Ended() const;
  void Release();

  CDirectDrawSurface& Surface() { return m_surface; }
  int32_t MovieWidth() const { return m_width; }
  int32_t MovieHeight() const { return m_height; }

 private:
  bool MakeSurface();

  std::filesystem::path m_path;
  std::unique_ptr<platform::MovieVideo> m_video;
  CSoundBuffer m_sound;
  CDirectDrawSurface m_surface;
  int32_t m_format = 0;
  int32_t m_width = 0;
  int32_t m_height = 0;
  uint32_t m_startClock = 0;
  int64_t m_startMs = 0;
};
