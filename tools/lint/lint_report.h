// The linter's findings: "FILE:LINE: message" lines in UTF-8.
#pragma once
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

struct Finding {
  std::string file;  // UTF-8
  int line;          // 0: the finding concerns the whole file
  std::string message;  // UTF-8
};

class LintReport {
 public:
  void Add(const std::string& file, int line, const char* format, ...) __attribute__((format(printf, 4, 5)));
  void AddV(const std::string& file, int line, const char* format, va_list args) __attribute__((format(printf, 4, 0)));
  const std::vector<Finding>& Findings() const { return m_findings; }
  size_t Count() const { return m_findings.size(); }
  // One line each: "FILE:LINE: message" (or "FILE: message" for whole-file findings).
  std::string Text() const;

 private:
  std::vector<Finding> m_findings;
};
