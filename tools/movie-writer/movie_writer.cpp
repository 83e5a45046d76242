// Movie encoding with libavformat/libavcodec.
#include "movie_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
}

#include <algorithm>
#include <cmath>

namespace moviewriter {
namespace {

// Rounds to the nearest integer before limiting to 0 to 255, so overshoot can't wrap around in the
// byte.
uint8_t clip(float v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }

// BT.601 studio range, chroma from the top-left pixel of each 2 × 2 block.
void toYuv(const std::vector<uint8_t>& rgb, int w, int h, AVFrame* f) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The RGB rows are packed without gaps, while the frame's rows are linesize bytes apart and
      // may be padded, so the two offsets are computed differently.
      const uint8_t* p = &rgb[(size_t(y) * w + x) * 3];
      const float r = p[0], g = p[1], b = p[2];
      // Black gives 16 and white 16 + 0.859 * 255, rounded to 235.
      f->data[0][y * f->linesize[0] + x] = clip(16 + 0.257f * r + 0.504f * g + 0.098f * b);
      if (x % 2 == 0 && y % 2 == 0) {
        f->data[1][(y / 2) * f->linesize[1] + x / 2] = clip(128 - 0.148f * r - 0.291f * g + 0.439f * b);
        f->data[2][(y / 2) * f->linesize[2] + x / 2] = clip(128 + 0.439f * r - 0.368f * g - 0.071f * b);
      }
    }
}

// Writes samples [at, at + n) of the stereo PCM into the frame in the encoder's sample format.
bool fillSound(AVFrame* f, const std::vector<int16_t>& pcm, size_t at) {
  // Positions past the end read as silence, which fills up the last, partly used frame.
  auto sample = [&](int i, int ch) -> int16_t {
    const size_t k = (at + size_t(i)) * 2 + size_t(ch);
    return k < pcm.size() ? pcm[k] : 0;
  };
  for (int i = 0; i < f->nb_samples; ++i)
    for (int ch = 0; ch < 2; ++ch) {
      const int16_t s = sample(i, ch);
      // Interleaved formats keep both channels in data[0], left and right alternating; planar ones
      // have one plane per channel. Dividing by 32768 maps samples to -1.0 up to just below 1.0.
      switch (f->format) {
        case AV_SAMPLE_FMT_S16: reinterpret_cast<int16_t*>(f->data[0])[i * 2 + ch] = s; break;
        case AV_SAMPLE_FMT_S16P: reinterpret_cast<int16_t*>(f->data[ch])[i] = s; break;
        case AV_SAMPLE_FMT_FLT: reinterpret_cast<float*>(f->data[0])[i * 2 + ch] = s / 32768.0f; break;
        case AV_SAMPLE_FMT_FLTP: reinterpret_cast<float*>(f->data[ch])[i] = s / 32768.0f; break;
        // The formats handled here must stay in step with those pickSampleFormat accepts.
        default: return false;
      }
    }
  return true;
}

// Takes the first format in the encoder's own list that fillSound can write. An encoder without a
// list gets S16; NONE means no match, and openAudio then fails.
AVSampleFormat pickSampleFormat(const AVCodec* c) {
  if (!c->sample_fmts) return AV_SAMPLE_FMT_S16;
  for (const AVSampleFormat* f = c->sample_fmts; *f != AV_SAMPLE_FMT_NONE; ++f) {
    if (*f == AV_SAMPLE_FMT_S16 || *f == AV_SAMPLE_FMT_S16P || *f == AV_SAMPLE_FMT_FLT || *f == AV_SAMPLE_FMT_FLTP)
      return *f;
  }
  return AV_SAMPLE_FMT_NONE;
}

// Owns everything the encoding allocates, so WriteMovie can return at any point. Pointers start
// null, and the free functions accept null. The streams belong to fmt and are freed with it; the
// file must be closed first, while fmt still holds its pb.
struct Output {
  AVFormatContext* fmt = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  AVStream* vs = nullptr;
  AVStream* as = nullptr;
  AVPacket* packet = av_packet_alloc();
  AVFrame* picture = av_frame_alloc();
  AVFrame* sound = av_frame_alloc();
  ~Output() {
    if (fmt && fmt->pb) avio_closep(&fmt->pb);
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    avformat_free_context(fmt);
    av_packet_free(&packet);
    av_frame_free(&picture);
    av_frame_free(&sound);
  }
  // Sends one frame and writes every packet that is ready. None may be ready yet, which is no
  // failure, as encoders can hold frames back. A null frame ends the stream and brings out the
  // rest.
  bool drain(AVCodecContext* codec, AVStream* stream, const AVFrame* frame) {
    if (avcodec_send_frame(codec, frame) < 0) return false;
    while (avcodec_receive_packet(codec, packet) == 0) {
      // The muxer may pick its own time base: with 1/25 for the codec and 1/90000 for the stream,
      // timestamp 1 becomes 3600.
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      if (av_interleaved_write_frame(fmt, packet) < 0) return false;
    }
    return true;
  }
};

bool openVideo(Output& o, const MovieLayout& l) {
  const AVCodec* vc = avcodec_find_encoder_by_name(l.videoCodec.c_str());
  if (!vc) return false;
  o.vs = avformat_new_stream(o.fmt, nullptr);
  o.video = avcodec_alloc_context3(vc);
  if (!o.vs || !o.video) return false;
  o.video->width = l.width, o.video->height = l.height, o.video->pix_fmt = AV_PIX_FMT_YUV420P;
  // One tick lasts one picture, so the picture number serves as timestamp.
  o.video->time_base = {1, l.fps}, o.video->framerate = {l.fps, 1};
  o.video->bit_rate = l.videoBitRate, o.video->gop_size = 12, o.video->max_b_frames = 0, o.video->thread_count = 1;
  o.video->flags |= AV_CODEC_FLAG_BITEXACT;
  // Such containers store the codec headers once, outside the packets. The flag only works if set
  // before the encoder is opened.
  if (o.fmt->oformat->flags & AVFMT_GLOBALHEADER) o.video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(o.video, vc, nullptr) < 0) return false;
  // Copied after opening, because opening can fill in the headers the muxer needs.
  avcodec_parameters_from_context(o.vs->codecpar, o.video);
  o.vs->time_base = o.video->time_base;
  o.picture->format = AV_PIX_FMT_YUV420P, o.picture->width = l.width, o.picture->height = l.height;
  // The buffer is sized from the format, width and height, so these must be set first.
  return av_frame_get_buffer(o.picture, 0) >= 0;
}

bool openAudio(Output& o, const MovieLayout& l) {
  const AVCodec* ac = avcodec_find_encoder_by_name(l.audioCodec.c_str());
  if (!ac) return false;
  o.as = avformat_new_stream(o.fmt, nullptr);
  o.audio = avcodec_alloc_context3(ac);
  if (!o.as || !o.audio) return false;
  o.audio->sample_rate = 44100, o.audio->sample_fmt = pickSampleFormat(ac), o.audio->bit_rate = l.audioBitRate;
  if (o.audio->sample_fmt == AV_SAMPLE_FMT_NONE) return false;
  av_channel_layout_default(&o.audio->ch_layout, 2);
  o.audio->time_base = {1, 44100};
  o.audio->flags |= AV_CODEC_FLAG_BITEXACT;
  if (o.fmt->oformat->flags & AVFMT_GLOBALHEADER) o.audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(o.audio, ac, nullptr) < 0) return false;
  avcodec_parameters_from_context(o.as->codecpar, o.audio);
  o.as->time_base = o.audio->time_base;
  o.sound->format = o.audio->sample_fmt, o.sound->sample_rate = 44100;
  // A frame size of 0 means the encoder sets no fixed length, so 1024 samples are used.
  o.sound->nb_samples = o.audio->frame_size > 0 ? o.audio->frame_size : 1024;
  av_channel_layout_copy(&o.sound->ch_layout, &o.audio->ch_layout);
  return av_frame_get_buffer(o.sound, 0) >= 0;
}

}  // namespace

bool WriteMovie(const std::string& path, const MovieLayout& l, const FramePainter& paint, const std::vector<int16_t>& pcm) {
  av_log_set_level(AV_LOG_ERROR);  // the muxers' advice on player buffer sizes does not apply
  Output o;
  if (l.width <= 0 || l.height <= 0 || l.fps <= 0 || l.frames <= 0) return false;
  if (avformat_alloc_output_context2(&o.fmt, nullptr, l.container.c_str(), path.c_str()) < 0) return false;
  o.fmt->flags |= AVFMT_FLAG_BITEXACT;
  // Without sound o.audio stays null, which the later steps take as "no audio stream".
  if (!openVideo(o, l) || (!pcm.empty() && !openAudio(o, l))) return false;
  // Opened only after the encoders, so an unknown codec name leaves an existing file at this path
  // untouched.
  if (avio_open(&o.fmt->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return false;
  AVDictionary* options = nullptr;
  av_dict_set(&options, "fflags", "+bitexact", 0);
  int written = avformat_write_header(o.fmt, &options);
  av_dict_free(&options);
  if (written < 0) return false;

  std::vector<uint8_t> rgb(size_t(l.width) * l.height * 3);
  size_t audioAt = 0;
  const size_t audioFrames = pcm.size() / 2;
  bool ok = true;
  for (int n = 0; ok && n < l.frames; ++n) {
    // The encoder may still hold a reference to the last picture's buffer; this gives the frame
    // its own copy if so.
    ok = av_frame_make_writable(o.picture) >= 0;
    // Each picture starts out black, so nothing from the previous one shows through where paint
    // draws nothing.
    std::fill(rgb.begin(), rgb.end(), 0);
    paint(n, rgb.data());
    toYuv(rgb, l.width, l.height, o.picture);
    o.picture->pts = n;
    ok = ok && o.drain(o.video, o.vs, o.picture);
    // Sound up to the end of this picture (all of it with the last one).
    const size_t until = n + 1 == l.frames ? audioFrames : size_t((n + 1) * 44100.0 / l.fps);
    // Keeps the sound level with the pictures in whole frames. At 25 fps a picture lasts 1764
    // samples: with frames of 1152, the first picture sends two frames and reaches 2304, the
    // second two more up to 4608, the third, ending at 5292, only one.
    while (ok && o.audio && audioAt < std::min(until, audioFrames)) {
      ok = av_frame_make_writable(o.sound) >= 0 && fillSound(o.sound, pcm, audioAt);
      // Counted in samples, matching the encoder's time base of 1/44100.
      o.sound->pts = int64_t(audioAt);
      audioAt += size_t(o.sound->nb_samples);
      ok = ok && o.drain(o.audio, o.as, o.sound);
    }
  }
  // Both encoders must give up their held packets before the trailer closes the file.
  ok = ok && o.drain(o.video, o.vs, nullptr) && (!o.audio || o.drain(o.audio, o.as, nullptr));
  // The trailer call comes first in the expression so that it runs even after an earlier failure,
  // while the result still stays false.
  ok = av_write_trailer(o.fmt) >= 0 && ok;
  return ok;
}

}  // namespace moviewriter
