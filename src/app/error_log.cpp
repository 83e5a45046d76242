// The debug log.
#include "app/error_log.h"

#include <cstdio>
#include <ctime>

#include "platform/local_time.h"
#include "platform/text_codec.h"

// Formats messages and passes them to Write, which remembers each as the last message and may send
// it to standard error, the log file or both. The printf-style entry points meet in VPrintf, which
// takes no lock; Write holds the mutex through storing and output, so lines from different threads
// stay whole.
void CErrorLog::VPrintf(const char* format, va_list args) {
  char buffer[512];
  vsnprintf(buffer, sizeof buffer, format, args);
  Write(buffer);
}

void CErrorLog::Printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  VPrintf(format, args);
  va_end(args);
}

void CErrorLog::LogNumber(int32_t value) {
  char buffer[16];
  snprintf(buffer, sizeof buffer, "%d", value);
  Printf("%s", buffer);
}

std::string CErrorLog::FormatLine(const char* message) {
  time_t t = time(nullptr);
  struct tm local = platform::LocalTime(t);
  char date[32], clock[32];
  // tm_mon counts from 0 and tm_year from 1900, so a tm_year of 124 prints as 24.
  snprintf(date, sizeof date, "%02d/%02d/%02d", local.tm_mon + 1, local.tm_mday, local.tm_year % 100);
  snprintf(clock, sizeof clock, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  std::string line = date;
  line += ' ';
  line += clock;
  line += " : ";
  line += message;
  line += '\n';
  return line;
}

void CErrorLog::Write(const char* message) {
  std::lock_guard lock(m_mutex);
  m_lastMessage = message;
  // The message is stored even when nothing is written; only the formatting is skipped.
  if (m_mode != 1 && !m_echo) return;
  std::string line = FormatLine(message);
  // The echo is converted from CP932, while the file receives the message's bytes unchanged.
  if (m_echo) fputs(platform::cp932ToUtf8(line).c_str(), stderr);
  if (m_mode != 1) return;
  // Opening and closing for each line hands it to the system at once. If the file cannot be
  // opened, the line is dropped silently.
  if (FILE* f = fopen(m_fileName.c_str(), "ab")) {
    fwrite(line.data(), 1, line.size(), f);
    fclose(f);
  }
}

void CErrorLog::SetMode(int32_t mode) {
  std::lock_guard lock(m_mutex);
  if (m_mode != mode) m_mode = mode;
}

std::string CErrorLog::LastMessage() {
  std::lock_guard lock(m_mutex);
  return m_lastMessage;
}

CErrorLog& errorLog() {
  static CErrorLog log;
  return log;
}

void Printf(CErrorLog* log, const char* format, ...) {
  va_list args;
  va_start(args, format);
  log->VPrintf(format, args);
  va_end(args);
}

void Log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  errorLog().VPrintf(format, args);
  va_end(args);
}
