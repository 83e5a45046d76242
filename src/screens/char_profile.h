// CCharProfile: the character profile screen — seven character buttons opening their profile
// pages "b01.bmp" … "b07.bmp", and the exit back to the title picture; the arrow keys and Enter
// (a controller's D-pad and A) reach them without a mouse.
#pragma once
#include <cstdint>

#include "app/named_object.h"
#include "app/task.h"
#include "app/task_list.h"
#include "app/wait_link.h"
#include "graphics/surface.h"
#include "screens/extra_mode.h"
#include "screens/keyboard_pointer.h"

class CCharProfile : public CTask, public CNamedObject {
 public:
  static constexpr int32_t kMenu = 4, kPage = 5;
  static constexpr int32_t kNone = 0, kExit = 1, kFirstCharacter = 2, kCharacters = 7;

  CCharProfile();
  ~CCharProfile() override;

  // The screen uses the tasks, handlers, back buffer, picture archive, cross-fade, title picture
  // and the application's music of the extra screens' services.
  void SetServices(ExtraModeServices services) { m_services = std::move(services); }

  // The opener: the menu background and the button sheet loaded, the menu faded in, handler and
  // task registered; `opener`'s link is signalled when the screen has left.
  void Open(CWaitLink& opener);

  uint8_t EventProc();
  int32_t WndProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam) override;
  // The menu background and the seven buttons, the one under the mouse highlighted.
  void DrawMenu(CDirectDrawSurface& target);

  // The item under a point: 1 exit, 2–8 the characters, 0 elsewhere.
  static int32_t HitTest(int32_t x, int32_t y);

  bool Running() const;
  int32_t State() const { return m_state; }
  int32_t Item() const { return m_item; }
  int32_t ExitStep() const { return m_exitStep; }
  CWaitLink& Link() { return m_link; }

 private:
  void CrossFade();
  void ReleasePictures();

  ExtraModeServices m_services;
  CWaitLink m_link;
  // The composition picture, the snapshot, the menu background, the button sheet, the page.
  CDirectDrawSurface m_composition;
  CDirectDrawSurface m_snapshot;
  CDirectDrawSurface m_menuBackground;
  CDirectDrawSurface m_buttonSheet;
  CDirectDrawSurface m_profilePage;
  int32_t m_state = kMenu;
  int32_t m_item = kNone;
  int32_t m_exitStep = 0;
  KeyPresses m_keys;
};
