// PageSnapshots: the chain of differences and its run coding.
#include "state/page_snapshots.h"

#include <algorithm>
#include <cstring>

namespace {

// A run is at least this many unchanged bytes; shorter ones stay inside the changed run.
constexpr size_t kMinUnchanged = 4;

// Writes seven bits per byte, lowest first, with the high bit set on each byte but the last: 300
// becomes AC 02, and a count below 128 takes one byte.
void PutCount(std::vector<uint8_t>& out, size_t n) {
  while (n >= 0x80) {
    out.push_back(static_cast<uint8_t>(n | 0x80));
    n >>= 7;
  }
  out.push_back(static_cast<uint8_t>(n));
}

// Reads back a count from PutCount, moving `at` past it. Fails if the input ends inside a count or
// a ninth byte still has its high bit set.
bool GetCount(const std::vector<uint8_t>& in, size_t& at, size_t& n) {
  n = 0;
  for (int shift = 0; shift < 63; shift += 7) {
    if (at >= in.size()) return false;
    const uint8_t b = in[at++];
    n |= static_cast<size_t>(b & 0x7F) << shift;
    if (!(b & 0x80)) return true;
  }
  return false;
}

}  // namespace

std::vector<uint8_t> PageSnapshots::Encode(const uint8_t* base, const uint8_t* state, size_t size) {
  // Pairs of (unchanged count, changed count, the changed bytes XOR the base).
  std::vector<uint8_t> out;
  size_t i = 0;
  while (i < size) {
    const size_t sameStart = i;
    while (i < size && state[i] == base[i]) ++i;
    const size_t same = i - sameStart;
    // An unchanged tail is written as a pair with no changed bytes, so two equal states of nonzero
    // size still give a short code.
    if (i == size) {
      if (same > 0) {
        PutCount(out, same);
        PutCount(out, 0);
      }
      break;
    }
    const size_t changedStart = i;
    size_t quiet = 0;  // unchanged bytes seen at the end of the changed run
    while (i < size) {
      if (state[i] == base[i]) {
        if (++quiet >= kMinUnchanged) break;
      } else {
        quiet = 0;
      }
      ++i;
    }
    // At the break, i stands on the fourth quiet byte, so stepping back 3 lands on the first one.
    // At the end of the state, all the quiet bytes are given back, and the next pass codes them as
    // unchanged.
    const size_t changedEnd = i - (quiet >= kMinUnchanged ? quiet - 1 : quiet);
    PutCount(out, same);
    PutCount(out, changedEnd - changedStart);
    for (size_t k = changedStart; k < changedEnd; ++k) out.push_back(state[k] ^ base[k]);
    i = changedEnd;
  }
  return out;
}

// XOR turns the base into the state in place. On failure, `inout` may already be partly changed.
bool PageSnapshots::Apply(const std::vector<uint8_t>& code, std::vector<uint8_t>& inout) {
  size_t at = 0, pos = 0;
  while (at < code.size()) {
    size_t same = 0, changed = 0;
    if (!GetCount(code, at, same) || !GetCount(code, at, changed)) return false;
    // pos never exceeds inout.size(), so the subtraction cannot wrap, whereas pos + same could
    // with a damaged count.
    if (same > inout.size() - pos) return false;
    pos += same;
    if (changed > inout.size() - pos || changed > code.size() - at) return false;
    for (size_t k = 0; k < changed; ++k) inout[pos + k] ^= code[at + k];
    pos += changed;
    at += changed;
  }
  return true;
}

void PageSnapshots::Clear() {
  m_entries.clear();
  m_newest.clear();
  m_newest.shrink_to_fit();
}

void PageSnapshots::Add(uint64_t serial, const uint8_t* state, size_t size) {
  // A difference needs both states to have the same length, so a new size drops the whole chain.
  if (!m_entries.empty() && size != m_newest.size()) Clear();
  if (m_entries.empty()) m_newest.assign(size, 0);
  if (m_entries.size() >= kCapacity) {
    // The oldest goes: the next one becomes a difference from zeros.
    std::vector<uint8_t> second(size, 0);
    Apply(m_entries[0].code, second);
    Apply(m_entries[1].code, second);
    const std::vector<uint8_t> zeros(size, 0);
    m_entries[1].code = Encode(zeros.data(), second.data(), size);
    m_entries[1].code.shrink_to_fit();
    m_entries.pop_front();
  }
  Entry e;
  e.serial = serial;
  e.code = Encode(m_newest.data(), state, size);
  e.code.shrink_to_fit();
  m_entries.push_back(std::move(e));
  std::memcpy(m_newest.data(), state, size);
}

// Replays the chain from the oldest entry, so newer pages cost more to fetch.
bool PageSnapshots::Get(uint64_t serial, std::vector<uint8_t>& out) const {
  out.assign(m_newest.size(), 0);
  for (const Entry& e : m_entries) {
    if (!Apply(e.code, out)) return false;
    if (e.serial == serial) return true;
  }
  out.clear();
  return false;
}

void PageSnapshots::KeepUpTo(uint64_t serial) {
  size_t keep = 0;
  while (keep < m_entries.size() && m_entries[keep].serial <= serial) ++keep;
  if (keep == m_entries.size()) return;
  if (keep == 0) {
    Clear();
    return;
  }
  m_entries.resize(keep);
  std::vector<uint8_t> state;
  // The next Add codes against m_newest, so it must become the state of the last entry kept.
  Get(m_entries.back().serial, state);
  m_newest = std::move(state);
}

size_t PageSnapshots::CodedBytes() const {
  size_t n = 0;
  for (const Entry& e : m_entries) n += e.code.size();
  return n;
}
