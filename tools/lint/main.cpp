// tsumugi-lint: reports what the engine would reject, skip or miss in a game's scripts and tables.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/game_config.h"
#include "lint_checks.h"
#include "lint_game.h"
#include "lsp_server.h"

namespace {

// Runs the linter from the command line. With --lsp it hands standard input and output to the
// language server; otherwise main reads the options, settles the archive key, loads and checks the
// game folder and prints the report. The exit code tells a run without findings, one with findings
// and bad usage apart.
int usage() {
  std::fputs("usage: tsumugi-lint [--archive-key K] GAMEDIR\n"
             "       tsumugi-lint --lsp [SRC]\n"
             "  Reads GAMEDIR's archives and tables as the engine does and prints one line per finding,\n"
             "  FILE:LINE: message. Exit code 0 when clean, 1 with findings, 2 on bad usage.\n"
             "  --archive-key K  table key of the archives (default: ArchiveKey= of GAMEDIR/tsumugi.ini,\n"
             "                   else the engine's built-in key)\n"
             "  --lsp            a language server over standard input and output for the source\n"
             "                   folder SRC (else the editor's workspace; docs/authoring.md)\n",
             stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string key;
  bool keyGiven = false;
  std::string dir;
  // Looked for only as the first argument; further on, --lsp is refused as an unknown option.
  if (argc >= 2 && std::strcmp(argv[1], "--lsp") == 0) return RunLanguageServer(0, 1, argc >= 3 ? argv[2] : "");
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // As the last argument, without a value, it falls through to the unknown options.
    if (a == "--archive-key" && i + 1 < argc) {
      key = argv[++i];
      keyGiven = true;
    } else if (a.rfind("--archive-key=", 0) == 0) {
      // 14 is the length of "--archive-key=", so the key is what follows.
      key = a.substr(14);
      keyGiven = true;
    } else if (a == "-h" || a == "--help") {
      usage();
      return 0;
    } else if (!a.empty() && a[0] == '-') {
      std::fprintf(stderr, "tsumugi-lint: unknown option %s\n", a.c_str());
      return usage();
    } else if (dir.empty()) {
      dir = a;
    } else {
      return usage();
    }
  }
  if (dir.empty()) return usage();
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    std::fprintf(stderr, "tsumugi-lint: %s is not a folder\n", dir.c_str());
    return 2;
  }
  // A key from the command line is used as given, and the folder's configuration is then not read.
  if (!keyGiven) {
    GameConfig config;
    config.Load(dir);
    key = config.ArchiveKey();
  }
  LintReport report;
  LintGame game;
  // If loading fails the checks are skipped, but the report is still printed and counted.
  if (game.Load(dir, key, report)) LintAll(game, report);
  std::fputs(report.Text().c_str(), stdout);
  return report.Count() == 0 ? 0 : 1;
}
