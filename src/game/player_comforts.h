// PlayerComforts: what players expect beyond the menus — the quick save (F5, F9), the automatic
// save, screenshots (F12) and the short notes that confirm them, with the player's own settings
// in sys/tsumugi.ini.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/player_settings.h"
#include "graphics/surface.h"

class CDraw;
class CGameMain;
class CPersistence;
class CTextRenderer;
struct WindowText;

class PlayerComforts {
 public:
  struct Services {
    CPersistence* persistence = nullptr;
    CDraw* draw = nullptr;
    CTextRenderer* renderer = nullptr;
    CGameMain* scene = nullptr;
    std::string gameTitle;  // CP932: screenshots are named after it
  };

  void SetServices(Services services) { m_services = std::move(services); }
  // sys/tsumugi.ini read over the defaults (once the folders are known).
  void Load(const std::filesystem::path& sysFolder);
  // Written when a setting changed since it was read (nothing is written otherwise).
  void Save();
  PlayerSettings& Settings() { return m_settings; }

  // F5: the state to save/QuickSave.sav, with a note.
  void QuickSave();
  // F9: after the load question, save/QuickSave.sav loaded, with a note.
  void QuickLoad();
  // The automatic save to save/AutoSave.sav (quit, return to the title, minutes of play).
  void AutoSave();
  // F12: what the player sees to $XDG_PICTURES_DIR/Tsumugi/ (~/Pictures/Tsumugi/ when unset),
  // named by the game's title and the time; "screenshot: PATH" on standard error.
  void Screenshot();
  // V and the menu item: speech on or off (with a note); the dialogs follow.
  void ToggleSpeech();
  // A page shown (its speaker and text spoken unless a voice reads it; its text copied to the
  // clipboard), a text choice's line hovered (spoken).
  void PageShown(const WindowText& page);
  void ChoiceHovered(const char* cp932);
  // A short note (UTF-8) at the top right of the picture for about a second; headless runs
  // also write "note: TEXT" on standard error.
  void ShowNote(const std::string& utf8);

  // Where F12 writes, and the name it gives (exposed for tests).
  static std::filesystem::path ScreenshotFolder();
  static std::string ScreenshotName(const std::string& titleUtf8, const std::tm& when, int number);

 private:
  Services m_services;
  PlayerSettings m_settings;
  PlayerSettings m_loaded;
  std::filesystem::path m_file;
  CDirectDrawSurface m_note;
  bool m_toldNoSpeech = false;
};
