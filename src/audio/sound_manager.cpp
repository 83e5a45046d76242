// The shared sound device state, buffer creation and the list of streaming buffers.
#include "audio/sound_manager.h"

#include <list>
#include <memory>
#include <mutex>

#include "audio/sound_buffer.h"

namespace {

// Holds one device, one initialised flag and one list of streaming buffers for the whole process,
// whichever CSoundManager instance is used. The instance whose Init succeeds becomes the owner,
// and its destructor closes the device. CreateBuffer chooses the buffer type from the flags and
// lists streaming buffers, so that RestoreAll can reach them when the application becomes active
// again. Edits to the list and its counters are made under listLock.
struct SharedState {
  std::unique_ptr<platform::SoundDevice> device;
  bool initialised = false;
  std::list<CSoundBuffer*> streams;
  uint32_t count = 0;
  uint32_t registrations = 0;
  const CSoundManager* owner = nullptr;  // the instance whose Init opened the device
  std::recursive_mutex listLock;
};

// The state is built on the first call, so it is ready even for code that runs during static
// initialisation.
SharedState& shared() {
  static SharedState state;
  return state;
}

}  // namespace

CSoundManager::CSoundManager() : CNamedObject("CSoundManager") {}

CSoundManager::~CSoundManager() {
  // Destroying an instance that does not own the device leaves it open for the others.
  if (shared().owner == this) ReleaseDevice();
}

int32_t CSoundManager::Init(platform::Window* window) {
  SharedState& s = shared();
  if (s.initialised) return 1;
  // The device stays in this local until every step has succeeded. An early return destroys it and
  // leaves the shared state as it was, so Init can be tried again.
  std::unique_ptr<platform::SoundDevice> device;
  int32_t hr = platform::DirectSoundCreate(&device);
  if (hr != platform::kDsOk) return hr;
  if (!device) return platform::kCoENotInitialized;
  hr = device->SetCooperativeLevel(window, platform::kDssclPriority);
  if (hr != platform::kDsOk) return hr;
  platform::WaveFormat primary;
  primary.formatTag = platform::kWaveFormatPcm;
  primary.channels = 2;
  primary.samplesPerSec = 44100;
  primary.bitsPerSample = 16;
  // One frame is 2 channels * 16 bits / 8 = 4 bytes, and 44100 frames * 4 = 176400 bytes per
  // second. Change these fields together.
  primary.blockAlign = 4;
  primary.avgBytesPerSec = 176400;
  hr = device->SetPrimaryFormat(primary);
  if (hr != platform::kDsOk) return hr;
  s.device = std::move(device);
  s.initialised = true;
  s.owner = this;
  return 0;
}

int32_t CSoundManager::CreateBuffer(CSoundBuffer* buffer, const uint8_t* data, uint32_t size, uint32_t flags) {
  SharedState& s = shared();
  if (!s.initialised || !buffer) return 1;
  // Bit 0 is tested first, so flags 3 makes a static buffer, which is not listed.
  if (flags & 1) return buffer->CreateStaticSoundBuffer(s.device.get(), data, size);
  if (flags & 2) {
    // Any failure code of the stream becomes 1, and the buffer is listed only once its creation
    // has succeeded.
    if (buffer->CreateStreamSoundBuffer(s.device.get(), data, size) != 0) return 1;
    RegisterStream(buffer);
    return 0;
  }
  return 0;
}

void CSoundManager::RegisterStream(CSoundBuffer* buffer) {
  SharedState& s = shared();
  std::lock_guard lock(s.listLock);
  if (!s.initialised) return;
  // Duplicates are not checked: a buffer registered twice is listed twice, and UnregisterStream
  // removes one entry per call.
  s.streams.push_back(buffer);
  ++s.count;
  // Counts registrations over the whole run. Neither UnregisterStream nor ReleaseDevice lowers it,
  // unlike count.
  ++s.registrations;
}

int32_t CSoundManager::UnregisterStream(CSoundBuffer* buffer) {
  SharedState& s = shared();
  std::lock_guard lock(s.listLock);
  if (!s.initialised) return 0;
  for (auto it = s.streams.begin(); it != s.streams.end(); ++it) {
    if (*it == buffer) {
      // Erasing invalidates the iterator, so the loop must be left at once.
      s.streams.erase(it);
      --s.count;
      return 1;
    }
  }
  return 0;
}

void CSoundManager::RestoreAll() {
  // The list is copied under its lock and walked without it, so the lock order stays buffer
  // before list everywhere (restoring takes the buffer's lock and may unlist the buffer).
  // Buffers are listed, unlisted and destroyed on the main thread only, as this runs.
  std::list<CSoundBuffer*> listed;
  {
    std::lock_guard lock(shared().listLock);
    listed = shared().streams;
  }
  for (CSoundBuffer* b : listed) b->RestoreLost();
}

int32_t CSoundManager::EventProc(uint32_t message, WParam wParam) {
  // A nonzero wParam means the application is being activated. Deactivation is ignored.
  if (message == WM_ACTIVATEAPP && wParam != 0 && shared().initialised) RestoreAll();
  return 0;
}

int32_t CSoundManager::WndProc(platform::Window*, uint32_t message, WParam wParam, LParam) {
  return EventProc(message, wParam);
}

platform::SoundDevice* CSoundManager::GetDevice() { return shared().device.get(); }
bool CSoundManager::IsInitialised() { return shared().initialised; }

uint32_t CSoundManager::StreamCount() {
  std::lock_guard lock(shared().listLock);
  return shared().count;
}

uint32_t CSoundManager::Registrations() {
  std::lock_guard lock(shared().listLock);
  return shared().registrations;
}

// Clears the flag and the owner along with the device, so a later Init by any instance can open a
// new one and own it.
void CSoundManager::ReleaseDevice() {
  SharedState& s = shared();
  std::lock_guard lock(s.listLock);
  s.streams.clear();
  s.count = 0;
  s.initialised = false;
  s.owner = nullptr;
  s.device.reset();
}
