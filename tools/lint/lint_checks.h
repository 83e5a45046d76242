// The linter's checks: scripts statement by statement, the CSV tables, and the shared argument checks.
#pragma once
#include <string>

#include "lint_game.h"
#include "lint_report.h"

// Every finding of one script file.
void LintScript(const LintGame& game, const LintScriptFile& file, LintReport& report);
// Labels that a loop reaches again without a command that ends the frame.
void LintFrameLoops(const LintScriptFile& file, LintReport& report);
// The CSV tables: missing files, rows past the capacities, over-long fields, the scripts,
// pictures, music and variables they name.
void LintTables(const LintGame& game, LintReport& report);
// Runs every check of the game: "main.txt" present, each script, the tables.
void LintAll(const LintGame& game, LintReport& report);

// Where a finding points: a file (UTF-8) and a line.
struct LintPlace {
  std::string file;
  int line;
};

// A numeric argument: a variable defined in num.csv, or a text that starts like a number.
void CheckNumber(const LintGame& game, const LintPlace& at, const std::string& text, const char* what,
                 LintReport& report);
// A picture in Pict.arc.
void CheckPicture(const LintGame& game, const LintPlace& at, const std::string& name, LintReport& report);
// A fixed field: `text` must fit in `size` bytes with its NUL.
void CheckField(const LintPlace& at, const std::string& text, size_t size, const char* what, LintReport& report);
