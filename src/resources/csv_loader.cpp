// The table loaders: reading from the archive or the csv folder, the loaders' own messages and
// the start-up order.
#include "resources/csv_loader.h"

#include <cstring>

#include "platform/file_system.h"
#include "platform/text_codec.h"
#include "resources/archive.h"
#include "resources/message_sink.h"

namespace {

// Reads the CSV tables from the archive or from loose files and hands their bytes to the parsers.
// LoadStartupTables calls the loaders in a fixed order; each loader fetches its file through
// ReadCsvData, which reports a failed read, and then parses it. The source is chosen anew on each
// read from the CsvSource passed in. This text is built on first use and shared by the loaders
// that have no message of their own.
const std::string& fileMessage() {
  static const std::string m = platform::sjis("hensu.csvファイルが読み込めませんでした");
  return m;
}

// Runs one table's read and parse. A failed read empties the table so that rows of an earlier load
// cannot remain. The parser's count of dropped rows is ignored: an overfull file still counts as
// loaded.
template <typename Table, typename Parse>
int loadTable(const CsvSource& source, const char* file, const std::string& message, Table& table, Parse parse) {
  std::vector<uint8_t> data;
  if (!ReadCsvData(source, file, message, data)) {
    std::memset(static_cast<void*>(table.rows), 0, sizeof table.rows);
    table.count = 0;
    return 0;
  }
  parse(data.data(), data.size(), table);
  return 1;
}

}  // namespace

int ReadCsvData(const CsvSource& source, const std::string& file, const std::string& message,
                std::vector<uint8_t>& out) {
  out.clear();
  // fromFiles wins even when an archive is set. In archive mode the caller's message is not used.
  if (!source.fromFiles && source.archive) {
    if (source.archive->ReadAll(file, out)) return 1;
    static const std::string missing = platform::sjis("スクリプトがありません");
    ShowErrorMessage(missing);
    return 0;
  }
  // With fromFiles and scriptFolder "data", bgm.csv is looked up as csv/bgm.csv below data;
  // without it, as bgm.csv directly below data.
  std::string relative = source.fromFiles ? "csv/" + file : file;
  std::filesystem::path base = source.scriptFolder.empty() ? std::filesystem::path(".") : source.scriptFolder;
  auto path = platform::findPath(base, relative);
  if (path && platform::readFile(*path, out)) return 1;
  if (!message.empty()) ShowErrorMessage(message);
  return 0;
}

// On failure only the count is reset and the rows keep their contents, so callers must go by the
// count.
int LoadNumCsv(const CsvSource& source, ScriptVariable* rows, int capacity, int32_t* count) {
  std::vector<uint8_t> data;
  if (!ReadCsvData(source, "num.csv", fileMessage(), data)) {
    *count = 0;
    return 0;
  }
  ParseNumCsv(data.data(), data.size(), rows, capacity, count);
  return 1;
}

int LoadIconCsv(const CsvSource& s, IconTable& t) { return loadTable(s, "iconlist.csv", fileMessage(), t, ParseIconCsv); }
int LoadHighlightCsv(const CsvSource& s, HighlightTable& t) {
  return loadTable(s, "highlight.csv", fileMessage(), t, ParseHighlightCsv);
}
int LoadNamePlateCsv(const CsvSource& s, NamePlateTable& t) {
  return loadTable(s, "name_plate.csv", fileMessage(), t, ParseNamePlateCsv);
}
int LoadBgmCsv(const CsvSource& s, BgmTable& t) {
  static const std::string m = platform::sjis("bgm.csvファイルが読み込めませんでした");
  return loadTable(s, "bgm.csv", m, t, ParseBgmCsv);
}
int LoadSceneCsv(const CsvSource& s, SceneTable& t) { return loadTable(s, "scene.csv", fileMessage(), t, ParseSceneCsv); }
int LoadCgCsv(const CsvSource& s, CgTable& t) { return loadTable(s, "cg.csv", fileMessage(), t, ParseCgCsv); }

int LoadStartupTables(const CsvSource& source, CsvTables& tables, ScriptVariable* variables, int capacity,
                      int32_t* variableCount) {
  // Nothing else is loaded after this failure, so the other tables keep what they held.
  if (!LoadNumCsv(source, variables, capacity, variableCount)) {
    ShowErrorMessage(platform::sjis("変数データの読み込みに失敗しました"));
    return 0;
  }
  // No second message here: a failure shows only the one from ReadCsvData, while the tables below
  // add their own.
  LoadIconCsv(source, tables.icons);
  if (!LoadHighlightCsv(source, tables.highlights))
    ShowErrorMessage(platform::sjis("マスクCSVデータの読み込みに失敗しました"));
  if (!LoadNamePlateCsv(source, tables.namePlates))
    ShowErrorMessage(platform::sjis("名前プレートデータの読み込みに失敗しました"));
  if (!LoadBgmCsv(source, tables.bgm)) ShowErrorMessage(platform::sjis("ＢＧＭモードデータの読み込みに失敗しました"));
  if (!LoadSceneCsv(source, tables.scenes)) ShowErrorMessage(platform::sjis("回想モードデータの読み込みに失敗しました"));
  if (!LoadCgCsv(source, tables.cg)) ShowErrorMessage(platform::sjis("ＣＧモードデータの読み込みに失敗しました"));
  return 1;
}
