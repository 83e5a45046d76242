// Secondary buffers of the sound device: play, stop, cursors, Lock/Unlock, volume and status.
#include <algorithm>
#include <cstring>

#include "platform/sound_mixer.h"

namespace platform {

// Controls one sound whose State is registered with the mixer for as long as this object lives.
// Calls that change or report playback take the mixer's lock and then call SyncLocked before they
// touch the State. Positions are kept in frames, while callers pass and receive bytes. Lock hands
// out a staging copy and Unlock writes it back, so the sound data changes only at Unlock.
SoundBuffer::SoundBuffer(std::shared_ptr<SoundMixer> mixer, std::unique_ptr<State> state)
    : m_mixer(std::move(mixer)), m_state(std::move(state)) {
  m_mixer->Register(m_state.get());
}

// Must come before m_state is freed, which happens after this body, so the mixer is not left with
// a dangling pointer.
SoundBuffer::~SoundBuffer() { m_mixer->Unregister(m_state.get()); }

// Starts from the current position; on a buffer already playing, only the looping flag can change.
int32_t SoundBuffer::Play(uint32_t flags) {
  auto lock = m_mixer->Lock();
  m_mixer->SyncLocked();
  if (m_state->lost) return kDsErrBufferLost;
  m_state->looping = (flags & kDsbPlayLooping) != 0;
  m_state->playing = true;
  return kDsOk;
}

int32_t SoundBuffer::Stop() {
  auto lock = m_mixer->Lock();
  m_mixer->SyncLocked();
  m_state->playing = false;
  return kDsOk;
}

int32_t SoundBuffer::GetCurrentPosition(uint32_t* play, uint32_t* write) {
  auto lock = m_mixer->Lock();
  m_mixer->SyncLocked();
  const State& s = *m_state;
  const uint32_t align = s.format.blockAlign;
  const uint32_t bytes = s.frames * align;
  const uint32_t playPos = s.position * align;
  uint32_t writePos = playPos;
  if (s.playing && bytes > 0) {
    // The mixer has taken AheadFrames output frames beyond what is audible.
    const uint64_t ahead = (static_cast<uint64_t>(m_mixer->AheadFrames()) * s.step) >> 32;
    // The step has 32 fraction bits: at 0x80000000, half a frame, 1,000 output frames are 500
    // here. From position 800 of 1,000 that wraps to 300.
    writePos = static_cast<uint32_t>((s.position + std::min<uint64_t>(ahead, s.frames)) % s.frames) * align;
  }
  if (play) *play = playPos;
  if (write) *write = writePos;
  return kDsOk;
}

int32_t SoundBuffer::SetCurrentPosition(uint32_t position) {
  auto lock = m_mixer->Lock();
  m_mixer->SyncLocked();
  if (position >= m_state->data.size()) return kDsErrInvalidParam;
  // Rounds down to a whole frame: with 4-byte frames, byte 10 is frame 2.
  m_state->position = position / m_state->format.blockAlign;
  m_state->fraction = 0;
  return kDsOk;
}

int32_t SoundBuffer::Lock(uint32_t offset, uint32_t bytes, void** region1, uint32_t* bytes1, void** region2,
                          uint32_t* bytes2, uint32_t flags) {
  auto lock = m_mixer->Lock();
  m_mixer->SyncLocked();
  State& s = *m_state;
  const uint32_t size = static_cast<uint32_t>(s.data.size());
  if (flags & kDsbLockEntireBuffer) offset = 0, bytes = size;
  if (!region1 || !bytes1 || s.locked || offset >= size || bytes == 0 || bytes > size) return kDsErrInvalidParam;
  if (s.lost) return kDsErrBufferLost;
  // A range past the end wraps to the start: 300 bytes at offset 900 of 1,000 give regions of 100
  // and 200.
  const uint32_t first = std::min(bytes, size - offset);
  const uint32_t second = bytes - first;
  if (second > 0 && (!region2 || !bytes2)) return kDsErrInvalidParam;
  // Staging starts with the current sound, so bytes the caller leaves alone are written back
  // unchanged.
  std::memcpy(s.staging.data(), s.data.data() + offset, first);
  if (second > 0) std::memcpy(s.staging.data() + first, s.data.data(), second);
  *region1 = s.staging.data();
  *bytes1 = first;
  if (region2) *region2 = second > 0 ? s.staging.data() + first : nullptr;
  if (bytes2) *bytes2 = second;
  s.locked = true;
  s.lockOffset = offset;
  return kDsOk;
}

int32_t SoundBuffer::Unlock(void* region1, uint32_t bytes1, void* region2, uint32_t bytes2) {
  auto lock = m_mixer->Lock();
  m_mixer->SyncLocked();
  State& s = *m_state;
  const uint32_t size = static_cast<uint32_t>(s.data.size());
  // Fewer bytes than were locked may be returned. A refused call leaves the buffer locked.
  if (!s.locked || region1 != s.staging.data() || bytes1 > size - s.lockOffset) return kDsErrInvalidParam;
  // Staging is one continuous block, so the second region must start right where the first count
  // ends.
  if (bytes2 > 0 && (region2 != s.staging.data() + bytes1 || bytes1 + bytes2 > size)) return kDsErrInvalidParam;
  std::memcpy(s.data.data() + s.lockOffset, s.staging.data(), bytes1);
  if (bytes2 > 0) std::memcpy(s.data.data(), s.staging.data() + bytes1, bytes2);
  s.locked = false;
  return kDsOk;
}

int32_t SoundBuffer::SetVolume(int32_t volume) {
  if (volume > kDsbVolumeMax || volume < kDsbVolumeMin) return kDsErrInvalidParam;
  auto lock = m_mixer->Lock();
  m_mixer->SyncLocked();
  m_state->volume = volume;
  m_state->gain = soundGain(volume);
  return kDsOk;
}

int32_t SoundBuffer::GetVolume(int32_t* volume) {
  if (!volume) return kDsErrInvalidParam;
  auto lock = m_mixer->Lock();
  *volume = m_state->volume;
  return kDsOk;
}

int32_t SoundBuffer::GetStatus(uint32_t* status) {
  if (!status) return kDsErrInvalidParam;
  auto lock = m_mixer->Lock();
  m_mixer->SyncLocked();
  // A lost buffer reports only that, and looping shows only while playing.
  const State& s = *m_state;
  *status = s.lost ? kDsbStatusBufferLost
                   : (s.playing ? kDsbStatusPlaying | (s.looping ? kDsbStatusLooping : 0) : 0);
  return kDsOk;
}

// Clears just the mark: the data stays as it is and playback stays stopped until Play.
int32_t SoundBuffer::Restore() {
  auto lock = m_mixer->Lock();
  m_mixer->SyncLocked();
  m_state->lost = false;
  return kDsOk;
}

// From here Play and Lock fail with the lost error until Restore.
void SoundBuffer::MarkLost() {
  auto lock = m_mixer->Lock();
  m_mixer->SyncLocked();
  m_state->lost = true;
  m_state->playing = false;
}

uint32_t SoundBuffer::Bytes() const { return static_cast<uint32_t>(m_state->data.size()); }
const WaveFormat& SoundBuffer::Format() const { return m_state->format; }

}  // namespace platform
