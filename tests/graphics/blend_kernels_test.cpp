// The vector row kernels against the scalar reference: byte-for-byte equal on random rows of
// every length and alignment, including the all-0 / all-255 groups of the MMX forms.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "graphics/blend_rows.h"
#include "graphics/cpu_features.h"

namespace {

struct Tier {
  const char* name;
  const BlendRowKernels* k;
  SimdLevel level;
};

std::vector<Tier> VectorTiers() {
  std::vector<Tier> t;
  if (DetectedSimdLevel() >= SimdLevel::kSse2) t.push_back({"sse2", &Sse2BlendKernels(), SimdLevel::kSse2});
  if (DetectedSimdLevel() >= SimdLevel::kAvx2) t.push_back({"avx2", &Avx2BlendKernels(), SimdLevel::kAvx2});
  return t;
}

// Alpha rows of three kinds: random, runs of 0 and 255 (sprite-like), and single bytes near
// the edges (0, 1, 254, 255) scattered in runs.
std::vector<uint8_t> AlphaRow(std::mt19937& rng, int n, int kind) {
  std::vector<uint8_t> a(static_cast<size_t>(n) + 64);
  for (size_t i = 0; i < a.size(); ++i) {
    switch (kind) {
      case 0: a[i] = static_cast<uint8_t>(rng()); break;
      case 1: a[i] = ((i / 11) % 3 == 0) ? 0 : ((i / 11) % 3 == 1 ? 255 : static_cast<uint8_t>(rng())); break;
      default: {
        static const uint8_t edge[] = {0, 1, 254, 255};
        a[i] = edge[(i / 5 + rng() % 2) % 4];
      }
    }
  }
  return a;
}

std::vector<uint8_t> Bytes(std::mt19937& rng, size_t n) {
  std::vector<uint8_t> v(n + 64);
  for (auto& b : v) b = static_cast<uint8_t>(rng());
  return v;
}

TEST(BlendKernels, VectorFormsEqualScalarReference) {
  const BlendRowKernels& ref = ScalarBlendKernels();
  std::mt19937 rng(1234);
  for (const Tier& tier : VectorTiers()) {
    SCOPED_TRACE(tier.name);
    for (int n = 0; n <= 140; ++n) {
      for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(testing::Message() << "pixels " << n << " kind " << kind);
        auto a = AlphaRow(rng, n, kind);
        auto s = Bytes(rng, static_cast<size_t>(n) * 4);
        auto d = Bytes(rng, static_cast<size_t>(n) * 4);
        int which = 0;
        auto run = [&](auto call, size_t bytes) {
          SCOPED_TRACE(testing::Message() << "kernel #" << which++);
          auto d1 = d, d2 = d;
          call(ref, d1.data());
          call(*tier.k, d2.data());
          ASSERT_EQ(0, std::memcmp(d1.data(), d2.data(), bytes + 64));
        };
        size_t n2 = static_cast<size_t>(n) * 2, n3 = static_cast<size_t>(n) * 3, n4 = static_cast<size_t>(n) * 4;
        run([&](const BlendRowKernels& k, uint8_t* o) { k.lerp16_555(o, o, s.data(), a.data(), n); }, n2);
        run([&](const BlendRowKernels& k, uint8_t* o) { k.lerp16_565(o, o, s.data(), a.data(), n); }, n2);
        run([&](const BlendRowKernels& k, uint8_t* o) { k.lerp16_565(o, s.data() + 7, d.data(), a.data(), n); }, n2);
        run([&](const BlendRowKernels& k, uint8_t* o) { k.cross16_555(o, o, s.data(), a[0], n); }, n2);
        run([&](const BlendRowKernels& k, uint8_t* o) { k.cross16_565(o, o, s.data(), a[1], n); }, n2);
        run([&](const BlendRowKernels& k, uint8_t* o) { k.alphaBytes3(o, s.data(), a.data(), n); }, n3);
        run([&](const BlendRowKernels& k, uint8_t* o) { k.alphaBytes4(o, s.data(), a.data(), n); }, n4);
        run([&](const BlendRowKernels& k, uint8_t* o) { k.lerpBytes3(o, o, s.data(), a.data(), n); }, n3);
        run([&](const BlendRowKernels& k, uint8_t* o) { k.lerpBytes4(o, s.data() + 3, d.data(), a.data(), n); }, n4);
        run([&](const BlendRowKernels& k, uint8_t* o) { k.crossBytes(o, o, s.data(), a[2], static_cast<int>(n3)); }, n3);
        run([&](const BlendRowKernels& k, uint8_t* o) { k.dibAlpha(o, s.data(), a.data(), n); }, n3);
        // Key pixels scattered through the source (where the alpha row is 0).
        auto keyed = s;
        for (int p = 0; p < n; ++p) {
          if (a[p] != 0) continue;
          keyed[2 * p] = 0xE0;
          keyed[2 * p + 1] = 0x07;
        }
        run([&](const BlendRowKernels& k, uint8_t* o) { k.key16(o, keyed.data(), 0x07E0, n); }, n2);
        auto keyed32 = s;
        for (int p = 0; p < n; ++p) {
          if (a[p] != 0) continue;
          keyed32[4 * p] = 0x00;
          keyed32[4 * p + 1] = 0xFF;
          keyed32[4 * p + 2] = 0x00;  // the fourth byte keeps its random value
        }
        run([&](const BlendRowKernels& k, uint8_t* o) { k.key32(o, keyed32.data(), n); }, n4);
        // 24-bit keys, with runs of keys long enough to fill whole vector steps, and near-keys
        // (green 255 with another byte set) that must be copied.
        auto keyed24 = s;
        for (int p = 0; p < n; ++p) {
          if (a[p] != 0 && (p / 32) % 3 != 1) {
            if (p % 7 == 3 && kind == 2) keyed24[3 * p + 1] = 0xFF;
            continue;
          }
          keyed24[3 * p] = 0x00;
          keyed24[3 * p + 1] = 0xFF;
          keyed24[3 * p + 2] = 0x00;
        }
        run([&](const BlendRowKernels& k, uint8_t* o) { k.key24(o, keyed24.data(), n); }, n3);
      }
    }
  }
}

TEST(BlendKernels, ActiveLevelFollowsTheChoice) {
  SimdLevel before = ActiveSimdLevel();
  EXPECT_EQ(SetSimdLevel(SimdLevel::kScalar), SimdLevel::kScalar);
  EXPECT_EQ(&ActiveBlendKernels(), &ScalarBlendKernels());
  // A level above the processor's is clamped to it.
  EXPECT_EQ(SetSimdLevel(SimdLevel::kAvx2), DetectedSimdLevel());
  SetSimdLevel(before);
}

}  // namespace
