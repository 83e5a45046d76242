// The debug log: silent in mode 0, one dated line per call in mode 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/error_log.h"

TEST(ErrorLog, ModeZeroWritesNothingModeOneAppendsDatedLines) {
  auto path = std::filesystem::temp_directory_path() / ("tsumugi_log_" + std::to_string(::getpid()) + ".txt");
  std::filesystem::remove(path);
  CErrorLog log;
  log.SetFileName(path.string());
  log.Printf("CreateWindow");
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(log.LastMessage(), "CreateWindow");

  log.SetMode(1);
  log.Printf("value %d", 42);
  log.LogNumber(-7);
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  std::regex line(R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d : value 42\n\d\d/\d\d/\d\d \d\d:\d\d:\d\d : -7\n)");
  EXPECT_TRUE(std::regex_match(s.str(), line)) << s.str();
  std::filesystem::remove(path);
}

TEST(ErrorLog, PrintfCutsAt511Bytes) {
  CErrorLog log;
  std::string big(2000, 'x');
  log.Printf("%s", big.c_str());
  EXPECT_EQ(log.LastMessage().size(), 511u);
}
