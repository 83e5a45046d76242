// The largest member the engine reads of each kind (pictures and masks, tables, scripts, sounds):
// a table entry that claims more is damaged, and its size is never allocated.
#pragma once
#include <cstdint>
#include <string_view>

struct MemberLimit {
  uint32_t bytes;    // the largest unpacked size accepted
  const char* kind;  // what the member is, for messages ("picture", "table" …)
};

// The limit of the member of that name, by its file type (letter case ignored).
MemberLimit MemberLimitOf(std::string_view name);
