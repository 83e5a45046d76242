// The audio compression stand-in: MP3 and compressed WAVE data converted to PCM from memory.
#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "platform/sound_format.h"

namespace platform {

inline constexpr int32_t kMmsyserrNoError = 0;
inline constexpr int32_t kMmsyserrError = 1;
inline constexpr int32_t kMmsyserrInvalHandle = 5;
inline constexpr int32_t kMmsyserrInvalParam = 11;
inline constexpr int32_t kAcmErrNotPossible = 512;
inline constexpr int32_t kAcmErrUnprepared = 514;

inline constexpr uint32_t kAcmFormatSuggestWFormatTag = 0x00010000;
inline constexpr uint32_t kAcmStreamOpenNonRealtime = 0x00000004;
inline constexpr uint32_t kAcmStreamSizeSource = 0;
inline constexpr uint32_t kAcmStreamHeaderPrepared = 0x00020000;

// One conversion request: source bytes in, PCM bytes out (the used counts are filled in).
struct AcmStreamHeader {
  uint32_t cbStruct = 84;
  uint32_t fdwStatus = 0;
  const uint8_t* pbSrc = nullptr;
  uint32_t cbSrcLength = 0;
  uint32_t cbSrcLengthUsed = 0;
  uint8_t* pbDst = nullptr;
  uint32_t cbDstLength = 0;
  uint32_t cbDstLengthUsed = 0;
};

// An open conversion. MP3 conversions keep their decoder state between calls (a stream may be
// fed in pieces of any size; output that did not fit is delivered by the next call).
class AcmStream {
 public:
  virtual ~AcmStream() = default;
  // The largest output a conversion of `sourceBytes` can give (0 when it gives nothing).
  virtual uint32_t DestinationSize(uint32_t sourceBytes) = 0;
  virtual int32_t Convert(AcmStreamHeader& header) = 0;
  const WaveFormat& Destination() const { return m_destination; }

 protected:
  WaveFormat m_destination;
};

// The PCM format every compressed source converts to: 16-bit at the source's rate and channels.
WaveFormat Pcm16FormatOf(const WaveFormat& source);

// `source` is the whole source format record as stored (18 bytes plus its codec data).
// Suggests the PCM format the source converts to: 16-bit at the source's rate and channels
// (PCM sources: their own format). kMmsyserrNoError or kAcmErrNotPossible.
int32_t acmFormatSuggest(std::span<const uint8_t> source, WaveFormat* destination, uint32_t destinationBytes,
                         uint32_t flags);
int32_t acmStreamOpen(std::unique_ptr<AcmStream>* out, std::span<const uint8_t> source,
                      const WaveFormat& destination, uint32_t flags);
int32_t acmStreamSize(AcmStream* stream, uint32_t input, uint32_t* output, uint32_t flags);
int32_t acmStreamPrepareHeader(AcmStream* stream, AcmStreamHeader* header);
int32_t acmStreamConvert(AcmStream* stream, AcmStreamHeader* header, uint32_t flags);
int32_t acmStreamUnprepareHeader(AcmStream* stream, AcmStreamHeader* header);

// The converters behind acmStreamOpen (null when the codec refuses the format).
std::unique_ptr<AcmStream> openMp3Converter(const WaveFormat& source, std::span<const uint8_t> record);
std::unique_ptr<AcmStream> openSndfileConverter(std::span<const uint8_t> source);
// True when the compressed WAVE reader knows this format.
bool sndfileAccepts(std::span<const uint8_t> source);

}  // namespace platform
