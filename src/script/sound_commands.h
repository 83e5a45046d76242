// The engine side of the script's sound commands: the eight channels driven by SndLoad,
// SndPlay and SndStop, their settings, the BGM ducking, and the channels after a load.
#pragma once
#include <cstdint>

#include "app/system_data.h"
#include "audio/script_channels.h"
#include "state/game_data.h"
#include "state/script_host.h"

class CScriptSound {
 public:
  // Script channels stream their sounds.
  static constexpr uint32_t kStreamFlags = 2;

  explicit CScriptSound(CScriptChannels& channels) : m_channels(channels) {}

  // The requests of the parser (channel 0..7; anything else is ignored).
  void StopChannel(int32_t channel);
  void LoadByName(int32_t channel, const char* file);
  void PlayLoaded(int32_t channel, bool loop);
  void PlayByName(int32_t channel, const char* file, bool loop);
  void FadeInPlay(int32_t channel, const char* file, bool loop, int32_t ms);
  void FadeOutStop(int32_t channel, int32_t ms);
  // Volume setting, channel volume and buffer volume of one channel from the settings.
  void ApplyChannelVolume(const SystemData& settings, int32_t channel);

  // The executor's part of SndPlay and SndStop (the command record still holds the command):
  // the milliseconds the scene's wait timer is to run ("FADES" while not skipping), else 0.
  uint32_t Execute(CGameData& data, bool skipping);
  // Mute and volume of every channel; a channel in a fade keeps its fade level and only takes
  // the new level as the one it fades to or from.
  void ApplySoundSettings(const SystemData& settings);
  void UpdateBgmDucking(const SystemData& settings) { m_channels.UpdateBgmDucking(settings); }
  // Scene set-up: playing channels stop; a recorded name plays again (resume flag) or is loaded.
  void RestoreChannels(CGameData& data);

  CScriptChannels& Channels() { return m_channels; }

 private:
  CScriptChannels& m_channels;
};

// A script host whose sound requests reach the channels: GameHost is the host being extended
// (for the game scene: `class GameMainHost : public WithScriptSound<ScriptHost>`).
template <class GameHost>
class WithScriptSound : public GameHost {
 public:
  using GameHost::GameHost;
  void SetScriptSound(CScriptSound* sound) { m_sound = sound; }
  CScriptSound* ScriptSound() { return m_sound; }

  void StopChannel(CGameData&, int32_t ch) override {
    if (m_sound) m_sound->StopChannel(ch);
  }
  void LoadByName(CGameData&, int32_t ch, const char* file) override {
    if (m_sound) m_sound->LoadByName(ch, file);
  }
  void PlayLoaded(CGameData&, int32_t ch, bool loop) override {
    if (m_sound) m_sound->PlayLoaded(ch, loop);
  }
  void PlayByName(CGameData&, int32_t ch, const char* file, bool loop) override {
    if (m_sound) m_sound->PlayByName(ch, file, loop);
  }
  void FadeInPlay(CGameData&, int32_t ch, const char* file, bool loop, int32_t ms) override {
    if (m_sound) m_sound->FadeInPlay(ch, file, loop, ms);
  }
  void FadeOutStop(CGameData&, int32_t ch, int32_t ms) override {
    if (m_sound) m_sound->FadeOutStop(ch, ms);
  }
  void ApplyChannelVolume(CGameData& data, int32_t ch) override {
    if (m_sound) m_sound->ApplyChannelVolume(data.systemData, ch);
  }

 private:
  CScriptSound* m_sound = nullptr;
};
