// Noise: grey noise from a linear congruential generator whose seed carries from call to call.
#pragma once
#include <cstdint>

#include "graphics/surface.h"

// Fills the surface with grey noise, one generated level for each two horizontally adjacent
// pixels (an odd row's last pixel and surfaces narrower than 2 are left as they were).
// Display-format surfaces and DIBs each carry their own seed. 0, or 1 when not locked.
int Noise(CDirectDrawSurface& dst);

// The carried seeds (display-format surfaces, DIBs), for tools and tests that need a known start.
uint32_t NoiseSeed(bool dib);
void SetNoiseSeed(bool dib, uint32_t seed);
