// Internal to the platform layer: the SDL objects of the main window, shared by the window,
// the presenter and the dialogs. Null in headless runs.
#pragma once
#include <SDL.h>

#include <vector>

#include "platform/geometry.h"

namespace platform::sdl {

SDL_Window* MainSdlWindow();

// Text input (and so the input method) follows the screen mode: off in full screen unless a
// modal dialog is open. Dialogs say when they open and close.
void SyncTextInput();
void NoteDialogOpen(bool open);
SDL_Renderer* MainRenderer();
// Whether a scaled picture is filtered smoothly (else nearest pixels, whole multiples).
bool SmoothScaling();

// Where the 800×600 picture goes in the renderer's output: below the menu strip in a window,
// scaled to fit and centred (letterboxed) in the rest.
Rect PictureViewport();
// The size of the picture (800×600 once the application set it).
int32_t PictureWidth();
int32_t PictureHeight();

// Draws the last presented frame into the viewport (the presenter installs it), so modal
// dialogs and the menu strip can be drawn over a still picture.
using DrawLastFrameFn = void (*)();
void SetDrawLastFrame(DrawLastFrameFn fn);
void DrawLastFrame();

// Draws what stays on screen around the picture while a modal dialog runs (the menu strip as
// it last rested), after DrawLastFrame. Null for nothing.
void SetStillOverlay(DrawLastFrameFn fn);
void DrawStillOverlay();

// Window pixels → picture coordinates (fractions kept), through the letterboxed viewport.
void WindowToPicture(int32_t windowX, int32_t windowY, float& x, float& y);
// The engine's virtual-key code of an SDL key, 0 for keys the engine does not know.
uint32_t VirtualKeyOf(SDL_Keycode key);
// Keys and mouse buttons (SDL_BUTTON masks) pressed inside a modal dialog and not yet let go:
// their releases (and key repeats) are not translated into messages, so the game never sees
// a release whose press it did not see.
void DropReleasesOf(const std::vector<SDL_Scancode>& keys, uint32_t buttons);

// A filter that sees every event of the main window first (the menu strip); returning true
// takes the event, which then becomes no engine message. Null for none.
using EventFilterFn = bool (*)(const SDL_Event& event);
void SetEventFilter(EventFilterFn fn);

// Turns an SDL event into engine messages on the queue (mouse positions mapped into the
// picture). Returns false for events that are not the main window's.
bool TranslateEvent(const SDL_Event& event);

// Game controllers (gamepad_sdl.cpp): the subsystem opened with the video and closed with
// it; a controller event (plugged in, out, a button, the left stick) is taken, a button's press
// pushed back as the key or mouse button it stands for (the dialogs' mapping while one is open).
void InitGamepads();
void ShutdownGamepads();
bool TranslatePadEvent(const SDL_Event& event, bool dialogOpen);

}  // namespace platform::sdl
