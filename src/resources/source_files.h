// The files of a game's source folder: which archive each folder fills, what kind of file each
// is, and the member name it becomes.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/install_paths.h"

enum class SourceKind { Script, Table, Picture, Sound, Other };

// One archive and the source folders that fill it.
struct SourceArchive {
  ArchiveIndex index;
  std::vector<const char*> folders;
  bool compress;  // packed LZSS-compressed
};
// Script (script/, csv/), Pict, Bgm, Se, Voice0, Voice1, in that order.
const std::vector<SourceArchive>& SourceArchives();

struct SourceFile {
  std::filesystem::path path;
  std::string relative;  // below the source folder, '/' separated (UTF-8)
  std::string member;    // the member's name (UTF-8) after conversion
  SourceKind kind = SourceKind::Other;
  uintmax_t size = 0;
  int64_t mtime = 0;
};

// The folder below `src` of that name in any letter case, or an empty path.
std::filesystem::path FindSourceFolder(const std::filesystem::path& src, const char* name);
// The files of one archive, sorted by path (hidden files and editor backups left out); WAVE
// files are kept as they are (kind Other) when `keepWav`. False with the reason in `error`.
bool GatherSourceFiles(const std::filesystem::path& src, const SourceArchive& archive, bool keepWav,
                       std::vector<SourceFile>& out, std::string* error);
// The folder of a file below a source folder that holds script/ or csv/: walks up from `file`.
// Empty when there is none.
std::filesystem::path SourceRootOf(const std::filesystem::path& file);
