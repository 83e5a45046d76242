// CDecodeCache: lookup by name, offer, the two exchange-sort orderings and eviction from the end.
#include "resources/decode_cache.h"

#include <cstring>
#include <utility>

#include "platform/clock.h"

namespace {

// Keeps copies of decompressed members in one vector whose order decides eviction: reorder puts
// the most used items first, and evict drops items from the back until the byte total fits the
// limit. A hit in Lookup raises the item's count and runs both. Offer books the new length and
// runs both before it appends, so the newcomer is not a candidate for that eviction.
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x += 'a' - 'A';
    if (y >= 'A' && y <= 'Z') y += 'a' - 'A';
    if (x != y) return false;
  }
  return true;
}

// Swaps entry i with every later entry j whose key is larger: newest or most used first.
template <typename Key>
void exchangeSort(std::vector<CDecodeCache::Item>& items, Key key) {
  for (size_t i = 0; i < items.size(); ++i)
    for (size_t j = i + 1; j < items.size(); ++j)
      if (key(items[j]) > key(items[i])) std::swap(items[i], items[j]);
}

}  // namespace

bool CDecodeCache::Lookup(std::string_view name, void* destination, uint32_t length) {
  if (m_limit == 0) return false;
  for (auto& item : m_items) {
    if (!sameName(item.name, name)) continue;
    if (item.length != length) return false;  // a different member of the same name
    if (length) std::memcpy(destination, item.data.get(), length);
    ++item.useCount;
    // Sorting moves other entries into this slot and evict may destroy the one just copied, so
    // item must not be used from here on.
    reorder();
    evict();
    return true;
  }
  return false;
}

void CDecodeCache::Offer(std::string_view name, const void* data, uint32_t length) {
  if (m_limit == 0) return;
  for (auto& item : m_items)
    if (sameName(item.name, name)) return;
  m_total += length;
  reorder();
  evict();
  Item item;
  item.name = std::string(name);
  item.length = length;
  item.data = std::make_unique<uint8_t[]>(length ? length : 1);
  if (length) std::memcpy(item.data.get(), data, length);
  item.timeAdded = timeGetTime();
  m_items.push_back(std::move(item));
}

void CDecodeCache::Clear() {
  m_items.clear();
  m_total = 0;
}

void CDecodeCache::reorder() {
  if (m_items.size() < 2) return;
  exchangeSort(m_items, [](const Item& it) { return it.timeAdded; });
  // The later sort decides the order. Its swaps are not stable: counts 0, 0, 1 become 1, 0, 0 with
  // the two zeros exchanged, so age order is not guaranteed among equal counts.
  exchangeSort(m_items, [](const Item& it) { return it.useCount; });
}

void CDecodeCache::evict() {
  while (m_total > m_limit && !m_items.empty()) {
    m_total -= m_items.back().length;
    m_items.pop_back();
  }
}
