// Test support: a small game built in a temporary folder — scripts, tables and pictures written
// from the test, packed into the six archives with tsumugi-arc — and headless runs of the engine.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/run_process.h"

namespace testsupport {

struct Colour {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

// Within `tolerance` in every channel: pictures that went through a blend or a 16-bit format.
inline bool Near(Colour a, Colour b, int tolerance = 8) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A decoded PNG screenshot: 8-bit RGB rows.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
  Colour At(int x, int y) const;
};

class TestGame {
 public:
  TestGame();

  // Script archive members: text in UTF-8 (packed as CP932; script lines get CR LF ends). Tables
  // not added get a minimal default (num.csv with the given variables, the others header-only).
  void AddScript(const std::string& name, const std::string& utf8Text);
  void AddTable(const std::string& name, const std::string& utf8Text);
  // A variable row of num.csv: name, initial, minimum, maximum.
  void AddVariable(const std::string& name, int initial = 0, int minimum = -1000000, int maximum = 1000000);
  // A 24-bit BMP in the picture archive, pixel colours from `colour`; with `alpha`, the alpha
  // plane appended after the pixels (the engine's picture format).
  void AddPicture(const std::string& name, int width, int height, const std::function<Colour(int, int)>& colour,
                  const std::function<uint8_t(int, int)>& alpha = nullptr);
  void AddSolidPicture(const std::string& name, int width, int height, Colour c);
  // Any member of an archive folder: "script", "pict", "bgm", "se", "voice0", "voice1".
  void AddMember(const std::string& archive, const std::string& name, const std::vector<uint8_t>& bytes);

  // Writes the members and packs Script.arc, Pict.arc, Bgm.arc, Se.arc (and the voice archives
  // when they have members). Empty string on success, else what failed.
  std::string Build();

  // tsumugi --headless [args...] GAMEDIR.
  ProcessResult Run(const std::vector<std::string>& args) const;
  // The same with tsumugi-debug, the engine with the development switch on.
  ProcessResult RunDebug(const std::vector<std::string>& args) const;
  // tsumugi [args...] GAMEDIR in a real window on a virtual X server (xvfb-run), when
  // CanOpenWindows() says one can be had.
  ProcessResult RunInWindow(const std::vector<std::string>& args) const;
  static bool CanOpenWindows();

  const std::string& Folder() const { return m_game; }
  std::string File(const std::string& name) const { return m_dir.file(name); }

 private:
  TempDir m_dir;
  std::string m_game;
  std::map<std::string, std::map<std::string, std::vector<uint8_t>>> m_members;  // archive -> name -> bytes
  std::string m_variables;
};

// Reads a PNG written by the engine's screenshots (8-bit RGB or RGBA). False when it cannot.
bool ReadPng(const std::string& path, Picture& out);
// name=value lines of a --dump-vars file.
std::map<std::string, int> ReadVariables(const std::string& path);

}  // namespace testsupport
