// Test support: processes and temporary folders.
#include "support/run_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testsupport {
namespace {

// Runs programs in child processes for the tests and prepares the folders and files they work on.
// RunProcess sends the child's output to two files in a TempDir, polls until the child ends or its
// time is up, and reads the files back before the folder is removed. Using files instead of pipes
// means that a child with much output cannot block while the parent is only waiting.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args, const std::string& workdir,
                         int timeoutSeconds) {
  TempDir io;
  std::string outPath = io.file("out"), errPath = io.file("err");
  pid_t pid = fork();
  if (pid == 0) {
    int o = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int e = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int n = open("/dev/null", O_RDONLY);
    dup2(n, 0);
    dup2(o, 1);
    dup2(e, 2);
    // The child leaves through _exit, so it neither flushes stdio buffers copied from the parent
    // nor runs the parent's exit handlers. Code 126 means the folder could not be entered, 127
    // that the program could not be started.
    if (!workdir.empty() && chdir(workdir.c_str()) != 0) _exit(126);
    setpgid(0, 0);  // its own group, so a timeout ends its children too
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // execv needs a null pointer to mark the end of the arguments.
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  ProcessResult r;
  int status = 0;
  bool timedOut = false;
  // Time is counted in sleeps of 10 ms, so the limit is approximate: 300 seconds are 30000 rounds.
  for (int waited = 0;; waited += 10) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (waited >= timeoutSeconds * 1000) {
      kill(-pid, SIGKILL);
      // Covers a child that has not yet reached setpgid, when no group with its number exists.
      kill(pid, SIGKILL);
      // Collects the killed child so that no zombie stays, and sets the status that gives 128 + 9
      // = 137 below.
      waitpid(pid, &status, 0);
      timedOut = true;
      break;
    }
    usleep(10000);
  }
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = Slurp(outPath);
  r.err = Slurp(errPath);
  if (timedOut) r.err += "\ntimed out";
  return r;
}

std::string BuiltProgram(const std::string& relative) {
  // Appended in place: GCC 12 warns wrongly about operator+ on a string made from a literal.
  std::string path = TSUMUGI_BINARY_DIR;
  path += '/';
  path += relative;
  return path;
}

void CopyBuiltDemo(const std::string& folder) {
  namespace fs = std::filesystem;
  const fs::path from = fs::path(TSUMUGI_BINARY_DIR) / "demo";
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(from)) {
    const std::string name = entry.path().filename().string();
    if (name == "sys" || name == "save") {
      fs::create_directories(fs::path(folder) / name);
      continue;
    }
    fs::copy(entry.path(), fs::path(folder) / name, fs::copy_options::recursive);
  }
}

bool SetStoredSetting(const std::string& game, size_t offset, int32_t value) {
  // Opening for both reading and writing neither creates nor empties the file, so a game that has
  // not stored settings gives false.
  std::fstream file(game + "/sys/system.dat", std::ios::in | std::ios::out | std::ios::binary);
  if (!file) return false;
  file.seekp(static_cast<std::streamoff>(offset));
  file.write(reinterpret_cast<const char*>(&value), sizeof value);
  return static_cast<bool>(file);
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tsumugi-test-XXXXXX").string();
  // mkdtemp replaces the X characters in the buffer itself. If it fails, m_path stays empty and
  // the destructor removes nothing.
  if (char* p = mkdtemp(pattern.data())) m_path = p;
}

TempDir::~TempDir() {
  // With an error code, remove_all reports file system errors there instead of throwing out of the
  // destructor.
  std::error_code ec;
  if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
}

}  // namespace testsupport
