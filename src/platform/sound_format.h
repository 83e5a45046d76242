// Wave format records, the sound device's result codes and its buffer flags.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform {

// The 18-byte wave format record as it appears in a RIFF "fmt " chunk (little-endian).
#pragma pack(push, 1)
struct WaveFormat {
  uint16_t formatTag = 0;
  uint16_t channels = 0;
  uint32_t samplesPerSec = 0;
  uint32_t avgBytesPerSec = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  uint16_t cbSize = 0;
};
// The MPEG layer III record: the wave format followed by 12 bytes of codec data.
struct Mp3WaveFormat {
  WaveFormat wfx;
  uint16_t id = 0;
  uint32_t flags = 0;
  uint16_t blockSize = 0;
  uint16_t framesPerBlock = 0;
  uint16_t codecDelay = 0;
};
#pragma pack(pop)
static_assert(sizeof(WaveFormat) == 18);
static_assert(offsetof(WaveFormat, samplesPerSec) == 4);
static_assert(offsetof(WaveFormat, blockAlign) == 12);
static_assert(offsetof(WaveFormat, cbSize) == 16);
static_assert(sizeof(Mp3WaveFormat) == 30);
static_assert(offsetof(Mp3WaveFormat, blockSize) == 24);
static_assert(offsetof(Mp3WaveFormat, codecDelay) == 28);

inline constexpr uint16_t kWaveFormatPcm = 1;
inline constexpr uint16_t kWaveFormatMsAdpcm = 2;
inline constexpr uint16_t kWaveFormatImaAdpcm = 0x11;
inline constexpr uint16_t kWaveFormatMpegLayer3 = 0x55;
inline constexpr uint16_t kMpegLayer3IdMpeg = 1;
inline constexpr uint32_t kMpegLayer3FlagPaddingOff = 2;

// Reads a format record from possibly unaligned bytes; a record shorter than 16 bytes is refused.
inline bool readWaveFormat(const void* data, size_t size, WaveFormat& out) {
  if (!data || size < 16) return false;
  out = WaveFormat{};
  std::memcpy(&out, data, size < sizeof(WaveFormat) ? size : sizeof(WaveFormat));
  if (size < sizeof(WaveFormat)) out.cbSize = 0;
  return true;
}

// The device's result codes (the values of the sound API the engine was written against).
inline constexpr int32_t kDsOk = 0;
inline constexpr int32_t kDsErrBufferLost = static_cast<int32_t>(0x88780096u);
inline constexpr int32_t kDsErrInvalidParam = static_cast<int32_t>(0x80070057u);
inline constexpr int32_t kDsErrBadFormat = static_cast<int32_t>(0x88780064u);
inline constexpr int32_t kDsErrNoDriver = static_cast<int32_t>(0x88780078u);
inline constexpr int32_t kDsErrOutOfMemory = static_cast<int32_t>(0x8007000Eu);
inline constexpr int32_t kDsErrInvalidCall = static_cast<int32_t>(0x88780032u);
inline constexpr int32_t kCoENotInitialized = static_cast<int32_t>(0x800401F0u);

// Buffer description flags.
inline constexpr uint32_t kDsbCapsPrimaryBuffer = 0x00000001;
inline constexpr uint32_t kDsbCapsCtrlFrequency = 0x00000020;
inline constexpr uint32_t kDsbCapsCtrlPan = 0x00000040;
inline constexpr uint32_t kDsbCapsCtrlVolume = 0x00000080;
inline constexpr uint32_t kDsbCapsCtrlPositionNotify = 0x00000100;
inline constexpr uint32_t kDsbCapsGetCurrentPosition2 = 0x00010000;
inline constexpr uint32_t kDsbCapsGlobalFocus = 0x00008000;
// Play flag and status bits.
inline constexpr uint32_t kDsbPlayLooping = 0x00000001;
inline constexpr uint32_t kDsbStatusPlaying = 0x00000001;
inline constexpr uint32_t kDsbStatusBufferLost = 0x00000002;
inline constexpr uint32_t kDsbStatusLooping = 0x00000004;
// Lock flag: lock the whole buffer whatever offset and size say.
inline constexpr uint32_t kDsbLockEntireBuffer = 0x00000002;
// Cooperative level.
inline constexpr uint32_t kDssclPriority = 2;

inline constexpr int32_t kDsbVolumeMax = 0;
inline constexpr int32_t kDsbVolumeMin = -10000;

// Output format of the mixer: 44,100 Hz, 16-bit, stereo.
inline constexpr uint32_t kMixRate = 44100;
inline constexpr uint32_t kMixChannels = 2;

// Name of a result code for the debug log ("DSERR_BUFFERLOST"), or "" when unknown.
const char* soundErrorName(int32_t code);

}  // namespace platform
