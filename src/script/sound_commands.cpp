// The script channels: parser requests, the SndPlay/SndStop executor, settings and restoring.
#include "script/sound_commands.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "state/game_data.h"
#include "script/interpreter.h"

namespace {

// Forwards the parser's sound requests to the script channels, and lets the executor settle levels
// and waiting for the same command afterwards. A request looks its channel up first and does
// nothing when the lookup gives null. Execute starts and stops no sound itself: it applies
// settings and returns how long to wait. RestoreChannels rebuilds the channels from the records in
// the save image, setting each volume before the sound is loaded or played.
bool sameWord(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

}  // namespace

void CScriptSound::StopChannel(int32_t channel) {
  if (CSoundChannel* c = m_channels.Channel(channel)) c->StopChannel();
}

void CScriptSound::LoadByName(int32_t channel, const char* file) {
  if (CSoundChannel* c = m_channels.Channel(channel)) c->LoadByName(kStreamFlags, file);
}

void CScriptSound::PlayLoaded(int32_t channel, bool loop) {
  if (CSoundChannel* c = m_channels.Channel(channel)) c->PlayLoaded(loop ? 1 : 0);
}

void CScriptSound::PlayByName(int32_t channel, const char* file, bool loop) {
  if (CSoundChannel* c = m_channels.Channel(channel)) c->PlayByName(kStreamFlags, file, loop ? 1 : 0);
}

void CScriptSound::FadeInPlay(int32_t channel, const char* file, bool loop, int32_t ms) {
  // A negative time becomes 0 before the cast; as an unsigned number, -1 would be a fade of over
  // four billion milliseconds.
  if (CSoundChannel* c = m_channels.Channel(channel))
    c->FadeInPlay(kStreamFlags, file, loop ? 1 : 0, 0, ms > 0 ? static_cast<uint32_t>(ms) : 0);
}

void CScriptSound::FadeOutStop(int32_t channel, int32_t ms) {
  if (CSoundChannel* c = m_channels.Channel(channel)) c->FadeOutStop(0, ms > 0 ? static_cast<uint32_t>(ms) : 0);
}

void CScriptSound::ApplyChannelVolume(const SystemData& settings, int32_t channel) {
  m_channels.PrepareChannel(channel, settings);
}

void CScriptSound::ApplySoundSettings(const SystemData& settings) {
  for (int32_t i = 0; i < CScriptChannels::kCount; ++i) {
    CSoundChannel& c = *m_channels.Channel(i);
    c.Buffer().SetMute(CScriptChannels::SettingMute(settings, i));
    const int32_t v = CScriptChannels::SettingVolume(settings, i);
    if (c.IsFadeActive()) {
      c.SetVolumeSetting(v);  // the fade goes on towards (or from) the new level
    } else {
      c.Buffer().SetVolume(v);
    }
  }
}

uint32_t CScriptSound::Execute(CGameData& data, bool skipping) {
  const CommandRecord& cmd = data.command;
  const int32_t channel = CScriptChannels::IndexOf(cmd.Arg(0));
  if (channel < 0) return 0;
  const SystemData& settings = data.systemData;
  uint32_t wait = 0;
  if (sameWord(cmd.name, "SndPlay")) {
    const bool fades = sameWord(cmd.Arg(4), "FADES");
    const bool fade = fades || sameWord(cmd.Arg(4), "FADE");
    // "FADES" with 1500 in argument 5 returns 1500, or 0 while skipping; "FADE" fades without a
    // wait.
    if (fades && !skipping) wait = static_cast<uint32_t>(std::max(ArgValue(data, 5), 0));
    // SndPlay refreshes every channel, not just the one it names.
    ApplySoundSettings(settings);
    // Left out for a fade, whose level a direct volume write would replace.
    if (!fade) ApplyChannelVolume(settings, channel);
  } else if (sameWord(cmd.name, "SndStop")) {
    // SndStop takes no file, so its fade word is argument 1 and its time argument 2.
    const bool fades = sameWord(cmd.Arg(1), "FADES");
    const bool fade = fades || sameWord(cmd.Arg(1), "FADE");
    if (fades && !skipping) wait = static_cast<uint32_t>(std::max(ArgValue(data, 2), 0));
    if (!fade) ApplyChannelVolume(settings, channel);
  }
  return wait;
}

void CScriptSound::RestoreChannels(CGameData& data) {
  for (int32_t i = 0; i < CScriptChannels::kCount; ++i) {
    // Stops even a channel whose record is empty, so that no sound from before the load goes on.
    if (m_channels.IsPlaying(i)) m_channels.Channel(i)->StopChannel();
    const SoundChannelRecord& record = data.saveImage.channels[i];
    if (record.name[0] == '\0') continue;
    // A name that fills its whole record has no terminator; the extra zero byte supplies it.
    char name[sizeof record.name + 1] = {};
    std::memcpy(name, record.name, sizeof record.name);
    ApplyChannelVolume(data.systemData, i);
    if (record.resume == 1) {
      m_channels.Channel(i)->PlayByName(kStreamFlags, name, record.loop);
    } else {
      m_channels.Channel(i)->LoadByName(kStreamFlags, name);
    }
  }
}
