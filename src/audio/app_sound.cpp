// The application's BGM and interface-sound channels.
#include "audio/app_sound.h"

// Keeps looping music and interface sounds on two separate channels, so one can play without
// stopping the other, and turns the levels of the settings record into channel volumes.
CAppSound::CAppSound() {
  m_bgm.SetName("CGameApp::BGM");
  m_systemSe.SetName("CGameApp::SystemSE");
}

void CAppSound::SetFramework(CTaskList* tasks, CNVAWindow* window) {
  m_bgm.SetFramework(tasks, window);
  m_systemSe.SetFramework(tasks, window);
}

void CAppSound::SetArchives(CArchive* bgm, CArchive* se) {
  m_bgm.SetArchive(bgm);
  m_systemSe.SetArchive(se);
}

void CAppSound::PlaySystemSound(int32_t which, const SystemData& settings) {
  // Level 0 is the loudest and gives 0; level 100 gives -7000.
  m_systemSe.Buffer().SetVolume(settings.seVolume * -70);
  m_systemSe.PlayByName(1, which == 2 ? "se002.ogg" : "se001.ogg", 0);
}

void CAppSound::PlayBgm(const char* name, const SystemData& settings) {
  // Returns before the name is looked at, so changing the track needs StopBgm first. New volume
  // and mute values reach a playing track through ApplySettings.
  if (m_bgm.Buffer().IsPlaying()) return;
  m_bgm.Buffer().SetMute(settings.bgmMute);
  m_bgm.Buffer().SetVolume(settings.bgmVolume * -70);
  m_bgm.PlayByName(2, name, 1);
}

void CAppSound::StopBgm() { m_bgm.StopChannel(); }

void CAppSound::ApplySettings(const SystemData& settings) {
  m_bgm.Buffer().SetVolume(settings.bgmVolume * -70);
  m_bgm.Buffer().SetMute(settings.bgmMute);
  m_systemSe.Buffer().SetVolume(settings.seVolume * -70);
  m_systemSe.Buffer().SetMute(settings.seMute);
}

void CAppSound::Release() {
  m_bgm.ReleaseChannel();
  m_systemSe.ReleaseChannel();
}
