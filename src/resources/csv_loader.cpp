// The table loaders: reading from the archive or the csv folder, the loaders' own messages and
// the start-up order.
#include "resources/csv_loader.h"

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/file_system.h"
#include "platform/text_codec.h"
#include "resources/archive.h"
#include "resources/message_sink.h"

namespace {

// The converted text is built on the first call and kept in a static, so the reference returned
// stays valid for every later caller.
const std::string& fileMessage() {
  static const std::string m = platform::sjis("hensu.csvファイルが読み込めませんでした");
  return m;
}

// Works for a table that has a fixed `rows` array and a `count`; `rows` must be a real array,
// since sizeof gives the number of bytes to clear. On failure the table is emptied, so lookups
// bounded by `count` find nothing. The parser's count of dropped rows is ignored: a file with too
// many rows still loads as a success.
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

// The source is chosen once: with an archive in use, a failed read returns 0 without trying a
// loose file, and `message` is not used, because the archive branch words its own.
int ReadCsvData(const CsvSource& source, const std::string& file, const std::string& message,
                std::vector<uint8_t>& out) {
  out.clear();
  if (!source.fromFiles && source.archive) {
    ArchiveReadStatus status = ArchiveReadStatus::kOk;
    if (source.archive->ReadAll(file, out, &status)) return 1;
    const std::string archive = std::filesystem::path(source.archive->Path()).filename().string();
    // kMissing also covers an entry whose stored size is 0. Every other failed status, an
    // unreadable archive file included, gets the "damaged" text below.
    if (status == ArchiveReadStatus::kMissing) {
      // The engine's own words, then which table of which archive.
      ShowErrorMessage(platform::sjis("スクリプトがありません：" + archive + "に" + file + "がありません (" + file +
                                      " is missing from " + archive + ")"));
    } else {
      ShowErrorMessage(platform::sjis(archive + "の" + file + "が壊れています (" + file + " in " + archive +
                                      " is damaged: pack the archive again)"));
    }
    return 0;
  }
  // For num.csv this gives "csv/num.csv" in file mode and plain "num.csv" when there is neither an
  // archive nor file mode.
  std::string relative = source.fromFiles ? "csv/" + file : file;
  std::filesystem::path base = source.scriptFolder.empty() ? std::filesystem::path(".") : source.scriptFolder;
  auto path = platform::findPath(base, relative);
  if (path && platform::readFile(*path, out)) return 1;
  // `message` arrives already converted, so only the added path goes through sjis. An empty
  // message makes the failure silent.
  if (!message.empty()) ShowErrorMessage(message + platform::sjis("：" + (base / relative).string()));
  return 0;
}

// The count is zeroed first, so both failures leave it at 0; `rows` is not touched until the
// parse.
int LoadNumCsv(const CsvSource& source, ScriptVariable* rows, int capacity, int32_t* count) {
  std::vector<uint8_t> data;
  *count = 0;
  if (!ReadCsvData(source, "num.csv", fileMessage(), data)) return 0;
  std::string name;
  // Has to run before ParseNumCsv, which would cut the name and only log it.
  if (int line = NumCsvOverlongName(data.data(), data.size(), &name)) {
    // Cut to its 19 bytes such a name could become another variable's: refuse the table.
    const std::string utf8 = platform::cp932ToUtf8(name);
    // `name` holds the raw bytes of the file and is inserted unconverted; the English half is
    // converted as a whole and so needs the UTF-8 copy.
    ShowErrorMessage(platform::sjis("num.csvの" + std::to_string(line) + "行目の変数名「") + name +
                     platform::sjis("」が19バイトを超えています (num.csv line " + std::to_string(line) +
                                    ": the variable name '" + utf8 + "' is " + std::to_string(name.size()) +
                                    " bytes; a name holds at most 19: shorten it)"));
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
  // Every table is tried, so that one start names each table that is missing or damaged; only
  // num.csv stops the start.
  const bool variablesRead = LoadNumCsv(source, variables, capacity, variableCount) != 0;
  // Comes on top of the message LoadNumCsv has already shown, so one failure gives two messages.
  if (!variablesRead) ShowErrorMessage(platform::sjis("変数データの読み込みに失敗しました"));
  // A failure here shows only the loader's own message; the tables below add a second one naming
  // their data.
  LoadIconCsv(source, tables.icons);
  if (!LoadHighlightCsv(source, tables.highlights))
    ShowErrorMessage(platform::sjis("マスクCSVデータの読み込みに失敗しました"));
  if (!LoadNamePlateCsv(source, tables.namePlates))
    ShowErrorMessage(platform::sjis("名前プレートデータの読み込みに失敗しました"));
  if (!LoadBgmCsv(source, tables.bgm)) ShowErrorMessage(platform::sjis("ＢＧＭモードデータの読み込みに失敗しました"));
  if (!LoadSceneCsv(source, tables.scenes)) ShowErrorMessage(platform::sjis("回想モードデータの読み込みに失敗しました"));
  if (!LoadCgCsv(source, tables.cg)) ShowErrorMessage(platform::sjis("ＣＧモードデータの読み込みに失敗しました"));
  return variablesRead ? 1 : 0;
}
