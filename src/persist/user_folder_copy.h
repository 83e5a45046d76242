// The first use of the per-user folder: what the game folder's own save/ or sys/ (or its
// errorlog.txt) holds is copied there, so the player finds the saves and settings made before
// the game folder became read-only. The originals are never moved, changed or removed.
#pragma once
#include <filesystem>

// When `to` does not exist yet: makes it, holding a copy of every file of `from` (none when
// `from` is missing or cannot be read), and returns how many were copied. When `to` exists,
// returns 0 and touches nothing. The copy is made in a staging folder beside `to` and renamed
// into place at the end, so a copy cut short is made again at the next start. -1 when `to`
// could not be made.
int CopyIntoNewFolder(const std::filesystem::path& from, const std::filesystem::path& to);

// Copies the file `from` to `to` when `to` does not exist and `from` does; true when it did.
bool CopyFileOnce(const std::filesystem::path& from, const std::filesystem::path& to);
