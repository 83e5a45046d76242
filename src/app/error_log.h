// The process-wide debug log: "MM/DD/YY HH:MM:SS : message" lines, written only in mode 1.
#pragma once
#include <cstdarg>
#include <cstdint>
#include <mutex>
#include <string>

class CErrorLog {
 public:
  CErrorLog() = default;
  virtual ~CErrorLog() = default;

  // printf into a 512-byte buffer (cut at 511 bytes), then Write.
  virtual void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  virtual void LogNumber(int32_t value);
  // Stores the message as the last one and, in mode 1, appends the dated line to the file.
  virtual void Write(const char* message);
  virtual void SetMode(int32_t mode);
  virtual std::string LastMessage();

  int32_t Mode() const { return m_mode; }
  void SetFileName(std::string name) { m_fileName = std::move(name); }
  // Also copies every line to standard error (in UTF-8), whatever the mode: for authors.
  void SetEcho(bool echo) { m_echo = echo; }

  // The line Write produces for a message at the current local time (without writing it).
  static std::string FormatLine(const char* message);

  void VPrintf(const char* format, va_list args);

 private:
  std::mutex m_mutex;  // the refill thread logs too
  int32_t m_mode = 0;
  std::string m_lastMessage;
  std::string m_fileName = "errorlog.txt";
  bool m_echo = false;
};

// The process-wide debug log (mode 0 until something turns it on).
CErrorLog& errorLog();

// The free function of the same shape as CErrorLog::Printf, taking the log first.
void Printf(CErrorLog* log, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Shorthand for Printf(&errorLog(), ...): how engine code logs.
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
