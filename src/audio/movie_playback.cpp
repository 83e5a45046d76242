// CMoviePlayback: opening, the clock, the pictures and the sound of a movie.
#include "audio/movie_playback.h"

#include "audio/movie_sound.h"
#include "audio/sound_manager.h"
#include "graphics/pixel_buffer.h"
#include "platform/clock.h"
#include "platform/movie_decoder.h"

// Plays a movie against the system clock. Open creates the decoder and the surface, Start records
// the starting position and clock and launches the sound, and each Update asks the decoder for the
// picture at the current stream time. The pictures follow the clock, not the sound's position, so
// a silent movie runs the same way. Open begins with Release, so one object can play several
// movies in turn.
CMoviePlayback::CMoviePlayback() = default;

CMoviePlayback::~CMoviePlayback() { Release(); }

bool CMoviePlayback::MakeSurface() {
  m_surface.ReleaseSurface();
  if (m_format == 0) return m_surface.CreateSurfaceWithFormat(0, kWidth, kHeight) == 0 && m_surface.HasPixels();
  return m_surface.WrapSurface(PixelBuffer::Create(kWidth, kHeight, m_format)) == 0;
}

int32_t CMoviePlayback::Open(const std::filesystem::path& path, int32_t formatCode) {
  Release();
  m_video = platform::MovieVideo::Open(path);
  if (!m_video) return 1;
  m_path = path;
  m_format = formatCode;
  m_width = m_video->Width();
  m_height = m_video->Height();
  if (!MakeSurface()) {
    // Drops the decoder as well, so the other methods see no movie after a failed open.
    Release();
    return 2;
  }
  return 0;
}

void CMoviePlayback::Start(int64_t ms) {
  if (!m_video) return;
  if (ms > 0) m_video->Seek(ms);
  m_startMs = ms;
  m_startClock = timeGetTime();
  // A movie without a sound track (or without a sound device) plays silent.
  if (auto sound = CMovieSound::Open(m_path, ms)) {
    if (m_sound.CreateSourceSoundBuffer(CSoundManager::GetDevice(), std::move(sound)) == 0) m_sound.Play(0);
  }
}

// The difference is cut to 32 bits before widening, so a clock wrap does no harm. Started at 5000
// with 1200 ms elapsed, this gives 6200.
int64_t CMoviePlayback::StreamTime() const { return m_startMs + static_cast<uint32_t>(timeGetTime() - m_startClock); }

int64_t CMoviePlayback::Duration() const { return m_video ? m_video->DurationMs() : 0; }

bool CMoviePlayback::Ended() const {
  if (!m_video) return true;
  const int64_t duration = Duration();
  // With a negative duration this never reports the end.
  return duration >= 0 && StreamTime() >= duration;
}

bool CMoviePlayback::Update() {
  if (!m_video || !m_surface.HasPixels()) return false;
  platform::MoviePicture target{m_surface.Lock(), m_surface.GetPitch(), m_surface.GetWidth(), m_surface.GetHeight(),
                                m_format};
  return m_video->Advance(StreamTime(), target);
}

void CMoviePlayback::RebuildSurface() {
  if (!m_video || !MakeSurface()) return;
  platform::MoviePicture target{m_surface.Lock(), m_surface.GetPitch(), m_surface.GetWidth(), m_surface.GetHeight(),
                                m_format};
  // The new surface lacks the current picture, so it is drawn again; stream time and sound run on
  // untouched.
  m_video->Redraw(target);
}

void CMoviePlayback::Release() {
  m_sound.ReleaseBuffer();
  m_video.reset();
  m_surface.ReleaseSurface();
  m_path.clear();
}
