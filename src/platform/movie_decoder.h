// Movie decoding: the video of a movie file as pictures in the engine's pixel formats, and its
// sound as 44,100 Hz 16-bit stereo. Any container and codec the decoding libraries read plays;
// a damaged or unreadable file is refused at Open or ends early, never crashes or blocks. The
// decoding libraries are loaded when the first movie opens; without them every Open fails.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace platform {

// Where a picture goes: one of the engine's pixel format codes (0 and 888: bytes B,G,R; 555;
// 565; 8888: bytes B,G,R,X), top row first.
struct MoviePicture {
  uint8_t* pixels = nullptr;
  int32_t pitch = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t formatCode = 0;
};

// The bytes of a movie held in memory (the block must outlive the decoder).
struct MovieBytes {
  const uint8_t* data = nullptr;
  size_t size = 0;
};

class MovieVideoBackend;
class MovieAudioBackend;

// The first video stream of a movie. Times are milliseconds from the movie's start.
class MovieVideo {
 public:
  // Null when the file cannot be opened, has no video stream the decoder reads, or a picture
  // size that is not sane.
  static std::unique_ptr<MovieVideo> Open(const std::filesystem::path& path);
  static std::unique_ptr<MovieVideo> Open(MovieBytes bytes);
  ~MovieVideo();
  MovieVideo(const MovieVideo&) = delete;
  MovieVideo& operator=(const MovieVideo&) = delete;

  int32_t Width() const;
  int32_t Height() const;
  // The length: the container's duration, shortened to where the streams really end once the
  // end of the file has been read; -1 while neither is known.
  int64_t DurationMs() const;
  // Decodes up to the picture that shows at `ms` and, when it is not the one written last time,
  // converts it into `target` at (0, 0) without scaling (cut to the target's size). True when
  // the target was written. Frames that fail to decode are passed over.
  bool Advance(int64_t ms, const MoviePicture& target);
  // Writes the picture shown now into `target` again (after the target was re-created); false
  // when none has been decoded yet.
  bool Redraw(const MoviePicture& target);
  // Every frame has been decoded (the last picture stays).
  bool AtEnd() const;
  // Starts again at `ms`: the next Advance shows the picture of that time.
  bool Seek(int64_t ms);

 private:
  explicit MovieVideo(std::unique_ptr<MovieVideoBackend> backend);
  std::unique_ptr<MovieVideoBackend> m_backend;
};

// The first audio stream of a movie, converted to 44,100 Hz 16-bit stereo on a timeline that
// starts with the movie (silence is put in front of a track that starts late).
class MovieAudio {
 public:
  static constexpr uint32_t kRate = 44100;
  static constexpr uint32_t kChannels = 2;

  // Null when the movie has no audio stream the decoder reads.
  static std::unique_ptr<MovieAudio> Open(const std::filesystem::path& path);
  static std::unique_ptr<MovieAudio> Open(MovieBytes bytes);
  ~MovieAudio();
  MovieAudio(const MovieAudio&) = delete;
  MovieAudio& operator=(const MovieAudio&) = delete;

  // Fills up to `frames` stereo frames; fewer (then 0) once the track has ended.
  uint32_t Read(int16_t* out, uint32_t frames);
  // The next Read starts at `ms`.
  bool Seek(int64_t ms);

 private:
  explicit MovieAudio(std::unique_ptr<MovieAudioBackend> backend);
  std::unique_ptr<MovieAudioBackend> m_backend;
};

}  // namespace platform
