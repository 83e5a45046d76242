// Internal to the decoding module: the video and sound of a movie decoded with FFmpeg.
#pragma once
#include <memory>

#include "platform/movie_backend.h"
#include "platform/movie_codecs/movie_demuxer.h"

namespace platform {

// The first video stream of a movie.
class FfmpegVideo final : public MovieVideoBackend {
 public:
  // Null when the container cannot be opened, has no video stream the decoder reads, or a
  // picture size that is not sane.
  static std::unique_ptr<MovieVideoBackend> Open(const std::filesystem::path* path, MovieBytes bytes);
  ~FfmpegVideo() override;

  int32_t Width() const override;
  int32_t Height() const override;
  int64_t DurationMs() const override;
  bool Advance(int64_t ms, const MoviePicture& target) override;
  bool Redraw(const MoviePicture& target) override;
  bool AtEnd() const override;
  bool Seek(int64_t ms) override;

 private:
  explicit FfmpegVideo(std::unique_ptr<MovieDemuxer> demuxer);
  struct Frames;
  std::unique_ptr<MovieDemuxer> m_demuxer;
  std::unique_ptr<Frames> m_frames;
};

// The first audio stream of a movie, at 44,100 Hz 16-bit stereo on the movie's timeline.
class FfmpegAudio final : public MovieAudioBackend {
 public:
  static constexpr uint32_t kRate = MovieAudio::kRate;
  static constexpr uint32_t kChannels = MovieAudio::kChannels;

  static std::unique_ptr<MovieAudioBackend> Open(const std::filesystem::path* path, MovieBytes bytes);
  ~FfmpegAudio() override;

  uint32_t Read(int16_t* out, uint32_t frames) override;
  bool Seek(int64_t ms) override;

 private:
  explicit FfmpegAudio(std::unique_ptr<MovieDemuxer> demuxer);
  struct Samples;
  std::unique_ptr<MovieDemuxer> m_demuxer;
  std::unique_ptr<Samples> m_samples;
};

}  // namespace platform
