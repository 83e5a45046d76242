// CSourceBuild: a source folder made into the six archives of a game folder in memory terms the
// engine reads directly (the watch mode of tsumugi-debug): scripts and tables converted to
// CP932 with CR LF, PNG and BMP pictures to the engine's form, sounds kept as they are (a WAVE
// file under the NAME.ogg the build gives it: the sound reader goes by the bytes). Converted
// members are kept between updates, so an update converts only what changed.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/install_paths.h"

class CSourceBuild {
 public:
  // Writes the archives of `source` whose files changed since the last update (all of them the
  // first time) into `game`, with tsumugi.ini copied and Movie/ a link to the source's. Returns
  // a bit (1 << ArchiveIndex) for each archive written. A file that cannot be converted keeps
  // its last good form in its archive (none the first time) and is told in `problems` as
  // "FILE: line N: why" at every update until it converts.
  uint32_t Update(const std::filesystem::path& source, const std::filesystem::path& game, const std::string& key,
                  std::vector<std::string>& problems);

 private:
  struct Kept {
    uintmax_t size = 0;
    int64_t mtime = 0;
    bool seen = false;  // converted at least once
    bool ok = false;    // `bytes` holds a good form
    std::string problem;
    std::vector<uint8_t> bytes;
  };
  std::map<std::string, Kept> m_kept;        // by the file's path below the source folder
  std::string m_listing[kArchiveCount];      // what each archive was last written from
};
