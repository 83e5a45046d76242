// What tsumugi-new writes: the texts of a new game and the pictures and sounds it takes from the
// demo generator's recipes.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

// A text file of the new game: its path below the folder and its UTF-8 content.
struct NewGameText {
  const char* path;
  const char* text;
};

// Scripts, tables, README, tsumugi.ini.
const std::vector<NewGameText>& NewGameTexts();

// Pictures (by their names among the demo's recipes, written as PNG with the .bmp changed to
// .png) and sounds (Bgm/ and Se/; the effects named here as WAVE, the rest as Ogg Vorbis).
const std::vector<std::string>& NewGamePictures();
struct NewGameSound {
  std::string folder;  // "Bgm" or "Se"
  std::string name;    // the demo recipe's name (.ogg)
  bool wave;           // written as NAME.wav, for the build to encode
};
const std::vector<NewGameSound>& NewGameSounds();

// Writes everything into `folder` (which must not exist or be empty). False with the reason
// printed to standard error.
bool WriteNewGame(const std::filesystem::path& folder, unsigned threads);
