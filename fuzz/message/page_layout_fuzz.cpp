// Fuzz target: arbitrary bytes appended to a page (in pieces, with ruby records taken from the
// data) and laid out at any font size must never leave the fixed records.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "message/message_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  static WindowText page;
  ClearPage(page);
  FontRecord font{};
  font.width = int8_t(data[0]);  // negative and tiny sizes too
  font.height = int8_t(data[1]);
  font.originX = int8_t(data[2]);
  font.originY = int8_t(data[3]);
  data += 4;
  size -= 4;
  // Pieces split at 0xFF bytes; a piece starting with 0xFE becomes a ruby record over the next.
  std::string piece;
  auto flush = [&] {
    if (!piece.empty() && static_cast<uint8_t>(piece[0]) == 0xFE && page.rubyCount < WindowText::kRubies) {
      RubyRecord& r = page.rubies[page.rubyCount++];
      std::memset(&r, 0, sizeof r);
      r.firstCell = page.cellCount;
      std::strncpy(r.text, piece.c_str() + 1, sizeof r.text - 1);
      r.baseLength = int32_t(piece.size());
    } else {
      AppendText(page, font, piece.c_str(), nullptr);
    }
    piece.clear();
  };
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0xFF) {
      flush();
    } else if (data[i] != 0) {
      piece.push_back(static_cast<char>(data[i]));
    }
  }
  flush();
  if (page.cellCount > WindowText::kCells || page.rubyGlyphCount > WindowText::kRubyGlyphs) __builtin_trap();
  return 0;
}
