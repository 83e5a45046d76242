// The video side of the decoding module: frames decoded by the movie's clock and converted into
// the engine's pixel formats.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/movie_codecs/ffmpeg_movie.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace platform {
namespace {

// Plays the picture track against a clock given by the caller. One decoded frame waits until its
// time comes, then replaces the shown frame, which is converted to the target's pixel format and
// copied into its memory. The shown frame is kept, so it can be drawn again without decoding.
// Seeking moves the demuxer and discards both states, after which the next advance starts with
// whatever frame is decoded first.
constexpr int kMaxSide = 16384;

// The names give the order of bytes in memory: 8888 is blue, green, red and an unused byte. An
// unknown code yields no format, which makes Convert fail.
AVPixelFormat TargetFormat(int32_t code, int* bytesPerPixel) {
  switch (code) {
    case 555: *bytesPerPixel = 2; return AV_PIX_FMT_RGB555LE;
    case 565: *bytesPerPixel = 2; return AV_PIX_FMT_RGB565LE;
    case 8888: *bytesPerPixel = 4; return AV_PIX_FMT_BGR0;
    case 0:
    case 888: *bytesPerPixel = 3; return AV_PIX_FMT_BGR24;
    default: *bytesPerPixel = 0; return AV_PIX_FMT_NONE;
  }
}

}  // namespace

struct FfmpegVideo::Frames {
  AVFrame* pending = av_frame_alloc();  // decoded, not yet due
  AVFrame* current = av_frame_alloc();  // the picture shown now
  bool havePending = false;
  bool haveCurrent = false;
  bool ended = false;
  int64_t pendingMs = 0;
  int64_t lastMs = 0;
  int64_t stepMs = 33;  // a frame's length when its timestamp is missing
  SwsContext* sws = nullptr;
  std::vector<uint8_t> converted;
  ~Frames() {
    av_frame_free(&pending);
    av_frame_free(&current);
    sws_freeContext(sws);
  }

  bool Convert(const MoviePicture& target) {
    const AVFrame* f = current;
    int bpp = 0;
    const AVPixelFormat to = TargetFormat(target.formatCode, &bpp);
    // The size is checked for each frame, since a stream can change it after opening.
    if (!target.pixels || to == AV_PIX_FMT_NONE || f->width <= 0 || f->height <= 0 || f->width > kMaxSide ||
        f->height > kMaxSide || f->format < 0) {
      return false;
    }
    // The cached context is reused while size and formats stay the same, and replaced when they
    // differ.
    sws = sws_getCachedContext(sws, f->width, f->height, static_cast<AVPixelFormat>(f->format), f->width, f->height,
                               to, SWS_BILINEAR | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr);
    if (!sws) return false;
    // Rows are padded to a multiple of 32 bytes: 101 pixels of 3 bytes take 303, so the pitch is
    // 320.
    const int pitch = FFALIGN(f->width * bpp, 32);
    converted.resize(static_cast<size_t>(pitch) * f->height + 64);
    uint8_t* planes[4] = {converted.data(), nullptr, nullptr, nullptr};
    int pitches[4] = {pitch, 0, 0, 0};
    if (sws_scale(sws, f->data, f->linesize, 0, f->height, planes, pitches) <= 0) return false;
    // The picture is cropped to the target, not scaled; a larger target keeps its old pixels
    // outside the copied area.
    const int rows = std::min(f->height, target.height);
    const size_t bytes = static_cast<size_t>(std::min(f->width, target.width)) * bpp;
    for (int y = 0; y < rows; ++y) {
      std::memcpy(target.pixels + static_cast<ptrdiff_t>(y) * target.pitch, converted.data() + static_cast<size_t>(y) * pitch,
                  bytes);
    }
    return true;
  }
};

std::unique_ptr<MovieVideoBackend> FfmpegVideo::Open(const std::filesystem::path* path, MovieBytes bytes) {
  auto d = MovieDemuxer::Open(path, bytes, AVMEDIA_TYPE_VIDEO);
  if (!d) return nullptr;
  const int w = d->codec->width, h = d->codec->height;
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return nullptr;
  return std::unique_ptr<MovieVideoBackend>(new FfmpegVideo(std::move(d)));
}

FfmpegVideo::FfmpegVideo(std::unique_ptr<MovieDemuxer> demuxer)
    : m_demuxer(std::move(demuxer)), m_frames(std::make_unique<Frames>()) {
  const AVRational rate = m_demuxer->stream->avg_frame_rate;
  if (rate.num > 0 && rate.den > 0) {
    // At 25 frames per second the step is 40 ms, at 30000/1001 it is 33. The clamp keeps odd rates
    // from giving a step of zero or of many seconds.
    m_frames->stepMs = std::clamp<int64_t>(av_rescale(1000, rate.den, rate.num), 1, 1000);
  }
}

FfmpegVideo::~FfmpegVideo() = default;

int32_t FfmpegVideo::Width() const { return m_demuxer->codec->width; }
int32_t FfmpegVideo::Height() const { return m_demuxer->codec->height; }

int64_t FfmpegVideo::DurationMs() const {
  const int64_t container = m_demuxer->ContainerDurationMs();
  const int64_t end = m_demuxer->EndMs();
  // Once all packets have been read, the shorter of the two lengths counts: a container that
  // claims 60,000 ms but ends at 58,500 gives 58,500.
  if (end >= 0) return container >= 0 ? std::min(container, end) : end;
  return container;
}

bool FfmpegVideo::AtEnd() const { return m_frames->ended && !m_frames->havePending; }

bool FfmpegVideo::Advance(int64_t ms, const MoviePicture& target) {
  Frames& f = *m_frames;
  bool changed = false;
  for (;;) {
    if (!f.havePending) {
      if (f.ended) break;
      if (!m_demuxer->Receive(f.pending)) {
        f.ended = true;
        break;
      }
      // A frame without a timestamp is placed one step after the last shown one: 400 plus 40 gives
      // 440.
      f.pendingMs = m_demuxer->FrameMs(f.pending, f.lastMs + f.stepMs);
      f.havePending = true;
    }
    // The first picture shows at once; later ones when their time has come.
    if (f.haveCurrent && f.pendingMs > ms) break;
    av_frame_unref(f.current);
    // The move needs an empty destination, hence the unref before it, and leaves pending blank for
    // the next decode.
    av_frame_move_ref(f.current, f.pending);
    f.lastMs = f.pendingMs;
    f.havePending = false;
    f.haveCurrent = true;
    changed = true;
  }
  // Frames that were passed on the way are decoded but not converted. With frames at 40, 80 and
  // 120 and a clock of 100, only 80 is drawn and 120 stays pending.
  return changed && f.Convert(target);
}

bool FfmpegVideo::Redraw(const MoviePicture& target) { return m_frames->haveCurrent && m_frames->Convert(target); }

bool FfmpegVideo::Seek(int64_t ms) {
  if (!m_demuxer->Seek(ms)) return false;
  Frames& f = *m_frames;
  av_frame_unref(f.pending);
  // With no current picture, the next Advance shows the first decoded frame whatever its time,
  // then catches up to the clock. Until then Redraw returns false.
  f.havePending = f.haveCurrent = f.ended = false;
  f.lastMs = ms;
  return true;
}

}  // namespace platform
