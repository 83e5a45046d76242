// Command-line parsing.
#include "app/command_line.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Turns argv into a CommandLine and keeps the process's one stored copy. The parser resets its
// output, searches the joined arguments for the display switches, then walks the arguments in
// order and stops at the first error or help request. Option values come through one helper, which
// takes the text after '=' or else the next argument. The result becomes visible through
// commandLine() only once a caller hands it to SetCommandLine; until then readers get the
// defaults.
CommandLine& stored() {
  static CommandLine cl;
  return cl;
}

// Digits only: no sign, no blanks.
bool ParseNumber(const std::string& s, int64_t& out) {
  // strtoll would skip leading blanks and accept a sign, so the first character is tested here: "
  // 5" and "+5" are refused.
  if (s.empty() || s[0] < '0' || s[0] > '9') return false;
  char* end = nullptr;
  long long v = strtoll(s.c_str(), &end, 10);
  // strtoll stops at the first character that is not a digit, so "12a" leaves end at 'a' and is
  // refused. A number too large for long long arrives as the largest long long.
  if (*end != '\0' || v < 0) return false;
  out = v;
  return true;
}

// SCRIPT:LINE[+FRAMES]:PATH, the path being everything after the second colon.
bool ParseLineScreenshot(const std::string& v, LineScreenshot& out) {
  const size_t first = v.find(':');
  if (first == std::string::npos || first == 0) return false;
  const size_t second = v.find(':', first + 1);
  if (second == std::string::npos || second + 1 >= v.size()) return false;
  std::string when = v.substr(first + 1, second - first - 1);
  int64_t line = 0, frames = 0;
  const size_t plus = when.find('+');
  // A plus sign must be followed by a number: "12+" is refused because ParseNumber rejects the
  // empty rest.
  if (plus != std::string::npos && !ParseNumber(when.substr(plus + 1), frames)) return false;
  // Without a plus sign, plus is npos and substr takes the whole text, while frames stays 0. The
  // upper bound keeps the narrowing to int32_t below exact.
  if (!ParseNumber(when.substr(0, plus), line) || line < 1 || line > std::numeric_limits<int32_t>::max()) return false;
  // Written only after every check has passed, so a refused value leaves out untouched.
  out = {v.substr(0, first), static_cast<int32_t>(line), static_cast<uint64_t>(frames), v.substr(second + 1)};
  return true;
}

}  // namespace

// This list is kept by hand: a new option needs its text here as well as a branch in
// ParseCommandLine. -h and the USESYSTEM switches are accepted without being listed.
std::string UsageText() {
  return "usage: tsumugi [options] [GAMEDIR]\n"
         "Plays the game in GAMEDIR (default: the current folder).\n"
         "\n"
         "  /USEDIB, -USEDIB         draw into 24-bit DIB pictures (pixel format code 0)\n"
         "  --pixel-format F         desktop pixel format: 555, 565, 888 or 8888 (default)\n"
         "  --renderer R             how a window presents: auto (default: a GPU when there is one,\n"
         "                           else SDL's software renderer), gpu or software\n"
         "  --archive-key KEY        key of the six archives (default: the built-in key or\n"
         "                           ArchiveKey= in GAMEDIR/tsumugi.ini)\n"
         "  --start SCRIPT[:LABEL]   start a new game at SCRIPT (and LABEL), skipping the title\n"
         "  --watch SRC              tsumugi-debug: play the source folder SRC, reloading what changes\n"
         "                           (Shift+R reloads by hand; docs/authoring.md)\n"
         "  --headless               no window and no sound device; virtual clock\n"
         "  --frames N               quit after N frames\n"
         "  --input FILE             scripted input (lines 'FRAME click X Y', 'FRAME key NAME', ...)\n"
         "  --autoplay[=SEED]        click through pages; pick the first (or a seeded random) choice\n"
         "  --screenshot FRAME:PATH  write the back buffer as PNG after that frame (repeatable)\n"
         "  --screenshot-line SCRIPT:LINE[+FRAMES]:PATH\n"
         "                           the same FRAMES frames (default 0) after the frame in which\n"
         "                           line LINE of SCRIPT (e.g. main.txt) first runs (repeatable);\n"
         "                           each screenshot written is logged as 'screenshot: FRAME PATH'\n"
         "  --dump-vars PATH         write every variable as name=value when the program ends\n"
         "  --audio-out PATH.wav     headless: write everything the sound device mixed\n"
         "  --single-instance        headless: take the single-instance lock too\n"
         "  --log                    write the debug log to errorlog.txt\n"
         "  --verbose                copy the debug log to standard error\n"
         "  --help                   this text\n";
}

// On Help or Error, out keeps whatever was parsed before the stop, so only an Ok result is
// complete.
ParseResult ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error) {
  out = CommandLine{};
  bool haveDir = false;
  for (int i = 1; i < argc; ++i) {
    // The joining starts at argument 1, so the program's own path cannot switch anything on.
    if (i > 1) out.raw += ' ';
    out.raw += argv[i];
  }
  // These switches are looked for anywhere in the whole command line, even inside other words.
  out.useDib = out.raw.find("/USEDIB") != std::string::npos || out.raw.find("-USEDIB") != std::string::npos;
  out.useSystem = out.raw.find("/USESYSTEM") != std::string::npos || out.raw.find("-USESYSTEM") != std::string::npos;

  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    std::string value;
    bool hasInline = false;
    // Only words that begin with "--" are split, and at the first '=': "--archive-key=A=B" gives
    // the value "A=B", while a folder name containing '=' stays whole.
    if (a.rfind("--", 0) == 0) {
      size_t eq = a.find('=');
      if (eq != std::string::npos) {
        value = a.substr(eq + 1);
        a = a.substr(0, eq);
        hasInline = true;
      }
    }
    // An inline value wins and may be empty. Otherwise the next argument is consumed by advancing
    // i, even when it looks like an option itself, so call this just once per option.
    auto need = [&](std::string& v) {
      if (hasInline) {
        v = value;
        return true;
      }
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    // Returns at once, so mistakes later on the line go unreported, while an earlier one has
    // already returned Error.
    if (a == "--help" || a == "-h") return ParseResult::Help;
    if (a == "--headless") {
      out.headless = true;
    } else if (a == "--frames") {
      std::string v;
      if (!need(v)) return ParseResult::Error;
      if (!ParseNumber(v, out.frames)) {
        error = "--frames needs a whole number, not \"" + v + "\"";
        return ParseResult::Error;
      }
    } else if (a == "--input") {
      if (!need(out.inputScript)) return ParseResult::Error;
    } else if (a == "--screenshot") {
      std::string v;
      if (!need(v)) return ParseResult::Error;
      size_t colon = v.find(':');
      int64_t frame;
      // The first colon splits the value, so "10:a:b.png" means frame 10 and path "a:b.png". The
      // npos test must come first, because the later tests compute with colon.
      if (colon == std::string::npos || !ParseNumber(v.substr(0, colon), frame) || colon + 1 >= v.size()) {
        error = "--screenshot needs FRAME:PATH, not \"" + v + "\"";
        return ParseResult::Error;
      }
      out.screenshots.push_back({static_cast<uint64_t>(frame), v.substr(colon + 1)});
    } else if (a == "--screenshot-line") {
      std::string v;
      if (!need(v)) return ParseResult::Error;
      LineScreenshot shot;
      if (!ParseLineScreenshot(v, shot)) {
        error = "--screenshot-line needs SCRIPT:LINE[+FRAMES]:PATH (LINE from 1), not \"" + v + "\"";
        return ParseResult::Error;
      }
      out.lineScreenshots.push_back(std::move(shot));
    } else if (a == "--dump-vars") {
      if (!need(out.dumpVars)) return ParseResult::Error;
    } else if (a == "--audio-out") {
      if (!need(out.audioOut)) return ParseResult::Error;
    } else if (a == "--pixel-format") {
      std::string v;
      if (!need(v)) return ParseResult::Error;
      if (v != "555" && v != "565" && v != "888" && v != "8888") {
        error = "--pixel-format takes 555, 565, 888 or 8888, not \"" + v + "\"";
        return ParseResult::Error;
      }
      // atoi needs no error check here, since just the four listed strings get this far.
      out.pixelFormat = std::atoi(v.c_str());
    } else if (a == "--renderer") {
      std::string v;
      if (!need(v)) return ParseResult::Error;
      if (!platform::ParseRendererChoice(v, out.renderer)) {
        error = "--renderer takes auto, gpu or software, not \"" + v + "\"";
        return ParseResult::Error;
      }
    } else if (a == "--archive-key") {
      std::string v;
      if (!need(v)) return ParseResult::Error;
      // The field is optional, so an empty key given on the command line still differs from no key
      // at all.
      out.archiveKey = v;
    } else if (a == "--watch") {
      std::string v;
      if (!need(v)) return ParseResult::Error;
      out.watchSource = v;
    } else if (a == "--start") {
      if (!need(out.start)) return ParseResult::Error;
      // The text is kept unsplit; a label without a script, such as ":intro", is refused.
      if (out.start.empty() || out.start[0] == ':') {
        error = "--start needs SCRIPT[:LABEL]";
        return ParseResult::Error;
      }
    } else if (a == "--autoplay") {
      out.autoplay = true;
      // The seed is read only in its inline form. In "--autoplay 7" the 7 is handled as the next
      // argument and becomes the game folder.
      if (hasInline) {
        int64_t seed;
        // The limit is the largest uint32_t, so the cast below loses nothing.
        if (!ParseNumber(value, seed) || seed > 0xFFFFFFFFll) {
          error = "--autoplay=SEED needs a whole number";
          return ParseResult::Error;
        }
        out.autoplaySeed = static_cast<uint32_t>(seed);
      }
    } else if (a == "--single-instance") {
      out.singleInstance = true;
    } else if (a == "--log") {
      out.log = true;
    } else if (a == "--verbose") {
      // Has to stand before the last two branches: "-USEDIB" would otherwise be an unknown option
      // and "/USEDIB" a game folder.
      out.verbose = true;
    } else if ((a[0] == '/' || a[0] == '-') && (a.find("USEDIB") != std::string::npos || a.find("USESYSTEM") != std::string::npos)) {
      // "/USEDIB", "-USEDIB" and their kin: already found in the raw command line.
    } else if (a.size() > 1 && a[0] == '-') {
      error = "unknown option " + a;
      return ParseResult::Error;
    } else {
      if (haveDir) {
        error = "more than one game folder: " + out.gameDir.string() + " and " + a;
        return ParseResult::Error;
      }
      out.gameDir = a;
      out.gameDirGiven = true;
      haveDir = true;
    }
  }
  return ParseResult::Ok;
}

const CommandLine& commandLine() { return stored(); }
// Assigns into the same object that commandLine() returns, so references taken earlier see the new
// values. There is no lock.
void SetCommandLine(const CommandLine& cl) { stored() = cl; }
