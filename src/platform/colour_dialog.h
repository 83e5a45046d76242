// The colour chooser: a modal dialog of basic colours, sixteen custom colours and red, green
// and blue trackbars. Controls: 0 the chosen colour (a swatch: "set 0 RRGGBB"), 1 OK, 2 Cancel,
// 3–5 the red, green and blue trackbars, 100–147 the basic colours, 200–215 the custom ones.
#pragma once
#include <array>
#include <cstdint>

namespace platform {

class Window;

// Shows the chooser starting at `colour` (0x00BBGGRR). On OK stores the chosen colour there
// and returns true; Cancel, Escape or the close box leave it and return false.
bool ChooseColour(Window* owner, uint32_t& colour, const std::array<uint32_t, 16>& customColours);

}  // namespace platform
