// Scramble and ScrambleFixed.
#include "persist/scramble.h"

#include <vector>

// Adds or subtracts a repeating key over a buffer in place, Scramble with its own copy of the key
// that changes after each use and ScrambleFixed with the key unchanged.
void Scramble(ScrambleMode mode, std::string_view key, uint8_t* bytes, size_t length) {
  if (key.empty() || !bytes) return;
  std::vector<uint8_t> work(key.begin(), key.end());
  const size_t l = work.size();
  for (size_t j = 0, k = 0; j < length; ++j) {
    bytes[j] = static_cast<uint8_t>(mode == ScrambleMode::kAdd ? bytes[j] + work[k] : bytes[j] - work[k]);
    // Depends on the position only, not on the data: key bytes 10, 20 are used as 10, 20, 11, 22,
    // 12, 24.
    work[k] = static_cast<uint8_t>(work[k] + k + 1);
    if (++k == l) k = 0;
  }
}

void ScrambleFixed(ScrambleMode mode, std::string_view key, uint8_t* bytes, size_t length) {
  if (key.empty() || !bytes) return;
  const size_t l = key.size();
  for (size_t i = 0, k = 0; i < length; ++i) {
    const auto kb = static_cast<uint8_t>(key[k]);
    bytes[i] = static_cast<uint8_t>(mode == ScrambleMode::kAdd ? bytes[i] + kb : bytes[i] - kb);
    if (++k == l) k = 0;
  }
}
