// Internal to the platform layer: one open movie container with the decoder of one stream,
// shared by the video and the audio side (each opens its own, so they never share state).
#pragma once
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/movie_decoder.h"

namespace platform {

// The read position in a movie held in memory.
struct MovieMemoryReader {
  MovieBytes bytes;
  int64_t position = 0;
};

// The movie file, read through our own reader: the container never opens a file by name.
struct MovieFileReader {
  std::FILE* file = nullptr;
  int64_t size = 0;
};

struct MovieDemuxer {
  // Opens the container (a file, or bytes in memory) and the decoder of its best stream of
  // `type`; null on any failure. Only that one file is read: the containers and decoders are
  // those we support, and a container that names other files or URLs (a playlist) cannot open
  // them.
  static std::unique_ptr<MovieDemuxer> Open(const std::filesystem::path* path, MovieBytes bytes, AVMediaType type);
  ~MovieDemuxer();

  // The next decoded frame of the stream into `frame`: true, or false at the end of the stream
  // (damaged packets are passed over; a read error counts as the end).
  bool Receive(AVFrame* frame);
  // Moves to the key frame at or before `ms` and empties the decoder. False when the container
  // cannot seek (the caller then decodes on from where it is).
  bool Seek(int64_t ms);
  // A frame's time in ms from the movie's start (its best-effort timestamp), or `fallback`.
  int64_t FrameMs(const AVFrame* frame, int64_t fallback) const;
  // Where the streams end (ms), known once the whole container has been read; else -1.
  int64_t EndMs() const { return m_eof ? m_packetEndMs : -1; }
  // The container's own duration (ms), or -1.
  int64_t ContainerDurationMs() const;

  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVStream* stream = nullptr;
  AVPacket* packet = nullptr;

 private:
  MovieDemuxer() = default;
  void NotePacketEnd(const AVPacket* p);

  MovieMemoryReader m_memory;
  MovieFileReader m_file;
  AVIOContext* m_io = nullptr;
  int64_t m_originUs = 0;  // the movie's start on the container's clock (AV_TIME_BASE units)
  int64_t m_packetEndMs = 0;
  bool m_eof = false;       // no more packets
  bool m_drained = false;   // the decoder has given its last frame
};

}  // namespace platform
