// Fuzz target: the engine's command line; the input is the arguments separated by NUL bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args{"tsumugi"};
  std::string current;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current.push_back(char(data[i]));
    }
  }
  if (!current.empty()) args.push_back(current);
  if (args.size() > 256) return 0;
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  CommandLine cl;
  std::string error;
  ParseResult r = ParseCommandLine(int(argv.size()), argv.data(), cl, error);
  if (r == ParseResult::Error && error.empty()) std::abort();  // a refusal always says why
  if (r == ParseResult::Ok && cl.pixelFormat != 555 && cl.pixelFormat != 565 && cl.pixelFormat != 888 &&
      cl.pixelFormat != 8888)
    std::abort();
  return 0;
}
