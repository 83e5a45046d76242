// Screenshots at script moments.
#include "game/line_screenshots.h"

#include "graphics/draw.h"
#include "platform/text_codec.h"
#include "resources/archive.h"
#include "state/script_text.h"

// Holds the wanted screenshots until a statement covering their script line runs, then passes each
// to the draw object and drops it, so a line that runs again requests nothing.
LineScreenshots::LineScreenshots(const std::vector<LineScreenshot>& wanted) {
  for (const LineScreenshot& w : wanted)
    m_waiting.push_back({ArchiveKeyOf(platform::sjis(w.script)), w.line, w.frames, w.path});
}

void LineScreenshots::StatementRuns(std::string_view script, const ScriptText& text, int32_t index, CDraw& draw) {
  if (m_waiting.empty() || index < 0 || index >= text.Count()) return;
  const ScriptText::Statement& s = text.At(index);
  std::string key;
  for (auto it = m_waiting.begin(); it != m_waiting.end();) {
    if (it->line < s.firstLine || it->line > s.line) {
      ++it;
      continue;
    }
    // Built at most once per call, and only after a line range matches.
    if (key.empty()) key = ArchiveKeyOf(script);
    if (it->scriptKey != key) {
      ++it;
      continue;
    }
    draw.AddScreenshotAfter(it->frames, it->path);
    it = m_waiting.erase(it);
  }
}
