// The C run time's shared pseudo-random generator: never seeded, so every run draws the same sequence.
#pragma once
#include <cstdint>

class CrtRandom {
 public:
  // The next value, 0..32767: state = state × 214013 + 2531011, result (state >> 16) & 0x7FFF.
  int32_t Next() {
    m_state = m_state * 214013u + 2531011u;
    return static_cast<int32_t>((m_state >> 16) & 0x7FFF);
  }
  uint32_t State() const { return m_state; }
  void SetState(uint32_t state) { m_state = state; }

 private:
  uint32_t m_state = 1;
};

// The one generator of the process, shared by the script's Rnd and the falling-leaf effect.
CrtRandom& crtRandom();
inline int32_t crtRand() { return crtRandom().Next(); }
