// The commands of tsumugi-arc and what they share.
#pragma once
#include <string>
#include <vector>

// Exit codes.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;  // a damaged archive, or input that cannot be packed
constexpr int kExitUsage = 2;

struct ArcOptions {
  std::string key;
  bool compress = false;
  bool fromUtf8 = false;
  bool toUtf8 = false;
  std::string engine;     // web: the folder of the engine's web form; bundle --windows: of tsumugi.exe
  bool allFonts = false;  // web: every IPA face, not the gothic alone
  bool windows = false;  // bundle --windows: a .zip for Windows
  bool toPng = false;     // unpack: the engine's pictures as PNG
  bool keyGiven = false;  // build: --key given (else the source's tsumugi.ini decides)
  bool keepWav = false;   // build
  bool noLint = false;    // build
  bool quiet = false;     // build
  float quality = 0.4f;   // build: Vorbis quality of encoded WAVE files
  std::vector<std::string> operands;
};

int RunPack(const ArcOptions& options);
int RunUnpack(const ArcOptions& options);
int RunList(const ArcOptions& options);
int RunVerify(const ArcOptions& options);
int RunBuildCommand(const ArcOptions& options);
int RunBundle(const ArcOptions& options);
int RunWeb(const ArcOptions& options);

// Prints "tsumugi-arc: <text>" to standard error.
void Complain(const std::string& text);
