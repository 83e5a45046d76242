// CommandRecord: the name and up to 20 arguments of the last parsed command.
#pragma once
#include <cstdint>
#include <cstring>

struct CommandRecord {
  static constexpr int kArguments = 20;
  static constexpr int kFieldSize = 260;  // NUL included, so 259 meaningful bytes
  char name[kFieldSize];
  char args[kArguments][kFieldSize];
  int32_t count;  // arguments written by the last parse

  // Argument `index` (0..19); an argument not given, or an index outside, reads as empty.
  const char* Arg(int index) const { return index >= 0 && index < kArguments ? args[index] : ""; }
};

// Copy the command name or argument `index` into a 260-byte buffer.
inline void GetCommandName(const CommandRecord& record, char (&dst)[CommandRecord::kFieldSize]) {
  std::memcpy(dst, record.name, sizeof(dst));
}
inline void GetArgument(const CommandRecord& record, char (&dst)[CommandRecord::kFieldSize], int index) {
  const char* src = record.Arg(index);
  std::memset(dst, 0, sizeof(dst));
  std::strncpy(dst, src, sizeof(dst) - 1);
}
