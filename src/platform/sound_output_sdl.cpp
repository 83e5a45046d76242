// SDL audio output: SDL's audio thread asks the mixer for each block it plays.
#include "platform/sound_output_sdl.h"

#include <SDL.h>

namespace platform {
namespace {

class SdlSoundOutput final : public SoundOutput {
 public:
  explicit SdlSoundOutput(std::shared_ptr<SoundMixer> mixer) : m_mixer(std::move(mixer)) {}
  ~SdlSoundOutput() override {
    if (m_device != 0) SDL_CloseAudioDevice(m_device);
    if (m_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    m_subsystem = true;
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(kMixRate);
    want.format = AUDIO_S16LSB;
    want.channels = static_cast<Uint8>(kMixChannels);
    // 2,048 frames (46 ms) a callback: the sound thread wakes about 22 times a second, not 43,
    // and an effect still starts well within a frame or two of the picture.
    want.samples = 2048;
    want.callback = &SdlSoundOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0) return false;
    m_ahead = have.samples;
    SDL_PauseAudioDevice(m_device, 0);
    return true;
  }

  uint32_t AheadFrames() const override { return m_ahead; }

 private:
  static void Callback(void* user, Uint8* stream, int len) {
    auto* self = static_cast<SdlSoundOutput*>(user);
    self->m_mixer->Mix(reinterpret_cast<int16_t*>(stream), static_cast<uint32_t>(len) / (kMixChannels * 2));
  }

  std::shared_ptr<SoundMixer> m_mixer;
  SDL_AudioDeviceID m_device = 0;
  bool m_subsystem = false;
  uint32_t m_ahead = 1024;
};

}  // namespace

std::unique_ptr<SoundOutput> openSdlSoundOutput(std::shared_ptr<SoundMixer> mixer, std::string* why) {
  auto output = std::make_unique<SdlSoundOutput>(std::move(mixer));
  if (!output->Open()) {
    if (why) *why = SDL_GetError();
    return nullptr;
  }
  return output;
}

}  // namespace platform
