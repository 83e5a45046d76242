// tsumugi-arc web: the static site's files and manifest, the fonts it brings, and the folders it
// refuses, through the built tool (with a stand-in for the engine's web form).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/run_process.h"

using testsupport::BuiltProgram;
using testsupport::RunProcess;
using testsupport::TempDir;

namespace {

namespace fs = std::filesystem;
// The tool runs as a separate process on real folders, so the tests judge it by its exit code, its
// stderr and the files it leaves in the output folder.
const std::string kArc = BuiltProgram("tools/arc/tsumugi-arc");

void writeFile(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Returns an empty string for a file that cannot be opened, so the content checks below fail on a
// missing file too.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A game folder with archives, a movie, and the player's own save/ and sys/ files; and the
// engine's web files as the web build leaves them.
struct WebSite {
  TempDir dir;
  WebSite() {
    // The contents are short on purpose: their lengths, 6 for script and 5 for movie, are the
    // sizes expected in the manifest.
    writeFile(dir.file("game/Script.arc"), "script");
    writeFile(dir.file("game/Movie/ending.mpg"), "movie");
    writeFile(dir.file("game/save/File1.sav"), "save");
    writeFile(dir.file("game/sys/system.dat"), "system");
    // Each engine file holds its own name, so a copy that ended up under another name is noticed.
    for (const char* name : {"index.html", "tsumugi-page.js", "tsumugi.js", "tsumugi.wasm"})
      writeFile(dir.file(std::string("engine/") + name), name);
  }
  // Puts the extra options after --engine and before the two folders. The engine and the game are
  // fixed; only the options and the output folder vary.
  testsupport::ProcessResult Run(std::vector<std::string> extra, const std::string& out) {
    std::vector<std::string> args{"web", "--engine", dir.file("engine")};
    args.insert(args.end(), extra.begin(), extra.end());
    args.insert(args.end(), {dir.file("game"), out});
    return RunProcess(kArc, args);
  }
};

TEST(ArcWeb, WritesThePageTheEngineTheGothicFontAndTheGamesFilesWithTheirManifest) {
  WebSite site;
  auto r = site.Run({}, site.dir.file("site"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (const char* name : {"index.html", "tsumugi-page.js", "tsumugi.js", "tsumugi.wasm"})
    EXPECT_EQ(readFile(site.dir.file(std::string("site/") + name)), name);
  EXPECT_EQ(readFile(site.dir.file("site/game/Movie/ending.mpg")), "movie");
  EXPECT_FALSE(fs::exists(site.dir.file("site/game/save"))) << "the player's saves stay home";
  EXPECT_FALSE(fs::exists(site.dir.file("site/game/sys")));
  EXPECT_TRUE(fs::exists(site.dir.file("site/fonts/ipag.ttf")));
  EXPECT_FALSE(fs::exists(site.dir.file("site/fonts/ipam.ttf")));
  const std::string manifest = readFile(site.dir.file("site/manifest.json"));
  // Nothing in the command names the game, so this is the name of its folder.
  EXPECT_NE(manifest.find("\"name\": \"game\""), std::string::npos) << manifest;
  // The closing bracket is part of the match: the list holds this one font and nothing more.
  EXPECT_NE(manifest.find("\"fonts\": [\"ipag.ttf\"]"), std::string::npos) << manifest;
  // Paths in the manifest are relative to the game folder and keep their subfolder.
  EXPECT_NE(manifest.find("{\"path\": \"Movie/ending.mpg\", \"size\": 5}"), std::string::npos) << manifest;
  EXPECT_NE(manifest.find("{\"path\": \"Script.arc\", \"size\": 6}"), std::string::npos) << manifest;
  // The copy and the manifest must leave out the same files, or the page would be told of a file
  // the site does not have.
  EXPECT_EQ(manifest.find("File1.sav"), std::string::npos) << manifest;
}

TEST(ArcWeb, AllFontsBringsEveryIpaFaceAndALaterSiteOnlyWhatItNames) {
  WebSite site;
  ASSERT_EQ(site.Run({"--all-fonts"}, site.dir.file("site")).exitCode, 0);
  for (const char* f : {"ipag.ttf", "ipagp.ttf", "ipam.ttf", "ipamp.ttf"})
    EXPECT_TRUE(fs::exists(site.dir.file(std::string("site/fonts/") + f))) << f;
  // Written into the same folder as before without cleaning it first; the fonts of the earlier run
  // have to go for the next check to hold.
  ASSERT_EQ(site.Run({}, site.dir.file("site")).exitCode, 0);
  EXPECT_FALSE(fs::exists(site.dir.file("site/fonts/ipam.ttf"))) << "a font the manifest no longer names";
}

TEST(ArcWeb, RefusesAGameInsideTheFoldersItReplacesAndAMissingEngine) {
  WebSite site;
  // With the parent as output folder, the site's game/ would be the source game/ itself, and
  // replacing it would destroy what is to be copied. The refusal must therefore come before
  // anything is removed.
  auto r = site.Run({}, site.dir.path());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("which the web site replaces"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::exists(site.dir.file("game/Script.arc"))) << "the game is left alone";
  // The game and output folders are good here, so the missing engine is the only reason to fail.
  auto missing = RunProcess(kArc, {"web", "--engine", site.dir.file("nothing"), site.dir.file("game"), site.dir.file("site")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("the engine's web form is not built"), std::string::npos) << missing.err;
  // A missing operand is a usage error and gives 2, unlike the two refusals above.
  EXPECT_EQ(RunProcess(kArc, {"web", site.dir.file("game")}).exitCode, 2) << "OUTDIR is needed";
}

}  // namespace
