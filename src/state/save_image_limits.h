// The ranges of the save image's fields, applied in one place when a save file is read: a
// damaged or hand-made save brings nothing into the game that the script commands could not.
#pragma once

struct SaveImage;

// Positions (layers, windows, cells, origins, scrolls, weather cameras) stay within ±65,536 of
// the screen (what lies farther off the 800 × 600 picture stays off it), sizes within 0–16,384
// (fonts and characters 0–1,024), counts and indexes within their tables, flags 0 or 1, the
// program counter and call-stack positions non-negative, and every text ends inside its field.
// Zoom rates stay as they are: the composition takes any rate a script can give.
void ClampSaveImage(SaveImage& image);
