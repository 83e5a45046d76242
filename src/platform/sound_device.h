// The sound device: secondary buffers of any PCM format mixed into 44,100 Hz 16-bit stereo.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/sound_format.h"

namespace platform {

class Window;
class SoundMixer;
class SoundOutput;

// Description of a buffer to create (the size field is 36, as callers fill it).
struct SoundBufferDesc {
  uint32_t size = 36;
  uint32_t flags = 0;
  uint32_t bufferBytes = 0;
  const WaveFormat* format = nullptr;
};

// One secondary buffer. Every call is thread-safe (the device's lock is taken inside), and the
// device keeps mixing a buffer only while it is playing. Results are kDsOk or a kDsErr code.
class SoundBuffer {
 public:
  ~SoundBuffer();
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

  // Starts playing from the current position; with kDsbPlayLooping the buffer wraps at its end,
  // without it the buffer stops at its end and its position returns to 0.
  int32_t Play(uint32_t flags);
  // Stops; the position is kept.
  int32_t Stop();
  // Byte offsets: the play cursor, and the write cursor a short way ahead of it while playing
  // (equal to the play cursor while stopped). Data between them is already being mixed.
  int32_t GetCurrentPosition(uint32_t* play, uint32_t* write);
  // Moves the play cursor (rounded down to a whole frame; must be inside the buffer).
  int32_t SetCurrentPosition(uint32_t position);
  // Gives up to two writable regions covering `bytes` bytes from `offset` (wrapping at the end).
  // They hold the buffer's current contents; what is written there becomes audible at Unlock.
  int32_t Lock(uint32_t offset, uint32_t bytes, void** region1, uint32_t* bytes1, void** region2,
               uint32_t* bytes2, uint32_t flags);
  int32_t Unlock(void* region1, uint32_t bytes1, void* region2, uint32_t bytes2);
  // Attenuation in hundredths of a decibel, kDsbVolumeMin..0; applied as 10^(v/2000).
  int32_t SetVolume(int32_t volume);
  int32_t GetVolume(int32_t* volume);
  int32_t GetStatus(uint32_t* status);
  // Clears a lost state (kDsOk); the contents must be written again afterwards.
  int32_t Restore();

  uint32_t Bytes() const;
  const WaveFormat& Format() const;
  // Marks the buffer lost, as a device taken away by another program would (tests use it).
  void MarkLost();

  struct State;  // the mixer's view of the buffer

 private:
  friend class SoundDevice;
  SoundBuffer(std::shared_ptr<SoundMixer> mixer, std::unique_ptr<State> state);
  std::shared_ptr<SoundMixer> m_mixer;
  std::unique_ptr<State> m_state;
};

// How the device reaches the speakers.
enum class SoundOutputKind {
  Automatic,  // the SDL output, or the clocked output when the process clock is virtual
  Sdl,        // the SDL audio output (real time)
  Clocked,    // no speakers: the device is pulled by the process clock (real or virtual)
};

struct SoundOutputOptions {
  SoundOutputKind kind = SoundOutputKind::Automatic;
  // When set, everything the device mixes is written to this 44,100 Hz 16-bit stereo WAV file.
  std::filesystem::path wavPath;
};

// Process-wide choice made once at start-up (from the command line), read by DirectSoundCreate.
void setSoundOutputOptions(SoundOutputOptions options);
const SoundOutputOptions& soundOutputOptions();

// The device: buffer creation and the primary format.
class SoundDevice {
 public:
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  int32_t SetCooperativeLevel(Window* window, uint32_t level);
  // A primary buffer description only checks and sets the primary format (44,100 Hz, 16-bit,
  // stereo is the one accepted); any other creates a secondary buffer. PCM formats of 8 or 16
  // bits with 1 or 2 channels at 1,000..192,000 Hz are accepted.
  int32_t CreateSoundBuffer(const SoundBufferDesc& desc, std::unique_ptr<SoundBuffer>* out);
  int32_t SetPrimaryFormat(const WaveFormat& format);

  // Mixes everything due up to now into the output (the clocked output does this by itself on
  // every buffer call; the frame loop calls it so --audio-out gets all of a run).
  void Pump();
  // Frames mixed so far.
  uint64_t FramesMixed() const;
  SoundMixer& Mixer() { return *m_mixer; }

 private:
  friend std::unique_ptr<SoundDevice> makeSoundDevice(const SoundOutputOptions& options, int32_t* result);
  SoundDevice(std::shared_ptr<SoundMixer> mixer, std::unique_ptr<SoundOutput> output);
  std::shared_ptr<SoundMixer> m_mixer;
  std::unique_ptr<SoundOutput> m_output;
};

// Opens the device with the process-wide output options: kDsOk, or kDsErrNoDriver when there is
// no audio output. With the automatic choice there always is one: without speakers the device
// plays silently by the process clock (said once on standard error).
int32_t DirectSoundCreate(std::unique_ptr<SoundDevice>* out);
// Opens a device with the given options (tests); null with *result set on failure.
std::unique_ptr<SoundDevice> makeSoundDevice(const SoundOutputOptions& options, int32_t* result);

}  // namespace platform
