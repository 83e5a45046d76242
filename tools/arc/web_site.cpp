// tsumugi-arc web GAMEDIR OUTDIR: a static folder that plays the game in a browser — the page,
// the engine's web form (tsumugi.js, tsumugi.wasm), the fonts, the game's files and their
// manifest (docs/web.md).
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "arc_tool.h"

namespace fs = std::filesystem;

namespace {

// The engine's web files, as the web build leaves them (build/web/src/).
constexpr const char* kEngineFiles[] = {"index.html", "tsumugi-page.js", "tsumugi.js", "tsumugi.wasm"};

// The fonts the page brings, as Debian's fonts-ipafont packages install them: the gothic face the
// engine draws with by default; with --all-fonts also the mincho and the proportional faces,
// which triple the page's size (docs/web.md).
constexpr const char* kFonts[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
    "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
    "/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf",
};

// The web build's folder: --engine, $TSUMUGI_WEB_ENGINE, or where this build puts it.
fs::path engineFolder(const ArcOptions& options) {
  if (!options.engine.empty()) return options.engine;
  if (const char* env = std::getenv("TSUMUGI_WEB_ENGINE"); env && *env) return env;
#ifdef TSUMUGI_WEB_ENGINE_DIR
  return TSUMUGI_WEB_ENGINE_DIR;
#else
  return {};
#endif
}

std::string jsonString(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

bool copyFile(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::create_directories(to.parent_path(), ec);
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  if (ec) Complain("cannot copy " + from.string() + " to " + to.string() + ": " + ec.message());
  return !ec;
}

// The game's files (not its save/ and sys/ folders, which belong to the player), sorted.
bool gameFiles(const fs::path& game, std::vector<fs::path>& out) {
  std::error_code ec;
  fs::recursive_directory_iterator it(game, fs::directory_options::none, ec), end;
  if (ec) {
    Complain("cannot read " + game.string() + ": " + ec.message());
    return false;
  }
  for (; it != end; it.increment(ec)) {
    if (ec) {
      Complain("cannot read " + game.string() + ": " + ec.message());
      return false;
    }
    const fs::path rel = it->path().lexically_relative(game);
    const std::string top = rel.begin()->string();
    if (it.depth() == 0 && it->is_directory() && (top == "save" || top == "sys")) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file()) out.push_back(rel);
  }
  std::sort(out.begin(), out.end());
  return true;
}

bool writeText(const fs::path& path, const std::string& text) {
  fs::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) return false;
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  return !ec;
}

}  // namespace

int RunWeb(const ArcOptions& options) {
  const fs::path game = options.operands[0];
  const fs::path out = options.operands[1];
  const fs::path engine = engineFolder(options);
  std::error_code ec;
  if (!fs::is_directory(game, ec)) {
    Complain(game.string() + " is not a folder");
    return kExitFailed;
  }
  if (engine.empty() || !fs::exists(engine / "tsumugi.wasm", ec)) {
    Complain("the engine's web form is not built (looked in '" + engine.string() +
             "'; build it with ./run --web, or name its folder with --engine DIR)");
    return kExitFailed;
  }
  // OUTDIR's game/ and fonts/ are written afresh: the game must not live there.
  const fs::path gameReal = fs::weakly_canonical(game, ec);
  for (const char* part : {"game", "fonts"}) {
    const fs::path replaced = fs::weakly_canonical(out / part, ec);
    const auto rel = gameReal.lexically_relative(replaced);
    if (!rel.empty() && *rel.begin() != "..") {
      Complain(game.string() + " lies inside " + (out / part).string() + ", which the web site replaces");
      return kExitFailed;
    }
  }
  std::vector<fs::path> files;
  if (!gameFiles(game, files)) return kExitFailed;
  // A fresh copy of the game: files left from an earlier run would be fetched by nobody.
  fs::remove_all(out / "game", ec);
  fs::remove_all(out / "fonts", ec);
  fs::create_directories(out / "fonts", ec);
  for (const char* name : kEngineFiles) {
    if (!copyFile(engine / name, out / name)) return kExitFailed;
  }
  std::string fonts;
  const size_t fontCount = options.allFonts ? std::size(kFonts) : 1;
  for (size_t i = 0; i < fontCount; ++i) {
    const char* font = kFonts[i];
    const fs::path from = font;
    if (!copyFile(from, out / "fonts" / from.filename())) return kExitFailed;
    fonts += (fonts.empty() ? "" : ", ") + jsonString(from.filename().string());
  }
  std::string list;
  for (const fs::path& rel : files) {
    if (!copyFile(game / rel, out / "game" / rel)) return kExitFailed;
    const uintmax_t size = fs::file_size(game / rel, ec);
    list += std::string(list.empty() ? "" : ",\n") + "    {\"path\": " + jsonString(rel.generic_string()) +
            ", \"size\": " + std::to_string(size) + "}";
  }
  // The game's name keeps the saves of different games apart in the browser's storage.
  std::string name = fs::absolute(game, ec).lexically_normal().filename().string();
  if (name.empty()) name = fs::absolute(game, ec).lexically_normal().parent_path().filename().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.') c = '_';
  }
  if (name.empty() || name == "." || name == "..") name = "game";
  const std::string manifest = "{\n  \"name\": " + jsonString(name) + ",\n  \"fonts\": [" + fonts +
                               "],\n  \"files\": [\n" + list + "\n  ]\n}\n";
  if (!writeText(out / "manifest.json", manifest)) {
    Complain("cannot write " + (out / "manifest.json").string());
    return kExitFailed;
  }
  std::printf("%s: %zu game files, %zu fonts\n", out.string().c_str(), files.size(), fontCount);
  return kExitOk;
}
