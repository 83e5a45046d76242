// Script channel names, settings per channel kind, and BGM ducking.
#include "audio/script_channels.h"

#include <atomic>
#include <strings.h>

namespace {

// Maps a fixed set of named channels to their archives and user settings, and lowers the music
// while other sounds play. A channel's index decides everything: its place in this table gives the
// name, kindOf gives the group, and the group selects the archive, volume and mute flag.
// UpdateBgmDucking is meant to be called again and again, since it compares what is playing now
// with the remembered lowered state and changes volumes only where the two disagree.
constexpr const char* kNames[CScriptChannels::kCount] = {"bgm01", "bgm02", "se01",    "se02",
                                                         "se03",  "voice01", "voice02", "voice03"};
// Shared by all CScriptChannels objects, which is why the static accessors can reach it without an
// instance.
std::atomic<int32_t> g_bgmLowered{0};

enum class Kind { Bgm, Se, Voice };
// Must agree with the order of kNames. There is no range check: a negative index counts as Bgm and
// one past the table as Voice.
Kind kindOf(int32_t index) { return index < 2 ? Kind::Bgm : index < 5 ? Kind::Se : Kind::Voice; }

}  // namespace

CScriptChannels::CScriptChannels() {
  for (int32_t i = 0; i < kCount; ++i) m_channels[i].SetName(kNames[i]);
}

void CScriptChannels::SetFramework(CTaskList* tasks, CNVAWindow* window) {
  for (CSoundChannel& c : m_channels) c.SetFramework(tasks, window);
}

void CScriptChannels::SetArchives(CArchive* bgm, CArchive* se, CArchive* voice0, CArchive* voice1) {
  for (int32_t i = 0; i < kCount; ++i) {
    switch (kindOf(i)) {
      // Slot 1 is cleared explicitly, so an archive set there earlier does not linger; only voices
      // use both slots.
      case Kind::Bgm: m_channels[i].SetArchive(bgm, 0), m_channels[i].SetArchive(nullptr, 1); break;
      case Kind::Se: m_channels[i].SetArchive(se, 0), m_channels[i].SetArchive(nullptr, 1); break;
      case Kind::Voice: m_channels[i].SetArchive(voice0, 0), m_channels[i].SetArchive(voice1, 1); break;
    }
  }
}

int32_t CScriptChannels::IndexOf(const char* name) {
  if (!name) return -1;
  for (int32_t i = 0; i < kCount; ++i)
    if (strcasecmp(name, kNames[i]) == 0) return i;
  return -1;
}

const char* CScriptChannels::NameOf(int32_t index) { return index >= 0 && index < kCount ? kNames[index] : ""; }

CSoundChannel* CScriptChannels::Channel(int32_t index) {
  return index >= 0 && index < kCount ? &m_channels[index] : nullptr;
}

CSoundBuffer* CScriptChannels::Buffer(int32_t index) {
  return index >= 0 && index < kCount ? &m_channels[index].Buffer() : nullptr;
}

int32_t CScriptChannels::IsPlaying(int32_t index) {
  CSoundBuffer* b = Buffer(index);
  return b ? b->IsPlaying() : 0;
}

int32_t CScriptChannels::SettingVolume(const SystemData& s, int32_t index) {
  switch (kindOf(index)) {
    // The result is an attenuation in hundredths of a decibel: level 0 is full volume and level 10
    // gives -700, which is 7 dB down.
    case Kind::Bgm: return s.bgmVolume * -70;
    case Kind::Se: return s.seVolume * -70;
    default: return s.voiceVolume * -70;
  }
}

int32_t CScriptChannels::SettingMute(const SystemData& s, int32_t index) {
  switch (kindOf(index)) {
    case Kind::Bgm: return s.bgmMute;
    case Kind::Se: return s.seMute;
    default: return s.voiceMute;
  }
}

void CScriptChannels::ApplySoundSettings(const SystemData& settings) {
  for (int32_t i = 0; i < kCount; ++i) {
    CSoundBuffer& b = m_channels[i].Buffer();
    // With the mute on, the SetVolume that follows only stores the level, and a later unmute
    // brings it back.
    b.SetMute(SettingMute(settings, i));
    b.SetVolume(SettingVolume(settings, i));
  }
}

void CScriptChannels::PrepareChannel(int32_t index, const SystemData& settings) {
  CSoundChannel* c = Channel(index);
  if (!c) return;
  const int32_t v = SettingVolume(settings, index);
  c->SetVolumeSetting(v);
  c->SetChannelVolume(v);
  c->Buffer().SetVolume(v);
}

void CScriptChannels::UpdateBgmDucking(const SystemData& settings) {
  if (settings.lowerBgmForVoice != 1) return;
  // With no music playing the lowered flag is left as it is; the next call that finds music
  // playing settles it.
  if (!IsPlaying(0) && !IsPlaying(1)) return;
  bool other = false;
  for (int32_t i = 2; i < kCount && !other; ++i) other = IsPlaying(i) != 0;
  const int32_t normal = settings.bgmVolume * -70;
  // The volume is changed on the transition only. At level 10 the music goes from -700 to -2100,
  // and back to -700 once the last SE or voice channel has stopped.
  if (other && !g_bgmLowered) {
    m_channels[0].Buffer().SetVolume(normal - kDuckCentibels);
    m_channels[1].Buffer().SetVolume(normal - kDuckCentibels);
    g_bgmLowered = 1;
  } else if (!other && g_bgmLowered) {
    m_channels[0].Buffer().SetVolume(normal);
    m_channels[1].Buffer().SetVolume(normal);
    g_bgmLowered = 0;
  } else if (other && g_bgmLowered) {
    // A fade of the music sets its volume every frame and leaves it at the channel's level:
    // once the fade is over the music is lowered again, or the rest of the sound would play
    // over full music.
    for (int32_t i : {0, 1}) {
      CSoundChannel& c = m_channels[i];
      if (!c.IsFadeActive() && c.Buffer().GetVolume() != normal - kDuckCentibels) {
        c.Buffer().SetVolume(normal - kDuckCentibels);
      }
    }
  }
}

int32_t CScriptChannels::BgmLowered() { return g_bgmLowered; }
void CScriptChannels::SetBgmLowered(int32_t lowered) { g_bgmLowered = lowered; }

void CScriptChannels::StopAll() {
  for (CSoundChannel& c : m_channels) c.StopChannel();
}

void CScriptChannels::ReleaseAll() {
  for (CSoundChannel& c : m_channels) c.ReleaseChannel();
}
