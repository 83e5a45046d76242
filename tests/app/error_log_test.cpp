// The debug log: silent in mode 0, one dated line per call in mode 1.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/error_log.h"

namespace {

// "MM/DD/YY HH:MM:SS : message\n": '9' in the shape stands for any digit.
bool IsLogLine(const std::string& line, const std::string& message) {
  const std::string shape = "99/99/99 99:99:99 : ";
  // The shape is 20 bytes, so "value 42" needs exactly 20 + 8 + 1 = 29. Checking the length first
  // keeps the indexing below in range and rejects extra text.
  if (line.size() != shape.size() + message.size() + 1 || line.back() != '\n') return false;
  for (size_t i = 0; i < shape.size(); ++i) {
    // isdigit is undefined for negative values, hence the cast.
    if (shape[i] == '9' ? !std::isdigit(static_cast<unsigned char>(line[i])) : line[i] != shape[i]) return false;
  }
  return line.compare(shape.size(), message.size(), message) == 0;
}

}  // namespace

TEST(ErrorLog, ModeZeroWritesNothingModeOneAppendsDatedLines) {
  auto path = std::filesystem::temp_directory_path() / ("tsumugi_log_" + std::to_string(::getpid()) + ".txt");
  // A leftover file of the same name would break the check that mode 0 creates none.
  std::filesystem::remove(path);
  CErrorLog log;
  log.SetFileName(path.string());
  log.Printf("CreateWindow");
  EXPECT_FALSE(std::filesystem::exists(path));
  // Mode 0 only holds back the file; the last message is still kept.
  EXPECT_EQ(log.LastMessage(), "CreateWindow");

  log.SetMode(1);
  log.Printf("value %d", 42);
  log.LogNumber(-7);
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  std::string text = s.str();
  // Without a newline npos + 1 wraps to 0, the first piece is empty and IsLogLine fails.
  size_t firstEnd = text.find('\n') + 1;
  EXPECT_TRUE(IsLogLine(text.substr(0, firstEnd), "value 42")) << text;
  EXPECT_TRUE(IsLogLine(text.substr(firstEnd), "-7")) << text;
  std::filesystem::remove(path);
}

TEST(ErrorLog, PrintfCutsAt511Bytes) {
  CErrorLog log;
  std::string big(2000, 'x');
  log.Printf("%s", big.c_str());
  EXPECT_EQ(log.LastMessage().size(), 511u);
}
