// Reading the command reference table of the authoring guide, built in at compile time.
#include "lsp_docs.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// The include is expanded inside the initializer, so the .inc file has to hold string literal text
// that can initialise a char array.
const char kGuide[] =
#include "authoring_doc.inc"
    ;

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// The cells of a table row; "\|" stays a "|" inside its cell.
std::vector<std::string> cellsOf(const std::string& row) {
  std::vector<std::string> cells;
  std::string cell;
  // Starting at 1 skips the leading "|". A cell is stored when its closing "|" is met, so text
  // after the last one is dropped: "| `A` | x |" gives "`A`" and "x".
  for (size_t i = 1; i < row.size(); ++i) {
    if (row[i] == '\\' && i + 1 < row.size() && row[i + 1] == '|') {
      cell += '|';
      ++i;
    } else if (row[i] == '|') {
      size_t a = cell.find_first_not_of(' '), b = cell.find_last_not_of(' ');
      cells.push_back(a == std::string::npos ? "" : cell.substr(a, b - a + 1));
      cell.clear();
    } else {
      cell += row[i];
    }
  }
  return cells;
}

// The table is built on the first call and kept. A guide without the heading gives an empty table,
// and lookups then find nothing.
const std::map<std::string, std::string>& hovers() {
  static const std::map<std::string, std::string> table = [] {
    std::map<std::string, std::string> t;
    std::string guide = kGuide;
    size_t at = guide.find("## Command reference");
    if (at == std::string::npos) return t;
    while ((at = guide.find('\n', at)) != std::string::npos) {
      ++at;
      size_t end = guide.find('\n', at);
      std::string row = guide.substr(at, end == std::string::npos ? std::string::npos : end - at);
      // The next heading of the same level ends the section; "### " does not match, as its third
      // character is not a space.
      if (row.rfind("## ", 0) == 0) break;
      if (row.rfind("| `", 0) != 0) continue;
      std::vector<std::string> cells = cellsOf(row);
      if (cells.size() < 3) continue;
      std::string text = cells[0] + " " + (cells[1] == "—" ? "" : cells[1]) + "\n\n" + cells[2];
      // One row may name several commands: "`A`, `B`" stores the same text under "a" and "b". The
      // keys are lowercased as CommandHover lowercases its argument.
      for (size_t q = cells[0].find('`'); q != std::string::npos; q = cells[0].find('`', q)) {
        size_t close = cells[0].find('`', q + 1);
        if (close == std::string::npos) break;
        t[lower(cells[0].substr(q + 1, close - q - 1))] = text;
        q = close + 1;
      }
    }
    return t;
  }();
  return table;
}

}  // namespace

std::string CommandHover(const std::string& name) {
  auto it = hovers().find(lower(name));
  return it == hovers().end() ? "" : it->second;
}
