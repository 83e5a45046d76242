// The running-key scramble of the save files' state block and the read-flag file's names.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

enum class ScrambleMode { kAdd = 0, kSubtract = 1 };

// Every byte j gains (kAdd) or loses (kSubtract) the work key byte j mod L, which then grows by
// its position + 1: the key byte k is K[k] + m·(k + 1) on its m-th use (all modulo 256). Writing
// adds, reading subtracts. An empty key leaves the bytes as they are.
void Scramble(ScrambleMode mode, std::string_view key, uint8_t* bytes, size_t length);

// The read-flag file's names: a fixed key, byte i gains (kAdd) or loses K[i mod L].
void ScrambleFixed(ScrambleMode mode, std::string_view key, uint8_t* bytes, size_t length);
