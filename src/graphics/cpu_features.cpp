// Processor feature detection for the blend kernels and the MMX flag.
#include "graphics/cpu_features.h"

#include <atomic>

#include "graphics/blend_tables.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#define TSUMUGI_X86 1
#endif

namespace {

SimdLevel Detect() {
#ifdef TSUMUGI_X86
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) return SimdLevel::kAvx2;
  if (__builtin_cpu_supports("sse2")) return SimdLevel::kSse2;
#elif defined(__wasm_simd128__) && defined(__SSE2__)
  // WebAssembly SIMD, which every browser the web form runs in has: the SSE2 forms, compiled
  // through Emscripten's SSE2 headers.
  return SimdLevel::kSse2;
#endif
  return SimdLevel::kScalar;
}

std::atomic<int> g_active{-1};
std::atomic<int> g_mmxOverride{-1};
std::atomic<int> g_mmx{-1};

int AskCpuidMmx() {
#ifdef TSUMUGI_X86
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (__get_cpuid(1, &a, &b, &c, &d)) return (d >> 23) & 1;
#elif defined(__wasm__)
  // WebAssembly has no CPUID; its processors are the x86 and ARM machines whose desktop engine
  // takes the MMX forms, and the page draws what they draw.
  return 1;
#endif
  return 0;
}

// Asked once: every picture evaluates the flag when it is made, and under a hypervisor each
// CPUID is a trip out of the virtual machine.
int CpuidMmx() {
  static const int mmx = AskCpuidMmx();
  return mmx;
}

}  // namespace

SimdLevel DetectedSimdLevel() {
  static const SimdLevel level = Detect();
  return level;
}

SimdLevel ActiveSimdLevel() {
  int v = g_active.load(std::memory_order_relaxed);
  if (v < 0) return DetectedSimdLevel();
  return static_cast<SimdLevel>(v);
}

SimdLevel SetSimdLevel(SimdLevel level) {
  if (static_cast<int>(level) > static_cast<int>(DetectedSimdLevel())) level = DetectedSimdLevel();
  g_active.store(static_cast<int>(level), std::memory_order_relaxed);
  return level;
}

const char* SimdLevelName(SimdLevel level) {
  switch (level) {
    case SimdLevel::kAvx2: return "avx2";
    case SimdLevel::kSse2: return "sse2";
    default: return "scalar";
  }
}

void EvaluateMmxFlag() { g_mmx.store(CpuidMmx(), std::memory_order_relaxed); }

int MmxFlag() {
  int o = g_mmxOverride.load(std::memory_order_relaxed);
  if (o >= 0) return o;
  int v = g_mmx.load(std::memory_order_relaxed);
  if (v < 0) {
    EvaluateMmxFlag();
    v = g_mmx.load(std::memory_order_relaxed);
  }
  return v;
}

void OverrideMmxFlag(int flag) { g_mmxOverride.store(flag < 0 ? -1 : (flag ? 1 : 0), std::memory_order_relaxed); }
