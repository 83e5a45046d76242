// The engine's command line: the display switches (/USEDIB, /USESYSTEM) and the options.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/renderer_choice.h"

struct Screenshot {
  uint64_t frame = 0;
  std::string path;
};

// A screenshot at a script moment: `frames` frames after the end of the frame in which a
// statement on line `line` (from 1) of the script `script` (its file name, UTF-8) first runs,
// counted from the next frame shown, the first to show what it did.
struct LineScreenshot {
  std::string script;
  int32_t line = 0;
  uint64_t frames = 0;
  std::string path;
};

struct CommandLine {
  std::string raw;  // every argument joined by blanks: the switches are searched in it
  std::filesystem::path gameDir = ".";
  bool gameDirGiven = false;  // GAMEDIR was on the command line
  bool useDib = false;      // "/USEDIB" or "-USEDIB" anywhere
  bool useSystem = false;   // "/USESYSTEM" or "-USESYSTEM": recognised, changes nothing
  bool headless = false;
  int64_t frames = -1;      // quit after this many frames (-1: run until quit)
  std::string inputScript;
  std::vector<Screenshot> screenshots;
  std::vector<LineScreenshot> lineScreenshots;
  std::string dumpVars;
  std::string audioOut;
  int32_t pixelFormat = 8888;  // the desktop pixel format: 555, 565, 888 or 8888
  platform::RendererChoice renderer = platform::RendererChoice::kAuto;  // --renderer
  std::optional<std::string> archiveKey;
  std::string start;        // "SCRIPT[:LABEL]": start a new game there, skipping the title
  std::filesystem::path watchSource;  // --watch: the source folder played and reloaded (tsumugi-debug)
  bool autoplay = false;
  std::optional<uint32_t> autoplaySeed;
  bool singleInstance = false;  // headless runs take the single-instance lock only when asked
  bool log = false;         // write errorlog.txt (the debug log's mode 1)
  bool verbose = false;     // copy the debug log to standard error
};

enum class ParseResult { Ok, Help, Error };

// Parses argv. On Error, `error` says what is wrong (the caller prints it with the usage and
// exits with 2); on Help the caller prints the usage and exits with 0.
ParseResult ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error);
std::string UsageText();

// The process's command line, once main has parsed it.
const CommandLine& commandLine();
void SetCommandLine(const CommandLine& cl);
