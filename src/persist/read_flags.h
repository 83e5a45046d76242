// ReadFlagTable: the read-text flags, one byte per "<KW>" marker of every script member, kept
// in sys/kidoku.dat: the member count N, the 32-byte lower-cased member names (scrambled with a
// 4-byte key on disk), the first-flag index of each member, then the flags.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "persist/persist_message.h"
#include "script/read_text_flags.h"

class CArchive;
class CGameData;
class ScriptText;

class ReadFlagTable : public ReadTextFlags {
 public:
  static constexpr size_t kNameSize = 32;

  // The Script archive the table follows, the file, the name key, and whether scripts come from
  // loose files (which switches the flags off).
  void Configure(CArchive* scriptArchive, std::filesystem::path file, std::string key, bool looseFiles);
  // Where the error messages go (platform message boxes when unset).
  void SetMessageBox(MessageBoxFunction show) { m_show = std::move(show); }

  // Start-up: reads the file; a missing file is built (1 either way); a file that does not match
  // the archive is rebuilt keeping the flags of the members whose name and marker count still
  // match; a damaged file is kept aside ("kidoku.dat.damaged-…", said in a message box) and the
  // flags of the members whose records still read whole are kept. 0 only when the image cannot
  // be had. Loose-file mode: 1 without reading.
  int32_t LoadReadFlags();
  // A new table with every flag 0, written to the file. 1 written, 0 on failure.
  int32_t BuildReadFlags();
  // Writes the image (temporary file and rename). 1 written, 0 not.
  int32_t SaveReadFlags();

  // "<KW>" tags in the member's text (0 for ".csv" members and for a missing member, which
  // shows "既読情報がありません" captioned with the name).
  int32_t CountMarkersInMember(std::string_view name);
  // The member's index (names compared without ASCII case); -1 when absent ("既読ファイル名が
  // 検索できませんでした"); 0 with "既読情報が設定されていません" when no table is loaded.
  int32_t FindScriptIndex(std::string_view name);
  // Statements 0..s of the text that begin with "<KW>"; -1 when one beginning with "#" comes first.
  int32_t MarkerIndex(const ScriptText& text, int32_t s) const;
  // 1 with the flag byte; 0 when no table is loaded or (script, marker) lies outside it.
  int32_t GetReadFlag(int32_t script, int32_t marker, uint8_t* flag) const;
  int32_t SetReadFlag(int32_t script, int32_t marker, uint8_t value);

  // Takes a file image (bytes as stored, names still scrambled) as the table when it is well
  // formed: N fits, the indices rise and stay inside the flags. False leaves the table as it was.
  bool AdoptImage(std::vector<uint8_t> bytes);

  bool Loaded() const { return !m_image.empty(); }
  bool Disabled() const { return m_looseFiles; }
  uint32_t Count() const { return m_count; }
  uint32_t FlagCount() const;
  std::string Name(uint32_t index) const;
  const std::vector<uint8_t>& Image() const { return m_image; }

  // The script engine's use: the read position of a loaded script, and each page wait.
  void OnScriptLoaded(CGameData& data, const char* name) override;
  int32_t TestAndMarkPageRead(CGameData& data) override;

 private:
  struct Member {
    std::string name;  // lower-cased
    int32_t markers;
  };
  // The Script archive's members in table order with their marker counts.
  std::vector<Member> CurrentMembers();
  // A fresh image for these members, all flags 0.
  static std::vector<uint8_t> MakeImage(const std::vector<Member>& members);
  uint32_t First(uint32_t index) const;
  uint32_t End(uint32_t index) const;
  int32_t WriteImage();
  // Into the fresh image for `members`: the flags of each member whose record in a damaged file
  // image still reads whole (its name, its index, and flags that end where the next member's
  // begin). The number of members kept.
  int32_t SalvageFlags(const std::vector<uint8_t>& bytes, const std::vector<Member>& members);
  // Marker positions of the loaded script, counted once per load.
  void IndexMarkers(const ScriptText& text);

  void ShowError(const char* utf8Text, const std::string& caption = "ERROR") const;

  MessageBoxFunction m_show;
  CArchive* m_archive = nullptr;
  std::filesystem::path m_file;
  std::string m_key;
  bool m_looseFiles = false;
  std::vector<uint8_t> m_image;  // names unscrambled
  uint32_t m_count = 0;
  std::vector<int32_t> m_markerIndex;  // MarkerIndex of each statement of the loaded script
};
