// The sound side of the decoding module: the movie's sound resampled to 44,100 Hz 16-bit stereo
// on the movie's timeline.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/movie_codecs/ffmpeg_movie.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace platform {
namespace {

constexpr int64_t kMaxLeadingSilence = 10 * FfmpegAudio::kRate;  // a late start past this is damage

}  // namespace

struct FfmpegAudio::Samples {
  AVFrame* frame = av_frame_alloc();
  SwrContext* swr = nullptr;
  AVChannelLayout inLayout{};
  int inFormat = -1;
  int inRate = 0;
  std::vector<int16_t> fifo;  // stereo frames ready to hand out
  size_t fifoAt = 0;          // first unread sample in fifo
  int64_t fifoEnd = 0;        // timeline frame at the end of fifo
  int64_t drop = 0;           // frames still to drop (a seek that landed early)
  bool placed = false;        // the first frame since open or seek has fixed the timeline
  bool ended = false;
  bool flushed = false;
  std::vector<int16_t> work;

  ~Samples() {
    av_frame_free(&frame);
    swr_free(&swr);
    av_channel_layout_uninit(&inLayout);
  }

  size_t Available() const { return (fifo.size() - fifoAt) / kChannels; }

  bool Prepare(const AVFrame* f, const AVCodecContext* codec) {
    AVChannelLayout layout{};
    if (f->ch_layout.nb_channels > 0) {
      av_channel_layout_copy(&layout, &f->ch_layout);
    } else {
      av_channel_layout_default(&layout, std::max(codec->ch_layout.nb_channels, 1));
    }
    const bool same = swr && inFormat == f->format && inRate == f->sample_rate &&
                      av_channel_layout_compare(&layout, &inLayout) == 0;
    if (same) {
      av_channel_layout_uninit(&layout);
      return true;
    }
    swr_free(&swr);
    av_channel_layout_uninit(&inLayout);
    inLayout = layout;
    inFormat = f->format;
    inRate = f->sample_rate;
    if (inRate <= 0 || inRate > 768000 || layout.nb_channels <= 0 || layout.nb_channels > 64) return false;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_S16, kRate, &inLayout, static_cast<AVSampleFormat>(inFormat),
                            inRate, 0, nullptr) < 0 ||
        swr_init(swr) < 0) {
      swr_free(&swr);
      return false;
    }
    return true;
  }

  // Appends converted frames, dropping what a seek asked to drop.
  void Append(const int16_t* data, int64_t frames) {
    const int64_t skip = std::min(drop, frames);
    drop -= skip;
    data += skip * kChannels;
    frames -= skip;
    if (frames <= 0) return;
    if (fifoAt > 0 && fifoAt * 2 > fifo.size()) {
      fifo.erase(fifo.begin(), fifo.begin() + static_cast<ptrdiff_t>(fifoAt));
      fifoAt = 0;
    }
    fifo.insert(fifo.end(), data, data + frames * kChannels);
    fifoEnd += frames;
  }

  void Convert(const uint8_t** in, int inFrames) {
    const int room = swr_get_out_samples(swr, inFrames);
    if (room <= 0) return;
    work.resize(static_cast<size_t>(room) * kChannels);
    uint8_t* out[1] = {reinterpret_cast<uint8_t*>(work.data())};
    const int got = swr_convert(swr, out, room, in, inFrames);
    if (got > 0) Append(work.data(), got);
  }

  // Decodes one more frame into the fifo; false at the end of the track.
  bool Fill(MovieDemuxer& d) {
    if (ended) return false;
    if (!d.Receive(frame)) {
      if (swr && !flushed) Convert(nullptr, 0);
      flushed = ended = true;
      return false;
    }
    if (frame->nb_samples <= 0 || !Prepare(frame, d.codec)) {
      av_frame_unref(frame);
      return true;  // passed over
    }
    if (!placed) {
      placed = true;
      const int64_t start = d.FrameMs(frame, fifoEnd * 1000 / kRate) * kRate / 1000;
      if (start > fifoEnd) {
        const std::vector<int16_t> silence(static_cast<size_t>(std::min(start - fifoEnd, kMaxLeadingSilence)) * kChannels);
        Append(silence.data(), static_cast<int64_t>(silence.size() / kChannels));
      } else {
        drop += fifoEnd - start;
      }
    }
    Convert(const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
    av_frame_unref(frame);
    return true;
  }
};

std::unique_ptr<MovieAudioBackend> FfmpegAudio::Open(const std::filesystem::path* path, MovieBytes bytes) {
  auto d = MovieDemuxer::Open(path, bytes, AVMEDIA_TYPE_AUDIO);
  return d ? std::unique_ptr<MovieAudioBackend>(new FfmpegAudio(std::move(d))) : nullptr;
}

FfmpegAudio::FfmpegAudio(std::unique_ptr<MovieDemuxer> demuxer)
    : m_demuxer(std::move(demuxer)), m_samples(std::make_unique<Samples>()) {}

FfmpegAudio::~FfmpegAudio() = default;

uint32_t FfmpegAudio::Read(int16_t* out, uint32_t frames) {
  Samples& s = *m_samples;
  while (s.Available() < frames && s.Fill(*m_demuxer)) {
  }
  const uint32_t n = static_cast<uint32_t>(std::min<size_t>(frames, s.Available()));
  if (n == 0) return 0;  // an empty queue has no storage to copy from (nor, maybe, the caller)
  std::memcpy(out, s.fifo.data() + s.fifoAt, size_t{n} * kChannels * sizeof(int16_t));
  s.fifoAt += size_t{n} * kChannels;
  return n;
}

bool FfmpegAudio::Seek(int64_t ms) {
  Samples& s = *m_samples;
  const int64_t target = std::max<int64_t>(ms, 0) * kRate / 1000;
  if (!m_demuxer->Seek(ms)) {
    // A container that cannot seek: from a fresh start, decode on and drop up to the time.
    if (s.fifoEnd != 0 || s.placed) return false;
    s.drop = target;
    return true;
  }
  s.fifo.clear();
  s.fifoAt = 0;
  s.fifoEnd = target;
  s.drop = 0;
  s.placed = s.ended = s.flushed = false;
  if (s.swr) swr_init(s.swr);  // forget what the resampler held
  return true;
}

}  // namespace platform
