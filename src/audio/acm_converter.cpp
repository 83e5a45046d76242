// CAcm: opening a converter for a source format, and the one-call conversion.
#include "audio/acm_converter.h"

#include <cstring>

// Opens a stream from compressed data to PCM and converts it in one call. Open parses an MP3 image
// and passes its format record to OpenConverter, which also learns the output size for the whole
// source. The caller provides a buffer of that size to ConvertAll. The source bytes are not
// copied, so they must stay valid until the conversion is done.
int32_t CAcm::Open(const uint8_t* data, uint32_t size) {
  Mp3Image image;
  const int32_t r = ParseMp3Image(data, size, image);
  if (r != 0) return r;
  // Copied into a member because OpenConverter keeps a span over the record, and the local image
  // ends with this call.
  m_mp3Format = image.record;
  const auto* record = reinterpret_cast<const uint8_t*>(&m_mp3Format);
  return OpenConverter(std::span(record, sizeof m_mp3Format), image.frame + 4, image.size - 4);
}

int32_t CAcm::OpenConverter(std::span<const uint8_t> format, const uint8_t* data, uint32_t size) {
  using namespace platform;
  if (m_open) Close();
  m_sourceFormat = format;
  m_sourceData = data;
  m_sourceSize = size;
  m_header = AcmStreamHeader{};
  m_destination = WaveFormat{};
  m_destination.formatTag = kWaveFormatPcm;
  if (acmFormatSuggest(format, &m_destination, sizeof(WaveFormat), kAcmFormatSuggestWFormatTag) != 0) return 1;
  if (acmStreamOpen(&m_stream, format, m_destination, kAcmStreamOpenNonRealtime) != 0) return 2;
  if (acmStreamSize(m_stream.get(), size, &m_destinationSize, kAcmStreamSizeSource) != 0) {
    m_stream.reset();
    return 3;
  }
  if (m_destinationSize == 0) {
    m_stream.reset();
    return 4;
  }
  // Set last, so after a failure above the getters give null and 0 and ConvertAll returns 1.
  m_open = true;
  return 0;
}

int32_t CAcm::ConvertAll(uint8_t* dst) {
  using namespace platform;
  if (!m_open) return 1;
  m_header = AcmStreamHeader{};
  m_header.cbStruct = 84;
  m_header.pbSrc = m_sourceData;
  m_header.cbSrcLength = m_sourceSize;
  m_header.pbDst = dst;
  m_header.cbDstLength = m_destinationSize;
  if (acmStreamPrepareHeader(m_stream.get(), &m_header) != 0) return 2;
  const int32_t r = acmStreamConvert(m_stream.get(), &m_header, 0);
  // Runs before the result is judged, so a failed conversion releases the header too.
  acmStreamUnprepareHeader(m_stream.get(), &m_header);
  return r != 0 ? 3 : 0;
}

void CAcm::Close() {
  m_stream.reset();
  m_open = false;
  m_destinationSize = 0;
  m_sourceFormat = {};
  m_sourceData = nullptr;
  m_sourceSize = 0;
}
