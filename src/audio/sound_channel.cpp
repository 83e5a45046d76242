// CSoundChannel: reading by name from the archives, play, load, stop, pause and release.
#include "audio/sound_channel.h"

#include <cstring>
#include <vector>

#include "audio/sound_manager.h"
#include "resources/archive.h"

namespace {

// Finds a named sound in the first of two archive slots that can supply it, builds m_buffer from
// its bytes and drives playback on that buffer. The bytes go through ReadAndCreate to a manager
// instance that all channels share. Playing, loading, stopping and pausing first end a running
// fade, so that its task no longer changes the volume behind them. The limit below is 256 *
// 1048576 = 268435456 bytes, and larger entries are passed over.
constexpr uint32_t kLargestMember = 256u << 20;

// The manager instance through which channels create their buffers.
CSoundManager& channelManager() {
  static CSoundManager* manager = new CSoundManager();  // lives for the process
  return *manager;
}

}  // namespace

CSoundChannel::CSoundChannel() : CTask("CSoundChannel::EventProc"), CNamedObject("CSoundChannel") {
  BindProc<&CSoundChannel::FadeStep>(0);
}

CSoundChannel::~CSoundChannel() {
  // The task list holds a plain pointer to this channel, so a listed channel must unlink itself
  // before its memory goes.
  if (m_tasks && m_tasks->Contains(this)) m_tasks->Unlink(this);
}

void CSoundChannel::SetFramework(CTaskList* tasks, CNVAWindow* window) {
  m_tasks = tasks;
  m_window = window;
}

void CSoundChannel::StoreName(const char* name) {
  // Filling with zeros and copying at most 259 characters keeps m_name terminated. A longer name
  // is cut, and null leaves it empty.
  std::memset(m_name, 0, sizeof m_name);
  if (name) std::strncpy(m_name, name, sizeof m_name - 1);
}

int32_t CSoundChannel::ReadAndCreate(uint32_t flags, const char* name) {
  std::vector<uint8_t> bytes;
  bool found = false;
  for (CArchive* archive : m_archives) {
    if (!archive) continue;
    uint32_t size = 0;
    if (!archive->GetSize(name, &size)) continue;
    if (size > kLargestMember) continue;  // a damaged entry; no sound is that long
    bytes.resize(size);
    // Any result but 1 counts as a miss, and the search goes on with the next archive.
    if (archive->Read(name, bytes.data(), bytes.size()) == 1) {
      found = true;
      break;
    }
    bytes.clear();
  }
  if (!found) return 0;
  const int32_t r = channelManager().CreateBuffer(&m_buffer, bytes.data(), static_cast<uint32_t>(bytes.size()), flags);
  // CreateBuffer reports success as 0, while this method keeps 0 for "absent", hence the mapping
  // to 1 and -1.
  return r == 0 ? 1 : -1;
}

int32_t CSoundChannel::PlayByName(uint32_t flags, const char* name, int32_t loop) {
  EndFadeTask();
  StoreName(name);
  m_flags = flags;
  m_loop = loop;
  const int32_t created = ReadAndCreate(flags, m_name);
  if (created == 0) return 0;
  if (created < 0) return -2;
  const int32_t played = m_buffer.Play(loop == 1);
  ReapplyFadeVolume();
  return played != 0 ? -3 : 0;
}

int32_t CSoundChannel::LoadByName(uint32_t flags, const char* name) {
  EndFadeTask();
  StoreName(name);
  m_flags = flags;
  // The result is dropped: an absent sound or a failed creation also ends in 0 here.
  ReadAndCreate(flags, m_name);
  return 0;
}

int32_t CSoundChannel::PlayLoaded(int32_t loop) {
  EndFadeTask();
  if (m_buffer.Play(loop == 1) != 0) return -1;
  ReapplyFadeVolume();
  return 0;
}

void CSoundChannel::StopChannel() {
  EndFadeTask();
  if (m_buffer.HasBuffer()) {
    StoreName(nullptr);
    m_buffer.Pause();
  }
  ReapplyFadeVolume();
}

void CSoundChannel::TogglePause() {
  EndFadeTask();
  if (m_buffer.HasBuffer()) {
    // Resuming passes the buffer's own loop setting back to Play, so a looping sound goes on
    // looping.
    if (m_buffer.IsPaused()) m_buffer.Play(m_buffer.GetLoop());
    else m_buffer.Pause();
  }
  ReapplyFadeVolume();
}

void CSoundChannel::ReleaseChannel() {
  if (m_buffer.HasBuffer()) {
    StoreName(nullptr);
    m_buffer.Pause();
  }
  m_buffer.ReleaseBuffer();
}

void CSoundChannel::SetVolumeSetting(int32_t volume) {
  m_volumeSetting = volume;
  // A running fade aims at m_channelVolume and recomputes its steps from it, so the new level
  // takes effect within the fade. Without a fade, the next FadeInPlay or FadeOutStop picks up the
  // setting.
  if (IsFadeActive()) m_channelVolume = volume;
}
