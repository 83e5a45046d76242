// The SDL audio output of the sound device (real time, pulled by SDL's audio thread).
#pragma once
#include <memory>

#include "platform/sound_mixer.h"

namespace platform {

// Opens the default SDL audio device at 44,100 Hz, 16-bit stereo, feeding it from the mixer;
// null when the machine has no audio output.
std::unique_ptr<SoundOutput> openSdlSoundOutput(std::shared_ptr<SoundMixer> mixer);

}  // namespace platform
