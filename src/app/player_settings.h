// PlayerSettings: the player's own settings beyond the settings record, kept in sys/tsumugi.ini
// (key=value lines): automatic saves, speech, the clipboard, and the window's size and scaling.
// None of them is stored in system.dat, so that file keeps its layout.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>

struct PlayerSettings {
  // Minutes of play between automatic saves; 0 switches the timed ones off.
  int32_t autoSaveMinutes = 5;
  // Each page, hovered choice and focused dialog control spoken through the speech service.
  bool speech = false;
  // Each new page's text copied to the clipboard.
  bool clipboard = false;
  // The picture scaled smoothly (true) or by whole pixels (false) when the window is larger.
  bool smoothScaling = true;
  // The window's client size and place last time (0 × 0: not yet remembered; a place of
  // kUnplaced: let the desktop choose).
  static constexpr int32_t kUnplaced = -100000;
  int32_t windowWidth = 0;
  int32_t windowHeight = 0;
  int32_t windowX = kUnplaced;
  int32_t windowY = kUnplaced;

  // Reads the file over the defaults: unknown keys and values that are not numbers in range
  // are logged and leave the default. False when the file cannot be read (the defaults stay).
  bool Load(const std::filesystem::path& path);
  // The same over the file's bytes.
  void Parse(const uint8_t* data, size_t size);
  // Writes every key (temporary file renamed over the old one); false on failure.
  bool Save(const std::filesystem::path& path) const;
};

// The file's name in sys/.
inline constexpr const char* kPlayerSettingsFile = "tsumugi.ini";
