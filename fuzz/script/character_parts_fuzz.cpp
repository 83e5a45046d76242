// Fuzz target: the character-part table (chrparts.csv) parsed from arbitrary bytes and looked up.
#include <cstddef>
#include <cstdint>

#include "script/character_parts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CharacterPartTable table;
  table.Parse(data, size);
  if (table.Size() > 0) {
    table.FindBody("hana", "stand");
    table.FindFace("hana", "stand", "smile");
    table.FindFaceOfBody("body.bmp", "smile");
  }
  return 0;
}
