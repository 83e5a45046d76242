// The SDL audio output of the sound device (real time, pulled by SDL's audio thread).
#pragma once
#include <memory>
#include <string>

#include "platform/sound_mixer.h"

namespace platform {

// Opens the default SDL audio device at 44,100 Hz, 16-bit stereo, feeding it from the mixer;
// null when the machine has no audio output (SDL's reason then in *why, when given).
std::unique_ptr<SoundOutput> openSdlSoundOutput(std::shared_ptr<SoundMixer> mixer, std::string* why = nullptr);

}  // namespace platform
