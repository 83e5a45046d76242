// Internal to the platform layer: what each form of the text codec (iconv on the desktop,
// tables in the web and Windows forms) gives the shared part (text_codec_shared.cpp).
#pragma once
#include <string_view>

namespace platform {

// Whether the two bytes (a lead and a trail byte of CP932's ranges) stand for a character.
bool cp932PairMapped(std::string_view pair);

}  // namespace platform
