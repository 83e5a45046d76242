// Movie encoding with libavformat/libavcodec: frames from the canvas, sound from the synthesiser.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "movie.h"
#include "pictures.h"
#include "synth.h"
#include "text.h"

namespace demo {
namespace {

constexpr int kWidth = 800, kHeight = 600, kFps = 25, kFrames = 100;

// One frame of the ending: shooting stars over the night sky and a caption fading in.
Canvas endingFrame(const Canvas& sky, int n) {
  Canvas c = sky;
  for (int k = 0; k < 3; ++k) {
    float t = std::fmod(n / float(kFrames) * 1.5f + k * 0.33f, 1.0f);
    Vec head{760 - t * 700 - k * 40, 40 + t * 260 + k * 50};
    for (int i = 0; i < 12; ++i) {
      Vec p{head.x + i * 9.0f, head.y - i * 3.5f};
      c.draw(circle(p.x, p.y, 2.2f - i * 0.15f), rgb(0xFFFFFF, (1 - i / 12.0f) * (1 - t)), 1.2f);
    }
  }
  float a = std::clamp((n - 30) / 30.0f, 0.0f, 1.0f);
  if (a > 0) {
    TextStyle s;
    s.face = Face::Mincho, s.size = 40, s.color = rgb(0xFFFFFF, a), s.outline = 2, s.outlineColor = rgb(0x6A2A48, a);
    drawTextCentred(c, "紬 ～春をほどく糸～", 400, 300, s);
    TextStyle t;
    t.size = 20, t.color = rgb(0xFFFFFF, a), t.spacing = 4;
    drawTextCentred(c, "Thank you for playing", 400, 350, t);
  }
  return c;
}

Pcm endingSound() {
  Track t(kFrames / double(kFps), false);
  const char* notes[] = {"C5", "E5", "G5", "C6", "E6", "G6", "C7"};
  for (int i = 0; i < 7; ++i) t.note(Voice::Bell, 0.3 + i * 0.25, 0.5, noteFrequency(notes[i]), 0.5f, -0.6f + 0.2f * i);
  for (double f : chordTones("C", 3)) t.note(Voice::Pad, 0, 3.5, f, 0.4f);
  t.reverb(0.5f);
  t.fadeOut(1.0);
  t.normalise(0.7f);
  return t.pcm();
}

uint8_t clip(float v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }

void toYuv(const Canvas& c, AVFrame* f) {
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Color& p = c.at(x, y);
      float r = p.r * 255, g = p.g * 255, b = p.b * 255;
      f->data[0][y * f->linesize[0] + x] = clip(16 + 0.257f * r + 0.504f * g + 0.098f * b);
      if (x % 2 == 0 && y % 2 == 0) {
        f->data[1][(y / 2) * f->linesize[1] + x / 2] = clip(128 - 0.148f * r - 0.291f * g + 0.439f * b);
        f->data[2][(y / 2) * f->linesize[2] + x / 2] = clip(128 + 0.439f * r - 0.368f * g - 0.071f * b);
      }
    }
}

struct Output {
  AVFormatContext* fmt = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  AVStream* vs = nullptr;
  AVStream* as = nullptr;
  AVPacket* packet = av_packet_alloc();
  ~Output() {
    if (fmt && fmt->pb) avio_closep(&fmt->pb);
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    avformat_free_context(fmt);
    av_packet_free(&packet);
  }
  bool drain(AVCodecContext* codec, AVStream* stream, const AVFrame* frame) {
    if (avcodec_send_frame(codec, frame) < 0) return false;
    while (avcodec_receive_packet(codec, packet) == 0) {
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      if (av_interleaved_write_frame(fmt, packet) < 0) return false;
    }
    return true;
  }
};

}  // namespace

bool writeEndingMovie(const std::string& path) {
  av_log_set_level(AV_LOG_ERROR);  // the muxer's advice on disc-player buffer sizes does not apply
  Output o;
  if (avformat_alloc_output_context2(&o.fmt, nullptr, "mpeg", path.c_str()) < 0) return false;
  o.fmt->flags |= AVFMT_FLAG_BITEXACT;
  const AVCodec* vc = avcodec_find_encoder(AV_CODEC_ID_MPEG1VIDEO);
  const AVCodec* ac = avcodec_find_encoder(AV_CODEC_ID_MP2);
  if (!vc || !ac) return false;
  o.vs = avformat_new_stream(o.fmt, nullptr);
  o.as = avformat_new_stream(o.fmt, nullptr);
  o.video = avcodec_alloc_context3(vc);
  o.audio = avcodec_alloc_context3(ac);
  if (!o.vs || !o.as || !o.video || !o.audio) return false;
  o.video->width = kWidth, o.video->height = kHeight, o.video->pix_fmt = AV_PIX_FMT_YUV420P;
  o.video->time_base = {1, kFps}, o.video->framerate = {kFps, 1};
  o.video->bit_rate = 2500000, o.video->gop_size = 12, o.video->max_b_frames = 0, o.video->thread_count = 1;
  o.video->flags |= AV_CODEC_FLAG_BITEXACT;
  o.audio->sample_rate = 44100, o.audio->sample_fmt = AV_SAMPLE_FMT_S16, o.audio->bit_rate = 192000;
  av_channel_layout_default(&o.audio->ch_layout, 2);
  o.audio->time_base = {1, 44100};
  o.audio->flags |= AV_CODEC_FLAG_BITEXACT;
  if (o.fmt->oformat->flags & AVFMT_GLOBALHEADER) {
    o.video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    o.audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  }
  if (avcodec_open2(o.video, vc, nullptr) < 0 || avcodec_open2(o.audio, ac, nullptr) < 0) return false;
  avcodec_parameters_from_context(o.vs->codecpar, o.video);
  avcodec_parameters_from_context(o.as->codecpar, o.audio);
  o.vs->time_base = o.video->time_base, o.as->time_base = o.audio->time_base;
  if (avio_open(&o.fmt->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return false;
  AVDictionary* options = nullptr;
  av_dict_set(&options, "fflags", "+bitexact", 0);
  int written = avformat_write_header(o.fmt, &options);
  av_dict_free(&options);
  if (written < 0) return false;

  AVFrame* frame = av_frame_alloc();
  frame->format = AV_PIX_FMT_YUV420P, frame->width = kWidth, frame->height = kHeight;
  AVFrame* sound = av_frame_alloc();
  sound->format = AV_SAMPLE_FMT_S16, sound->nb_samples = o.audio->frame_size, sound->sample_rate = 44100;
  av_channel_layout_copy(&sound->ch_layout, &o.audio->ch_layout);
  bool ok = av_frame_get_buffer(frame, 0) >= 0 && av_frame_get_buffer(sound, 0) >= 0;

  const Canvas sky = paintByName("bg_night_sky.bmp");
  const Pcm pcm = endingSound();
  size_t audioAt = 0;
  for (int n = 0; ok && n < kFrames; ++n) {
    ok = av_frame_make_writable(frame) >= 0;
    toYuv(endingFrame(sky, n), frame);
    frame->pts = n;
    ok = ok && o.drain(o.video, o.vs, frame);
    // Audio up to the end of this video frame.
    const size_t until = size_t((n + 1) * 44100.0 / kFps);
    while (ok && audioAt + size_t(sound->nb_samples) <= std::max(until, size_t(sound->nb_samples))) {
      ok = av_frame_make_writable(sound) >= 0;
      int16_t* s = reinterpret_cast<int16_t*>(sound->data[0]);
      for (int i = 0; i < sound->nb_samples; ++i)
        for (int ch = 0; ch < 2; ++ch) {
          size_t k = (audioAt + i) * 2 + ch;
          s[i * 2 + ch] = k < pcm.samples.size() ? int16_t(std::lround(std::clamp(pcm.samples[k], -1.0f, 1.0f) * 32767)) : 0;
        }
      sound->pts = int64_t(audioAt);
      audioAt += size_t(sound->nb_samples);
      ok = ok && o.drain(o.audio, o.as, sound);
    }
  }
  ok = ok && o.drain(o.video, o.vs, nullptr) && o.drain(o.audio, o.as, nullptr);
  ok = av_write_trailer(o.fmt) >= 0 && ok;
  av_frame_free(&frame);
  av_frame_free(&sound);
  return ok;
}

}  // namespace demo
