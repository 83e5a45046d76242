// The pictures the engine itself draws from: the message-window sheet "syswin.bmp" (frame,
// buttons, page-wait icon, name plates), "namechip.bmp", the backlog sheet "system.bmp", the
// window pictures for WinImage and the inline icons.
#include <cmath>
#include <vector>

#include "noise.h"
#include "pictures.h"
#include "text.h"

namespace demo {

namespace {

// Name plates of name_plate.csv: each 114 × 26 at (114 × column, 260 + 26 × row) of syswin.bmp.
struct Plate {
  const char* name;
  // A 0xRRGGBB value that `syswin` and `namechip` pass through `rgb()` to get the tint of the
  // plate.
  uint32_t colour;
};
// The position in this table decides where a plate lands in both sheets, so reordering entries
// moves them. Entry 3, for example, is drawn at x 342 in each.
const Plate kPlates[] = {{"紬", 0xE06A88}, {"日和", 0x4A86C8}, {"？？？", 0x7A7A8A}, {"先生", 0x6A9A5A}};

const Color kPale = rgb(0xFFF6FA);
const Color kRose = rgb(0xF48AAE);

// Draws one plate into its 114 × 26 cell, leaving a pixel free on each side because neighbouring
// plates touch. The text comes last, centred on x + 57, half the cell width, with its baseline at
// y + 19.
void plate(Canvas& c, int x, int y, const char* name, Color tint) {
  c.draw(roundedBox(x + 1, y + 1, x + 113, y + 25, 12), linear({0, float(y)}, {0, float(y + 26)}, {{0, mix(tint, kPale, 0.25f)}, {1, tint}}), 1.2f);
  // The rim is the outer box minus one inset by 2 pixels. The corner radius shrinks by the same 2,
  // from 12 to 10, which keeps the rim evenly wide around the corners.
  c.draw(subtract(roundedBox(x + 1, y + 1, x + 113, y + 25, 12), roundedBox(x + 3, y + 3, x + 111, y + 23, 10)), kPale, 1.0f);
  TextStyle s;
  s.size = 17, s.color = rgb(0xFFFFFF), s.outline = 1.5f, s.outlineColor = mix(tint, rgb(0x000000), 0.45f);
  drawTextCentred(c, name, x + 57, y + 19, s);
}

// A round button of diameter d at (x, y) with a glyph drawn by `glyph` in the given colour.
template <typename Glyph>
void roundButton(Canvas& c, float x, float y, float d, bool hovered, Glyph glyph) {
  // The radius is one pixel short of d / 2, so buttons packed side by side stay apart: d 30 gives
  // r 14, d 20 gives r 9.
  float r = d / 2 - 1, cx = x + d / 2, cy = y + d / 2;
  Color body = hovered ? kRose : rgb(0x3A3048, 0.75f);
  c.draw(circle(cx, cy, r), radial({cx - r * 0.4f, cy - r * 0.5f}, d, {{0, mix(body, rgb(0xFFFFFF), 0.35f)}, {1, body}}), 1.2f);
  c.draw(subtract(circle(cx, cy, r), circle(cx, cy, r - 1.5f)), rgb(0xFFFFFF, 0.9f), 1.0f);
  // The glyph goes on last, over body and rim. It receives the centre and radius, so one glyph
  // function can serve buttons of different sizes.
  glyph(cx, cy, r, rgb(0xFFFFFF));
}

// An arrow pointing down at a bar. Offsets are fractions of r and y grows downwards: with r 14 the
// tip is 6.3 below the centre and the bar starts at 7.28, leaving a gap of about one pixel.
void saveGlyph(Canvas& c, float cx, float cy, float r, Color ink) {
  c.draw(polygon({{cx - r * 0.35f, cy - r * 0.5f}, {cx + r * 0.35f, cy - r * 0.5f}, {cx + r * 0.35f, cy},
                  {cx + r * 0.6f, cy}, {cx, cy + r * 0.45f}, {cx - r * 0.6f, cy}, {cx - r * 0.35f, cy}}),
         ink, 1.0f);
  c.draw(roundedBox(cx - r * 0.6f, cy + r * 0.52f, cx + r * 0.6f, cy + r * 0.66f, 1), ink, 1.0f);
}

// The counterpart of `saveGlyph` with the arrow pointing up, away from the bar. With r 14 the tip
// lies 8.12 above the centre.
void loadGlyph(Canvas& c, float cx, float cy, float r, Color ink) {
  c.draw(polygon({{cx - r * 0.35f, cy + r * 0.35f}, {cx + r * 0.35f, cy + r * 0.35f}, {cx + r * 0.35f, cy - r * 0.1f},
                  {cx + r * 0.6f, cy - r * 0.1f}, {cx, cy - r * 0.58f}, {cx - r * 0.6f, cy - r * 0.1f}, {cx - r * 0.35f, cy - r * 0.1f}}),
         ink, 1.0f);
  c.draw(roundedBox(cx - r * 0.6f, cy + r * 0.48f, cx + r * 0.6f, cy + r * 0.62f, 1), ink, 1.0f);
}

void logGlyph(Canvas& c, float cx, float cy, float r, Color ink) {
  for (int i = -1; i <= 1; ++i)
    c.draw(capsule({cx - r * 0.45f, cy + i * r * 0.35f}, {cx + r * 0.45f, cy + i * r * 0.35f}, 0.8f), ink, 1.0f);
}

// The triangle reaches from 0.3 r left of the centre to 0.55 r right of it, since one centred by
// its box would look shifted to the left.
void autoGlyph(Canvas& c, float cx, float cy, float r, Color ink) {
  c.draw(polygon({{cx - r * 0.3f, cy - r * 0.5f}, {cx + r * 0.55f, cy}, {cx - r * 0.3f, cy + r * 0.5f}}), ink, 1.0f);
}

// The second triangle starts at -0.05 r while the first ends at the centre, so the two overlap
// slightly and read as one sign.
void skipGlyph(Canvas& c, float cx, float cy, float r, Color ink) {
  c.draw(polygon({{cx - r * 0.6f, cy - r * 0.45f}, {cx, cy}, {cx - r * 0.6f, cy + r * 0.45f}}), ink, 1.0f);
  c.draw(polygon({{cx - r * 0.05f, cy - r * 0.45f}, {cx + r * 0.6f, cy}, {cx - r * 0.05f, cy + r * 0.45f}}), ink, 1.0f);
}

// The page-wait icon: a little spool of thread that bobs between its two frames.
void waitIcon(Canvas& c, float x, float y, float bob) {
  // `bob` moves the whole spool down inside its frame. `syswin` passes 0 and 3, which puts the
  // centre 12 and 15 pixels below the frame's top.
  float cx = x + 13, cy = y + 12 + bob;
  c.draw(circle(cx, cy, 8), radial({cx - 3, cy - 3}, 12, {{0, rgb(0xFFE0EC)}, {1, kRose}}), 1.2f);
  c.draw(subtract(circle(cx, cy, 8), circle(cx, cy, 6.8f)), rgb(0xFFFFFF), 1.0f);
  for (int i = -1; i <= 1; ++i) c.draw(capsule({cx - 6, cy + i * 3.0f}, {cx + 6, cy + i * 3.0f - 1}, 0.6f), rgb(0xFFFFFF, 0.8f), 1.0f);
  // The loose thread is a filled outline, not a stroke: one curve runs out, a one-pixel line turns
  // the corner, and a second curve runs back beside the first.
  c.draw(Path({cx + 6, cy + 5}).curve({cx + 10, cy + 9}, {cx + 6, cy + 12}, {cx + 11, cy + 13}).line({cx + 11, cy + 14}).curve({cx + 5, cy + 13}, {cx + 9, cy + 9}, {cx + 5, cy + 6}).shape(),
         rgb(0xFFFFFF), 1.0f);
}

// The message window frame, 768 × 200: a rounded panel whose inside lets the window colour
// through, a thread-like border, and a side column under the small buttons.
void windowFrame(Canvas& c, int oy) {
  // `oy` is the top of the 200-pixel-high cell, and the panel begins 28 pixels below it. With the
  // 52 used by `syswin` it covers y 80 to 250, which ends above the name plates at 260.
  float y0 = oy + 28.0f, y1 = oy + 198.0f;
  Shape panel = roundedBox(2, y0, 766, y1, 14);
  c.draw(panel, rgb(0x2A2238, 0.55f), 1.2f);
  c.draw(subtract(panel, roundedBox(5, y0 + 3, 763, y1 - 3, 11)), linear({0, y0}, {0, y1}, {{0, rgb(0xFFFFFF)}, {1, rgb(0xF8C8DA)}}), 1.0f);
  // A second, one-pixel line inside the main border. Both boxes are inset from the panel by fixed
  // amounts, so a change to the panel's edges has to be carried over here and to the border above.
  c.draw(subtract(roundedBox(8, y0 + 6, 760, y1 - 6, 9), roundedBox(9, y0 + 7, 759, y1 - 7, 8)), rgb(0xFFFFFF, 0.45f), 1.0f);
  // A spun thread along the bottom edge.
  std::vector<Vec> wave;
  // 161 points 4.5 pixels apart, from x 30 to 750, swinging 2 pixels either way. The next loop
  // joins neighbours with short capsules and therefore starts at index 1.
  for (int i = 0; i <= 160; ++i) wave.push_back({30.0f + i * 4.5f, y1 - 10 + std::sin(i * 0.45f) * 2.0f});
  for (size_t i = 1; i < wave.size(); ++i) c.draw(capsule(wave[i - 1], wave[i], 0.7f), rgb(0xF8C8DA, 0.8f), 1.0f);
  // Little knots in the corners.
  for (float x : {22.0f, 746.0f}) c.draw(circle(x, y0 + 14, 3.5f), kRose, 1.0f);
}

Canvas syswin() {
  // The sheet is divided into bands that must not overlap: buttons and wait icons at the top, the
  // frame cell from y 52 to 252, and the plates from y 260.
  Canvas c(800, 320);
  windowFrame(c, 52);
  // Save and load, normal at x 630 / 660, hovered at 570 / 600, row y 0.
  roundButton(c, 630, 0, 30, false, [&](float x, float y, float r, Color k) { saveGlyph(c, x, y, r, k); });
  // The hovered look sits 60 pixels to the left of the normal one. The same distance holds for the
  // other buttons, so moving one look means moving its partner too.
  roundButton(c, 570, 0, 30, true, [&](float x, float y, float r, Color k) { saveGlyph(c, x, y, r, k); });
  roundButton(c, 660, 0, 30, false, [&](float x, float y, float r, Color k) { loadGlyph(c, x, y, r, k); });
  roundButton(c, 600, 0, 30, true, [&](float x, float y, float r, Color k) { loadGlyph(c, x, y, r, k); });
  // Backlog, auto and skip, normal at x 630 / 650 / 670, hovered at 570 / 590 / 610, row y 30.
  roundButton(c, 630, 30, 20, false, [&](float x, float y, float r, Color k) { logGlyph(c, x, y, r, k); });
  roundButton(c, 570, 30, 20, true, [&](float x, float y, float r, Color k) { logGlyph(c, x, y, r, k); });
  roundButton(c, 650, 30, 20, false, [&](float x, float y, float r, Color k) { autoGlyph(c, x, y, r, k); });
  roundButton(c, 590, 30, 20, true, [&](float x, float y, float r, Color k) { autoGlyph(c, x, y, r, k); });
  roundButton(c, 670, 30, 20, false, [&](float x, float y, float r, Color k) { skipGlyph(c, x, y, r, k); });
  roundButton(c, 610, 30, 20, true, [&](float x, float y, float r, Color k) { skipGlyph(c, x, y, r, k); });
  // Page-wait icon frames at (690, 0) and (690, 26).
  waitIcon(c, 690, 0, 0);
  waitIcon(c, 690, 26, 3);
  int i = 0;
  for (const Plate& p : kPlates) {
    // Seven plates fit in a row, as 7 × 114 = 798 of the 800 pixels. An eighth entry, i = 7, would
    // wrap to x 0, y 286.
    plate(c, 114 * (i % 7), 260 + 26 * (i / 7), p.name, rgb(p.colour));
    ++i;
  }
  return c;
}

Canvas namechip() {
  // The width is 4 × 114, one cell for each entry of `kPlates`. There is no wrapping here, so a
  // longer table needs a wider canvas.
  Canvas c(456, 26);
  int i = 0;
  for (const Plate& p : kPlates) plate(c, 114 * i++, 0, p.name, rgb(p.colour));
  return c;
}

void arrow(Canvas& c, float x, float y, bool up, bool twice, bool pressed) {
  c.draw(roundedBox(x + 1, y + 1, x + 19, y + 19, 4), pressed ? kRose : rgb(0x3A3048, 0.8f), 1.0f);
  c.draw(subtract(roundedBox(x + 1, y + 1, x + 19, y + 19, 4), roundedBox(x + 2.5f, y + 2.5f, x + 17.5f, y + 17.5f, 3)), rgb(0xFFFFFF, 0.8f), 1.0f);
  // The sign turns the triangle over. With s = 1 the flat side is at cy - 3 and the tip at cy + 3,
  // pointing down; with s = -1 the two swap.
  float s = up ? -1 : 1;
  for (int k = 0; k < (twice ? 2 : 1); ++k) {
    // A single arrow is centred at y + 10. A double one has centres at y + 7 and y + 13, so its
    // two triangles meet at y + 10.
    float cy = y + 10 + (twice ? (k ? 3.0f : -3.0f) : 0.0f);
    c.draw(polygon({{x + 5, cy - s * 3}, {x + 15, cy - s * 3}, {x + 10, cy + s * 3}}), rgb(0xFFFFFF), 1.0f);
  }
}

Canvas systemSheet() {
  Canvas c(80, 170);
  // Scroll arrows: x 0 normal, x 20 pressed; y 65 page up, 85 up, 105 down, 125 page down.
  for (int pressed = 0; pressed < 2; ++pressed) {
    // `pressed` serves twice: as a number it selects the column, x 0 or 20, and as a flag it
    // selects the rose fill.
    arrow(c, 20.0f * pressed, 65, true, true, pressed);
    arrow(c, 20.0f * pressed, 85, true, false, pressed);
    arrow(c, 20.0f * pressed, 105, false, false, pressed);
    arrow(c, 20.0f * pressed, 125, false, true, pressed);
  }
  // Thumb: top cap at (0, 145), body rows from 147 (every row alike, as it is stretched).
  Paint body = linear({1, 0}, {19, 0}, {{0, rgb(0xFFD0E0)}, {0.5f, kRose}, {1, rgb(0xD06A90)}});
  // The paint is sampled at the pixel centre x + 0.5 and at a constant y, so the colour depends on
  // the column alone and stretching the rows shows no seam.
  for (int y = 145; y < 170; ++y)
    for (int x = 2; x < 18; ++x) c.blend(x, y, body(x + 0.5f, 0), 1.0f);
  // The highlight touches only row 145. Reaching row 147 or below would put it into the part that
  // is stretched.
  for (int x = 3; x < 17; ++x) c.blend(x, 145, rgb(0xFFFFFF), 0.8f);
  // Voice button: (40, 65) ready, (40, 85) playing.
  for (int playing = 0; playing < 2; ++playing) {
    float y = 65.0f + 20 * playing, cx = 50, cy = y + 10;
    c.draw(circle(cx, cy, 9), playing ? kRose : rgb(0x3A3048, 0.8f), 1.0f);
    c.draw(subtract(circle(cx, cy, 9), circle(cx, cy, 7.8f)), rgb(0xFFFFFF), 1.0f);
    c.draw(polygon({{cx - 5, cy - 2}, {cx - 2, cy - 2}, {cx + 2, cy - 5}, {cx + 2, cy + 5}, {cx - 2, cy + 2}, {cx - 5, cy + 2}}), rgb(0xFFFFFF), 1.0f);
    // The playing state differs by more than its colour: a thin ring is laid over the speaker
    // shape.
    if (playing) c.draw(subtract(circle(cx + 2, cy, 6), circle(cx + 2, cy, 5)), rgb(0xFFFFFF), 1.0f);
  }
  return c;
}

// A paper-textured window for WinImage in the ADV position.
Canvas paperWindow(int w, int h) {
  Canvas c(w, h);
  Shape body = roundedBox(2, 2, w - 2.0f, h - 2.0f, 10);
  c.draw(body, [&](float x, float y) {
    // Dividing by 30 spreads the noise over many pixels, giving soft blotches instead of grain.
    // The result is the mixing weight between two paper tones of equal opacity.
    float n = fbm(x / 30.0f, y / 30.0f, 91, 4);
    return mix(rgb(0xF4EAD8, 0.92f), rgb(0xE4D4B8, 0.92f), n);
  }, 1.2f);
  c.draw(subtract(body, roundedBox(6, 6, w - 6.0f, h - 6.0f, 7)), rgb(0x9A7A5A), 1.0f);
  return c;
}

Canvas novelWindow() {
  Canvas c(800, 580);
  c.draw(roundedBox(4, 4, 796, 576, 16), rgb(0x101020, 0.7f), 1.2f);
  c.draw(subtract(roundedBox(4, 4, 796, 576, 16), roundedBox(7, 7, 793, 573, 13)), rgb(0xF8C8DA), 1.0f);
  return c;
}

Canvas heart() {
  Canvas c(25, 25);
  // The outline starts at the bottom tip, climbs the left side to the notch at y 7 and returns on
  // the right. The control points mirror each other about x 12.5, so 0 pairs with 25 and 2 with
  // 23.
  c.draw(Path({12.5f, 22}).curve({0, 13}, {2, 2}, {12.5f, 7}).curve({23, 2}, {25, 13}, {12.5f, 22}).shape(),
         radial({9, 8}, 16, {{0, rgb(0xFFB0C8)}, {1, rgb(0xE83A6A)}}), 1.0f);
  return c;
}

Canvas star() {
  Canvas c(25, 25);
  std::vector<Vec> p;
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart, alternating between the outer radius 11.5 and the inner 5. The
    // quarter turn subtracted puts the first point straight up, at (12.5, 1.5).
    float a = float(M_PI) * i / 5 - float(M_PI) / 2, r = i % 2 ? 5.0f : 11.5f;
    p.push_back({12.5f + std::cos(a) * r, 13 + std::sin(a) * r});
  }
  c.draw(polygon(p), radial({10, 9}, 14, {{0, rgb(0xFFF4B0)}, {1, rgb(0xF0B020)}}), 1.0f);
  return c;
}

Canvas note() {
  Canvas c(25, 25);
  c.draw(ellipse(8, 19, 5, 3.6f), rgb(0x5A4AA8), 1.0f);
  c.draw(ellipse(19, 16, 5, 3.6f), rgb(0x5A4AA8), 1.0f);
  c.draw(roundedBox(11.5f, 4, 13.2f, 19, 0.5f), rgb(0x5A4AA8), 1.0f);
  c.draw(roundedBox(22.5f, 2, 24.2f, 16, 0.5f), rgb(0x5A4AA8), 1.0f);
  c.draw(polygon({{11.5f, 4}, {24.2f, 1}, {24.2f, 5}, {11.5f, 8}}), rgb(0x5A4AA8), 1.0f);
  return c;
}

Canvas sweat() {
  Canvas c(25, 25);
  c.draw(Path({12.5f, 2}).curve({18, 10}, {21, 14}, {20, 17}).curve({19, 23}, {6, 23}, {5, 17}).curve({4, 14}, {7, 10}, {12.5f, 2}).shape(),
         radial({10, 14}, 12, {{0, rgb(0xE8F6FF)}, {1, rgb(0x6AB0E8)}}), 1.0f);
  return c;
}

Canvas blossom() {
  Canvas c(25, 25);
  for (int i = 0; i < 5; ++i) {
    float a = float(M_PI) * 2 * i / 5 - float(M_PI) / 2;
    // The petal centres are about 7 pixels apart with a radius of 5.2, so neighbours overlap into
    // one flower. The centre disc must follow the loop to cover the place where they meet.
    c.draw(circle(12.5f + std::cos(a) * 6, 12.5f + std::sin(a) * 6, 5.2f), rgb(0xF8B8CC), 1.0f);
  }
  c.draw(circle(12.5f, 12.5f, 3), rgb(0xF07098), 1.0f);
  return c;
}

}  // namespace

// Only functions are stored here, and a picture is painted when its recipe is called.
// `paperWindow` takes a size, so a lambda fixes it at 768 × 200.
void addSystemPictures(Recipes& out) {
  out.push_back({"syswin.bmp", true, syswin});
  out.push_back({"namechip.bmp", true, namechip});
  out.push_back({"system.bmp", true, systemSheet});
  out.push_back({"WIN1.BMP", true, [] { return paperWindow(768, 200); }});
  out.push_back({"WIN_NOVEL.BMP", true, novelWindow});
  out.push_back({"icon_heart.bmp", true, heart});
  out.push_back({"icon_star.bmp", true, star});
  out.push_back({"icon_note.bmp", true, note});
  out.push_back({"icon_sweat.bmp", true, sweat});
  out.push_back({"icon_sakura.bmp", true, blossom});
}

}  // namespace demo
