// Opening a game for the linter: archives with the engine's key, the CSV tables, the scripts pre-scanned.
#include "lint_game.h"

#include <algorithm>
#include <cstring>

#include "app/system_data.h"
#include "platform/text_codec.h"
#include "resources/message_sink.h"

namespace {

// The length is tested first, because s.size() - n would wrap round for a string shorter than the
// suffix.
bool endsWith(const std::string& s, const char* suffix) {
  size_t n = std::char_traits<char>::length(suffix);
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

std::vector<size_t> lineStarts(const std::string& b) {
  std::vector<size_t> starts{0};
  for (size_t i = 0; i < b.size(); ++i) {
    if (b[i] == '\n' || (b[i] == '\r' && (i + 1 >= b.size() || b[i + 1] != '\n'))) starts.push_back(i + 1);
  }
  return starts;
}

// The file table fits the file: every member lies inside it, with a terminated name. A table
// read with another key than the one it was written with fails this at once.
bool tableFits(const CArchive& archive, uint64_t fileSize) {
  for (const ArchiveEntry& e : archive.Entries()) {
    // A stored size of 0 marks a member that Load skips too, so its name and offset are not
    // judged.
    if (e.storedSize == 0) continue;
    // A result equal to the size of the field means that the name has no NUL.
    if (strnlen(e.name, sizeof(e.name)) == sizeof(e.name)) return false;
    // The cast makes the sum 64 bits wide, so it does not wrap at 32 bits and pass as a small
    // value.
    if (static_cast<uint64_t>(e.offset) + e.storedSize > fileSize) return false;
    if (!archive.Compressed() && e.unpackedSize != e.storedSize) return false;
  }
  return true;
}

}  // namespace

std::string Utf8(const std::string& cp932) { return platform::cp932ToUtf8(cp932); }

int LintScriptFile::LineOf(size_t offset) const {
  auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset);
  return static_cast<int>(it - lineStarts.begin());
}

LintGame::LintGame() : tables(std::make_unique<CsvTables>()), m_system(std::make_unique<SystemData>()) {
  *tables = CsvTables{};
  *m_system = SystemData{};
  // The public pointer borrows the object that m_system owns, so it must not be deleted through
  // it.
  system = m_system.get();
}

const LintScriptFile* LintGame::Script(const std::string& name) const {
  // Load files the scripts under the same key function, so both sides must keep using it or
  // lookups miss.
  auto it = scripts.find(ArchiveKeyOf(name));
  return it == scripts.end() ? nullptr : &it->second;
}

bool LintGame::Has(ArchiveIndex archive, const std::string& name) const {
  return opened[archive] && archives[archive].Find(name) != nullptr;
}

bool LintGame::Load(const std::filesystem::path& dir, const std::string& key, LintReport& report) {
  folder = dir;
  InstallValues install;
  SetUpPathsIn(install, dir.string());
  // The archive reader reports a missing file with a message box; the linter reports it itself.
  SetResourceMessageSink([](const ResourceMessage&) {});
  for (int i = 0; i < kArchiveCount; ++i) {
    archives[i].SetKey(key);
    archives[i].SetCacheLimit(0);
    bool exists = std::filesystem::exists(install.archivePaths[i]);
    opened[i] = exists && archives[i].Open(install.archivePaths[i]) == 1;
    std::error_code ec;
    // An archive that opened but whose table does not fit goes back to not opened. The last branch
    // below then reports it, and checks that test opened[] leave it alone.
    if (opened[i] && !tableFits(archives[i], std::filesystem::file_size(install.archivePaths[i], ec))) {
      opened[i] = false;
    }
    // A voice archive may be absent without a finding, but one that exists and cannot be read is
    // still reported.
    bool optional = i == kVoice0Archive || i == kVoice1Archive;
    if (!exists && !optional) {
      report.Add(kArchiveFileNames[i], 0, "archive missing: the engine does not start without it");
    } else if (exists && archives[i].OpenStatus() == ArchiveOpenStatus::kKeyMismatch) {
      report.Add(kArchiveFileNames[i], 0,
                 "the key does not match: the table does not decode with '%s' (set ArchiveKey= in tsumugi.ini "
                 "or pass --archive-key)",
                 key.c_str());
    } else if (exists && !opened[i]) {
      report.Add(kArchiveFileNames[i], 0, "archive cannot be read (damaged, or another table key than '%s')",
                 key.c_str());
    }
  }
  // The silent sink is replaced before the early return below, so it does not outlast this call
  // whichever way it ends.
  SetResourceMessageSink({});
  // Nothing is parsed in this case: the tables and variables stay as the constructor left them.
  if (!opened[kScriptArchive]) return false;

  CArchive& script = archives[kScriptArchive];
  const std::vector<ArchiveEntry>& entries = script.Entries();
  for (uint32_t i = 0; i < entries.size(); ++i) {
    // This runs before empty members are skipped, and tableFits does not check their names, so the
    // length is bounded by the field.
    std::string name(entries[i].name, strnlen(entries[i].name, sizeof(entries[i].name)));
    if (entries[i].storedSize == 0) continue;
    std::vector<uint8_t> bytes;
    ArchiveReadStatus status = ArchiveReadStatus::kOk;
    // A damaged member is reported, yet the bytes that could be read are still linted; it is
    // dropped when there are none.
    if (!script.ReadAt(i, bytes, &status) || status != ArchiveReadStatus::kOk) {
      report.Add("Script.arc", 0, "member '%s' cannot be read whole (damaged archive)", Utf8(name).c_str());
      if (bytes.empty()) continue;
    }
    std::string k = ArchiveKeyOf(name);
    if (endsWith(k, ".csv")) {
      csvFiles[k].assign(bytes.begin(), bytes.end());
      continue;
    }
    LintScriptFile& file = scripts[k];
    file.name = name;
    file.bytes.assign(bytes.begin(), bytes.end());
    // The bytes must be in place first, since both the pre-scan and the line starts are made from
    // them.
    PreScan(file.text, file.bytes);
    file.lineStarts = lineStarts(file.bytes);
  }

  // Null for a table the archive does not hold; its parser is then not run.
  auto csv = [&](const char* name) -> const std::string* {
    auto it = csvFiles.find(name);
    return it == csvFiles.end() ? nullptr : &it->second;
  };
  auto bytesOf = [](const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); };
  if (const std::string* num = csv("num.csv")) {
    int32_t count = 0;
    // The rows are written straight into the table's own storage, at most kMaxRows of them, and
    // Adopt is told the count afterwards.
    ParseNumCsv(bytesOf(*num), num->size(), variables.Rows(), VariableTable::kMaxRows, &count);
    variables.Adopt(count);
  }
  if (const std::string* t = csv("iconlist.csv")) ParseIconCsv(bytesOf(*t), t->size(), tables->icons);
  if (const std::string* t = csv("highlight.csv")) ParseHighlightCsv(bytesOf(*t), t->size(), tables->highlights);
  if (const std::string* t = csv("name_plate.csv")) ParseNamePlateCsv(bytesOf(*t), t->size(), tables->namePlates);
  if (const std::string* t = csv("bgm.csv")) ParseBgmCsv(bytesOf(*t), t->size(), tables->bgm);
  if (const std::string* t = csv("scene.csv")) ParseSceneCsv(bytesOf(*t), t->size(), tables->scenes);
  if (const std::string* t = csv("cg.csv")) ParseCgCsv(bytesOf(*t), t->size(), tables->cg);
  if (const std::string* t = csv("name.csv")) ParseNameCsv(bytesOf(*t), t->size(), *system);
  return true;
}
