// CDecodeCache: an archive's cache of decompressed members, ordered by use and age, bounded by size.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CDecodeCache {
 public:
  struct Item {
    std::string name;
    uint32_t length = 0;
    int32_t useCount = 0;
    std::unique_ptr<uint8_t[]> data;
    uint32_t timeAdded = 0;
  };

  static constexpr uint32_t kDefaultLimit = 20000000;

  // Copies a cached member of that name (ASCII letters compared without case) into destination
  // when it is held with exactly `length` bytes; counts the use, reorders and evicts. False on a
  // miss, and always while the limit is 0 (the cache is off).
  bool Lookup(std::string_view name, void* destination, uint32_t length);
  // Adds a copy of the bytes unless the limit is 0 or the name is held already.
  void Offer(std::string_view name, const void* data, uint32_t length);
  void SetLimit(uint32_t bytes) { m_limit = bytes; }
  uint32_t Limit() const { return m_limit; }
  uint64_t Total() const { return m_total; }
  void Clear();
  const std::vector<Item>& Items() const { return m_items; }

 private:
  void reorder();
  void evict();

  uint32_t m_limit = kDefaultLimit;
  uint64_t m_total = 0;
  std::vector<Item> m_items;
};
