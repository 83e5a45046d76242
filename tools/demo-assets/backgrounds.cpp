// Story backgrounds: the classroom after school, dusk over the town, the riverbank in spring and in autumn, a
// room on a rainy night, the crossroads of the picture choice and its three places, a snowy street, the night
// sky and a tall sky for scrolling.
#include <cmath>

#include "characters.h"
#include "noise.h"
#include "pictures.h"
#include "scenery.h"
#include "text.h"

namespace demo {
namespace {

// The classroom in the afternoon: a blackboard on the left wall, windows onto a bright sky on
// the right, and rows of desks.
Canvas classroom() {
  Canvas c(800, 600);
  c.wash(linear({0, 0}, {0, 600}, {{0, rgb(0xEDE4D2)}, {1, rgb(0xD8CCB4)}}));
  Canvas outside(300, 300);
  paintSky(outside, rgb(0x5C9BE0), rgb(0xA8D0F0), rgb(0xE8F4FA), 0.6f);
  paintClouds(outside, 91, 10, 200, rgb(0xFFFFFF), rgb(0xB8C8E0), 0.4f);
  paintSakuraTree(outside, 240, 330, 0.9f, 92);
  c.stamp(outside, 470, 50);
  c.draw(subtract(roundedBox(460, 40, 780, 360, 3), roundedBox(470, 50, 770, 350, 0)), rgb(0xB8B0A0), 1.2f);
  c.draw(roundedBox(616, 50, 624, 350, 0), rgb(0xB8B0A0), 1.0f);
  c.glow({620, 420}, 300, rgb(0xFFF0C8), 0.35f);
  c.draw(roundedBox(30, 80, 400, 290, 4), rgb(0x8A6A48), 1.2f);  // the blackboard's frame
  c.draw(roundedBox(40, 90, 390, 280, 2), linear({0, 90}, {0, 280}, {{0, rgb(0x2E5A44)}, {1, rgb(0x24483A)}}), 1.0f);
  for (int i = 0; i < 4; ++i) {
    float y = 130 + 36 * i, x0 = 70 + 14 * (i % 2);
    c.draw(capsule({x0, y}, {x0 + 150 + 30 * (i % 3), y}, 1.6f), rgb(0xF0F0E8, 0.55f), 1.0f);
  }
  c.draw(polygon({{0, 440}, {800, 440}, {800, 600}, {0, 600}}),
         linear({0, 440}, {0, 600}, {{0, rgb(0xB08A60)}, {1, rgb(0x8A6440)}}), 1.0f);
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 4; ++col) {
      float s = row ? 1.25f : 1.0f, w = 120 * s, x = 40 + col * 200 + (row ? -30 : 10), y = row ? 500 : 430;
      c.draw(roundedBox(x, y, x + w, y + 14 * s, 2), rgb(0xC89A68), 1.2f);
      c.draw(roundedBox(x + 8, y + 14 * s, x + 16, y + 80 * s, 1), rgb(0x707880), 1.0f);
      c.draw(roundedBox(x + w - 16, y + 14 * s, x + w - 8, y + 80 * s, 1), rgb(0x707880), 1.0f);
    }
  paintGrain(c, 93, 0.025f);
  paintVignette(c, 0.3f);
  return c;
}

Canvas duskOverTown() {
  Canvas c(800, 600);
  paintSky(c, rgb(0x2B3A6B), rgb(0xE98A5A), rgb(0xFFD39A), 0.62f);
  c.glow({560, 390}, 260, rgb(0xFFB070), 0.6f);
  c.draw(circle(560, 392, 34), rgb(0xFFF0C8), 3.0f);
  paintClouds(c, 11, 40, 300, rgb(0xFFC8A0), rgb(0x7A5A7A), 0.42f);
  paintHills(c, 12, 420, 40, solid(rgb(0x5B4A6A)));
  paintTown(c, 13, 470, 110, rgb(0x2E2840), rgb(0xFFD080), 0.18f);
  paintHills(c, 14, 520, 18, solid(rgb(0x1E1A2A)), 2.0f);
  paintGrain(c, 15, 0.03f);
  paintVignette(c, 0.35f);
  return c;
}

// The riverbank in spring, the cherry trees in bloom and petals in the grass, or in autumn, the
// same trees in red and gold over a paler bank (the seasons passing in chapter 4).
Canvas riverbankIn(bool autumn) {
  Canvas c(800, 600);
  paintSky(c, rgb(0x5C9BE0), rgb(0xA8D0F0), rgb(0xE8F4FA), 0.6f);
  paintClouds(c, 21, 20, 260, rgb(0xFFFFFF), rgb(0xB8C8E0), 0.45f);
  paintHills(c, 22, 330, 30, solid(rgb(0x8AA8C0)));
  paintHills(c, 23, 370, 20, solid(rgb(autumn ? 0x9A9860 : 0x6E9A70)), 1.5f);
  // The river: a band with reflected sky and glints.
  c.draw(polygon({{0, 400}, {800, 380}, {800, 470}, {0, 500}}),
         linear({0, 380}, {0, 500}, {{0, rgb(0x9CC8E8)}, {1, rgb(0x5A90B8)}}), 1.5f);
  Rng rng(24);
  for (int i = 0; i < 120; ++i) {
    float x = rng.range(0, 800), y = rng.range(395, 480);
    c.draw(capsule({x, y}, {x + rng.range(6, 18), y}, 0.8f), rgb(0xFFFFFF, 0.6f), 1.0f);
  }
  // The near bank with grass and a path.
  c.draw(polygon({{0, 490}, {800, 462}, {800, 600}, {0, 600}}),
         linear({0, 470}, {0, 600},
                {{0, rgb(autumn ? 0xB8B070 : 0x8CC070)}, {1, rgb(autumn ? 0x7A7A40 : 0x4E8A48)}}),
         1.5f);
  c.draw(polygon({{300, 600}, {520, 600}, {470, 520}, {420, 480}, {380, 484}, {400, 520}}),
         linear({0, 480}, {0, 600}, {{0, rgb(0xD8C8A0)}, {1, rgb(0xB8A078)}}), 2.0f);
  const Color autumnLeaves[] = {rgb(0xD8602C), rgb(0xE8A030), rgb(0xC04028), rgb(0xF0C050)};
  const Color* crown = autumn ? autumnLeaves : nullptr;
  paintSakuraTree(c, 110, 560, 1.25f, 25, autumn ? 0.8f : 1.0f, crown);
  paintSakuraTree(c, 700, 540, 1.0f, 26, autumn ? 0.8f : 1.0f, crown);
  if (!autumn) paintPetals(c, 27, 90);
  paintGrain(c, 28, 0.03f);
  return c;
}

Canvas riverbank() { return riverbankIn(false); }
Canvas riverbankInAutumn() { return riverbankIn(true); }

// The room's curtains, left (side 0) and right; the left one hangs over the pane's edge.
Shape curtain(int side) {
  float x0 = side ? 728 : 380, x1 = side ? 790 : 442;
  Path p({x0, 60});
  p.line({x1, 60}).curve({x1 + 6, 200}, {x1 - 10, 330}, {x1 + (side ? 8 : -4), 400}).line({x0, 400});
  return p.shape();
}

// The room on a rainy night; the window pane is (430, 90)–(730, 330).
Canvas roomAtNight() {
  Canvas c(800, 600);
  c.wash(linear({0, 0}, {0, 600}, {{0, rgb(0x3A3048)}, {1, rgb(0x2A2236)}}));
  // A rainy night outside the window: low clouds, no moon and no stars (they come out in the
  // night sky after the rain).
  Canvas outside(300, 240);
  paintSky(outside, rgb(0x161A2C), rgb(0x262C44), rgb(0x383E58), 0.7f);
  paintClouds(outside, 31, 0, 170, rgb(0x4A5068), rgb(0x1C2030), 0.7f);
  paintTown(outside, 32, 240, 70, rgb(0x141226), rgb(0xFFD890), 0.25f);
  c.stamp(outside, 430, 90);
  // Window frame and curtains.
  c.draw(subtract(roundedBox(420, 80, 740, 340, 4), roundedBox(430, 90, 730, 330, 0)), rgb(0xD8CCB8), 1.2f);
  c.draw(roundedBox(576, 90, 584, 330, 0), rgb(0xD8CCB8), 1.0f);
  c.draw(roundedBox(430, 206, 730, 213, 0), rgb(0xD8CCB8), 1.0f);
  for (int side = 0; side < 2; ++side) {
    float x0 = side ? 728 : 380, x1 = side ? 790 : 442;
    c.draw(curtain(side), linear({x0, 0}, {x1, 0}, {{0, rgb(0x8A5A6A)}, {0.5f, rgb(0xB07A88)}, {1, rgb(0x7A4A5A)}}),
           1.5f);
  }
  // Floor, desk and a warm lamp.
  c.draw(polygon({{0, 470}, {800, 470}, {800, 600}, {0, 600}}),
         linear({0, 470}, {0, 600}, {{0, rgb(0x5A4034)}, {1, rgb(0x3A2820)}}), 1.0f);
  c.draw(roundedBox(60, 380, 360, 400, 3), rgb(0x6A4A38), 1.2f);
  c.draw(roundedBox(80, 400, 96, 520, 2), rgb(0x503828), 1.0f);
  c.draw(roundedBox(324, 400, 340, 520, 2), rgb(0x503828), 1.0f);
  c.draw(polygon({{120, 300}, {200, 300}, {220, 350}, {100, 350}}), rgb(0xF0D8A8), 1.5f);
  c.draw(roundedBox(156, 350, 164, 380, 1), rgb(0x8A7050), 1.0f);
  c.glow({160, 340}, 260, rgb(0xFFB060), 0.45f);
  c.draw(roundedBox(240, 360, 300, 380, 2), rgb(0xE8E0D0), 1.0f);  // a book
  paintGrain(c, 33, 0.025f);
  paintVignette(c, 0.4f);
  return c;
}

// Weather behind the room: only the window pane lets rain or snow through, not its bars nor
// the curtains hanging in front of it.
Canvas roomWeatherMask() {
  Canvas c(800, 600, rgb(0xFFFFFF));
  c.draw(roundedBox(430, 90, 730, 330, 0), rgb(0x000000), 1.0f);
  c.draw(roundedBox(576, 90, 584, 330, 0), rgb(0xFFFFFF), 1.0f);
  c.draw(roundedBox(430, 206, 730, 213, 0), rgb(0xFFFFFF), 1.0f);
  for (int side = 0; side < 2; ++side) c.draw(curtain(side), rgb(0xFFFFFF), 1.5f);
  return c;
}

// The three ways of the picture choice: left to the shrine, ahead to the station, right to the
// sea. sel_crossroad.bmp paints each way in its own colour.
void crossroadShapes(Shape& shrine, Shape& station, Shape& sea) {
  // Kept above the message window (y 386 and below) so that clicks there pick nothing.
  shrine = polygon({{20, 170}, {250, 170}, {250, 380}, {20, 380}});
  station = polygon({{300, 150}, {500, 150}, {500, 380}, {300, 380}});
  sea = polygon({{550, 170}, {780, 170}, {780, 380}, {550, 380}});
}

Canvas crossroad() {
  Canvas c(800, 600);
  paintSky(c, rgb(0x6AA8E8), rgb(0xB8DAF4), rgb(0xF4E8D0), 0.65f);
  paintClouds(c, 41, 10, 200, rgb(0xFFFFFF), rgb(0xC0CCE0), 0.4f);
  paintHills(c, 42, 300, 24, solid(rgb(0x7A9AB0)));
  c.draw(polygon({{0, 380}, {800, 380}, {800, 600}, {0, 600}}), rgb(0x9AB878), 1.0f);
  // Three roads meeting at the bottom.
  c.draw(polygon({{330, 600}, {470, 600}, {420, 400}, {380, 400}}), rgb(0xC8B898), 1.5f);
  c.draw(polygon({{340, 600}, {400, 560}, {120, 440}, {80, 450}}), rgb(0xC8B898), 1.5f);
  c.draw(polygon({{460, 600}, {400, 560}, {680, 440}, {720, 450}}), rgb(0xC8B898), 1.5f);
  // Left: a shrine gate among trees.
  c.draw(circle(90, 330, 70), rgb(0x3E6A40), 3.0f);
  c.draw(circle(190, 320, 60), rgb(0x4A7848), 3.0f);
  c.draw(roundedBox(80, 300, 200, 314, 3), rgb(0xC83A2A), 1.2f);
  c.draw(roundedBox(90, 322, 190, 330, 2), rgb(0xC83A2A), 1.2f);
  c.draw(roundedBox(98, 300, 110, 440, 2), rgb(0xC83A2A), 1.2f);
  c.draw(roundedBox(170, 300, 182, 440, 2), rgb(0xC83A2A), 1.2f);
  // Ahead: the small station with its roof and a clock.
  c.draw(roundedBox(330, 270, 470, 390, 3), rgb(0xE8E0D0), 1.2f);
  c.draw(polygon({{315, 275}, {400, 220}, {485, 275}}), rgb(0x5A6A88), 1.5f);
  c.draw(circle(400, 300, 16), rgb(0xFFFFFF), 1.2f);
  c.draw(capsule({400, 300}, {400, 290}, 1.5f), rgb(0x222222), 1.0f);
  c.draw(capsule({400, 300}, {408, 302}, 1.5f), rgb(0x222222), 1.0f);
  c.draw(roundedBox(380, 340, 420, 390, 2), rgb(0x7A5A40), 1.0f);
  // Right: a glimpse of the sea between two slopes.
  c.draw(polygon({{560, 380}, {780, 360}, {780, 420}, {560, 430}}),
         linear({0, 360}, {0, 430}, {{0, rgb(0x4A88C8)}, {1, rgb(0x2A5A98)}}), 1.5f);
  c.draw(polygon({{560, 300}, {640, 330}, {620, 390}, {560, 400}}), rgb(0x6A9060), 2.0f);
  c.draw(polygon({{724, 312}, {736, 312}, {730, 290}}), rgb(0xFFFFFF, 0.9f), 1.0f);  // a sail
  for (int i = 0; i < 40; ++i) {
    float x = 570.0f + (i * 37) % 200, y = 372.0f + (i * 13) % 50;
    c.draw(capsule({x, y}, {x + 8, y}, 0.7f), rgb(0xFFFFFF, 0.7f), 1.0f);
  }
  // Wooden signposts that name the three ways.
  TextStyle label;
  label.size = 20, label.color = rgb(0x3A2418);
  const struct {
    float x, y;
    const char* text;
  } signs[] = {{135, 250, "神社"}, {400, 200, "駅"}, {665, 250, "海"}};
  for (const auto& sign : signs) {
    c.draw(roundedBox(sign.x - 3, sign.y + 10, sign.x + 3, sign.y + 70, 1), rgb(0x6A4A30), 1.0f);
    c.draw(roundedBox(sign.x - 34, sign.y - 16, sign.x + 34, sign.y + 14, 4), rgb(0xE8C890), 1.2f);
    c.draw(subtract(roundedBox(sign.x - 34, sign.y - 16, sign.x + 34, sign.y + 14, 4), roundedBox(sign.x - 32, sign.y - 14, sign.x + 32, sign.y + 12, 3)), rgb(0x8A6040), 1.0f);
    drawTextCentred(c, sign.text, sign.x, sign.y + 7, label);
  }
  paintGrain(c, 43, 0.03f);
  return c;
}

// The three places of the picture choice, each a scene of its own.
// The shrine on the left way: a red gate on a stone path between dark trees, the hall behind.
Canvas shrine() {
  Canvas c(800, 600);
  paintSky(c, rgb(0x6AA8E8), rgb(0xB8DAF4), rgb(0xF4E8D0), 0.65f);
  paintClouds(c, 44, 10, 180, rgb(0xFFFFFF), rgb(0xC0CCE0), 0.35f);
  paintHills(c, 45, 330, 20, solid(rgb(0x6A8A78)));
  c.draw(polygon({{0, 400}, {800, 400}, {800, 600}, {0, 600}}), rgb(0x8AA868), 1.0f);
  for (int i = 0; i < 7; ++i) {
    float x = i < 4 ? 20.0f + 60 * i : 560.0f + 70 * (i - 4), y = 300.0f + 18 * (i % 2);
    c.draw(circle(x, y, 90), rgb(i % 2 ? 0x3E6A40 : 0x4A7848), 3.0f);
  }
  // The hall: a dark roof with curved eaves over a wooden front.
  c.draw(roundedBox(300, 290, 500, 390, 2), rgb(0x8A5A3A), 1.2f);
  c.draw(polygon({{270, 300}, {330, 250}, {470, 250}, {530, 300}}), rgb(0x4A4A5A), 1.5f);
  c.draw(roundedBox(380, 330, 420, 390, 2), rgb(0xD8B060), 1.0f);  // the offering box and bell rope
  c.draw(capsule({400, 290}, {400, 330}, 2), rgb(0xE0D0B0), 1.0f);
  c.draw(circle(400, 290, 7), rgb(0xE8C040), 1.0f);
  // The stone path, wider towards us.
  c.draw(polygon({{360, 395}, {440, 395}, {560, 600}, {240, 600}}), rgb(0xC8C0B0), 1.5f);
  for (int i = 0; i < 6; ++i) {
    float y = 410.0f + 34 * i + 2.0f * i * i, w = 44.0f + 22 * i;
    c.draw(capsule({400 - w, y}, {400 + w, y}, 1.0f), rgb(0xA8A090), 1.0f);
  }
  // The gate in front: two pillars, the upper beams and the tie beam.
  c.draw(roundedBox(160, 120, 640, 146, 6), rgb(0xC83A2A), 1.2f);
  c.draw(roundedBox(150, 112, 650, 124, 4), rgb(0x2A2226), 1.2f);
  c.draw(roundedBox(200, 180, 600, 196, 3), rgb(0xC83A2A), 1.2f);
  c.draw(roundedBox(380, 146, 420, 180, 2), rgb(0xC83A2A), 1.2f);
  c.draw(roundedBox(230, 140, 262, 560, 3), rgb(0xC83A2A), 1.2f);
  c.draw(roundedBox(538, 140, 570, 560, 3), rgb(0xC83A2A), 1.2f);
  c.draw(roundedBox(224, 540, 268, 566, 3), rgb(0x2A2226), 1.2f);
  c.draw(roundedBox(532, 540, 576, 566, 3), rgb(0x2A2226), 1.2f);
  paintGrain(c, 46, 0.03f);
  paintVignette(c, 0.25f);
  return c;
}

// The small station ahead: the platform's edge and the rails, the building with its clock
// five minutes fast over the door and the timetable on the wall, both beside the middle where
// a character stands.
Canvas station() {
  Canvas c(800, 600);
  paintSky(c, rgb(0x6AA8E8), rgb(0xB8DAF4), rgb(0xF4E8D0), 0.65f);
  paintClouds(c, 47, 10, 160, rgb(0xFFFFFF), rgb(0xC0CCE0), 0.35f);
  paintHills(c, 48, 300, 24, solid(rgb(0x7A9AB0)));
  c.draw(roundedBox(60, 150, 740, 420, 4), rgb(0xE8E0D0), 1.2f);
  c.draw(polygon({{30, 160}, {400, 90}, {770, 160}}), rgb(0x5A6A88), 1.5f);
  c.draw(circle(180, 190, 26), rgb(0xFFFFFF), 1.2f);
  c.draw(subtract(circle(180, 190, 28), circle(180, 190, 25)), rgb(0x3A3A48), 1.0f);
  c.draw(capsule({180, 190}, {180, 171}, 2.0f), rgb(0x222222), 1.0f);
  c.draw(capsule({180, 190}, {192, 196}, 2.2f), rgb(0x222222), 1.0f);
  // The timetable: a board of rows of small times.
  c.draw(roundedBox(540, 190, 720, 360, 3), rgb(0x2E3A50), 1.2f);
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 4; ++col) {
      float x = 556.0f + 40 * col, y = 212.0f + 21 * row;
      c.draw(capsule({x, y}, {x + 24 - 5 * ((row + col) % 3), y}, 2.0f), rgb(0xF0E8C0), 1.0f);
    }
  c.draw(roundedBox(90, 230, 270, 420, 3), rgb(0x7A5A40), 1.0f);  // the door
  c.draw(roundedBox(100, 240, 260, 320, 2), rgb(0xA8C8E0), 1.0f);
  // The platform and, beyond its edge, the rails.
  c.draw(polygon({{0, 420}, {800, 420}, {800, 520}, {0, 520}}), rgb(0xB8B0A0), 1.0f);
  c.draw(roundedBox(0, 512, 800, 520, 0), rgb(0xE8D040), 1.0f);
  c.draw(polygon({{0, 520}, {800, 520}, {800, 600}, {0, 600}}), rgb(0x7A6A5A), 1.0f);
  for (int i = 0; i < 16; ++i) c.draw(roundedBox(i * 52.0f, 548, i * 52.0f + 30, 590, 2), rgb(0x5A4A3A), 1.0f);
  c.draw(roundedBox(0, 552, 800, 558, 1), rgb(0xA8A8B0), 1.0f);
  c.draw(roundedBox(0, 578, 800, 584, 1), rgb(0xA8A8B0), 1.0f);
  paintGrain(c, 49, 0.03f);
  paintVignette(c, 0.25f);
  return c;
}

// The sea at the top of the slope: the water to the horizon with glints and a sail, the beach
// and a low wall in front.
Canvas seaside() {
  Canvas c(800, 600);
  paintSky(c, rgb(0x4A90E0), rgb(0xA8D4F4), rgb(0xF0F4F8), 0.7f);
  paintClouds(c, 50, 20, 220, rgb(0xFFFFFF), rgb(0xC0CCE0), 0.4f);
  c.draw(polygon({{0, 300}, {800, 300}, {800, 470}, {0, 470}}),
         linear({0, 300}, {0, 470}, {{0, rgb(0x3A78C0)}, {1, rgb(0x5AA8D8)}}), 1.0f);
  Rng rng(55);
  for (int i = 0; i < 160; ++i) {
    float y = rng.range(305, 465), x = rng.range(0, 800), len = 4 + (y - 300) / 12;
    c.draw(capsule({x, y}, {x + len, y}, 0.6f + (y - 300) / 200), rgb(0xFFFFFF, 0.65f), 1.0f);
  }
  c.draw(polygon({{612, 292}, {628, 292}, {620, 262}}), rgb(0xFFFFFF, 0.95f), 1.0f);  // a sail
  c.draw(roundedBox(606, 292, 634, 297, 2), rgb(0x8A5A3A), 1.0f);
  c.draw(polygon({{0, 470}, {800, 455}, {800, 600}, {0, 600}}),
         linear({0, 455}, {0, 600}, {{0, rgb(0xF0DCA8)}, {1, rgb(0xD8C088)}}), 2.0f);
  for (int i = 0; i < 5; ++i) {
    float x = 80.0f + 160 * i;
    c.draw(ellipse(x, 468 - i * 3.0f, 70, 5), rgb(0xFFFFFF, 0.7f), 3.0f);  // the foam
  }
  c.draw(roundedBox(-10, 560, 810, 610, 4), rgb(0x9A9890), 1.2f);  // the wall along the road
  paintGrain(c, 56, 0.03f);
  return c;
}

Canvas crossroadMask() {
  Canvas c(800, 600, rgb(0x000000));
  Shape shrine, station, sea;
  crossroadShapes(shrine, station, sea);
  c.draw(shrine, rgb(0xFF0000), 0.01f);
  c.draw(station, rgb(0x0000FF), 0.01f);
  c.draw(sea, rgb(0xFFFF00), 0.01f);
  return c;
}

Canvas snowyStreet() {
  Canvas c(800, 600);
  paintSky(c, rgb(0x1A2240), rgb(0x3A4470), rgb(0x6A6A90), 0.6f);
  paintClouds(c, 51, 0, 200, rgb(0x6A6A90), rgb(0x3A3A60), 0.5f);
  paintTown(c, 52, 420, 200, rgb(0x282A44), rgb(0xFFD890), 0.3f);
  // Snow on the ground and a road into the distance.
  c.draw(polygon({{0, 420}, {800, 420}, {800, 600}, {0, 600}}),
         linear({0, 420}, {0, 600}, {{0, rgb(0xC8CCE0)}, {1, rgb(0xF0F2FA)}}), 1.0f);
  c.draw(polygon({{340, 420}, {460, 420}, {640, 600}, {160, 600}}), rgb(0xA8AECC), 2.0f);
  // Street lamps with their glow.
  for (int i = 0; i < 3; ++i) {
    float x = 140 + i * 260, top = 250 + i * 10;
    c.draw(roundedBox(x - 3, top, x + 3, 470, 1), rgb(0x202030), 1.0f);
    c.draw(roundedBox(x - 12, top - 14, x + 12, top + 2, 3), rgb(0xFFE8B0), 1.0f);
    c.glow({x, top - 6}, 120, rgb(0xFFC070), 0.6f);
    c.draw(ellipse(x, 478, 70, 12), rgb(0xFFE0A0, 0.35f), 10.0f);
  }
  paintSnowfall(c, 53, 160);
  paintGrain(c, 54, 0.025f);
  paintVignette(c, 0.3f);
  return c;
}

Canvas snowyStreetHighlight() {
  Canvas c(800, 600, rgb(0x000000));
  for (int i = 0; i < 3; ++i) c.glow({140.0f + i * 260, 244.0f + i * 10}, 60, rgb(0xFFFFFF), 1.0f);
  return c;
}

Canvas roomHighlight() {
  Canvas c(800, 600, rgb(0x000000));
  c.glow({160, 330}, 90, rgb(0xFFFFFF), 1.0f);
  return c;
}

Canvas nightSky() {
  Canvas c(800, 600);
  paintSky(c, rgb(0x050818), rgb(0x141C44), rgb(0x34305A), 0.7f);
  // A faint milky way along a diagonal.
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      float d = std::fabs((x - 800) * 0.6f + y - 100) / 140.0f;
      float k = std::exp(-d * d) * fbm(x / 60.0f, y / 60.0f, 61) * 0.35f;
      if (k > 0.005f) c.blend(x, y, rgb(0xB8B0E8), k);
    }
  paintStars(c, 62, 700, 520);
  paintMoon(c, 160, 120, 40, rgb(0xFFF8E0));
  paintHills(c, 63, 540, 30, solid(rgb(0x0A0A18)), 1.5f);
  return c;
}

// Taller than the screen: the sky at the top, the town at the bottom (for scrolls).
Canvas tallSky() {
  Canvas c(800, 1200);
  paintSky(c, rgb(0x3A6AC8), rgb(0x88C0F0), rgb(0xF8E8D0), 0.7f);
  paintClouds(c, 71, 80, 800, rgb(0xFFFFFF), rgb(0xB0C0DC), 0.45f);
  paintHills(c, 72, 1000, 40, solid(rgb(0x8AA0C0)));
  paintTown(c, 73, 1100, 140, rgb(0x5A6A88), rgb(0xFFF0C0), 0.0f);
  paintHills(c, 74, 1150, 16, solid(rgb(0x4A6A50)), 2.0f);
  paintGrain(c, 75, 0.03f);
  return c;
}

// Event pictures: a character large in front of a background.
Canvas eventSakura() {
  Canvas c = riverbank();
  drawCharacter(c, Character::Tsumugi, Expression::Smile, 180, -60, 1.45f);
  paintPetals(c, 81, 60, 1.6f);
  paintVignette(c, 0.25f);
  return c;
}

Canvas eventSnow() {
  Canvas c = snowyStreet();
  drawCharacter(c, Character::Hiyori, Expression::Smile, 140, -50, 1.35f);
  drawCharacter(c, Character::Tsumugi, Expression::Normal, 380, -30, 1.3f);
  paintSnowfall(c, 82, 120);
  return c;
}

}  // namespace

void addBackgrounds(Recipes& out) {
  out.push_back({"bg_classroom.bmp", false, classroom});
  out.push_back({"bg_dusk.bmp", false, duskOverTown});
  out.push_back({"bg_riverbank.bmp", false, riverbank});
  out.push_back({"bg_riverbank_autumn.bmp", false, riverbankInAutumn});
  out.push_back({"bg_room_night.bmp", false, roomAtNight});
  out.push_back({"mask_room_window.bmp", false, roomWeatherMask});
  out.push_back({"hl_room_night.bmp", false, roomHighlight});
  out.push_back({"bg_crossroad.bmp", false, crossroad});
  out.push_back({"bg_shrine.bmp", false, shrine});
  out.push_back({"bg_station.bmp", false, station});
  out.push_back({"bg_sea.bmp", false, seaside});
  out.push_back({"sel_crossroad.bmp", false, crossroadMask});
  out.push_back({"bg_snow_street.bmp", false, snowyStreet});
  out.push_back({"hl_snow_street.bmp", false, snowyStreetHighlight});
  out.push_back({"bg_night_sky.bmp", false, nightSky});
  out.push_back({"bg_sky_tall.bmp", false, tallSky});
  out.push_back({"ev_sakura.bmp", false, eventSakura});
  out.push_back({"ev_snow.bmp", false, eventSnow});
}

}  // namespace demo
