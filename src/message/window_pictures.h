// The window pictures: frames from "syswin.bmp" in the window colour, text pictures, the bar.
#pragma once
#include <cstdint>

#include "message/message_context.h"

// Window layer indexes of the save image.
inline constexpr int32_t kFrameLayer = 0;      // + window: frames 0–2
inline constexpr int32_t kTextLayer = 3;       // + window: text pictures 3–5
inline constexpr int32_t kSpeakerLayer = 7;    // the speaker-name picture
inline constexpr int32_t kHighlightLayer = 8;  // the choice highlight bar

// Rebuilds the text and frame pictures of the three windows: typing reset, each page drawn
// (offset (30, 40), read colour unless a text choice is shown) with its name plate; each frame
// filled with the window colour, the window area of "syswin.bmp" blended over it with its alpha,
// the inner rectangle at the window transparency; the highlight bar at alpha 128.
void RedrawWindows(MessageWindowContext& ctx);

// The window pictures of a new game (through ctx.setLayerColour): frames in the window colour
// and texts in black, 800 × 580, all six in use with alpha blending, only window 0's text shown;
// the 600 × 24 highlight bar in (0, 128, 255), in use and hidden. The layers take the window
// layouts' places. RedrawWindows then draws them.
void SetUpNewGameWindows(MessageWindowContext& ctx);

// After a load: the window pictures rebuilt from their slot records are plain colour surfaces;
// the frames, texts and the bar get their alpha planes back (transparent, alpha blending) as
// a new game has them, so RedrawWindows lays frame and text over the scene instead of
// covering it.
void RestoreWindowPictures(MessageWindowContext& ctx);

// The frame picture of one window as RedrawWindows makes it.
void DrawWindowFrame(MessageWindowContext& ctx, CDirectDrawSurface* frame);

// The picture of a window layer (null when the layer has none).
CDirectDrawSurface* WindowLayerPicture(MessageWindowContext& ctx, int32_t layer);
