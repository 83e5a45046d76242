// CMovieSound: a movie's sound track as the PCM source of a streaming sound buffer.
#pragma once
#include <filesystem>
#include <memory>

#include "audio/pcm_source.h"

namespace platform {
class MovieAudio;
}

class CMovieSound : public CPcmSource {
 public:
  // Null when the movie has no sound track that decodes. The track starts at `ms`.
  static std::unique_ptr<CMovieSound> Open(const std::filesystem::path& path, int64_t ms);
  ~CMovieSound() override;

  const platform::WaveFormat& Format() const override { return m_format; }
  int32_t CopyPcm(uint8_t* dst, uint32_t bytes) override;
  void Rewind() override;

 private:
  explicit CMovieSound(std::unique_ptr<platform::MovieAudio> audio);
  std::unique_ptr<platform::MovieAudio> m_audio;
  platform::WaveFormat m_format;
};
