// Text painted with FreeType from the installed Japanese fonts (titles, logos, buttons, plates).
#pragma once
#include <string>

#include "canvas.h"

namespace demo {

enum class Face { Gothic, Mincho };

struct TextStyle {
  Face face = Face::Gothic;
  int size = 24;          // pixel height of the em
  Color color = rgb(0xFFFFFF);
  float outline = 0;      // outline width in pixels, 0 none
  Color outlineColor = rgb(0x000000);
  float shadow = 0;       // drop-shadow offset in pixels, 0 none
  Color shadowColor = rgb(0x000000, 0.6f);
  float spacing = 0;      // extra pixels between characters
};

// Width in pixels of a UTF-8 text.
int textWidth(const std::string& utf8, const TextStyle& style);
// Draws a UTF-8 text with its baseline at y, starting at x; returns the advance.
int drawText(Canvas& canvas, const std::string& utf8, float x, float y, const TextStyle& style);
// Draws the text centred horizontally on cx.
void drawTextCentred(Canvas& canvas, const std::string& utf8, float cx, float y, const TextStyle& style);
// True when a font could be opened (pictures then carry their texts).
bool fontsAvailable();

}  // namespace demo
