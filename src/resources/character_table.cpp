// The character names and colours of name.csv, and the settings defaults that reload them.
#include "resources/character_table.h"

#include <cstring>

#include "resources/archive.h"

#include "app/system_data.h"
#include "platform/text_codec.h"
#include "resources/message_sink.h"

// Fills the speaker names and colours of the settings record from name.csv and looks speakers up
// by name. Both arrays are cleared before reading, so a failed load leaves no old names behind.
// The archive is read directly here because ReadCsvData would show its own message for a missing
// entry.
int LoadCharacterTable(SystemData& record, const CsvSource& source) {
  std::memset(record.characterColours, 0, sizeof record.characterColours);
  std::memset(record.characterNames, 0, sizeof record.characterNames);
  std::vector<uint8_t> data;
  static const std::string missing = platform::sjis("NAME.csv がありません");
  if (!source.fromFiles && source.archive) {
    if (!source.archive->ReadAll("name.csv", data)) {
      ShowErrorMessage(missing);
      return 0;
    }
  } else if (!ReadCsvData(source, "name.csv", "", data)) {
    ShowErrorMessage(missing);
    return 0;
  }
  ParseNameCsv(data.data(), data.size(), record);
  return 1;
}

// The load result is dropped: without name.csv the defaults still stand, with no speakers.
void SetDefaults(SystemData& record, int keep, const CsvSource& source) {
  SetDefaultValues(record, keep);
  LoadCharacterTable(record, source);
}

int FindCharacter(const SystemData& record, std::string_view name) {
  // Unused rows have zero length and would otherwise match an empty name.
  if (name.empty()) return -1;
  for (int i = 0; i < kCharacterCount; ++i) {
    const char* n = record.characterNames[i];
    size_t len = strnlen(n, kCharacterNameSize);
    if (len == name.size() && std::memcmp(n, name.data(), len) == 0) return i;
  }
  return -1;
}
