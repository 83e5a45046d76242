// Fuzz target: damaged sound images through static and streaming creation and a second of
// refills (WAVE, MP3, compressed WAVE and Ogg Vorbis decoders) on a speakerless device.
#include <cstddef>
#include <cstdint>

#include "audio/sound_buffer.h"
#include "audio/sound_manager.h"
#include "platform/clock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CSoundManager* manager = [] {
    platform::setClock(platform::makeVirtualClock());
    platform::setSoundOutputOptions({platform::SoundOutputKind::Clocked, {}});
    auto* m = new CSoundManager();
    m->Init(nullptr);
    return m;
  }();
  if (size > (1u << 20)) return 0;
  const auto n = static_cast<uint32_t>(size);
  CSoundBuffer still;
  if (manager->CreateBuffer(&still, data, n, 1) == 0) {
    still.Play(0);
    Sleep(50);
  }
  CSoundBuffer stream;
  if (manager->CreateBuffer(&stream, data, n, 2) == 0) {
    stream.Play(1);
    Sleep(1100);
    stream.Stop();
  }
  return 0;
}
