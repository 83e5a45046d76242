// Internal to the platform layer: Dear ImGui for modal dialogs (and later the menu strip),
// drawn on the main window's renderer or, in headless runs, by the software rasteriser.
// The UI works in picture coordinates (800 × 600) and is scaled into the picture's viewport.
// Glyphs of the Japanese UI font are built from the texts the UI shows.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

// Prepares ImGui once: on the main renderer when there is a window, else for software
// drawing (headless). False when neither is possible.
bool Ensure();
void Shutdown();
// True when the UI draws into the real window.
bool OnWindow();

// Makes sure the UI font has glyphs for every character of these UTF-8 texts (rebuilding the
// atlas when something new appears). Call before the frame that shows them.
void NeedGlyphs(std::string_view utf8);
// The glyph sets behind NeedGlyphs, for UIs of their own (the tool windows): adds the
// characters of a UTF-8 text to `glyphs` (true when one was new), and loads the UI font with
// those glyphs into the current ImGui context's atlas (`ranges` keeps the ranges the atlas
// reads while it lives).
bool CollectGlyphs(std::string_view utf8, std::set<uint16_t>& glyphs);
void LoadUiFont(const std::set<uint16_t>& glyphs, std::vector<uint16_t>& ranges);
// The size of a UTF-8 text in the UI font, wrapped at `wrapWidth` (0: no wrapping).
void MeasureText(std::string_view utf8, float wrapWidth, float& width, float& height);
float FontSize();

// Input for the next frames, in picture coordinates and virtual-key codes. A press and the
// release of the same key or button never land in one frame, so quick clicks count.
void QueueMouseMove(float x, float y);
void QueueMouseButton(int button, bool down);  // 0 left, 1 right
void QueueWheel(float steps);
void QueueKey(uint32_t virtualKey, bool down);
void QueueText(const std::string& utf8);
// Forgets held keys and buttons and any queued input (each modal loop starts clean).
void ResetInput();

// One UI frame: applies the queued input, runs `body` between NewFrame and Render, then shows
// the result over the still last frame (window) or keeps it for DrawOver (headless).
void Frame(const std::function<void()>& body);
// One UI frame over the whole window in the renderer's output pixels (the menu strip): the
// queued input is applied as for Frame, and the result is drawn onto the current target
// without clearing or presenting it. Nothing headless.
void OverlayFrame(const std::function<void()>& body);
// Draws the last frame's UI over rows of bytes R, G, B of the picture's size (software path).
void DrawOver(uint8_t* rgb, int32_t width, int32_t height, size_t stride);

// A texture for an RGB picture, valid during the current frame (an ImTextureID).
void* FrameTexture(int32_t width, int32_t height, const uint8_t* rgb);
// While set, FrameTexture asks `fn` instead (a frame of another ImGui context on another
// renderer: the tool windows); null returns to the main window's textures.
using FrameTextureFn = void* (*)(int32_t width, int32_t height, const uint8_t* rgb);
void SetFrameTextureMaker(FrameTextureFn fn);

}  // namespace platform::ui
