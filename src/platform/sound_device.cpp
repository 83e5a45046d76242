// The sound device: buffer creation, the output choice and the clocked (speakerless) output.
#include <cstdio>
#include <mutex>
#include <string>

#include "platform/clock.h"
#include "platform/sound_mixer.h"
#include "platform/sound_output_sdl.h"
#include "platform/sound_wav_writer.h"

namespace platform {
namespace {

// Guards the slot below. Neither accessor locks by itself, so callers take this mutex before they
// touch optionsSlot(). As function-local statics, both are built on first use.
std::mutex& optionsMutex() {
  static std::mutex m;
  return m;
}
SoundOutputOptions& optionsSlot() {
  static SoundOutputOptions options;
  return options;
}

// No speakers: the mixer is pulled by the process clock on every buffer call and at Pump,
// and what it mixes goes to the WAV file when one was asked for.
class ClockedOutput final : public SoundOutput {
 public:
  // The lead is kMixRate / 100 frames, 10 ms of sound (441 frames at 44,100 Hz). The mixer gets a
  // bare pointer to the writer, or null when no path was given or the file did not open; the clock
  // runs either way.
  ClockedOutput(std::shared_ptr<SoundMixer> mixer, const std::filesystem::path& wavPath) : m_mixer(std::move(mixer)) {
    if (!wavPath.empty()) m_wav = std::make_unique<WavWriter>(wavPath);
    m_mixer->SetAheadFrames(kMixRate / 100);
    m_mixer->StartClock(m_wav && m_wav->IsOpen() ? m_wav.get() : nullptr);
  }
  // The clock stops first because the mixer holds a bare pointer to the writer; sound buffers
  // share the mixer, so it can outlive this output.
  ~ClockedOutput() override {
    m_mixer->StopClock();
    if (m_wav) m_wav->Close();
  }
  uint32_t AheadFrames() const override { return kMixRate / 100; }

 private:
  std::shared_ptr<SoundMixer> m_mixer;
  std::unique_ptr<WavWriter> m_wav;
};

// The block size must agree with the other fields: 16-bit stereo gives 2 * 16 / 8 = 4. This also
// keeps it above zero for the division in CreateSoundBuffer.
bool acceptedFormat(const WaveFormat& f) {
  return f.formatTag == kWaveFormatPcm && (f.bitsPerSample == 8 || f.bitsPerSample == 16) &&
         (f.channels == 1 || f.channels == 2) && f.samplesPerSec >= 1000 && f.samplesPerSec <= 192000 &&
         f.blockAlign == f.channels * f.bitsPerSample / 8;
}

}  // namespace

// An unknown code gives an empty string, never null.
const char* soundErrorName(int32_t code) {
  switch (code) {
    case kDsOk: return "DS_OK";
    case kDsErrBufferLost: return "DSERR_BUFFERLOST";
    case kDsErrInvalidParam: return "DSERR_INVALIDPARAM";
    case kDsErrBadFormat: return "DSERR_BADFORMAT";
    case kDsErrNoDriver: return "DSERR_NODRIVER";
    case kDsErrOutOfMemory: return "DSERR_OUTOFMEMORY";
    case kDsErrInvalidCall: return "DSERR_INVALIDCALL";
    case kCoENotInitialized: return "CO_E_NOTINITIALIZED";
    default: return "";
  }
}

void setSoundOutputOptions(SoundOutputOptions options) {
  std::lock_guard lock(optionsMutex());
  optionsSlot() = std::move(options);
}

const SoundOutputOptions& soundOutputOptions() {
  std::lock_guard lock(optionsMutex());
  return optionsSlot();
}

SoundDevice::SoundDevice(std::shared_ptr<SoundMixer> mixer, std::unique_ptr<SoundOutput> output)
    : m_mixer(std::move(mixer)), m_output(std::move(output)) {}

SoundDevice::~SoundDevice() { m_output.reset(); }

int32_t SoundDevice::SetCooperativeLevel(Window*, uint32_t) { return kDsOk; }

// Nothing is stored: the mix format is fixed, and the call only tells whether the request matches
// it.
int32_t SoundDevice::SetPrimaryFormat(const WaveFormat& f) {
  if (f.formatTag != kWaveFormatPcm || f.channels != kMixChannels || f.samplesPerSec != kMixRate ||
      f.bitsPerSample != 16)
    return kDsErrBadFormat;
  return kDsOk;
}

int32_t SoundDevice::CreateSoundBuffer(const SoundBufferDesc& desc, std::unique_ptr<SoundBuffer>* out) {
  // A failure here leaves *out untouched; any later one leaves it empty.
  if (!out || desc.size != 36) return kDsErrInvalidParam;
  out->reset();
  if (desc.flags & kDsbCapsPrimaryBuffer) return kDsErrInvalidCall;  // primary: SetPrimaryFormat
  if (!desc.format || !acceptedFormat(*desc.format)) return kDsErrBadFormat;
  const uint32_t align = desc.format->blockAlign;
  // At least one whole frame is required.
  if (desc.bufferBytes < align || desc.bufferBytes > 0x0FFFFFFFu) return kDsErrInvalidParam;
  auto state = std::make_unique<SoundBuffer::State>();
  state->format = *desc.format;
  state->format.cbSize = 0;
  state->flags = desc.flags;
  // Rounds down: 10 bytes of 4-byte frames count as 2 frames.
  state->frames = desc.bufferBytes / align;
  // 8-bit PCM is unsigned with its midpoint at 0x80, while 16-bit PCM is signed around 0.
  const uint8_t silence = desc.format->bitsPerSample == 8 ? 0x80 : 0;
  state->data.assign(desc.bufferBytes, silence);
  state->staging.resize(desc.bufferBytes);
  // Source frames per mixed frame in 32.32 fixed point: 22,050 Hz into 44,100 gives 0x80000000,
  // one half. The cast must come before the shift, which would overflow 32 bits.
  state->step = (static_cast<uint64_t>(desc.format->samplesPerSec) << 32) / kMixRate;
  // The buffer takes its own share of the mixer, so the mixer lives on if the device goes first.
  out->reset(new SoundBuffer(m_mixer, std::move(state)));
  return kDsOk;
}

void SoundDevice::Pump() { m_mixer->Sync(); }
uint64_t SoundDevice::FramesMixed() const { return m_mixer->FramesMixed(); }

std::unique_ptr<SoundDevice> makeSoundDevice(const SoundOutputOptions& options, int32_t* result) {
  auto mixer = std::make_shared<SoundMixer>();
  SoundOutputKind kind = options.kind;
  if (kind == SoundOutputKind::Automatic) kind = clock().isVirtual() ? SoundOutputKind::Clocked : SoundOutputKind::Sdl;
  std::unique_ptr<SoundOutput> output;
  if (kind == SoundOutputKind::Sdl) {
    std::string why;
    output = openSdlSoundOutput(mixer, &why);
    // Tests options.kind, since kind has already been resolved: an explicit Sdl request gets no
    // fallback and ends in kDsErrNoDriver below.
    if (!output && options.kind == SoundOutputKind::Automatic) {
      // No speakers to be had: the game goes on as with a silent device, its buffers playing by
      // the clock (the music room's time runs, tracks end), and says so once.
      static bool told = false;
      if (!told) std::fprintf(stderr, "tsumugi: no sound device (%s): the game goes on without sound\n", why.c_str());
      told = true;
      output = std::make_unique<ClockedOutput>(mixer, options.wavPath);
    }
  } else {
    output = std::make_unique<ClockedOutput>(mixer, options.wavPath);
  }
  if (!output) {
    if (result) *result = kDsErrNoDriver;
    return nullptr;
  }
  // Must come before the mixer is moved into the device on return.
  mixer->SetAheadFrames(output->AheadFrames());
  if (result) *result = kDsOk;
  return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(mixer), std::move(output)));
}

int32_t DirectSoundCreate(std::unique_ptr<SoundDevice>* out) {
  if (!out) return kDsErrInvalidParam;
  int32_t result = kDsOk;
  SoundOutputOptions options;
  {
    // The options are copied under the lock, which is released before the device is opened.
    std::lock_guard lock(optionsMutex());
    options = optionsSlot();
  }
  *out = makeSoundDevice(options, &result);
  return result;
}

}  // namespace platform
