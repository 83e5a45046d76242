// The demo's characters, painted from shapes at any place and size, with a few expressions.
#pragma once
#include "canvas.h"

namespace demo {

enum class Character { Tsumugi, Hiyori };
enum class Expression { Normal, Smile, Surprise, Sad, Angry };

// Paints the character's 400 × 600 figure with its top-left at (x, y), scaled by `scale`.
void drawCharacter(Canvas& c, Character who, Expression face, float x, float y, float scale);

}  // namespace demo
