// tsumugi-arc: command-line parsing and dispatch.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/game_config.h"
#include "arc_tool.h"
#include "platform/text_codec.h"
#include "resources/message_sink.h"

namespace {

const char kUsage[] =
    "usage: tsumugi-arc pack [--key K] [--compress] [--from-utf8] OUT.arc PATH...\n"
    "       tsumugi-arc unpack [--key K] [--to-utf8] ARC DIR\n"
    "       tsumugi-arc list [--key K] ARC\n"
    "       tsumugi-arc verify [--key K] ARC\n"
    "       tsumugi-arc bundle GAMEDIR OUT.tar.gz\n"
    "\n"
    "  pack      files and folders (their files, recursively) become members named by file name\n"
    "  unpack    every member into DIR, names written as UTF-8\n"
    "  list      position, name, unpacked size, stored size and offset of every entry\n"
    "  verify    reads every member back to its unpacked size\n"
    "  bundle    the game, the engine, its libraries and fonts in one archive players unpack and\n"
    "            start with ./play\n"
    "  --key K       table key (default: the engine's built-in key)\n"
    "  --compress    LZSS-compress every member\n"
    "  --from-utf8   convert names and .txt/.csv contents from UTF-8 to CP932\n"
    "  --to-utf8     convert .txt/.csv contents from CP932 back to UTF-8 (names always are)\n"
    "exit status: 0 success, 1 damaged archive or unpackable input, 2 bad usage\n";

int usage(const char* problem) {
  if (problem) std::fprintf(stderr, "tsumugi-arc: %s\n", problem);
  std::fputs(kUsage, problem ? stderr : stdout);
  return problem ? kExitUsage : kExitOk;
}

}  // namespace

void Complain(const std::string& text) { std::fprintf(stderr, "tsumugi-arc: %s\n", text.c_str()); }

int main(int argc, char** argv) {
  if (argc < 2) return usage("no command given");
  std::string command = argv[1];
  if (command == "--help" || command == "-h" || command == "help") return usage(nullptr);
  ArcOptions options;
  options.key = std::string(kDefaultArchiveKey);
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--key") {
      if (i + 1 >= argc) return usage("--key needs a value");
      options.key = argv[++i];
      if (options.key.size() > 255) return usage("the key holds at most 255 bytes");
    } else if (a.rfind("--key=", 0) == 0) {
      options.key = a.substr(6);
    } else if (a == "--compress" && command == "pack") {
      options.compress = true;
    } else if (a == "--from-utf8" && command == "pack") {
      options.fromUtf8 = true;
    } else if (a == "--to-utf8" && command == "unpack") {
      options.toUtf8 = true;
    } else if (a == "--") {
      for (++i; i < argc; ++i) options.operands.emplace_back(argv[i]);
    } else if (a.size() > 1 && a[0] == '-') {
      return usage(("unknown option " + a).c_str());
    } else {
      options.operands.push_back(a);
    }
  }
  // The archive reader's messages go to standard error in UTF-8.
  SetResourceMessageSink([](const ResourceMessage& m) {
    std::string text = platform::cp932ToUtf8(m.text);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    Complain(text);
  });
  size_t n = options.operands.size();
  if (command == "pack") return n >= 2 ? RunPack(options) : usage("pack needs OUT.arc and at least one PATH");
  if (command == "unpack") return n == 2 ? RunUnpack(options) : usage("unpack needs ARC and DIR");
  if (command == "list") return n == 1 ? RunList(options) : usage("list needs one ARC");
  if (command == "bundle") return n == 2 ? RunBundle(options) : usage("bundle needs GAMEDIR and OUT.tar.gz");
  if (command == "verify") return n == 1 ? RunVerify(options) : usage("verify needs one ARC");
  return usage(("unknown command " + command).c_str());
}
