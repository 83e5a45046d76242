// Internal to the platform layer: the look of the engine's dialogs (a light desktop theme).
#pragma once
#include <cstdint>

namespace platform::ui {

// Sets the ImGui style: light grey dialogs, a pale title bar with dark caption, square
// framed buttons, white edit fields and lists, blue selection.
void ApplyDesktopStyle();

// Colours of the theme as 0xAABBGGRR, for controls drawn by hand.
inline constexpr uint32_t kFaceColour = 0xFFF0F0F0;
inline constexpr uint32_t kBorderColour = 0xFF7A7A7A;
inline constexpr uint32_t kTextColour = 0xFF000000;
inline constexpr uint32_t kDefaultButtonBorder = 0xFFD77800;

}  // namespace platform::ui
