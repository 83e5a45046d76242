// Opening a movie container (file or memory), decoding one stream, timestamps and seeking.
#include "platform/movie_codecs/movie_demuxer.h"

extern "C" {
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace platform {
namespace {

// Feeds a movie container from a file or a memory block through its own read and seek callbacks,
// and decodes one stream of it. Opening builds the chain of reader, container and decoder, limited
// to listed formats and codecs. After that, packets are read until the decoder yields a frame, and
// timestamps are turned into milliseconds from the movie's start. Two flags steer the end: one
// says the packets have run out, the other that the decoder has nothing left; a successful seek
// clears both.
constexpr int kIoBlock = 32768;
// A packet that the decoder refuses many times in a row ends the stream: a file of nothing but
// damage is read to its end quickly anyway, this only bounds the work per call.
constexpr int kMaxRefusedPackets = 4096;

int ReadMemory(void* opaque, uint8_t* buf, int size) {
  auto* m = static_cast<MovieMemoryReader*>(opaque);
  const int64_t left = static_cast<int64_t>(m->bytes.size) - m->position;
  if (left <= 0) return AVERROR_EOF;
  const int n = static_cast<int>(std::min<int64_t>(left, size));
  std::memcpy(buf, m->bytes.data + m->position, static_cast<size_t>(n));
  m->position += n;
  return n;
}

int64_t SeekMemory(void* opaque, int64_t offset, int whence) {
  auto* m = static_cast<MovieMemoryReader*>(opaque);
  const int64_t size = static_cast<int64_t>(m->bytes.size);
  // This request asks for the total size and must leave the read position alone.
  if (whence & AVSEEK_SIZE) return size;
  int64_t at = offset;
  switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET: break;
    case SEEK_CUR: at = m->position + offset; break;
    case SEEK_END: at = size + offset; break;
    default: return -1;
  }
  // The position just past the last byte is valid, and the next read there reports the end. A
  // refused seek keeps the old position.
  if (at < 0 || at > size) return -1;
  m->position = at;
  return at;
}

int ReadFile(void* opaque, uint8_t* buf, int size) {
  auto* f = static_cast<MovieFileReader*>(opaque);
  const size_t n = std::fread(buf, 1, static_cast<size_t>(size), f->file);
  // A short read is passed on as it is. Zero bytes, whether from the end or from a read error,
  // counts as the end of the file.
  return n > 0 ? static_cast<int>(n) : AVERROR_EOF;
}

int64_t SeekFile(void* opaque, int64_t offset, int whence) {
  auto* f = static_cast<MovieFileReader*>(opaque);
  if (whence & AVSEEK_SIZE) return f->size;
  int64_t at = offset;
  switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET: break;
    case SEEK_CUR: at = ftello(f->file) + offset; break;
    case SEEK_END: at = f->size + offset; break;
    default: return -1;
  }
  if (at < 0 || fseeko(f->file, static_cast<off_t>(at), SEEK_SET) != 0) return -1;
  return at;
}

// A container asking for another file or URL (a playlist's entries, a reference) gets none.
int RefuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

// The containers and decoders movies may use (docs/movies.md); nothing else is probed or opened.
constexpr const char* kDemuxers = "mpeg,mpegts,mpegvideo,avi,matroska,webm,mov,mp4,ogg";
constexpr const char* kDecoders =
    "mpeg1video,mpeg2video,mpeg4,h264,vp8,vp9,libvpx,libvpx-vp9,theora,"
    "mp1,mp1float,mp2,mp2float,mp3,mp3float,aac,aac_fixed,vorbis,libvorbis,opus,libopus,flac,"
    "pcm_s16le,pcm_s16be,pcm_u8,pcm_s24le,pcm_s32le,pcm_f32le,adpcm_ms,adpcm_ima_wav";

int64_t RescaleMs(int64_t value, AVRational base) { return av_rescale_q(value, base, AVRational{1, 1000}); }

}  // namespace

std::unique_ptr<MovieDemuxer> MovieDemuxer::Open(const std::filesystem::path* path, MovieBytes bytes,
                                                 AVMediaType type) {
  av_log_set_level(AV_LOG_QUIET);  // damaged files are expected; the engine reports them itself
  std::unique_ptr<MovieDemuxer> d(new MovieDemuxer());
  d->packet = av_packet_alloc();
  if (!d->packet) return nullptr;
  d->format = avformat_alloc_context();
  auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBlock));
  // Until avio_alloc_context succeeds nothing else owns the buffer, so the early returns up to
  // there free it by hand. What already hangs on d is released by its destructor.
  if (!d->format || !buffer) {
    av_free(buffer);
    return nullptr;
  }
  if (path) {
    d->m_file.file = std::fopen(path->string().c_str(), "rb");
    if (!d->m_file.file || fseeko(d->m_file.file, 0, SEEK_END) != 0) {
      av_free(buffer);
      return nullptr;
    }
    d->m_file.size = ftello(d->m_file.file);
    // The position after seeking to the end is the file's size; the file must then be rewound,
    // because probing starts at the first byte.
    if (d->m_file.size <= 0 || fseeko(d->m_file.file, 0, SEEK_SET) != 0) {
      av_free(buffer);
      return nullptr;
    }
    // The I/O context keeps a pointer into the demuxer itself. It stays valid because the object
    // lives on the heap and only its unique_ptr is moved.
    d->m_io = avio_alloc_context(buffer, kIoBlock, 0, &d->m_file, ReadFile, nullptr, SeekFile);
  } else {
    if (!bytes.data || bytes.size == 0) {
      av_free(buffer);
      return nullptr;
    }
    d->m_memory.bytes = bytes;
    d->m_io = avio_alloc_context(buffer, kIoBlock, 0, &d->m_memory, ReadMemory, nullptr, SeekMemory);
  }
  if (!d->m_io) {
    av_free(buffer);
    return nullptr;
  }
  d->format->pb = d->m_io;
  // With this flag, closing the container leaves pb alone, so the destructor has to free it.
  d->format->flags |= AVFMT_FLAG_CUSTOM_IO;
  d->format->io_open = RefuseNestedOpen;
  AVDictionary* options = nullptr;
  av_dict_set(&options, "format_whitelist", kDemuxers, 0);
  av_dict_set(&options, "codec_whitelist", kDecoders, 0);
  av_dict_set(&options, "protocol_whitelist", "none", 0);
  const int opened = avformat_open_input(&d->format, nullptr, nullptr, &options);
  // Opening leaves the options it did not use in the dictionary, so it is freed whether the open
  // succeeded or not.
  av_dict_free(&options);
  if (opened < 0) {
    d->format = nullptr;  // freed by the failed open
    return nullptr;
  }
  if (avformat_find_stream_info(d->format, nullptr) < 0) return nullptr;
  const AVCodec* decoder = nullptr;
  const int index = av_find_best_stream(d->format, type, -1, -1, &decoder, 0);
  if (index < 0 || !decoder) return nullptr;
  d->stream = d->format->streams[index];
  d->codec = avcodec_alloc_context3(decoder);
  if (!d->codec || avcodec_parameters_to_context(d->codec, d->stream->codecpar) < 0) return nullptr;
  d->codec->thread_count = 1;  // decoding stays on the caller's thread: exact, repeatable runs
  AVDictionary* codecOptions = nullptr;
  av_dict_set(&codecOptions, "codec_whitelist", kDecoders, 0);
  const int codecOpened = avcodec_open2(d->codec, decoder, &codecOptions);
  av_dict_free(&codecOptions);
  if (codecOpened < 0) return nullptr;
  // start_time is in microseconds. A container whose clock starts at 500,000 has its first picture
  // near 0 ms once this origin is subtracted.
  d->m_originUs = d->format->start_time != AV_NOPTS_VALUE ? d->format->start_time : 0;
  return d;
}

// Also runs for a half-opened object, where members may still be null. The container goes before
// the I/O context it reads through, and that goes before the file its callbacks use. The buffer is
// freed through m_io because FFmpeg may have replaced the one allocated in Open.
MovieDemuxer::~MovieDemuxer() {
  avcodec_free_context(&codec);
  // Our own reader: the container does not own it.
  avformat_close_input(&format);
  if (m_io) {
    av_freep(&m_io->buffer);
    avio_context_free(&m_io);
  }
  if (m_file.file) std::fclose(m_file.file);
  av_packet_free(&packet);
}

// Called for packets of every stream, so the end covers sound as well as picture. With a 1/90000
// time base, pts 900000 and duration 3000 end at 10,033 ms, less the origin. The maximum is kept
// because packets need not come in order of presentation.
void MovieDemuxer::NotePacketEnd(const AVPacket* p) {
  if (p->stream_index < 0 || p->stream_index >= static_cast<int>(format->nb_streams)) return;
  const AVStream* s = format->streams[p->stream_index];
  int64_t at = p->pts != AV_NOPTS_VALUE ? p->pts : p->dts;
  if (at == AV_NOPTS_VALUE) return;
  at += std::max<int64_t>(p->duration, 0);
  const int64_t ms = RescaleMs(at, s->time_base) - m_originUs / 1000;
  m_packetEndMs = std::max(m_packetEndMs, ms);
}

// Asks the decoder first and feeds it one packet only when it wants more, then asks again. One
// packet may give no frame or several, so the two steps cannot be paired.
bool MovieDemuxer::Receive(AVFrame* frame) {
  int refused = 0;
  for (;;) {
    const int r = avcodec_receive_frame(codec, frame);
    if (r == 0) return true;
    if (r == AVERROR_EOF || m_drained) {
      m_drained = true;
      return false;
    }
    if (r != AVERROR(EAGAIN)) {
      // A decoder in a state it cannot leave: the stream ends here.
      m_drained = true;
      return false;
    }
    if (m_eof) {
      m_drained = true;
      return false;
    }
    // Feed the next packet of the stream.
    for (;;) {
      const int read = av_read_frame(format, packet);
      if (read < 0) {
        m_eof = true;
        // A null packet switches the decoder to draining. The outer loop then goes on collecting
        // the frames it held back until it reports its end.
        avcodec_send_packet(codec, nullptr);  // drain what the decoder holds
        break;
      }
      NotePacketEnd(packet);
      const bool ours = packet->stream_index == stream->index;
      const int sent = ours ? avcodec_send_packet(codec, packet) : 0;
      av_packet_unref(packet);
      // Packets of other streams have had their end time noted and are otherwise dropped.
      if (!ours) continue;
      // A refused packet is skipped and the decoder asked again. The count starts afresh with each
      // call.
      if (sent < 0 && sent != AVERROR(EAGAIN) && ++refused >= kMaxRefusedPackets) {
        m_eof = m_drained = true;
        return false;
      }
      break;
    }
  }
}

bool MovieDemuxer::Seek(int64_t ms) {
  const int64_t target = m_originUs + std::max<int64_t>(ms, 0) * 1000;
  // The target is also the upper limit, so the landing point is not later than asked; the older
  // call is tried when this one fails.
  if (avformat_seek_file(format, -1, INT64_MIN, target, target, 0) < 0 &&
      av_seek_frame(format, -1, target, AVSEEK_FLAG_BACKWARD) < 0) {
    return false;
  }
  // Without the flush, frames from before the jump would still come out, and a decoder that had
  // been drained would take no new packets.
  avcodec_flush_buffers(codec);
  m_eof = m_drained = false;
  return true;
}

int64_t MovieDemuxer::FrameMs(const AVFrame* frame, int64_t fallback) const {
  const int64_t at = frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
  if (at == AV_NOPTS_VALUE) return fallback;
  return RescaleMs(at, stream->time_base) - m_originUs / 1000;
}

int64_t MovieDemuxer::ContainerDurationMs() const {
  if (format->duration == AV_NOPTS_VALUE || format->duration <= 0) return -1;
  return format->duration / 1000;
}

}  // namespace platform
