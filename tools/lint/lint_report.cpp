// Collecting and printing findings.
#include "lint_report.h"

#include <algorithm>
#include <map>

void LintReport::Add(const std::string& file, int line, const char* format, ...) {
  va_list args;
  va_start(args, format);
  AddV(file, line, format, args);
  va_end(args);
}

void LintReport::AddV(const std::string& file, int line, const char* format, va_list args) {
  char buffer[2048];
  // A message past 2047 bytes is cut to fit the buffer with its NUL.
  std::vsnprintf(buffer, sizeof(buffer), format, args);
  m_findings.push_back({file, line, buffer});
}

std::string LintReport::Text() const {
  // Files in the order they were first reported, each file's findings by line.
  std::map<std::string, size_t> rank;
  // emplace leaves an existing entry alone, so a file keeps the rank of its first finding: B, A, B
  // gives B rank 0 and A rank 1.
  for (const Finding& f : m_findings) rank.emplace(f.file, rank.size());
  std::vector<Finding> sorted = m_findings;
  std::stable_sort(sorted.begin(), sorted.end(), [&](const Finding& a, const Finding& b) {
    size_t ra = rank[a.file], rb = rank[b.file];
    return ra != rb ? ra < rb : a.line < b.line;
  });
  std::string out;
  for (const Finding& f : sorted) {
    out += f.file;
    if (f.line > 0) {
      out += ':';
      out += std::to_string(f.line);
    }
    out += ": ";
    out += f.message;
    out += '\n';
  }
  return out;
}
