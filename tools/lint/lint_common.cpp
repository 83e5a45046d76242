// Checks shared by scripts and tables: numbers, pictures, field sizes; and the whole-game run.
#include "lint_checks.h"

#include <cstring>

#include "resources/engine_pictures.h"

namespace {

// Tests numeric arguments, pictures and field sizes for the script and table checks, and runs the
// check of a whole game. The three Check functions stay silent when a value passes and otherwise
// add a finding at the place the caller gives. LintAll looks for the start script and the pictures
// first, then lints each script and ends with the tables.
bool startsLikeNumber(const std::string& t) {
  size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  // One digit after blanks and a sign is enough: " -5" and "12abc" pass, "-" alone does not.
  return i < t.size() && t[i] >= '0' && t[i] <= '9';
}

}  // namespace

void CheckNumber(const LintGame& game, const LintPlace& at, const std::string& text, const char* what,
                 LintReport& report) {
  if (text.empty() || startsLikeNumber(text) || game.variables.Find(text) >= 0) return;
  report.Add(at.file, at.line, "%s '%s' is neither a number nor a variable defined in num.csv", what,
             Utf8(text).c_str());
}

void CheckPicture(const LintGame& game, const LintPlace& at, const std::string& name, LintReport& report) {
  // With Pict.arc not opened nothing is reported, or every picture named would give a finding.
  if (name.empty() || !game.opened[kPictArchive] || game.Has(kPictArchive, name)) return;
  report.Add(at.file, at.line, "picture '%s' is not in Pict.arc", Utf8(name).c_str());
}

void CheckField(const LintPlace& at, const std::string& text, size_t size, const char* what, LintReport& report) {
  // The NUL needs a byte: with size 32, 31 bytes fit and 32 are reported.
  if (text.size() < size) return;
  report.Add(at.file, at.line, "%s '%s' is %zu bytes; its record holds %zu (the rest is cut)", what,
             Utf8(text).c_str(), text.size(), size - 1);
}

void LintAll(const LintGame& game, LintReport& report) {
  if (!game.Script("main.txt")) report.Add("Script.arc", 0, "the start script 'main.txt' is missing");
  if (game.opened[kPictArchive]) {
    for (const std::string& name : MissingEnginePictures(game.archives[kPictArchive]))
      report.Add("Pict.arc", 0, "picture '%s' is missing: the engine draws it itself", Utf8(name).c_str());
    const std::vector<ArchiveEntry>& entries = game.archives[kPictArchive].Entries();
    // Positions count from 0, so exactly kPictureSeenCount pictures still fit and the entry at
    // that index is the first one past the limit.
    if (entries.size() > size_t(kPictureSeenCount)) {
      const ArchiveEntry& e = entries[kPictureSeenCount];
      report.Add("Pict.arc", 0,
                 "%zu pictures: those at position %d and later (from '%s') can never be marked seen",
                 entries.size(), kPictureSeenCount, Utf8(std::string(e.name, strnlen(e.name, sizeof e.name))).c_str());
    }
  }
  for (const auto& [key, file] : game.scripts) LintScript(game, file, report);
  LintTables(game, report);
}
