// CSoundBuffer creation: static buffers from WAVE, MP3 or Ogg images, streams, and files.
#include <cstring>
#include <new>

#include "app/error_log.h"
#include "audio/riff_reader.h"
#include "audio/sound_buffer.h"
#include "audio/sound_manager.h"
#include "platform/file_system.h"
#include "platform/text_codec.h"

namespace {

// Builds device buffers out of sound images, files or a CPcmSource. A static sound is decoded in
// full into a work block and then copied to the device, so nothing of the input is needed
// afterwards; a stream keeps its decoder or source and gets a one-second buffer filled with the
// opening of the sound. Each creation method works under m_lock and releases the previous sound
// before building the new one, so a failure at that stage leaves the object empty rather than with
// the old sound.
void message(const char* utf8) { Log("%s", platform::sjis(utf8).c_str()); }

constexpr uint32_t kStaticFlags = 0x80E0;
// The reduced sets are what CreateDeviceBuffer falls back on when the device refuses the full
// ones.
constexpr uint32_t kStaticReducedFlags = 0x8080;
constexpr uint32_t kStreamFlags = 0x181E0;
constexpr uint32_t kStreamReducedFlags = 0x18180;
constexpr uint32_t kLargestBuffer = 0x0FFFFFFF;  // the device's limit for one buffer

}  // namespace

CSoundBuffer::~CSoundBuffer() {
  // The timer goes first, because its callback uses the device buffer and the decoders that are
  // torn down below.
  Disarm();
  std::lock_guard lock(m_lock);
  CSoundManager::UnregisterStream(this);
  m_lpDSB.reset();
  m_Mp3.Close();
  m_ogg.Close();
}

// Volume and mute are not reset here, so they carry over to the next sound, and Play applies them.
void CSoundBuffer::ReleaseLocked() {
  CSoundManager::UnregisterStream(this);
  // This has to run while the device buffer still exists, since StopLocked returns at once without
  // one.
  StopLocked();
  // Needed in its own right: StopLocked leaves before its own Disarm when the buffer is neither
  // playing nor paused.
  Disarm();
  m_lpDSB.reset();
  m_Mp3.Close();
  m_ogg.Close();
  m_source.reset();
  m_kind = kNone;
  m_size = 0;
  m_path.clear();
}

int32_t CSoundBuffer::CreateDeviceBuffer(platform::SoundDevice* device, uint32_t flags, uint32_t reducedFlags,
                                         uint32_t bytes, const platform::WaveFormat& format) {
  if (!device) return platform::kDsErrInvalidParam;
  platform::SoundBufferDesc desc;
  desc.flags = flags;
  desc.bufferBytes = bytes;
  desc.format = &format;
  int32_t hr = device->CreateSoundBuffer(desc, &m_lpDSB);
  if (hr != platform::kDsOk) {
    desc.flags = reducedFlags;
    hr = device->CreateSoundBuffer(desc, &m_lpDSB);
  }
  return hr;
}

int32_t CSoundBuffer::LockRetry(uint32_t offset, uint32_t bytes, void** p1, uint32_t* n1, void** p2, uint32_t* n2,
                                uint32_t flags) {
  int32_t hr = m_lpDSB->Lock(offset, bytes, p1, n1, p2, n2, flags);
  // A lost buffer is restored and locked once more; a second failure goes back to the caller.
  if (hr == platform::kDsErrBufferLost) {
    m_lpDSB->Restore();
    hr = m_lpDSB->Lock(offset, bytes, p1, n1, p2, n2, flags);
  }
  return hr;
}

int32_t CSoundBuffer::CreateStaticSoundBuffer(platform::SoundDevice* device, const uint8_t* data, uint32_t size) {
  std::lock_guard lock(m_lock);
  ReleaseLocked();
  const int32_t r = CreateStaticLocked(device, data, size);
  // A failed Lock or Unlock comes after the device buffer was made, so it is dropped here and
  // HasBuffer stays false.
  if (r != 0) m_lpDSB.reset();
  return r;
}

int32_t CSoundBuffer::CreateStaticLocked(platform::SoundDevice* device, const uint8_t* data, uint32_t size) {
  CRiffReader riff;
  if (riff.Open(data, size) != 0) {
    message("CSoundBuffer::CreateStaticSoundBuffer : mmioOpenの失敗");
    return 2;
  }
  CAcm acm;
  COggVorbis ogg;
  platform::WaveFormat format;
  const uint8_t* pcm = nullptr;
  uint32_t bytes = 0;
  MmioChunk wave;
  wave.fccType = kFourCCWave;
  if (riff.Descend(wave, nullptr, MMIO_FINDRIFF) != 0) {
    // An image that is not a RIFF WAVE is tried as MP3 and, only if that fails, as Ogg. When both
    // refuse it, the MP3 code is the one returned.
    const int32_t mp3 = acm.Open(data, size);
    if (mp3 != 0 && ogg.Open(data, size) != 0) {
      message("CSoundBuffer::CreateStaticSoundBuffer : Waveファイルでない");
      return mp3;
    }
  } else {
    MmioChunk fmt;
    fmt.ckid = kFourCCFmt;
    if (riff.Descend(fmt, &wave, MMIO_FINDCHUNK) != 0 || fmt.cksize < 16) {
      message("CSoundBuffer::CreateStaticSoundBuffer : fmtチャンクが指定できない");
      return 4;
    }
    const uint8_t* fmtData = data + fmt.dataOffset;
    riff.Ascend(fmt);
    MmioChunk chunk;
    chunk.ckid = kFourCCData;
    if (riff.Descend(chunk, &wave, MMIO_FINDCHUNK) != 0) {
      message("CSoundBuffer::CreateStaticSoundBuffer : データチャンクなさげ");
      return 5;
    }
    pcm = data + chunk.dataOffset;
    bytes = chunk.cksize;
    platform::readWaveFormat(fmtData, fmt.cksize, format);
    if (format.formatTag != platform::kWaveFormatPcm) {
      // A compressed WAVE goes through the converter, and the decoded size and format then replace
      // the header's below. Plain PCM opens neither decoder and keeps the header's values.
      if (acm.OpenConverter(std::span(fmtData, fmt.cksize), pcm, bytes) != 0) {
        message("CSoundBuffer::非対応のWAVE FORMAT");
        return 6;
      }
    }
  }
  if (acm.IsOpen()) {
    bytes = acm.GetDestinationSize();
    format = *acm.GetFormat();
  } else if (ogg.IsOpen()) {
    bytes = ogg.GetTotalBytes();
    format = *ogg.GetFormat();
  }
  // A size the device cannot hold (a damaged header claiming hours of sound) is refused before
  // anything is allocated for it.
  if (bytes > kLargestBuffer) {
    message("CSoundBuffer::CreateStatocSoundBufferのCreateSoundBuffer()で失敗");
    return 7;
  }
  // An allocation failure comes back as code 9 instead of an exception. The extra 4096 bytes also
  // mean that the block is never of zero length.
  std::unique_ptr<uint8_t[]> work(new (std::nothrow) uint8_t[uint64_t{bytes} + 4096]);
  if (!work) return 9;
  if (acm.IsOpen()) {
    if (acm.ConvertAll(work.get()) != 0) {
      message("CSoundBuffer::Acmでの変換に失敗");
      return 9;
    }
    // The size asked for earlier is replaced by what the conversion really produced, so the device
    // buffer matches the samples.
    bytes = acm.GetConvertedBytes();
  } else if (ogg.IsOpen()) {
    ogg.CopyPcm(work.get(), bytes, 0);
  } else if (bytes > 0) {
    std::memcpy(work.get(), pcm, bytes);
  }
  if (CreateDeviceBuffer(device, kStaticFlags, kStaticReducedFlags, bytes, format) != platform::kDsOk) {
    message("CSoundBuffer::CreateStatocSoundBufferのCreateSoundBuffer()で失敗");
    return 7;
  }
  void* p1 = nullptr;
  void* p2 = nullptr;
  uint32_t n1 = 0, n2 = 0;
  if (LockRetry(0, bytes, &p1, &n1, &p2, &n2, 0) != platform::kDsOk) {
    message("CSoundBuffer::CreateStaticSoundBufferのLock()に失敗");
    return 8;
  }
  std::memcpy(p1, work.get(), n1);
  // Lock may return the range in two pieces; the second continues where the first ended.
  if (n2 > 0) std::memcpy(p2, work.get() + n1, n2);
  if (m_lpDSB->Unlock(p1, n1, p2, n2) != platform::kDsOk) {
    message("CSoundBuffer::CreateStaticSoundBufferのUnlock()に失敗");
    return 10;
  }
  m_kind = kStatic;
  return 0;
}

int32_t CSoundBuffer::CreateStreamSoundBuffer(platform::SoundDevice* device, const uint8_t* data, uint32_t size) {
  std::lock_guard lock(m_lock);
  ReleaseLocked();
  const platform::WaveFormat* format = nullptr;
  // The stream goes on reading after this call returns, hence a private copy of the Ogg image. The
  // static path can decode over the caller's memory because it finishes before returning.
  if (m_ogg.OpenCopy(data, size) == 0) {
    format = m_ogg.GetFormat();
  } else if (m_Mp3.Open(data, size) == 0) {
    format = m_Mp3.GetFormat();
  }
  if (!format) {
    message("CSoundBuffer::CreateStreamSoundBuffer m_Mp3.Open error\n");
    return 1;
  }
  return CreateStreamLocked(device, *format);
}

int32_t CSoundBuffer::CreateSourceSoundBuffer(platform::SoundDevice* device, std::unique_ptr<CPcmSource> source) {
  std::lock_guard lock(m_lock);
  ReleaseLocked();
  // The previous sound has already been released here, so a null source also empties the buffer.
  if (!source) return 1;
  m_source = std::move(source);
  const platform::WaveFormat format = m_source->Format();
  return CreateStreamLocked(device, format);
}

int32_t CSoundBuffer::CreateStreamLocked(platform::SoundDevice* device, const platform::WaveFormat& f) {
  // One second of sound, cut to whole sample frames: 176402 bytes per second with a block of 4
  // gives 176400. The max keeps a block size of zero from dividing by zero.
  m_size = f.avgBytesPerSec - f.avgBytesPerSec % std::max<uint16_t>(f.blockAlign, 1);
  if (CreateDeviceBuffer(device, kStreamFlags, kStreamReducedFlags, m_size, f) != platform::kDsOk) {
    message("CSoundBuffer::CreateStreamSoundBufferのCreateSoundBuffer()で失敗！");
    ReleaseLocked();
    return 7;
  }
  void* p1 = nullptr;
  void* p2 = nullptr;
  uint32_t n1 = 0, n2 = 0;
  if (LockRetry(0, m_size, &p1, &n1, &p2, &n2, 0) != platform::kDsOk) {
    message("CSoundBuffer::CreateStreamSoundBufferのLock()に失敗");
    ReleaseLocked();
    return 8;
  }
  ReadPcm(static_cast<uint8_t*>(p1), n1, 0);
  if (m_lpDSB->Unlock(p1, n1, p2, n2) != platform::kDsOk) {
    message("CSoundBuffer::CreateSteramSoundBufferのUnlock()に失敗");
    ReleaseLocked();
    return 10;
  }
  m_kind = kStream;
  // The buffer is full at this point, so the first refill starts again at offset 0 and overwrites
  // what has been played by then.
  m_writeCursor = 0;
  m_silence = 0;
  return 0;
}

int32_t CSoundBuffer::CreateFromFile(platform::SoundDevice* device, const std::filesystem::path& path) {
  std::vector<uint8_t> bytes;
  // Reading happens before the lock is taken and before anything is released: a slow disk does not
  // hold up a running stream, and an unreadable file leaves the current sound as it was.
  if (path.empty() || !platform::readFile(path, bytes)) return 1;
  std::lock_guard lock(m_lock);
  if (CreateStaticSoundBuffer(device, bytes.data(), static_cast<uint32_t>(bytes.size())) != 0) return 1;
  // Stored only now, because the creation above clears m_path. RestoreLost reloads the sound from
  // it.
  m_path = path;
  m_kind = kStatic;
  return 0;
}
