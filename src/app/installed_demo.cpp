// Finding the installed demo and offering it.
#include "app/installed_demo.h"

#include <cstdio>

#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "platform/text_codec.h"

// Finds a folder to play by testing candidates for Script.arc: the current folder, then game/
// beside the program, then the shipped demo folders. Only the demo is put to the player as a
// question.
bool FolderHoldsGame(const std::filesystem::path& folder) {
  return platform::findPath(folder, "Script.arc").has_value();
}

std::filesystem::path InstalledDemoFolder() {
  // The first folder whose demo/ holds the archive wins; one without it is passed over and the
  // search goes on.
  for (const auto& folder : platform::ShippedPartFolders("share/tsumugi")) {
    if (FolderHoldsGame(folder / "demo")) return folder / "demo";
  }
  return {};
}

std::filesystem::path BundledGameFolder() {
  const std::filesystem::path game = platform::ProgramFolder() / "game";
  return FolderHoldsGame(game) ? game : std::filesystem::path();
}

std::filesystem::path OfferInstalledDemo(const std::filesystem::path& current) {
  if (FolderHoldsGame(current)) return current;
  // A game bundle opened by its engine: the game beside it, without a question.
  if (const std::filesystem::path bundled = BundledGameFolder(); !bundled.empty()) return bundled;
  const std::filesystem::path demo = InstalledDemoFolder();
  // Without a demo the current folder comes back although it holds no game, so a non-empty result
  // does not prove that one was found.
  if (demo.empty()) return current;
  const std::string text = platform::sjis(
      "このフォルダにはゲームがありません。Tsumugiのデモを遊びますか？\n"
      "(There is no game in this folder. Play the Tsumugi demo?)");
  if (platform::MessageBoxBeforeWindow(text, "Tsumugi", platform::MB_OKCANCEL | platform::MB_ICONQUESTION) !=
      platform::IDOK)
    return {};
  return demo;
}
