// The extra screens and how the title opens them.
#include "game/extra_screens.h"

#include "screens/game_title.h"
#include "screens/mode_bgm.h"
#include "screens/mode_cg.h"
#include "screens/mode_scene.h"

// The screens exist from here on but have no services yet; SetServices must run before Open.
ExtraScreens::ExtraScreens()
    : m_gallery(std::make_unique<CModeCG>()),
      m_recollection(std::make_unique<CModeScene>()),
      m_musicRoom(std::make_unique<CModeBgm>()),
      m_profile(std::make_unique<CCharProfile>()) {}

// Defined here, where the mode classes are complete: the header only declares them, and unique_ptr
// needs the full type to delete one.
ExtraScreens::~ExtraScreens() = default;

void ExtraScreens::SetServices(const ExtraModeServices& services) {
  m_gallery->SetServices(services);
  m_recollection->SetServices(services);
  m_musicRoom->SetServices(services);
  m_profile->SetServices(services);
  // A copy is kept because Open itself stops the music.
  m_stopBgm = services.stopBgm;
}

void ExtraScreens::Open(int32_t id, CWaitLink& titleLink) {
  // The profile returns before the music is stopped, so the title's music plays on under it.
  if (id == CGameTitle::kProfile) {
    m_profile->Open(titleLink);
    return;
  }
  CExtraMode* mode = id == CGameTitle::kCg      ? static_cast<CExtraMode*>(m_gallery.get())
                     : id == CGameTitle::kScene ? static_cast<CExtraMode*>(m_recollection.get())
                     : id == CGameTitle::kMusic ? static_cast<CExtraMode*>(m_musicRoom.get())
                                                : nullptr;
  // An unknown id leaves before the music is touched, so the title goes on unchanged.
  if (!mode) return;
  if (m_stopBgm) m_stopBgm();
  mode->Enter(titleLink);
}
