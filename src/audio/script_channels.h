// The eight script sound channels (two BGM, three SE, three voices), their settings and the
// lowering of the BGM while another channel plays.
#pragma once
#include <cstdint>

#include "app/system_data.h"
#include "audio/sound_channel.h"

class CScriptChannels {
 public:
  static constexpr int32_t kCount = 8;
  static constexpr int32_t kDuckCentibels = 1400;

  CScriptChannels();
  void SetFramework(CTaskList* tasks, CNVAWindow* window);
  // BGM channels read the BGM archive, SE channels the SE archive, voices the two voice archives.
  void SetArchives(CArchive* bgm, CArchive* se, CArchive* voice0, CArchive* voice1);

  // The channel of a script name ("bgm01" .. "voice03", letters without regard to case): 0..7,
  // or -1.
  static int32_t IndexOf(const char* name);
  static const char* NameOf(int32_t index);
  CSoundChannel* Channel(int32_t index);
  CSoundBuffer* Buffer(int32_t index);
  int32_t IsPlaying(int32_t index);

  // The setting that governs a channel: level × -70, and the mute flag.
  static int32_t SettingVolume(const SystemData& settings, int32_t index);
  static int32_t SettingMute(const SystemData& settings, int32_t index);
  // Mute and volume of all eight buffers from the settings.
  void ApplySoundSettings(const SystemData& settings);
  // Before a script plays a channel: volume setting, channel volume and buffer volume.
  void PrepareChannel(int32_t index, const SystemData& settings);
  // Once per game frame: BGM 14 dB lower while an SE or voice channel plays (when enabled).
  void UpdateBgmDucking(const SystemData& settings);
  static int32_t BgmLowered();
  static void SetBgmLowered(int32_t lowered);

  void StopAll();
  void ReleaseAll();

 private:
  CSoundChannel m_channels[kCount];
};
