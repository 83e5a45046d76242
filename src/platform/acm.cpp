// The conversion entry points and the PCM pass-through converter.
#include "platform/acm.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// PCM to the same PCM: a copy.
class PcmCopy final : public AcmStream {
 public:
  // Source and destination are the same format here, so the one record serves for both.
  explicit PcmCopy(const WaveFormat& f) { m_destination = f; }
  uint32_t DestinationSize(uint32_t sourceBytes) override {
    // Rounds down to whole sample blocks: with a block of 4, 10 bytes give 8. The minimum of 1
    // avoids a division by zero.
    return sourceBytes - sourceBytes % std::max<uint16_t>(m_destination.blockAlign, 1);
  }
  int32_t Convert(AcmStreamHeader& h) override {
    // Limited by the output room as well. Source bytes that are left over are not counted as used,
    // so the caller can see how far the copy went.
    const uint32_t n = std::min(DestinationSize(h.cbSrcLength), h.cbDstLength);
    if (n > 0) std::memcpy(h.pbDst, h.pbSrc, n);
    h.cbSrcLengthUsed = n;
    h.cbDstLengthUsed = n;
    return kMmsyserrNoError;
  }
};

bool plainPcm(const WaveFormat& f) {
  // The block size must agree with the other fields, for example 2 channels × 16 bits / 8 = 4. PCM
  // that fails a test here is left to the libsndfile path.
  return f.formatTag == kWaveFormatPcm && (f.bitsPerSample == 8 || f.bitsPerSample == 16) && f.channels >= 1 &&
         f.channels <= 8 && f.blockAlign == f.channels * f.bitsPerSample / 8 && f.samplesPerSec > 0;
}

}  // namespace

WaveFormat Pcm16FormatOf(const WaveFormat& source) {
  WaveFormat d;
  d.formatTag = kWaveFormatPcm;
  d.channels = source.channels;
  d.samplesPerSec = source.samplesPerSec;
  d.bitsPerSample = 16;
  d.blockAlign = static_cast<uint16_t>(source.channels * 2);
  // For 44100 Hz stereo this is 4 × 44100 = 176400 bytes per second.
  d.avgBytesPerSec = d.blockAlign * d.samplesPerSec;
  d.cbSize = 0;
  return d;
}

int32_t acmFormatSuggest(std::span<const uint8_t> source, WaveFormat* destination, uint32_t destinationBytes,
                         uint32_t flags) {
  WaveFormat src;
  if (!destination || destinationBytes < 16 || !readWaveFormat(source.data(), source.size(), src))
    return kMmsyserrInvalParam;
  // With this flag the destination's tag is input, so it has to be read before the suggestion
  // overwrites it.
  if ((flags & kAcmFormatSuggestWFormatTag) && destination->formatTag != kWaveFormatPcm) return kAcmErrNotPossible;
  if (src.channels == 0 || src.samplesPerSec == 0) return kAcmErrNotPossible;
  if (plainPcm(src)) {
    *destination = src;
    destination->cbSize = 0;
    return kMmsyserrNoError;
  }
  // MP3 passes on its tag alone and can still be refused by acmStreamOpen; other formats are tried
  // out with a real libsndfile open.
  if (src.formatTag != kWaveFormatMpegLayer3 && !sndfileAccepts(source)) return kAcmErrNotPossible;
  *destination = Pcm16FormatOf(src);
  return kMmsyserrNoError;
}

int32_t acmStreamOpen(std::unique_ptr<AcmStream>* out, std::span<const uint8_t> source,
                      const WaveFormat& destination, uint32_t) {
  WaveFormat src;
  if (!out || !readWaveFormat(source.data(), source.size(), src)) return kMmsyserrInvalParam;
  // Closes a stream the caller still held and leaves the pointer null on the refusals below.
  out->reset();
  if (destination.formatTag != kWaveFormatPcm) return kAcmErrNotPossible;
  if (plainPcm(src)) {
    // PCM is only passed through, so a destination that differs in rate, channels or sample size
    // is refused rather than converted.
    if (std::memcmp(&src, &destination, 16) != 0) return kAcmErrNotPossible;
    *out = std::make_unique<PcmCopy>(src);
  } else if (src.formatTag == kWaveFormatMpegLayer3) {
    // The MP3 path neither resamples nor mixes channels, so the request must match what the
    // decoder will deliver.
    if (destination.bitsPerSample != 16 || destination.channels != src.channels ||
        destination.samplesPerSec != src.samplesPerSec)
      return kAcmErrNotPossible;
    *out = openMp3Converter(src, source);
  } else {
    *out = openSndfileConverter(source);
  }
  return *out ? kMmsyserrNoError : kAcmErrNotPossible;
}

int32_t acmStreamSize(AcmStream* stream, uint32_t input, uint32_t* output, uint32_t) {
  if (!stream) return kMmsyserrInvalHandle;
  if (!output) return kMmsyserrInvalParam;
  *output = stream->DestinationSize(input);
  return kMmsyserrNoError;
}

int32_t acmStreamPrepareHeader(AcmStream* stream, AcmStreamHeader* h) {
  if (!stream) return kMmsyserrInvalHandle;
  // A null buffer is accepted when its length is zero, so a header may carry output room without
  // input, which lets the MP3 converter hand out waiting samples.
  if (!h || h->cbStruct < 84 || (!h->pbSrc && h->cbSrcLength) || (!h->pbDst && h->cbDstLength))
    return kMmsyserrInvalParam;
  // Preparing just sets the flag that acmStreamConvert checks; no memory is taken or locked.
  h->fdwStatus |= kAcmStreamHeaderPrepared;
  return kMmsyserrNoError;
}

int32_t acmStreamConvert(AcmStream* stream, AcmStreamHeader* h, uint32_t) {
  if (!stream) return kMmsyserrInvalHandle;
  if (!h) return kMmsyserrInvalParam;
  if (!(h->fdwStatus & kAcmStreamHeaderPrepared)) return kAcmErrUnprepared;
  // Cleared before the converter runs, because a converter may return early without setting them,
  // as the libsndfile one does for empty input.
  h->cbSrcLengthUsed = 0;
  h->cbDstLengthUsed = 0;
  return stream->Convert(*h);
}

int32_t acmStreamUnprepareHeader(AcmStream* stream, AcmStreamHeader* h) {
  if (!stream) return kMmsyserrInvalHandle;
  if (!h) return kMmsyserrInvalParam;
  h->fdwStatus &= ~kAcmStreamHeaderPrepared;
  return kMmsyserrNoError;
}

}  // namespace platform
