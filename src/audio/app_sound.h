// The application's own sound: the BGM channel of the title and extra screens and the
// channel of the interface sounds, with the services the application offers on them.
#pragma once
#include <cstdint>

#include "app/system_data.h"
#include "audio/sound_channel.h"

class CAppSound {
 public:
  CAppSound();
  void SetFramework(CTaskList* tasks, CNVAWindow* window);
  void SetArchives(CArchive* bgm, CArchive* se);

  // Interface sound 1 ("se001.ogg") or 2 ("se002.ogg") at the SE volume.
  void PlaySystemSound(int32_t which, const SystemData& settings);
  // Starts the BGM (looping) unless one is already playing.
  void PlayBgm(const char* name, const SystemData& settings);
  void StopBgm();
  // Volume and mute of both channels from the settings (after the option dialog).
  void ApplySettings(const SystemData& settings);
  // At shutdown.
  void Release();

  CSoundChannel& Bgm() { return m_bgm; }
  CSoundChannel& SystemSe() { return m_systemSe; }

 private:
  CSoundChannel m_bgm;
  CSoundChannel m_systemSe;
};
