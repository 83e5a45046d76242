// Reading and looking up the character-part table.
#include "script/character_parts.h"

#include <strings.h>

#include <cstring>

#include "platform/file_system.h"
#include "resources/archive.h"
#include "resources/csv_reader.h"

namespace {
// Turns a CSV table of character pictures into rows kept in file order and answers lookups by
// scanning them from the top, so the first match wins. Load fetches the bytes and hands them to
// Parse, which rebuilds the rows. A row with an empty face is a body, one with a face is a face
// picture. The lookups return pointers into the row vector, which the next Parse or Load makes
// invalid.
constexpr const char* kFileName = "chrparts.csv";

// Names compared on their 36 bytes, exactly.
bool Same(const char (&field)[CharacterPart::kNameSize], const char* name) {
  // strncmp stops at the NUL or after 36 bytes, so a completely filled field still compares
  // correctly.
  return std::strncmp(field, name, CharacterPart::kNameSize) == 0;
}
}  // namespace

int32_t CharacterPartTable::Parse(const uint8_t* bytes, size_t size) {
  m_rows.clear();
  CsvRows rows(bytes, size);
  std::vector<std::string_view> f;
  while (rows.Next(f)) {
    if (CsvField(f, 0).empty() || CsvField(f, 3).empty()) continue;
    CharacterPart p{};
    CsvCopyName(p.character, sizeof(p.character), CsvField(f, 0));
    CsvCopyName(p.pose, sizeof(p.pose), CsvField(f, 1));
    CsvCopyName(p.face, sizeof(p.face), CsvField(f, 2));
    CsvCopyName(p.picture, sizeof(p.picture), CsvField(f, 3));
    p.x = CsvNumber(CsvField(f, 4));
    p.y = CsvNumber(CsvField(f, 5));
    m_rows.push_back(p);
  }
  return static_cast<int32_t>(m_rows.size());
}

int32_t CharacterPartTable::Load(CArchive* archive) {
  std::vector<uint8_t> bytes;
  if (archive && archive->IsOpen()) {
    // An open archive is the only source: a table missing from it does not fall back to the loose
    // file.
    if (!archive->Find(kFileName) || !archive->ReadAll(kFileName, bytes)) bytes.clear();
  } else if (auto path = platform::findPath(".", kFileName)) {
    if (!platform::readFile(*path, bytes)) bytes.clear();
  }
  // A failed read arrives here with no bytes, which also drops the rows of an earlier load.
  return Parse(bytes.data(), bytes.size());
}

const CharacterPart* CharacterPartTable::FindBody(const char* character, const char* pose) const {
  for (const CharacterPart& p : m_rows) {
    if (p.face[0] == '\0' && Same(p.character, character) && Same(p.pose, pose)) return &p;
  }
  return nullptr;
}

const CharacterPart* CharacterPartTable::FindFace(const char* character, const char* pose, const char* face) const {
  // An empty face would otherwise match the body row of the pose.
  if (face[0] == '\0') return nullptr;
  for (const CharacterPart& p : m_rows) {
    if (Same(p.character, character) && Same(p.pose, pose) && Same(p.face, face)) return &p;
  }
  return nullptr;
}

const CharacterPart* CharacterPartTable::FindFaceOfBody(const char* bodyPicture, const char* face) const {
  for (const CharacterPart& body : m_rows) {
    // Several poses may share one body picture, so the scan goes on until one of them has the
    // face.
    if (body.face[0] != '\0' || strcasecmp(body.picture, bodyPicture) != 0) continue;
    if (const CharacterPart* p = FindFace(body.character, body.pose, face)) return p;
  }
  return nullptr;
}
