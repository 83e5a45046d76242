// tsumugi-arc bundle [--windows] GAMEDIR OUT: a game a player unpacks and starts without building
// anything. The .tar.gz (Linux) holds one folder named after OUT:
//   play            the launcher (./play, or open it): the engine on the game beside it
//   tsumugi         the engine, which finds lib/ through $ORIGIN and plays game/ beside itself
//   tsumugi-movie.so
//   lib/            every shared library the two need except the C library's own, which must be
//                   the system's
//   fonts/          the IPA fonts and their licence
//   game/           the game: its archives, tsumugi.ini, Movie/ and sys/setting.ini (no saves,
//                   no system data, no logs)
// The .zip of --windows holds the same folder with tsumugi.exe (every library linked in, so no
// DLLs), README.txt, fonts/ and game/: opening tsumugi.exe plays the game beside it.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/installed_demo.h"
#include "arc_tool.h"
#include "platform/file_system.h"
#include "platform/program_folder.h"
#include "tar_gz_writer.h"
#include "zip_writer.h"

// POSIX leaves it to the program to declare this. sharedLibraries hands it to ldd, so ldd looks
// for libraries with the same LD_LIBRARY_PATH this tool was started with.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// The C library and the dynamic loader come from the system the game runs on.
const std::set<std::string> kSystemLibraries = {
    "linux-vdso.so.1", "ld-linux-x86-64.so.2", "libc.so.6",      "libm.so.6",       "libpthread.so.0",
    "libdl.so.2",      "librt.so.1",           "libresolv.so.2", "libutil.so.1",    "libanl.so.1",
    "libnsl.so.1",     "libmvec.so.1",         "libBrokenLocale.so.1",
};

// The engine this tool belongs to: beside it when installed (bin/), else in the build tree.
fs::path findEngine() {
  // The installed place is tried first. From build/tools/arc the second one comes to
  // build/src/tsumugi.
  const fs::path here = platform::ProgramFolder();
  std::error_code ec;
  for (const fs::path& p : {here / "tsumugi", here / ".." / ".." / "src" / "tsumugi"}) {
    // Resolving links and ".." here matters to findMovieModule, which searches from the parent
    // folder of the path returned.
    if (fs::is_regular_file(p, ec)) return fs::weakly_canonical(p, ec);
  }
  // An empty path means not found; RunBundle tests for it before it opens OUT.
  return {};
}

// Looks beside the engine, then in the installed layout: /usr/bin/tsumugi leads to
// /usr/lib/tsumugi/tsumugi-movie.so. An empty result is no error, as RunBundle then makes the
// bundle without the module.
fs::path findMovieModule(const fs::path& engine) {
  std::error_code ec;
  const fs::path dir = engine.parent_path();
  for (const fs::path& p : {dir / "tsumugi-movie.so", dir / ".." / "lib" / "tsumugi" / "tsumugi-movie.so"}) {
    if (fs::is_regular_file(p, ec)) return fs::weakly_canonical(p, ec);
  }
  return {};
}

// Runs `ldd FILE` (no shell) and returns the libraries it resolves: soname and path.
bool sharedLibraries(const fs::path& file, std::vector<std::pair<std::string, fs::path>>& out) {
  // The output of ldd comes back through a pipe and is parsed only after ldd has ended with status
  // 0. Results are appended to `out`, so two calls can fill one list, and a library that both
  // files need then stands in it twice.
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child runs these actions in the order they were added: its standard output becomes the
  // write end, then it drops the read end it has no use for.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  const std::string path = file.string();
  char* const argv[] = {const_cast<char*>("ldd"), const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "ldd", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must close its own write end before reading; while that stays open, read never
  // reports the end of the output and the loop below would hang. When the spawn failed, this also
  // makes the loop end at once.
  close(pipeFds[1]);
  std::string text;
  char buffer[4096];
  // The pipe is emptied before waitpid, because a child whose output overfills the pipe would
  // block in write while the parent waited for it to exit.
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  // `spawned` is tested first since pid means nothing after a failed spawn.
  if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  // Lines look like "\tlibSDL2-2.0.so.0 => /lib/x86_64-linux-gnu/libSDL2-2.0.so.0 (0x...)".
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a newline is still taken, and start = end + 1 then ends the loop.
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    const size_t arrow = line.find(" => ");
    // Lines without an arrow, such as the one for the dynamic loader given by its full path, name
    // nothing to copy.
    if (arrow == std::string::npos) continue;
    const size_t nameStart = line.find_first_not_of(" \t");
    const size_t pathEnd = line.find(" (", arrow);
    const std::string name = line.substr(nameStart, arrow - nameStart);
    // The path starts 4 characters after the arrow's position, the length of " => ", and stops
    // before the load address. A line with no address, like "libfoo.so.1 => not found", is taken
    // to its end, which is what the next test relies on.
    const std::string where = line.substr(arrow + 4, pathEnd == std::string::npos ? std::string::npos : pathEnd - arrow - 4);
    if (where == "not found") {
      Complain("bundle: " + path + " needs " + name + ", which is not installed");
      return false;
    }
    out.emplace_back(name, fs::path(where));
  }
  return true;
}

// Decides for files and folders alike, from the path relative to the game folder; that path must
// not be empty, as its first component is read. Case is ignored, so "Save/01.dat" and
// "sys/SYSTEM.DAT" are both left out while "sys/setting.ini" stays.
bool skipGameFile(const fs::path& relative) {
  const std::string first = relative.begin()->string();
  const std::string name = relative.filename().string();
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  // Only the top folder counts here: "save/x" is skipped, "Movie/save/x" is not. The names below
  // are matched at any depth.
  if (lower(first) == "save") return true;  // the author's own saves stay home
  const std::string n = lower(name);
  if (n == "errorlog.txt" || n == "system.dat" || n == "kidoku.dat") return true;
  // The length test keeps substr within the string and means a file named just ".tmp" is not
  // skipped.
  return n.find(".damaged-") != std::string::npos || (n.size() > 4 && n.substr(n.size() - 4) == ".tmp");
}

// readlink -f lets the script find its folder from any working directory and through a symbolic
// link. The ${...:+:...} form adds the colon only when LD_LIBRARY_PATH already has a value, since
// an empty element would make the loader search the current directory. exec puts the engine in the
// shell's place, so its exit status reaches the caller.
constexpr const char* kLauncher =
    "#!/bin/sh\n"
    "# Plays the game in this folder: ./play [options], the engine's options (see README.txt).\n"
    "here=$(dirname \"$(readlink -f \"$0\")\")\n"
    "LD_LIBRARY_PATH=\"$here/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}\" exec \"$here/tsumugi\" \"$here/game\" \"$@\"\n";

constexpr const char* kReadme =
    "This folder holds a game made with Tsumugi and everything it needs to run on Linux.\n"
    "\n"
    "Start it with ./play (or by opening play or tsumugi in a file manager).\n"
    "Saves and settings are kept in game/save and game/sys; when this folder cannot be\n"
    "written they are kept under $XDG_DATA_HOME/tsumugi/ (~/.local/share/tsumugi/).\n"
    "\n"
    "./play --help lists the engine's options. The fonts in fonts/ are the IPA fonts,\n"
    "under the licence beside them.\n";

// The lines end in CR LF here, unlike kReadme, and ZipSink stores the text byte for byte as it is
// given.
constexpr const char* kWindowsReadme =
    "This folder holds a game made with Tsumugi and everything it needs to run on Windows.\r\n"
    "\r\n"
    "Start it by opening tsumugi.exe.\r\n"
    "Saves and settings are kept in game\\save and game\\sys; when this folder cannot be\r\n"
    "written they are kept under %APPDATA%\\Tsumugi\\.\r\n"
    "\r\n"
    "tsumugi.exe --help lists the engine's options. The fonts in fonts\\ are the IPA fonts,\r\n"
    "under the licence beside them.\r\n";

// What a bundle is written into: a .tar.gz keeps folders and modes, a .zip neither.
class BundleSink {
 public:
  // RunBundle opens the concrete sink, then adds entries through this interface and calls Finish
  // last. Names are paths inside the archive, with '/' between the parts and the bundle's top
  // folder first. After a call returns false the callers add nothing more, so Error() still tells
  // of that failure.
  virtual ~BundleSink() = default;
  virtual bool Folder(const std::string& name) = 0;
  virtual bool Bytes(const std::string& name, const std::vector<uint8_t>& bytes, uint32_t mode) = 0;
  virtual bool File(const std::string& name, const fs::path& source, uint32_t mode) = 0;
  virtual bool Finish() = 0;
  virtual const std::string& Error() const = 0;
  // The length is taken up to the terminating NUL, which is not stored.
  bool Text(const std::string& name, const char* text, uint32_t mode = 0644) {
    return Bytes(name, std::vector<uint8_t>(text, text + std::char_traits<char>::length(text)), mode);
  }
};

class TarSink final : public BundleSink {
 public:
  // Opening is not part of BundleSink, so it has to be called on the concrete type before the sink
  // is passed on.
  bool Open(const fs::path& path) { return m_tar.Open(path); }
  bool Folder(const std::string& name) override { return m_tar.AddFolder(name); }
  bool Bytes(const std::string& name, const std::vector<uint8_t>& bytes, uint32_t mode) override {
    return m_tar.AddBytes(name, bytes, mode);
  }
  bool File(const std::string& name, const fs::path& source, uint32_t mode) override { return m_tar.AddFile(name, source, mode); }
  bool Finish() override { return m_tar.Finish(); }
  const std::string& Error() const override { return m_tar.Error(); }

 private:
  TarGzWriter m_tar;
};

class ZipSink final : public BundleSink {
 public:
  bool Open(const fs::path& path) { return m_zip.Open(path); }
  // Succeeds without writing, so a folder that holds no files leaves no trace in the .zip.
  bool Folder(const std::string&) override { return true; }
  // The mode is dropped here and in File; the 0755 RunBundle passes for tsumugi.exe has no effect.
  bool Bytes(const std::string& name, const std::vector<uint8_t>& bytes, uint32_t) override { return m_zip.AddBytes(name, bytes); }
  bool File(const std::string& name, const fs::path& source, uint32_t) override { return m_zip.AddFile(name, source); }
  bool Finish() override { return m_zip.Finish(); }
  const std::string& Error() const override { return m_zip.Error(); }

 private:
  ZipWriter m_zip;
};

// The IPA fonts and their licences into TOP/fonts/; the count of fonts.
int addFonts(BundleSink& sink, const std::string& top, bool& ok) {
  // `ok` goes in and out: when it is already false nothing is written and the count stays 0, so
  // RunBundle can call this without testing first.
  std::error_code ec;
  ok = ok && sink.Folder(top + "/fonts");
  const std::pair<const char*, const char*> fonts[] = {
      {"/usr/share/fonts/opentype/ipafont-gothic", "/usr/share/doc/fonts-ipafont-gothic/copyright"},
      {"/usr/share/fonts/opentype/ipafont-mincho", "/usr/share/doc/fonts-ipafont-mincho/copyright"},
  };
  int count = 0;
  for (const auto& [folder, licence] : fonts) {
    // The four names are tried in both folders, and those a folder lacks are passed over.
    for (const char* name : {"ipag.ttf", "ipagp.ttf", "ipam.ttf", "ipamp.ttf"}) {
      const fs::path file = fs::path(folder) / name;
      if (ok && fs::is_regular_file(file, ec)) {
        ok = sink.File(top + "/fonts/" + name, file, 0644);
        ++count;
      }
    }
    if (ok && fs::is_regular_file(licence, ec))
      ok = sink.File(top + "/fonts/" + fs::path(folder).filename().string() + "-copyright.txt", licence, 0644);
  }
  // Finding no font is only a warning and `ok` stays true. After a failed write the warning is
  // held back, as the count then says nothing about the fonts installed.
  if (ok && count == 0) Complain("bundle: warning: no IPA font installed here (fonts-ipafont-gothic): the bundle uses the player's fonts");
  return count;
}

// The game's files into TOP/game/ (not its saves, system data or logs); the count of files, or
// -1 when the folder cannot be read.
long addGame(BundleSink& sink, const std::string& top, const fs::path& game, bool& ok) {
  // Works in two passes: the walk collects relative paths, then they are sorted and written. A
  // folder that cannot be read is thus noticed before any file of the game goes into the sink.
  std::error_code ec;
  ok = ok && sink.Folder(top + "/game");
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(game, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const fs::path relative = it->path().lexically_relative(game);
    if (skipGameFile(relative)) {
      // Keeps the walk out of a skipped folder; it has to be set before the iterator moves on.
      if (it->is_directory(ec)) it.disable_recursion_pending();
      continue;
    }
    files.push_back(relative);
  }
  if (ec) {
    Complain("bundle: cannot read " + game.string() + ": " + ec.message());
    return -1;
  }
  // Makes the order independent of how the file system lists entries. Paths compare component by
  // component, so "Movie" comes before "Movie/a.mpg" and a folder is added ahead of its contents.
  std::sort(files.begin(), files.end());
  for (const fs::path& relative : files) {
    if (!ok) break;
    // generic_string puts '/' between the parts, as archive names need.
    const std::string name = top + "/game/" + relative.generic_string();
    const fs::path full = game / relative;
    if (fs::is_directory(full, ec)) {
      ok = sink.Folder(name);
    } else if (fs::is_regular_file(full, ec)) {
      // Anything that is neither a folder nor a regular file, such as a socket, is passed over
      // without a message.
      ok = sink.File(name, full, 0644);
    }
  }
  return static_cast<long>(files.size());
}

// The Windows engine: named by --engine DIR, else where this build makes it.
fs::path findWindowsEngine(const std::string& folder) {
  // When --engine names a folder only that one is searched, so a wrong DIR is reported rather than
  // replaced by the build's own engine. Without it, a tool in build/tools/arc looks in
  // build/windows/src first.
  std::error_code ec;
  const fs::path here = platform::ProgramFolder();
  const std::vector<fs::path> places = folder.empty()
      ? std::vector<fs::path>{here / ".." / ".." / "windows" / "src" / "tsumugi.exe", here / "tsumugi.exe"}
      : std::vector<fs::path>{fs::path(folder) / "tsumugi.exe"};
  for (const fs::path& p : places) {
    if (fs::is_regular_file(p, ec)) return fs::weakly_canonical(p, ec);
  }
  return {};
}

// Gives the name of the one folder inside the bundle: "MyGame.tar.gz" has 13 characters, loses 7
// and becomes "MyGame". A name that is nothing but a suffix, or has none of these, is kept whole,
// so the result is empty only when OUT has no file name.
std::string bundleName(const fs::path& out) {
  std::string name = out.filename().string();
  for (const char* suffix : {".tar.gz", ".tgz", ".zip"}) {
    const std::string s = suffix;
    if (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0) return name.substr(0, name.size() - s.size());
  }
  return name;
}

}  // namespace

int RunBundle(const ArcOptions& options) {
  // main has checked that there are exactly two operands. The format follows --windows alone; the
  // ending of OUT is not consulted.
  const fs::path game = options.operands[0], out = options.operands[1];
  std::error_code ec;
  if (!FolderHoldsGame(game)) {
    Complain("bundle: " + game.string() + " holds no game (no Script.arc)");
    return kExitFailed;
  }
  const std::string top = bundleName(out);
  if (options.windows) {
    const fs::path engine = findWindowsEngine(options.engine);
    if (engine.empty()) {
      Complain("bundle: the Windows engine (tsumugi.exe) is not in this build (build/windows/src/) nor in --engine DIR");
      return kExitFailed;
    }
    ZipSink zip;
    // && runs from left to right and stops at the first failure, so nothing is added to a sink
    // that did not open.
    bool ok = zip.Open(out) && zip.Text(top + "/README.txt", kWindowsReadme) && zip.File(top + "/tsumugi.exe", engine, 0755);
    const int fonts = addFonts(zip, top, ok);
    const long files = addGame(zip, top, game, ok);
    // addGame has already told the reason for -1, so this returns before the general message and
    // without finishing the archive.
    if (files < 0) return kExitFailed;
    // Finish runs only when every entry went in; its own failure is reported through the same
    // Error().
    if (!ok || !zip.Finish()) {
      Complain("bundle: " + zip.Error());
      return kExitFailed;
    }
    std::printf("%s: %s with tsumugi.exe, %d fonts and %ld game files\n", out.string().c_str(), top.c_str(), fonts, files);
    return kExitOk;
  }

  const fs::path engine = findEngine();
  if (engine.empty()) {
    Complain("bundle: the engine (tsumugi) is neither beside this tool nor in its build tree");
    return kExitFailed;
  }
  const fs::path movie = findMovieModule(engine);
  std::vector<std::pair<std::string, fs::path>> libraries;
  // Both lists are made before OUT is opened, so a missing library leaves no half-written bundle
  // behind.
  if (!sharedLibraries(engine, libraries) || (!movie.empty() && !sharedLibraries(movie, libraries))) {
    Complain("bundle: cannot list the libraries of " + engine.string());
    return kExitFailed;
  }
  TarSink tar;
  bool ok = tar.Open(out) && tar.Folder(top) && tar.Text(top + "/play", kLauncher, 0755) &&
            tar.Text(top + "/README.txt", kReadme) && tar.File(top + "/tsumugi", engine, 0755);
  if (!movie.empty()) ok = ok && tar.File(top + "/tsumugi-movie.so", movie, 0755);
  ok = ok && tar.Folder(top + "/lib");
  std::set<std::string> added;
  for (const auto& [soname, path] : libraries) {
    if (!ok) break;
    // The system test comes first so that `added` holds only what is bundled, which is the number
    // printed at the end. The insert fails for a soname already seen, so a library shared by
    // engine and module is stored once.
    if (kSystemLibraries.count(soname) || !added.insert(soname).second) continue;
    // Stored under the soname, not the file name of the path, because the soname is what the
    // loader looks for in lib/.
    ok = tar.File(top + "/lib/" + soname, path, 0755);
  }
  const int fonts = addFonts(tar, top, ok);
  const long files = addGame(tar, top, game, ok);
  if (files < 0) return kExitFailed;
  if (!ok || !tar.Finish()) {
    Complain("bundle: " + tar.Error());
    return kExitFailed;
  }
  std::printf("%s: %s with %zu libraries, %d fonts and %ld game files\n", out.string().c_str(), top.c_str(), added.size(),
              fonts, files);
  return kExitOk;
}
