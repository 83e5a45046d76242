// Fuzz target: every CSV table parser and lookup over the same bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/system_data.h"
#include "resources/archive.h"
#include "resources/csv_tables.h"

// Feeds one input to each CSV parser, then queries the filled tables by name and by row number, so
// the lookups also meet whatever a malformed table left in them. The tables are static and built
// once, so an input is parsed into objects that earlier inputs have already used. A broken rule
// ends the process through abort or a trap.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto tables = std::make_unique<CsvTables>();
  static auto variables = std::make_unique<ScriptVariable[]>(kNumCapacity);
  static auto system = std::make_unique<SystemData>();
  static CArchive pict;  // never opened: every picture is unknown
  int32_t count = 0;
  std::string longName;
  if (NumCsvOverlongName(data, size, &longName) && longName.size() < 20) std::abort();
  ParseNumCsv(data, size, variables.get(), kNumCapacity, &count);
  ParseIconCsv(data, size, tables->icons);
  ParseHighlightCsv(data, size, tables->highlights);
  ParseNamePlateCsv(data, size, tables->namePlates);
  ParseBgmCsv(data, size, tables->bgm);
  ParseSceneCsv(data, size, tables->scenes);
  ParseCgCsv(data, size, tables->cg);
  ParseNameCsv(data, size, *system);

  std::string probe(reinterpret_cast<const char*>(data), std::min<size_t>(size, 40));
  tables->icons.FindIcon(probe);
  // The index runs from -1 to the capacity itself, one step outside the table at either end.
  for (int i = -1; i <= kIconCapacity; ++i) tables->icons.GetIconFile(i);
  tables->highlights.FindHighlightMask(probe);
  int32_t x, y;
  tables->namePlates.FindNamePlate(probe, &x, &y);
  std::string status;
  // Knows every name and gives 1 for an odd length and 0 for an even one, so conditions on
  // variables can turn out both ways.
  VariableLookup all = [](std::string_view name, int32_t* v) { return *v = int32_t(name.size() % 2), true; };
  for (int row = -1; row <= kCgCapacity; ++row) {
    tables->bgm.GetBgmFile(row);
    tables->scenes.GetSceneStatus(row, all, &status);
    tables->cg.GetCgStatus(row, pict, *system, &status);
  }
  // strnlen returns the full field size only when the field holds no zero byte, so this traps on a
  // name stored without its terminator.
  for (int k = 0; k < kCharacterCount; ++k)
    if (strnlen(system->characterNames[k], kCharacterNameSize) == kCharacterNameSize) __builtin_trap();
  return 0;
}
