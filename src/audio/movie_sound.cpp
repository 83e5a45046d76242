// CMovieSound: the movie's track read in whole stereo frames, silence after its end.
#include "audio/movie_sound.h"

#include <algorithm>
#include <cstring>

#include "platform/movie_decoder.h"

// Feeds a movie's decoded sound track to a streaming buffer as 16-bit PCM. Open creates the
// decoder, moves it to the start time and hands it to the new object; CopyPcm then reads on from
// wherever the decoder stands. Rewind goes to time 0, not to the time given to Open.
std::unique_ptr<CMovieSound> CMovieSound::Open(const std::filesystem::path& path, int64_t ms) {
  auto audio = platform::MovieAudio::Open(path);
  if (!audio) return nullptr;
  if (ms > 0) audio->Seek(ms);
  return std::unique_ptr<CMovieSound>(new CMovieSound(std::move(audio)));
}

CMovieSound::CMovieSound(std::unique_ptr<platform::MovieAudio> audio) : m_audio(std::move(audio)) {
  using platform::MovieAudio;
  m_format.formatTag = platform::kWaveFormatPcm;
  m_format.channels = MovieAudio::kChannels;
  m_format.samplesPerSec = MovieAudio::kRate;
  m_format.bitsPerSample = 16;
  m_format.blockAlign = MovieAudio::kChannels * 2;
  m_format.avgBytesPerSec = MovieAudio::kRate * m_format.blockAlign;
}

CMovieSound::~CMovieSound() = default;

int32_t CMovieSound::CopyPcm(uint8_t* dst, uint32_t bytes) {
  const uint32_t frameBytes = m_format.blockAlign;
  const uint32_t frames = bytes / frameBytes;
  // The buffer's regions hold whole frames; a 16-bit sample is read through an aligned copy.
  int16_t block[4096];
  uint32_t done = 0;
  bool ended = false;
  while (done < frames) {
    // With 4-byte stereo frames the 8192-byte block holds 2048 frames, so a request for 5000 takes
    // three reads.
    const uint32_t want = std::min<uint32_t>(frames - done, sizeof(block) / frameBytes);
    const uint32_t got = m_audio->Read(block, want);
    std::memcpy(dst + size_t{done} * frameBytes, block, size_t{got} * frameBytes);
    done += got;
    if (got < want) {
      ended = true;
      break;
    }
  }
  // Silence covers whatever the track did not fill, including a partial frame when bytes is not a
  // multiple of frameBytes.
  std::memset(dst + size_t{done} * frameBytes, 0, bytes - size_t{done} * frameBytes);
  return ended ? 99 : 1;
}

void CMovieSound::Rewind() { m_audio->Seek(0); }
