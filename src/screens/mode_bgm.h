// CModeBgm: the music room — pages of 22 tracks of bgm.csv played on the room's own player
// with play, stop, pause and restart, and the playing time.
#pragma once
#include <string>

#include "audio/sound_channel.h"
#include "screens/extra_mode.h"

class CModeBgm : public CExtraMode {
 public:
  static constexpr int32_t kPerPage = 22;
  static constexpr int32_t kFirstTrack = 4;
  static constexpr int32_t kPlay = 26, kStop = 27, kPause = 28, kRestart = 29;

  CModeBgm();
  ~CModeBgm() override;

  int32_t CurrentTrack() const { return m_current; }
  const std::string& CurrentName() const { return m_currentName; }
  CSoundChannel& Player() { return m_player; }
  bool PlayerPlaying();
  // The playing time as the room shows it: "%02d:%02d".
  static std::string TimeText(uint32_t ms);

 protected:
  void LoadPictures() override;
  int32_t CountPages() const override;
  int32_t HitTest(int32_t x, int32_t y) const override;
  bool IsActive(int32_t id) const override;
  bool ClickSounds(int32_t id) const override;
  void ComposePage(CDirectDrawSurface& target, int32_t hovered, bool backPressed) override;
  void Select(int32_t id) override;
  void PageChanged() override;
  void ReleaseExtras() override;
  void Frame() override;

 private:
  bool TrackExists(int32_t track) const;
  void PlayCurrent();
  void StopPlayer();
  void DrawTime(CDirectDrawSurface& target);

  CSoundChannel m_player;
  CDirectDrawSurface m_rowsOff;
  CDirectDrawSurface m_rowsOn;
  CDirectDrawSurface m_rowsPlaying;
  int32_t m_current = 0;
  std::string m_currentName;
  bool m_wasPlaying = false;  // the room's player played in the last frame
  bool m_trackQueued = false; // a row's track plays in the next frame: the room's music waits
};
