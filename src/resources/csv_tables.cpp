// Parsers of the CSV tables and the lookups over their rows.
#include "resources/csv_tables.h"

#include <cstring>
#include <vector>

#include "app/error_log.h"
#include "app/system_data.h"
#include "resources/archive.h"
#include "resources/csv_reader.h"

namespace {

// Fills rows[0 …) from the rows of the data (after the header line when there is one), at most
// `capacity`; the rest of the rows are cleared. Returns the number of rows dropped.
template <typename Row, typename Fill>
int parseRows(const char* file, const uint8_t* data, size_t size, bool header, Row* rows, int capacity,
              int32_t* count, Fill fill) {
  // Clearing all `capacity` rows, not only those to be filled, leaves zeros in the unused tail and
  // in columns a fill skips. Row must therefore be plain data.
  std::memset(static_cast<void*>(rows), 0, sizeof(Row) * size_t(capacity));
  CsvRows reader(data, size);
  std::vector<std::string_view> fields;
  if (header) reader.Next(fields);
  int n = 0, dropped = 0, cut = 0;
  while (reader.Next(fields)) {
    // Reading goes on past the capacity only to count: 43 lines for a table of 40 give a count of
    // 40 and 3 dropped.
    if (n >= capacity) {
      ++dropped;
      continue;
    }
    // A false result means a field was cut, not that the row is bad; the row is kept. A blank line
    // takes a row as well, so row numbers follow the lines of the file.
    if (!fill(rows[n], fields)) ++cut;
    ++n;
  }
  *count = n;
  if (dropped) Log("%s: %d rows beyond the %d the table holds were ignored", file, dropped, capacity);
  if (cut) Log("%s: %d rows had fields longer than their size (cut)", file, cut);
  return dropped;
}

// Bounded equality on the first n bytes, as strncmp.
bool sameName(const char* stored, size_t n, std::string_view name) {
  // The stored field may fill all n bytes without a NUL, hence the bounded length. Names copied by
  // CsvCopyName are always terminated, so their length stays below n and a searched name of n
  // bytes or more never matches them.
  size_t len = strnlen(stored, n);
  // An empty view may carry a null pointer, so it is settled before strnlen and memcmp see its
  // data.
  if (name.empty()) return len == 0;
  if (name.size() < n) {
    // A NUL inside the searched name ends it, as it would for a C string.
    size_t nameLen = strnlen(name.data(), name.size());
    return len == nameLen && std::memcmp(stored, name.data(), len) == 0;
  }
  // A name of n bytes or more is compared on its first n bytes only.
  return len == n && std::memcmp(stored, name.data(), n) == 0;
}

}  // namespace

// Columns are name, initial, minimum, maximum. Missing columns read as 0: a row "a,5" gets initial
// 5 and both limits 0. The current value starts at the initial one and is not clamped to the
// limits here.
int ParseNumCsv(const uint8_t* data, size_t size, ScriptVariable* rows, int capacity, int32_t* count) {
  return parseRows("num.csv", data, size, true, rows, capacity, count, [](ScriptVariable& v, const auto& f) {
    bool whole = CsvCopyName(v.name, sizeof v.name, CsvField(f, 0));
    v.initial = CsvNumber(CsvField(f, 1));
    v.minimum = CsvNumber(CsvField(f, 2));
    v.maximum = CsvNumber(CsvField(f, 3));
    v.value = v.initial;
    return whole;
  });
}

int NumCsvOverlongName(const uint8_t* data, size_t size, std::string* name) {
  CsvRows reader(data, size);
  std::vector<std::string_view> fields;
  reader.Next(fields);  // the header line
  for (int line = 2; reader.Next(fields); ++line) {
    std::string_view field = CsvField(fields, 0);
    // Uses >= because one byte of the field is needed for the NUL.
    if (field.size() >= sizeof(ScriptVariable::name)) {
      if (name) *name = std::string(field);
      return line;
    }
  }
  return 0;
}

// The first column is not read; name and file come from the second and third.
int ParseIconCsv(const uint8_t* data, size_t size, IconTable& t) {
  return parseRows("iconlist.csv", data, size, true, t.rows, t.kCapacity, &t.count, [](IconRow& r, const auto& f) {
    // Both copies run before the results are combined; joined directly with &&, a cut name would
    // skip copying the file.
    bool a = CsvCopyName(r.name, sizeof r.name, CsvField(f, 1));
    bool b = CsvCopyName(r.file, sizeof r.file, CsvField(f, 2));
    return a && b;
  });
}

int ParseHighlightCsv(const uint8_t* data, size_t size, HighlightTable& t) {
  return parseRows("highlight.csv", data, size, false, t.rows, t.kCapacity, &t.count,
                   [](HighlightRow& r, const auto& f) {
                     bool a = CsvCopyName(r.picture, sizeof r.picture, CsvField(f, 0));
                     bool b = CsvCopyName(r.mask, sizeof r.mask, CsvField(f, 1));
                     return a && b;
                   });
}

// The name is in the first column, the position in the next two.
int ParseNamePlateCsv(const uint8_t* data, size_t size, NamePlateTable& t) {
  return parseRows("name_plate.csv", data, size, false, t.rows, t.kCapacity, &t.count,
                   [](NamePlateRow& r, const auto& f) {
                     r.x = CsvNumber(CsvField(f, 1));
                     r.y = CsvNumber(CsvField(f, 2));
                     return CsvCopyName(r.name, sizeof r.name, CsvField(f, 0));
                   });
}

// Rows have no key: callers address them by line, the first line being row 0.
int ParseBgmCsv(const uint8_t* data, size_t size, BgmTable& t) {
  return parseRows("bgm.csv", data, size, false, t.rows, t.kCapacity, &t.count,
                   [](BgmRow& r, const auto& f) { return CsvCopyName(r.file, sizeof r.file, CsvField(f, 0)); });
}

int ParseSceneCsv(const uint8_t* data, size_t size, SceneTable& t) {
  return parseRows("scene.csv", data, size, false, t.rows, t.kCapacity, &t.count, [](SceneRow& r, const auto& f) {
    bool whole = CsvCopyName(r.script, sizeof r.script, CsvField(f, 0));
    // The flags stay cleared from parseRows, so GetSceneStatus answers "nodata" for such a row.
    if (CsvField(f, 0) == "0") return whole;  // a row without flag variables
    // Short rows leave their remaining flags empty, and fields past kSceneFlagCount are ignored.
    for (size_t i = 0; i < kSceneFlagCount && i + 1 < f.size(); ++i)
      whole &= CsvCopyName(r.flags[i], sizeof r.flags[i], f[i + 1]);
    return whole;
  });
}

int ParseCgCsv(const uint8_t* data, size_t size, CgTable& t) {
  return parseRows("cg.csv", data, size, false, t.rows, t.kCapacity, &t.count, [](CgRow& r, const auto& f) {
    bool whole = true;
    // Fields come in pairs of number and picture: pair 1 is fields 2 and 3. A row that ends after
    // a number still stores it, with an empty picture.
    for (size_t i = 0; i < kCgPictureCount && 2 * i < f.size(); ++i) {
      r.numbers[i] = CsvNumber(f[2 * i]);
      whole &= CsvCopyName(r.pictures[i], sizeof r.pictures[i], CsvField(f, 2 * i + 1));
    }
    return whole;
  });
}

// Parses into temporary rows because the record keeps colours and names in two separate arrays.
// Both arrays are cleared in full before the copy, so speakers from an earlier load do not remain
// behind a shorter file.
int ParseNameCsv(const uint8_t* data, size_t size, SystemData& record) {
  struct NameRow {
    char name[kCharacterNameSize];
    uint32_t colour;
  };
  std::vector<NameRow> rows(kCharacterCount);
  int32_t count = 0;
  int dropped = parseRows("name.csv", data, size, false, rows.data(), kCharacterCount, &count, [](NameRow& r, const auto& f) {
    // The first three columns are the colour parts, passed on in file order; the name is the
    // fourth.
    r.colour = MakeColourRef(uint32_t(CsvNumber(CsvField(f, 0))), uint32_t(CsvNumber(CsvField(f, 1))),
                             uint32_t(CsvNumber(CsvField(f, 2))));
    return CsvCopyName(r.name, sizeof r.name, CsvField(f, 3));
  });
  std::memset(record.characterColours, 0, sizeof record.characterColours);
  std::memset(record.characterNames, 0, sizeof record.characterNames);
  for (int k = 0; k < count; ++k) {
    record.characterColours[k] = rows[k].colour;
    std::memcpy(record.characterNames[k], rows[k].name, kCharacterNameSize);
  }
  return dropped;
}

// The search stops at the first row with an empty name rather than at `count`, so rows behind a
// nameless one are not reached. An empty search name never matches.
int IconTable::FindIcon(std::string_view name) const {
  for (int i = 0; i < kCapacity && rows[i].name[0]; ++i)
    if (sameName(rows[i].name, sizeof rows[i].name, name)) return i;
  return -1;
}

const char* IconTable::GetIconFile(int index) const {
  if (count >= kCapacity || index < 0 || index >= kCapacity || !rows[index].name[0]) return nullptr;
  return rows[index].file;
}

// The first matching row wins. The result points into the table, so it changes or dies with it.
const char* HighlightTable::FindHighlightMask(std::string_view picture) const {
  for (int i = 0; i < count && i < kCapacity; ++i)
    if (sameName(rows[i].picture, sizeof rows[i].picture, picture)) return rows[i].mask;
  return nullptr;
}

// Either output may be null; neither is written when the name is not found.
int NamePlateTable::FindNamePlate(std::string_view name, int32_t* x, int32_t* y) const {
  for (int i = 0; i < count && i < kCapacity; ++i) {
    if (!sameName(rows[i].name, sizeof rows[i].name, name)) continue;
    if (x) *x = rows[i].x;
    if (y) *y = rows[i].y;
    return 1;
  }
  return 0;
}

// A blank line in the file gives an empty string here, while nullptr means a row out of range.
const char* BgmTable::GetBgmFile(int row) const {
  if (row < 0 || row >= count || row >= kCapacity) return nullptr;
  return rows[row].file;
}

// Returns 0, with `status` untouched, only for a row out of range. Otherwise `status` is the
// script name when a flag is set, "noflg" when flags are named but none is set, or "nodata" when
// the row names none.
int SceneTable::GetSceneStatus(int row, const VariableLookup& value, std::string* status) const {
  if (row < 0 || row >= count || row >= kCapacity) return 0;
  const SceneRow& r = rows[row];
  bool anyFlag = false;
  for (const auto& flag : r.flags) {
    if (!flag[0]) continue;
    anyFlag = true;
    int32_t v = 0;
    // Only the exact value 1 counts as set; a variable holding 2 does not. An empty `value`
    // function leaves every flag unset.
    if (value && value(std::string_view(flag, strnlen(flag, sizeof flag)), &v) && v == 1) {
      *status = std::string(r.script, strnlen(r.script, sizeof r.script));
      return 1;
    }
  }
  *status = anyFlag ? "noflg" : "nodata";
  return 1;
}

// An empty `status` means at least one picture of the row has been seen. "nodata" depends on the
// first picture alone: if it is empty, later ones are not looked at.
int CgTable::GetCgStatus(int row, const CArchive& pict, const SystemData& system, std::string* status) const {
  if (row < 0 || row >= count || row >= kCapacity) return 0;
  const CgRow& r = rows[row];
  if (!r.pictures[0][0]) {
    *status = "nodata";
    return 1;
  }
  for (const auto& picture : r.pictures) {
    if (!picture[0]) continue;
    const ArchiveMember* m = pict.Find(std::string_view(picture, strnlen(picture, sizeof picture)));
    // The seen flags are indexed by the member's position in the archive's file table, so
    // reordering the archive changes which flag belongs to a picture. Pictures absent from the
    // archive, or positioned beyond the flag array, count as not seen.
    if (m && m->position < uint32_t(kPictureSeenCount) && system.pictureSeen[m->position] != 0) {
      status->clear();
      return 1;
    }
  }
  *status = "noflg";
  return 1;
}
