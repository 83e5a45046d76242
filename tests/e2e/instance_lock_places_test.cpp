// Where the single-instance lock lives: a missing runtime folder falls back to the per-user
// data folder, no place at all still starts the game (with a word on standard error), a bind
// mount of the game folder is the same game, and the lock file is gone when the game ends.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/instance_lock.h"
#include "support/run_process.h"
#include "support/test_game.h"
#include "x_session.h"

using testsupport::BuiltProgram;
using testsupport::RunProcess;
using testsupport::TempDir;
using testsupport::TestGame;

namespace {

namespace fs = std::filesystem;

const std::string kEngine = BuiltProgram("src/tsumugi");

// Sets environment variables for the test's length (the engines it starts inherit them).
class ScopedEnv {
 public:
  explicit ScopedEnv(const std::map<std::string, std::string>& values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name.c_str());
      m_old.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
      setenv(name.c_str(), value.c_str(), 1);
    }
  }
  ~ScopedEnv() {
    for (const auto& [name, old] : m_old) old ? setenv(name.c_str(), old->c_str(), 1) : unsetenv(name.c_str());
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> m_old;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool WaitForText(const std::string& path, const std::string& text, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  do {
    if (Slurp(path).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

std::vector<std::string> LockFilesIn(const fs::path& folder) {
  std::vector<std::string> found;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".lock") found.push_back(it->path().string());
  return found;
}

// Runs the engine with these environment variables until it ends; its exit code and standard error.
std::pair<int, std::string> RunWithEnv(const std::vector<std::string>& args, const std::vector<std::string>& env,
                                       const std::string& errPath) {
  std::vector<std::string> argv{kEngine};
  argv.insert(argv.end(), args.begin(), args.end());
  xsession::Child engine(argv, env, errPath);
  int code = engine.Wait(60);
  return {code, Slurp(errPath)};
}

TEST(InstanceLockPlaces, AMissingRuntimeFolderFallsBackToTheDataFolderAndTheLockGoesAtTheEnd) {
  TempDir home;
  const std::vector<std::string> env{"XDG_RUNTIME_DIR=" + home.file("no-such-runtime-folder"),
                                     "XDG_DATA_HOME=" + home.file("data"),
                                     "TMPDIR=" + home.file("no-such-temporary-folder")};
  TestGame game;
  game.AddSolidPicture("bg.bmp", 8, 8, {0, 0, 0});
  game.AddScript("main.txt", "<BgSet bg.bmp>\n<UpDate Normal>\nページ<KW>\n");
  ASSERT_EQ(game.Build(), "");
  const std::string err = game.File("first.txt");
  // The first copy runs until it is told to end; a second one meets its lock.
  xsession::Child first({kEngine, "--headless", "--single-instance", "--verbose", "--start", "main.txt", game.Folder()},
                        env, err);
  ASSERT_TRUE(WaitForText(err, "CreateWindow done", 60)) << "the game must start: " << Slurp(err);
  const auto locks = LockFilesIn(home.file("data"));
  ASSERT_EQ(locks.size(), 1u) << Slurp(err);
  EXPECT_EQ(fs::path(locks[0]).parent_path(), fs::path(home.file("data")) / "tsumugi");

  auto [code, secondErr] =
      RunWithEnv({"--headless", "--single-instance", "--verbose", "--frames", "5", game.Folder()}, env, game.File("second.txt"));
  EXPECT_EQ(code, 0);
  EXPECT_EQ(secondErr.find("CreateWindow"), std::string::npos) << "the second copy must not start: " << secondErr;

  ASSERT_GT(first.Pid(), 0);
  kill(first.Pid(), SIGTERM);
  EXPECT_EQ(first.Wait(30), 128 + SIGTERM) << Slurp(err);
  EXPECT_TRUE(LockFilesIn(home.path()).empty()) << "the lock file is removed at the end";
}

TEST(InstanceLockPlaces, WithNoPlaceForALockTheGameSaysSoAndStarts) {
  TempDir home;
  std::ofstream(home.file("a-file")) << "not a folder";
  // Folders under a plain file can be made by nobody, not even by the superuser.
  const std::vector<std::string> env{"XDG_RUNTIME_DIR=" + home.file("a-file/runtime"),
                                     "XDG_DATA_HOME=" + home.file("a-file/data"), "HOME=" + home.file("a-file"),
                                     "TMPDIR=" + home.file("a-file/tmp")};
  TestGame game;
  game.AddSolidPicture("bg.bmp", 8, 8, {0, 0, 0});
  ASSERT_EQ(game.Build(), "");
  auto [code, err] =
      RunWithEnv({"--headless", "--single-instance", "--verbose", "--frames", "5", game.Folder()}, env, game.File("err.txt"));
  EXPECT_EQ(code, 0) << err;
  EXPECT_NE(err.find("tsumugi: no single-instance lock file could be made"), std::string::npos) << err;
  EXPECT_NE(err.find("Shutdown after 5 frames"), std::string::npos) << "the game runs: " << err;
}

TEST(InstanceLockPlaces, ABindMountOfTheGameFolderIsTheSameGame) {
  if (std::system("unshare -rm true >/dev/null 2>&1") != 0) GTEST_SKIP() << "no mount namespaces here";
  TempDir home;
  ScopedEnv env({{"XDG_RUNTIME_DIR", home.path()}});
  TestGame game;
  game.AddSolidPicture("bg.bmp", 8, 8, {0, 0, 0});
  ASSERT_EQ(game.Build(), "");
  const std::string mirror = home.file("mirror");
  fs::create_directories(mirror);
  platform::InstanceLock running;
  ASSERT_EQ(running.Acquire("kazahana_bya_t_app", game.Folder()), platform::InstanceLock::Result::kTaken);
  // The same folder under another path, in a mount namespace of the engine's own.
  const std::string command = "mount --bind '" + game.Folder() + "' '" + mirror + "' && exec '" + kEngine +
                              "' --headless --single-instance --verbose --frames 5 '" + mirror + "'";
  auto r = RunProcess("/usr/bin/unshare", {"-rm", "sh", "-c", command});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err.find("CreateWindow"), std::string::npos) << "a second copy through the bind mount: " << r.err;
}

}  // namespace
