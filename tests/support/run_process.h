// Test support: run a built program with arguments and collect its exit code and output.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct ProcessResult {
  int exitCode = -1;  // 128 + signal when it was killed by one
  std::string out;    // standard output
  std::string err;    // standard error
};

// Runs `program` (a path) with `args`, in `workdir` when given; waits for it, at most
// `timeoutSeconds`: a program still running then is killed (exit code 128 + 9, and
// "timed out" at the end of err).
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workdir = "", int timeoutSeconds = 300);

// The path of a built program of this tree ("src/tsumugi", "tools/arc/tsumugi-arc", ...).
std::string BuiltProgram(const std::string& relative);

// Copies the demo game as the build made it into `folder`: its archives and movies, with empty
// sys/ and save/ (whatever a player's runs of build/demo left there stays behind).
void CopyBuiltDemo(const std::string& folder);

// Sets a 32-bit word of the settings a run of the game in `game` left in sys/system.dat (at a
// byte offset of SystemData), as the option pages and the menu store them. False when the file
// cannot be written.
bool SetStoredSetting(const std::string& game, size_t offset, int32_t value);

// A fresh empty folder below the system's temporary folder, removed by the destructor.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return m_path; }
  std::string file(const std::string& name) const { return m_path + "/" + name; }

 private:
  std::string m_path;
};

}  // namespace testsupport
