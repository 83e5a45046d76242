// Ogg Vorbis encoding of the generated sounds through libvorbisenc.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "sounds.h"

namespace demo {
namespace {

// Holds a reference, so each page goes straight into the caller's vector. It must be copied at
// once, because a page points into the stream's own buffers, which later libogg calls reuse.
struct Bytes {
  std::vector<uint8_t>& v;
  bool write(const ogg_page& page) {
    v.insert(v.end(), page.header, page.header + page.header_len);
    v.insert(v.end(), page.body, page.body + page.body_len);
    return true;
  }
};

}  // namespace

// Encodes in memory first, so a failed encode leaves a file already at the path untouched.
bool encodeOgg(const Pcm& pcm, const std::string& path, float quality, const std::string& title) {
  std::vector<uint8_t> bytes;
  if (!encodeOggBytes(pcm, quality, title, "Tsumugi demo", bytes)) return false;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The close comes first in the test so that it runs even after a short write; it can also report
  // a failure in flushing buffered data.
  return std::fclose(f) == 0 && ok;
}

bool encodeOggBytes(const Pcm& pcm, float quality, const std::string& title, const std::string& artist,
                    std::vector<uint8_t>& bytes) {
  bytes.clear();
  Bytes out{bytes};
  vorbis_info vi;
  vorbis_info_init(&vi);
  // On failure only vi has been set up, so it alone is cleared, and bytes stays empty.
  if (vorbis_encode_init_vbr(&vi, pcm.channels, pcm.rate, quality) != 0) {
    vorbis_info_clear(&vi);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "TITLE", title.c_str());
  if (!artist.empty()) vorbis_comment_add_tag(&vc, "ARTIST", artist.c_str());
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x7473756D);  // fixed serial: identical files from build to build
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  ogg_page page;
  // Flushing forces the header packets out now, because Vorbis audio must begin on a fresh page.
  bool ok = true;
  while (ogg_stream_flush(&os, &page)) ok = ok && out.write(page);

  const size_t frames = pcm.frames(), chunk = 4096;
  bool eos = false;
  for (size_t at = 0; !eos;) {
    // 10000 frames give chunks of 4096, 4096 and 1808, then 0, which tells the encoder that the
    // input has ended.
    size_t n = std::min(chunk, frames - at);
    if (n == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buf = vorbis_analysis_buffer(&vd, int(n));
      // Splits interleaved samples into one buffer per channel: in stereo, frame 2 of channel 1 is
      // sample 5.
      for (size_t i = 0; i < n; ++i)
        for (int ch = 0; ch < pcm.channels; ++ch)
          buf[ch][i] = std::clamp(pcm.samples[(at + i) * pcm.channels + ch], -1.0f, 1.0f);
      vorbis_analysis_wrote(&vd, int(n));
      at += n;
    }
    // Drains every block that is ready before more input is handed over; one chunk may yield none
    // or several.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page)) {
          ok = ok && out.write(page);
          if (ogg_page_eos(&page)) eos = true;
        }
      }
    }
    if (n == 0) eos = true;  // all data handed over; the loop above flushed the last page
  }
  while (ogg_stream_flush(&os, &page)) ok = ok && out.write(page);
  ogg_stream_clear(&os);
  // The block and the DSP state go before vi, since they depend on it.
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return ok;
}

// A recipe that yields no samples fails here, before a file is opened.
bool writeSound(const SoundRecipe& recipe, const std::string& path) {
  Pcm pcm = recipe.make();
  if (pcm.samples.empty()) return false;
  return encodeOgg(pcm, path, recipe.quality, recipe.name);
}

}  // namespace demo
