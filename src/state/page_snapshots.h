// PageSnapshots: the game state at each page the backlog holds, so that the player can go back
// to one. Most of the state does not change from one page to the next: each snapshot is kept as
// its difference from the one before (the oldest as its difference from zeros), coded as runs
// of unchanged bytes and runs of changed ones.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

class PageSnapshots {
 public:
  static constexpr size_t kCapacity = 100;

  // Nothing kept.
  void Clear();
  // Keeps the state of the page with this serial number (serials grow from one page to the
  // next); past kCapacity the oldest goes. Every state has the size of the first one.
  void Add(uint64_t serial, const uint8_t* state, size_t size);
  // The state of the page with that serial; false when it is not kept.
  bool Get(uint64_t serial, std::vector<uint8_t>& out) const;
  // Keeps the pages up to and including that serial, drops the newer ones.
  void KeepUpTo(uint64_t serial);

  size_t Count() const { return m_entries.size(); }
  // The coded bytes of all snapshots kept (the memory they take beyond the one decoded state
  // kept for the next difference).
  size_t CodedBytes() const;
  size_t StateSize() const { return m_newest.size(); }

  // The coding, exposed for tests: `state` against `base` (both `size` bytes) and back.
  static std::vector<uint8_t> Encode(const uint8_t* base, const uint8_t* state, size_t size);
  // Applies a difference to `inout` (the base on entry); false when the code is damaged.
  static bool Apply(const std::vector<uint8_t>& code, std::vector<uint8_t>& inout);

 private:
  struct Entry {
    uint64_t serial = 0;
    std::vector<uint8_t> code;
  };
  std::deque<Entry> m_entries;
  std::vector<uint8_t> m_newest;  // the newest state decoded
};
