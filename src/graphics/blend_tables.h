// The blend tables (MulTable, ComplementTable) and the MMX flag the blends choose forms by.
#pragma once
#include <cstdint>

// MulTable[v][a] = floor(v × a / 255); ComplementTable[v][a] = v − MulTable[v][a].
// Filled before the first picture is drawn (InitBlendTables, run by every CDIB constructor).
extern uint8_t MulTable[256][256];
extern uint8_t ComplementTable[256][256];

void InitBlendTables();

// 1 when the processor reports MMX (CPUID leaf 1, EDX bit 23): the blends use their "MMX
// forms", else their table forms. Evaluated whenever a CDIB is constructed.
int MmxFlag();
void EvaluateMmxFlag();
// For tests and tools: forces the flag (-1 returns to the processor's answer).
void OverrideMmxFlag(int flag);
