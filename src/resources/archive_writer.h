// Building archive files: members in order, optional LZSS, the table scrambled with the key.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ArchiveInput {
  std::string name;  // CP932, at most 31 bytes
  std::vector<uint8_t> data;
};

// Lays out header, scrambled table and member data. Returns false with a message in `error` when
// a name is empty, longer than 31 bytes, or equal to another after lower-casing ASCII letters.
bool BuildArchive(const std::vector<ArchiveInput>& members, bool compress, std::string_view key,
                  std::vector<uint8_t>& out, std::string* error = nullptr);
