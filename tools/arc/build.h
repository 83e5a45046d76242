// tsumugi-arc build: a source folder (UTF-8 scripts, commented tables, PNG or BMP pictures, WAV,
// Ogg or MP3 sounds, movies) made into a game folder the engine plays.
#pragma once
#include <string>

struct BuildOptions {
  std::string source;
  std::string game;
  std::string key;        // empty: ArchiveKey= of the source's tsumugi.ini, else the built-in key
  bool keepWav = false;   // store WAVE files as they are instead of encoding them
  float quality = 0.4f;   // Vorbis VBR quality of encoded WAVE files
  bool lint = true;
  bool quiet = false;     // only problems and findings
};

// 0 built (lint findings are printed but do not fail it), 1 a file could not be converted or
// written.
int RunBuild(const BuildOptions& options);
