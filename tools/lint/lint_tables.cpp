// Linting the CSV tables: presence, capacities, field sizes, and what their rows name.
#include <map>
#include <string>
#include <vector>

#include "lint_checks.h"

namespace {

using Row = std::vector<std::string>;

// Rows of a table as the engine cuts them: lines end at LF (a CR before it ends the field),
// fields at ","; no quoting. A final LF adds no row.
std::vector<Row> rowsOf(const std::string& bytes) {
  std::vector<Row> rows;
  size_t start = 0;
  // A blank line is kept as a row of one empty field, so a row's index plus 1 is its line number
  // in the file; Rows and Num report lines on that basis. Empty input gives no rows.
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Row row;
    size_t f = 0;
    // The field is pushed before the end test, so a row has at least one field and empty ones keep
    // their place: "a,,b" gives "a", "", "b", and "a," gives "a", "".
    while (true) {
      size_t comma = line.find(',', f);
      row.push_back(line.substr(f, comma == std::string::npos ? std::string::npos : comma - f));
      if (comma == std::string::npos) break;
      f = comma + 1;
    }
    rows.push_back(std::move(row));
    // A last line without LF ends the loop here; npos + 1 would wrap to 0 and start the file over.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return rows;
}

// Rows may be shorter than their table's columns. A missing field reads as empty, so the checks
// can ask for fixed columns without testing the row's size.
std::string field(const Row& r, size_t i) { return i < r.size() ? r[i] : std::string(); }

// Run sends num.csv through Num, which must remember names from row to row, and the other tables
// through Rows with a check for a single row. Findings go straight into the report; the game is
// only read.
class TableLinter {
 public:
  TableLinter(const LintGame& game, LintReport& report) : m_game(game), m_report(report) {}

  void Run() {
    Num();
    Rows("iconlist.csv", true, kIconCapacity, [&](const Row& r, const LintPlace& at) {
      CheckField(at, field(r, 1), 32, "icon name", m_report);
      CheckField(at, field(r, 2), 32, "picture name", m_report);
      CheckPicture(m_game, at, field(r, 2), m_report);
    });
    // Rows reports what lies beyond the capacity, so a list that is exactly full passes it. That
    // case has a consequence of its own and is tested here, against the loaded icon count.
    if (m_game.tables->icons.count >= kIconCapacity) {
      m_report.Add("iconlist.csv", 0, "holds %d icons: with a full list no icon can be drawn", kIconCapacity);
    }
    Rows("highlight.csv", false, kHighlightCapacity, [&](const Row& r, const LintPlace& at) {
      for (size_t i = 0; i < 2; ++i) {
        CheckField(at, field(r, i), 32, "picture name", m_report);
        CheckPicture(m_game, at, field(r, i), m_report);
      }
    });
    Rows("name_plate.csv", false, kNamePlateCapacity, [&](const Row& r, const LintPlace& at) {
      CheckField(at, field(r, 0), 32, "speaker name", m_report);
    });
    Rows("bgm.csv", false, kBgmCapacity, [&](const Row& r, const LintPlace& at) {
      std::string file = field(r, 0);
      CheckField(at, file, 32, "music file name", m_report);
      // If the archive could not be opened, nothing can be said about its members, so the row is
      // passed over instead of being reported as missing music.
      if (!file.empty() && m_game.opened[kBgmArchive] && !m_game.Has(kBgmArchive, file)) {
        m_report.Add(at.file, at.line, "music '%s' is not in Bgm.arc", Utf8(file).c_str());
      }
    });
    Rows("scene.csv", false, kSceneCapacity, [&](const Row& r, const LintPlace& at) {
      std::string script = field(r, 0);
      // An empty script or "0" marks a row without a scene; its flag variables are not looked at
      // either.
      if (script.empty() || script == "0") return;
      CheckField(at, script, 32, "script name", m_report);
      if (!m_game.Script(script)) m_report.Add(at.file, at.line, "script '%s' is not in Script.arc", Utf8(script).c_str());
      if (r.size() > 1 + kSceneFlagCount) {
        m_report.Add(at.file, at.line, "%zu flag variables; the engine reads the first %d", r.size() - 1, kSceneFlagCount);
      }
      // Column 0 is the script, so flags are columns 1 to kSceneFlagCount inclusive. Further
      // columns got one report above and are not checked one by one.
      for (size_t i = 1; i < r.size() && i <= kSceneFlagCount; ++i) {
        if (r[i].empty()) continue;
        CheckField(at, r[i], 17, "flag variable name", m_report);
        if (m_game.variables.Find(r[i]) < 0) {
          m_report.Add(at.file, at.line, "flag variable '%s' is not defined in num.csv", Utf8(r[i]).c_str());
        }
      }
    });
    Rows("cg.csv", false, kCgCapacity, [&](const Row& r, const LintPlace& at) {
      if (r.size() > 2 * kCgPictureCount) {
        m_report.Add(at.file, at.line, "%zu pictures; the engine reads the first %d", r.size() / 2, kCgPictureCount);
      }
      // Pictures stand in the odd columns: for a limit of N these are 1, 3, up to 2N - 1. The even
      // columns are not examined here.
      for (size_t i = 1; i < r.size() && i < 2 * kCgPictureCount; i += 2) {
        CheckField(at, r[i], 32, "picture name", m_report);
        CheckPicture(m_game, at, r[i], m_report);
        // A null member means the archive is not open or lacks the picture; the position test then
        // has nothing to work on. Positions count from 0, so the first one that cannot be marked
        // seen equals kPictureSeenCount.
        const ArchiveMember* m = m_game.opened[kPictArchive] ? m_game.archives[kPictArchive].Find(r[i]) : nullptr;
        if (m && m->position >= uint32_t(kPictureSeenCount)) {
          m_report.Add(at.file, at.line,
                       "picture '%s' is at position %u of Pict.arc: only the first %d can be marked seen, so it never "
                       "unlocks its entry (pack the gallery's pictures first)",
                       Utf8(r[i]).c_str(), m->position, kPictureSeenCount);
        }
      }
    });
    Rows("name.csv", false, kCharacterCount, [&](const Row& r, const LintPlace& at) {
      CheckField(at, field(r, 3), kCharacterNameSize, "character name", m_report);
    });
  }

 private:
  // Null means the file is absent, which is not the same as empty: an empty table gives a valid
  // pointer, has no rows and draws no report. The pointer leads into the game's own map.
  const std::string* Bytes(const char* name) const {
    auto it = m_game.csvFiles.find(name);
    return it == m_game.csvFiles.end() ? nullptr : &it->second;
  }

  template <typename Check>
  void Rows(const char* name, bool header, int capacity, Check check) {
    const std::string* bytes = Bytes(name);
    if (!bytes) {
      m_report.Add("Script.arc", 0, "%s is missing (the features that use it find nothing)", name);
      return;
    }
    std::vector<Row> rows = rowsOf(*bytes);
    int first = header ? 1 : 0;
    for (size_t i = first; i < rows.size(); ++i) {
      int row = static_cast<int>(i) - first;
      LintPlace at{name, static_cast<int>(i) + 1};
      if (row >= capacity) {
        m_report.Add(name, at.line, "row %d and later are ignored (the table holds %d rows)", row + 1, capacity);
        // The first row too many speaks for the rest, so a long surplus gives one finding instead
        // of one per row.
        return;
      }
      check(rows[i], at);
    }
  }

  void Num() {
    const std::string* bytes = Bytes("num.csv");
    if (!bytes) {
      m_report.Add("Script.arc", 0, "num.csv is missing: the engine does not start");
      return;
    }
    std::map<std::string, int> seen;
    std::vector<Row> rows = rowsOf(*bytes);
    for (size_t i = 1; i < rows.size(); ++i) {
      const Row& r = rows[i];
      int line = static_cast<int>(i) + 1;
      // The header has index 0, so i is itself the number of the variable counted from 1, and i
      // equal to kMaxRows is the last one accepted.
      if (static_cast<int>(i) > VariableTable::kMaxRows) {
        m_report.Add("num.csv", line, "row %zu and later are ignored (at most %d variables)", i, VariableTable::kMaxRows);
        return;
      }
      std::string name = field(r, 0);
      LintPlace at{"num.csv", line};
      if (name.empty()) {
        m_report.Add("num.csv", line, "variable without a name");
        continue;
      }
      // The size is in bytes, so a multibyte character uses up several: 19 bytes pass, 20 are
      // reported. The row still goes through the checks below.
      if (name.size() >= 20) {
        m_report.Add("num.csv", line,
                     "variable name '%s' is %zu bytes, more than the 19 a name holds: the engine refuses num.csv and "
                     "does not start",
                     Utf8(name).c_str(), name.size());
      }
      // emplace leaves an existing entry alone, so it->second stays the line of the first
      // definition, even when a third one turns up.
      auto [it, fresh] = seen.emplace(name, line);
      if (!fresh) {
        m_report.Add("num.csv", line, "variable '%s' is defined again (first at line %d); the engine uses this one",
                     Utf8(name).c_str(), it->second);
      }
      int32_t initial = DecimalValue(field(r, 1)), minimum = DecimalValue(field(r, 2)), maximum = DecimalValue(field(r, 3));
      // With the bounds reversed, say 10 to 5, no initial value could lie inside them, so the
      // second test is skipped and the row gets one finding about its range.
      if (minimum > maximum) {
        m_report.Add("num.csv", line, "variable '%s': minimum %d is above maximum %d", Utf8(name).c_str(), minimum, maximum);
      } else if (initial < minimum || initial > maximum) {
        m_report.Add("num.csv", line, "variable '%s': initial value %d is outside %d to %d", Utf8(name).c_str(), initial,
                     minimum, maximum);
      }
    }
  }

  const LintGame& m_game;
  LintReport& m_report;
};

}  // namespace

void LintTables(const LintGame& game, LintReport& report) { TableLinter(game, report).Run(); }
