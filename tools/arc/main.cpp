// tsumugi-arc: command-line parsing and dispatch.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/game_config.h"
#include "arc_tool.h"
#include "platform/text_codec.h"
#include "resources/message_sink.h"

namespace {

// Written by hand beside the parser: an option added to the loop in main needs its line here too,
// and the exit statuses in the last line must agree with what the commands return.
const char kUsage[] =
    "usage: tsumugi-arc pack [--key K] [--compress] [--from-utf8] OUT.arc PATH...\n"
    "       tsumugi-arc unpack [--key K] [--to-utf8] [--to-png] ARC DIR\n"
    "       tsumugi-arc list [--key K] ARC\n"
    "       tsumugi-arc verify [--key K] ARC\n"
    "       tsumugi-arc build [--key K] [--keep-wav] [--quality Q] [--no-lint] [--quiet] SRC GAMEDIR\n"
    "       tsumugi-arc bundle GAMEDIR OUT.tar.gz\n"
    "       tsumugi-arc bundle --windows [--engine DIR] GAMEDIR OUT.zip\n"
    "       tsumugi-arc web [--engine DIR] [--all-fonts] GAMEDIR OUTDIR\n"
    "\n"
    "  pack      files and folders (their files, recursively) become members named by file name\n"
    "  unpack    every member into DIR, names written as UTF-8\n"
    "  list      position, name, unpacked size, stored size and offset of every entry\n"
    "  verify    reads every member back to its unpacked size\n"
    "  build     makes the game folder GAMEDIR from the source folder SRC (docs/authoring.md):\n"
    "            scripts and tables to CP932 with CR LF, PNG and BMP to the engine's pictures, WAV\n"
    "            to Ogg Vorbis, the six archives, tsumugi.ini and Movie/; only what changed is\n"
    "            converted again; then the game is linted and the findings printed\n"
    "  bundle    the game, the engine, its libraries and fonts in one archive players unpack and\n"
    "            start with ./play; --windows: a .zip with tsumugi.exe, started by opening it\n"
    "  web       a static web site playing GAMEDIR in a browser (docs/web.md)\n"
    "  --key K       table key (default: the engine's built-in key)\n"
    "  --compress    LZSS-compress every member\n"
    "  --from-utf8   convert names and .txt/.csv contents from UTF-8 to CP932 (their LF line ends to CR LF)\n"
    "  --to-utf8     convert .txt/.csv contents from CP932 back to UTF-8 (names always are)\n"
    "  --to-png      write .bmp pictures as PNG (with alpha when they carry an alpha plane)\n"
    "  --keep-wav    store WAVE files as they are (default: encoded to Ogg Vorbis, NAME.ogg)\n"
    "  --quality Q   Vorbis quality of the encoding, -0.1 to 1 (default 0.4)\n"
    "  --no-lint     do not lint the built game\n"
    "  --quiet       print only problems and lint findings\n"
    "exit status: 0 success, 1 damaged archive or unpackable input, 2 bad usage\n";

// A null `problem` means help was asked for: the text goes to standard output and the status is
// success. Otherwise the problem and the text go to standard error with the bad-usage status. It
// only returns that status; main has to return it in turn.
int usage(const char* problem) {
  if (problem) std::fprintf(stderr, "tsumugi-arc: %s\n", problem);
  std::fputs(kUsage, problem ? stderr : stdout);
  return problem ? kExitUsage : kExitOk;
}

}  // namespace

// The one way the commands report problems. It writes to standard error, so listings and summaries
// on standard output stay free of messages, and it adds the newline itself.
void Complain(const std::string& text) { std::fprintf(stderr, "tsumugi-arc: %s\n", text.c_str()); }

int main(int argc, char** argv) {
  // The command must be the first argument, because which options are accepted depends on it. The
  // loop then fills ArcOptions, and a Run function is chosen by the command and the number of
  // operands.
  if (argc < 2) return usage("no command given");
  std::string command = argv[1];
  if (command == "--help" || command == "-h" || command == "help") return usage(nullptr);
  ArcOptions options;
  // Set before the loop, so --key replaces it. keyGiven lets a command tell an explicit key from
  // this default even when both are equal.
  options.key = std::string(kDefaultArchiveKey);
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--key") {
      if (i + 1 >= argc) return usage("--key needs a value");
      // ++i consumes the value, so a key that starts with '-' is not taken for an option.
      options.key = argv[++i];
      options.keyGiven = true;
      if (options.key.size() > 255) return usage("the key holds at most 255 bytes");
    } else if (a.rfind("--key=", 0) == 0) {
      options.key = a.substr(6);
      options.keyGiven = true;
    } else if (a == "--compress" && command == "pack") {
      options.compress = true;
    } else if (a == "--from-utf8" && command == "pack") {
      options.fromUtf8 = true;
    } else if (a == "--to-utf8" && command == "unpack") {
      options.toUtf8 = true;
    } else if (a == "--windows" && command == "bundle") {
      options.windows = true;
    } else if (a == "--all-fonts" && command == "web") {
      options.allFonts = true;
    } else if (a == "--engine" && (command == "web" || command == "bundle")) {
      if (i + 1 >= argc) return usage("--engine needs a folder");
      options.engine = argv[++i];
    } else if (a == "--to-png" && command == "unpack") {
      options.toPng = true;
    } else if (a == "--keep-wav" && command == "build") {
      options.keepWav = true;
    } else if (a == "--no-lint" && command == "build") {
      options.noLint = true;
    } else if (a == "--quiet" && command == "build") {
      options.quiet = true;
    } else if (a == "--quality" && command == "build") {
      char* end = nullptr;
      // With no argument left, strtof is not called and `end` stays null, which the next test
      // rejects. After a number `end` points at the first character not used: "0.4" ends at the
      // NUL and passes, "0.4x" stops at 'x' and is refused.
      options.quality = i + 1 < argc ? std::strtof(argv[++i], &end) : 0;
      if (!end || *end || options.quality < -0.1f || options.quality > 1.0f)
        return usage("--quality needs a number from -0.1 to 1");
    } else if (a == "--") {
      // Everything after "--" is an operand, even when it starts with '-', so files with such
      // names can be given. The inner loop uses up the arguments and thereby ends the outer one.
      for (++i; i < argc; ++i) options.operands.emplace_back(argv[i]);
    } else if (a.size() > 1 && a[0] == '-') {
      // Options that belong to another command end here as well: --compress with unpack is
      // unknown. A lone "-" is not caught and becomes an operand.
      return usage(("unknown option " + a).c_str());
    } else {
      options.operands.push_back(a);
    }
  }
  // The archive reader's messages go to standard error in UTF-8.
  SetResourceMessageSink([](const ResourceMessage& m) {
    // Converted because the reader's texts are CP932; trailing newlines are then removed, as
    // Complain adds its own. The sink is set before a command runs, so messages from opening an
    // archive are already covered.
    std::string text = platform::cp932ToUtf8(m.text);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    Complain(text);
  });
  // The Run functions index operands without checking, so these counts are their precondition.
  size_t n = options.operands.size();
  if (command == "pack") return n >= 2 ? RunPack(options) : usage("pack needs OUT.arc and at least one PATH");
  if (command == "unpack") return n == 2 ? RunUnpack(options) : usage("unpack needs ARC and DIR");
  if (command == "list") return n == 1 ? RunList(options) : usage("list needs one ARC");
  if (command == "build") return n == 2 ? RunBuildCommand(options) : usage("build needs SRC and GAMEDIR");
  if (command == "bundle") return n == 2 ? RunBundle(options) : usage("bundle needs GAMEDIR and OUT.tar.gz");
  if (command == "verify") return n == 1 ? RunVerify(options) : usage("verify needs one ARC");
  if (command == "web") return n == 2 ? RunWeb(options) : usage("web needs GAMEDIR and OUTDIR");
  // Reached only after the options were parsed, so a wrong option is reported before a wrong
  // command.
  return usage(("unknown command " + command).c_str());
}
