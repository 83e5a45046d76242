// The character-part table of ChrSetEx: body and face pictures by character, pose and face,
// read from "chrparts.csv" in the script archive.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class CArchive;

struct CharacterPart {
  static constexpr int kNameSize = 36;
  char character[kNameSize];
  char pose[kNameSize];
  char face[kNameSize];     // empty: the row names the pose's body picture
  char picture[32];         // picture file in the picture archive
  int32_t x;                // face position on the body
  int32_t y;
};

class CharacterPartTable {
 public:
  // Reads "chrparts.csv" from the archive (or the loose file when there is none). Rows:
  // character,pose,face,picture,x,y; a row with an empty face gives the body of the pose.
  // Missing file: an empty table. Returns the number of rows.
  int32_t Load(CArchive* archive);
  // Parses the bytes of such a table (replacing the rows).
  int32_t Parse(const uint8_t* bytes, size_t size);

  const CharacterPart* FindBody(const char* character, const char* pose) const;
  const CharacterPart* FindFace(const char* character, const char* pose, const char* face) const;
  // The face row whose body picture is `bodyPicture` (a layer's picture) and whose face is `face`.
  const CharacterPart* FindFaceOfBody(const char* bodyPicture, const char* face) const;
  size_t Size() const { return m_rows.size(); }

 private:
  std::vector<CharacterPart> m_rows;
};
