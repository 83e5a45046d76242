// The game's built-in keys and their overrides: tsumugi.ini beside the archives
// (ArchiveKey=, SaveKey=, ReadFlagKey=, Title=) and the command line (--archive-key KEY …).
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// The archive table key every archive uses unless the game says otherwise; tsumugi-arc uses the
// same default.
inline constexpr std::string_view kDefaultArchiveKey = "TSMG";

// The save files' scramble key (8 ASCII bytes) and the read-flag file's name key (4 ASCII bytes).
inline constexpr std::string_view kDefaultSaveKey = "TSMGSAVE";
inline constexpr std::string_view kDefaultReadFlagKey = "TSRF";
inline constexpr size_t kSaveKeyLength = 8;
inline constexpr size_t kReadFlagKeyLength = 4;

inline constexpr std::string_view kArchiveKeyName = "ArchiveKey";
inline constexpr std::string_view kSaveKeyName = "SaveKey";
inline constexpr std::string_view kReadFlagKeyName = "ReadFlagKey";
// The game's title (UTF-8 or CP932): the window's caption, message boxes' caption, the version box.
inline constexpr std::string_view kTitleName = "Title";

class GameConfig {
 public:
  // Reads <folder>/tsumugi.ini (its name in any letter case) when it exists: the settings-file
  // rules (blanks are dropped), except that a line ends at LF, CR LF or CR. Keys other than the
  // four above are logged and otherwise ignored. 1 when the file was read, 0 when there is none.
  int Load(const std::filesystem::path& folder);
  // A command-line value, which wins over the file.
  void SetOverride(std::string_view name, std::string_view value);
  // The value for a name: the command line's, else the file's, else the built-in default.
  std::string Get(std::string_view name, std::string_view builtIn) const;
  std::string ArchiveKey() const { return Get(kArchiveKeyName, kDefaultArchiveKey); }
  std::string SaveKey() const { return Get(kSaveKeyName, kDefaultSaveKey); }
  std::string ReadFlagKey() const { return Get(kReadFlagKeyName, kDefaultReadFlagKey); }
  // The game's own title as written (empty when it names none).
  std::string Title() const { return Get(kTitleName, ""); }
  // Empty when SaveKey and ReadFlagKey have their lengths in printable ASCII; otherwise the
  // start-up error naming the key ("SaveKey= in tsumugi.ini must be 8 ASCII characters …").
  std::string CheckPersistKeys() const;

 private:
  std::map<std::string, std::string, std::less<>> m_file;
  std::map<std::string, std::string, std::less<>> m_overrides;
};

// The process-wide configuration (filled at start-up from the command line and tsumugi.ini).
GameConfig& gameConfig();
