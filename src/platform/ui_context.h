// Internal to the platform layer: Dear ImGui on the main window's renderer, for modal dialogs
// and the menu strip. Glyphs of the Japanese UI font are built from the texts the UI shows.
#pragma once
#include <functional>
#include <string_view>

namespace platform::ui {

// Prepares ImGui on the main renderer once; false without a window.
bool Ensure();
void Shutdown();

// Makes sure the UI font has glyphs for every character of these UTF-8 texts (rebuilding the
// atlas when something new appears). Call before the frame that shows them.
void NeedGlyphs(std::string_view utf8);

// Runs a modal loop over the still last frame: `body` is called inside an ImGui frame until it
// returns false. Window messages that arrive meanwhile are dropped, except that the close
// button makes `onClose` run (if given). Frames of the engine do not run meanwhile.
void RunModal(const std::function<bool()>& body, const std::function<void()>& onClose = {});

}  // namespace platform::ui
