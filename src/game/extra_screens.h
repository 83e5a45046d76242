// The four extra screens the title opens — CG gallery, scene recollection, music room and
// character profile — owned together, with the application's services handed to them.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "screens/char_profile.h"
#include "screens/extra_mode.h"

class CModeBgm;
class CModeCG;
class CModeScene;

class ExtraScreens {
 public:
  ExtraScreens();
  ~ExtraScreens();

  void SetServices(const ExtraModeServices& services);
  // Opens the title's button `id` (CGameTitle::kCg … kProfile) over the title, which waits on
  // `titleLink`. The three modes play their own music, so the title's stops first.
  void Open(int32_t id, CWaitLink& titleLink);

  CModeCG& Gallery() { return *m_gallery; }
  CModeScene& Recollection() { return *m_recollection; }
  CModeBgm& MusicRoom() { return *m_musicRoom; }
  CCharProfile& Profile() { return *m_profile; }

 private:
  std::unique_ptr<CModeCG> m_gallery;
  std::unique_ptr<CModeScene> m_recollection;
  std::unique_ptr<CModeBgm> m_musicRoom;
  std::unique_ptr<CCharProfile> m_profile;
  std::function<void()> m_stopBgm;
};
