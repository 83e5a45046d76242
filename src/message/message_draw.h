// Drawing a window's page, its name plate and the speaker-name picture.
#pragma once
#include <cstdint>

#include "message/message_context.h"

class CDirectDrawSurface;
struct WindowText;

// The offset of the page inside a window's text picture.
inline constexpr int32_t kTextOffsetX = 30;
inline constexpr int32_t kTextOffsetY = 40;
// Where the name plate sits in the text picture, its size, and the speaker name's place.
inline constexpr int32_t kPlateX = 8;
inline constexpr int32_t kPlateY = 5;
inline constexpr int32_t kPlateWidth = 114;
inline constexpr int32_t kPlateHeight = 26;

struct SystemData;

// The text renderer's looks from the settings: the text itself (antialiasing and outline) and
// its black shadow (antialiasing only).
int TextLook(const SystemData& settings);
int ShadowLook(const SystemData& settings);

// Black with alpha 0 over the whole picture.
void ClearPicture(CDirectDrawSurface* picture);

// Clears the picture and draws every cell, icon and ruby glyph of the window's page at
// (offset + cell position), with the font, looks and colours of the settings. With
// `readColour`, an already read page takes the read colour when that option is on.
void DrawWindowText(MessageWindowContext& ctx, CDirectDrawSurface* picture, int32_t window, int32_t offsetX,
                    int32_t offsetY, bool readColour);

// The same for any page (a stored backlog page), drawn over what the picture holds.
void DrawPageText(MessageWindowContext& ctx, CDirectDrawSurface* picture, const WindowText& page, int32_t offsetX,
                  int32_t offsetY, bool readColour);

// Copies the speaker's 114 × 26 plate from "syswin.bmp" (colour and alpha) to (x, y) of the
// picture. 1 when a plate was drawn, 0 when the speaker has none.
int DrawNamePlate(MessageWindowContext& ctx, CDirectDrawSurface* picture, int32_t window, int32_t x, int32_t y);
int DrawNamePlate(MessageWindowContext& ctx, CDirectDrawSurface* picture, const WindowText& page, int32_t x, int32_t y);

// The speaker-name picture (window layer 7): the name at (2, 2) in the character's colour, or
// cleared when the window has no speaker.
void DrawSpeakerName(MessageWindowContext& ctx, CDirectDrawSurface* picture, int32_t window);

// The colour of a character of the name list (COLORREF, red in the low byte).
void CharacterColour(uint32_t colorref, int* r, int* g, int* b);
