// Test support for runs in a real window: a virtual X server (Xvfb), optionally with a window
// manager (openbox), the engine started in the background on it, xdotool for the player's
// keys and clicks, and screenshots of the screen read from xwd.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/test_game.h"

namespace xsession {

using testsupport::Colour;
using testsupport::Picture;

// How long a test waits for a program's window and its first picture: a machine busy with other
// tests' disk work (a package install's syncs) can hold a start for many seconds.
inline constexpr double kStartSeconds = 120;

inline bool HaveCommand(const char* name) {
  return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

// A child process in its own process group, with standard error in a file.
class Child {
 public:
  Child() = default;
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& errPath,
        int outFd = -1) {
    m_pid = fork();
    if (m_pid == 0) {
      int n = open("/dev/null", O_RDWR);
      int e = errPath.empty() ? n : open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(n, 0);
      dup2(outFd >= 0 ? outFd : n, 1);
      dup2(e, 2);
      setpgid(0, 0);
      for (const std::string& kv : env) putenv(const_cast<char*>(kv.c_str()));
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      execvp(args[0], args.data());
      _exit(127);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() { Stop(); }

  // Waits at most `seconds` for the exit; the exit code, or -1 when it still runs.
  int Wait(double seconds) {
    if (m_pid <= 0) return m_code;
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
      int status = 0;
      if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_pid = 0;
        m_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return m_code;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < end);
    return -1;
  }
  void Stop() {
    if (m_pid <= 0) return;
    kill(-m_pid, SIGKILL);
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = 0;
  }
  pid_t Pid() const { return m_pid; }

 private:
  pid_t m_pid = 0;
  int m_code = -1;
};

// Xvfb on a free display number (it tells which through -displayfd), with openbox if asked.
class Session {
 public:
  // `dpi` (when not 0) is the screen's density as the server reports it.
  Session(int width, int height, bool windowManager, int dpi = 0) {
    int fds[2];
    if (pipe(fds) != 0) return;
    std::vector<std::string> argv{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                  std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"};
    if (dpi > 0) argv.insert(argv.end(), {"-dpi", std::to_string(dpi)});
    m_server = std::make_unique<Child>(argv, std::vector<std::string>{}, "");
    close(fds[1]);
    char buffer[32] = {};
    ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
    close(fds[0]);
    if (n <= 0) return;
    m_display = ":" + std::to_string(std::atoi(buffer));
    if (windowManager) {
      m_wm = std::make_unique<Child>(std::vector<std::string>{"openbox"}, Env(), "");
      // The window manager is there once it owns the screen's WM_S0 selection.
      for (int i = 0; i < 100 && Run("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  bool Ok() const { return !m_display.empty(); }
  // Ends the X server at once (SIGKILL), as a crash or a logout does: its clients lose the display.
  void StopServer() {
    if (m_server) m_server->Stop();
  }
  const std::string& Display() const { return m_display; }
  std::vector<std::string> Env() const { return {"DISPLAY=" + m_display}; }

  // Runs a shell command on this display; its standard output.
  std::string Run(const std::string& command) const {
    std::string full = "DISPLAY=" + m_display + " " + command + " 2>/dev/null";
    std::string out;
    if (FILE* p = popen(full.c_str(), "r")) {
      char buf[4096];
      size_t n;
      while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
      pclose(p);
    }
    return out;
  }

  // The first visible window of a process, 0 until it is mapped (kStartSeconds for a start).
  unsigned long WindowOf(pid_t pid, double seconds) const {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
      std::string id = Run("xdotool search --onlyvisible --pid " + std::to_string(pid));
      if (!id.empty()) return std::stoul(id);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < end);
    return 0;
  }

  struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
  };
  Geometry GeometryOf(unsigned long window) const {
    Geometry g;
    std::istringstream in(Run("xdotool getwindowgeometry --shell " + std::to_string(window)));
    std::string line;
    while (std::getline(in, line)) {
      auto eq = line.find('=');
      if (eq == std::string::npos) continue;
      int v = std::atoi(line.c_str() + eq + 1);
      std::string k = line.substr(0, eq);
      if (k == "X") g.x = v;
      if (k == "Y") g.y = v;
      if (k == "WIDTH") g.width = v;
      if (k == "HEIGHT") g.height = v;
    }
    return g;
  }

  // The whole screen, or one window's contents.
  bool Screenshot(Picture& out, unsigned long window = 0) const {
    std::string cmd = "xwd -silent " + (window ? "-id " + std::to_string(window) : std::string("-root"));
    return ParseXwd(Run(cmd), out);
  }

  // Polls screenshots until `done` holds (true) or `seconds` pass (false).
  bool WaitFor(const std::function<bool(const Picture&)>& done, double seconds, unsigned long window = 0) const {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
      Picture p;
      if (Screenshot(p, window) && done(p)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < end);
    return false;
  }

  // An X window dump of a ZPixmap in 24 or 32 bits per pixel, as Xvfb gives them.
  static bool ParseXwd(const std::string& d, Picture& out) {
    auto be32 = [&](size_t o) {
      return static_cast<uint32_t>(static_cast<uint8_t>(d[o]) << 24 | static_cast<uint8_t>(d[o + 1]) << 16 |
                                   static_cast<uint8_t>(d[o + 2]) << 8 | static_cast<uint8_t>(d[o + 3]));
    };
    if (d.size() < 100) return false;
    uint32_t headerSize = be32(0), format = be32(8), width = be32(16), height = be32(20), byteOrder = be32(28);
    uint32_t bpp = be32(44), bytesPerLine = be32(48), redMask = be32(56), greenMask = be32(60), blueMask = be32(64);
    uint32_t colours = be32(76);
    size_t start = static_cast<size_t>(headerSize) + static_cast<size_t>(colours) * 12;
    if (format != 2 || (bpp != 32 && bpp != 24) || d.size() < start + static_cast<size_t>(bytesPerLine) * height) return false;
    auto channel = [](uint32_t pixel, uint32_t mask) {
      if (!mask) return uint8_t{0};
      int shift = 0;
      while (!((mask >> shift) & 1)) ++shift;
      return static_cast<uint8_t>((pixel & mask) >> shift);
    };
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.rgb.assign(static_cast<size_t>(width) * height * 3, 0);
    size_t bytes = bpp / 8;
    for (uint32_t y = 0; y < height; ++y)
      for (uint32_t x = 0; x < width; ++x) {
        const auto* p = reinterpret_cast<const uint8_t*>(d.data() + start + static_cast<size_t>(y) * bytesPerLine + x * bytes);
        uint32_t v = 0;
        for (size_t k = 0; k < bytes; ++k) v |= static_cast<uint32_t>(p[byteOrder ? bytes - 1 - k : k]) << (8 * k);
        uint8_t* o = out.rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
        o[0] = channel(v, redMask);
        o[1] = channel(v, greenMask);
        o[2] = channel(v, blueMask);
      }
    return true;
  }

 private:
  std::unique_ptr<Child> m_server;
  std::unique_ptr<Child> m_wm;
  std::string m_display;
};

}  // namespace xsession
