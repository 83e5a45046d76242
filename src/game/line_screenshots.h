// Screenshots at script moments (--screenshot-line): each falls due a number of frames after the
// first frame that shows what a line of a script did the first time it ran, so it stays on its
// moment when the story around it grows or shrinks.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"

class CDraw;
class ScriptText;

class LineScreenshots {
 public:
  explicit LineScreenshots(const std::vector<LineScreenshot>& wanted);

  // Statement `index` of `text`, the loaded script `script` (CP932), is about to run: every
  // screenshot of a line it covers is handed to `draw` (once), due `frames` frames after the
  // next frame shown, the first to show what the statement did.
  void StatementRuns(std::string_view script, const ScriptText& text, int32_t index, CDraw& draw);

 private:
  struct Waiting {
    std::string scriptKey;  // the script's name compared as the archive compares names
    int32_t line;
    uint64_t frames;
    std::string path;
  };
  std::vector<Waiting> m_waiting;
};
