// The rows of the CSV data tables (num.csv, iconlist.csv, highlight.csv, name_plate.csv, bgm.csv,
// scene.csv, cg.csv), their capacities, parsers from bytes and the lookups the game uses.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class CArchive;
struct SystemData;

constexpr int kNumCapacity = 1999;
constexpr int kIconCapacity = 255;
constexpr int kHighlightCapacity = 365;
constexpr int kNamePlateCapacity = 100;
constexpr int kBgmCapacity = 100;
constexpr int kSceneCapacity = 100;
constexpr int kSceneFlagCount = 10;
constexpr int kCgCapacity = 200;
constexpr int kCgPictureCount = 20;

// One script variable (a num.csv row: name, initial value, minimum, maximum).
struct ScriptVariable {
  char name[20];  // at most 19 bytes, compared exactly
  int32_t value;  // = initial when read
  int32_t initial;
  int32_t minimum;
  int32_t maximum;
};
static_assert(sizeof(ScriptVariable) == 36);

struct IconRow {
  char name[32];
  char file[32];
};
struct HighlightRow {
  char picture[32];
  char mask[32];
};
struct NamePlateRow {
  char name[32];
  int32_t x;  // source position of the 114 × 26 plate in "syswin.bmp"
  int32_t y;
};
struct BgmRow {
  char file[32];
};
struct SceneRow {
  char script[32];
  char flags[kSceneFlagCount][17];
};
struct CgRow {
  char pictures[kCgPictureCount][32];
  int32_t numbers[kCgPictureCount];
};
static_assert(sizeof(IconRow) == 64 && sizeof(HighlightRow) == 64 && sizeof(NamePlateRow) == 40);
static_assert(sizeof(BgmRow) == 32 && sizeof(SceneRow) == 202 && sizeof(CgRow) == 720);

// A fixed-capacity table with its row count.
template <typename Row, int Capacity>
struct CsvTable {
  static constexpr int kCapacity = Capacity;
  Row rows[Capacity];
  int32_t count;
};

struct IconTable : CsvTable<IconRow, kIconCapacity> {
  // Index of the first icon named exactly `name` (the scan stops at the first empty name), −1.
  int FindIcon(std::string_view name) const;
  // The picture of icon `index`; nullptr when that name is empty, and for every index while the
  // list is full (255 icons).
  const char* GetIconFile(int index) const;
};
struct HighlightTable : CsvTable<HighlightRow, kHighlightCapacity> {
  // The mask of the first row whose picture matches on its first 32 bytes, or nullptr.
  const char* FindHighlightMask(std::string_view picture) const;
};
struct NamePlateTable : CsvTable<NamePlateRow, kNamePlateCapacity> {
  // 1 and the plate's source position for the first row named so (32 bytes compared), else 0.
  int FindNamePlate(std::string_view name, int32_t* x, int32_t* y) const;
};
struct BgmTable : CsvTable<BgmRow, kBgmCapacity> {
  // The music file of row 0 … count − 1, or nullptr.
  const char* GetBgmFile(int row) const;
};

// Value of a script variable by name; false when there is no such variable.
using VariableLookup = std::function<bool(std::string_view name, int32_t* value)>;

struct SceneTable : CsvTable<SceneRow, kSceneCapacity> {
  // 1 with "nodata" (no flag names), the script name (a flag variable is 1) or "noflg";
  // 0 for a row outside 0 … count − 1.
  int GetSceneStatus(int row, const VariableLookup& value, std::string* status) const;
};
struct CgTable : CsvTable<CgRow, kCgCapacity> {
  // 1 with "nodata" (first picture empty), "" (unlocked: a picture's seen flag is set — the flag
  // at its position in the Pict archive) or "noflg"; 0 for a row outside 0 … count − 1.
  int GetCgStatus(int row, const CArchive& pict, const SystemData& system, std::string* status) const;
};

// Every table but num.csv (whose rows become the script's variables) and name.csv (kept in
// SystemData). Zero-initialise before use (the tables are large, keep them on the heap).
struct CsvTables {
  IconTable icons;
  HighlightTable highlights;
  NamePlateTable namePlates;
  BgmTable bgm;
  SceneTable scenes;
  CgTable cg;
};

// Parsers: fill the rows from the bytes of a table, set the count, and return the number of rows
// dropped because the table was full (logged). Over-long fields are cut at their size.
int ParseNumCsv(const uint8_t* data, size_t size, ScriptVariable* rows, int capacity, int32_t* count);
// The line (from 1, the header being line 1) of num.csv's first variable name longer than the
// 19 bytes a name holds, and that name; 0 when every name fits. Cut, two such names could become
// one variable, so the engine refuses the table instead.
int NumCsvOverlongName(const uint8_t* data, size_t size, std::string* name);
int ParseIconCsv(const uint8_t* data, size_t size, IconTable& table);
int ParseHighlightCsv(const uint8_t* data, size_t size, HighlightTable& table);
int ParseNamePlateCsv(const uint8_t* data, size_t size, NamePlateTable& table);
int ParseBgmCsv(const uint8_t* data, size_t size, BgmTable& table);
int ParseSceneCsv(const uint8_t* data, size_t size, SceneTable& table);
int ParseCgCsv(const uint8_t* data, size_t size, CgTable& table);
// name.csv into the record's 40 colours and names (cleared first).
int ParseNameCsv(const uint8_t* data, size_t size, SystemData& record);
