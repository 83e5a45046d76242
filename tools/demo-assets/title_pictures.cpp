// The title sequence: the two logos, the five title pictures that build the title scene layer by
// layer, and the button sheet "Title_button.bmp" (rows at y 0, 30 … 180; looks at x 0, 170, 340).
#include <cmath>

#include "characters.h"
#include "noise.h"
#include "pictures.h"
#include "scenery.h"
#include "text.h"

namespace demo {
namespace {

// A spool wound with thread: the mark of the Tsumugi name.
void spool(Canvas& c, float cx, float cy, float r, Color thread) {
  c.draw(roundedBox(cx - r * 0.9f, cy - r, cx + r * 0.9f, cy - r * 0.78f, r * 0.1f), rgb(0xB08A60), 1.2f);
  c.draw(roundedBox(cx - r * 0.9f, cy + r * 0.78f, cx + r * 0.9f, cy + r, r * 0.1f), rgb(0xB08A60), 1.2f);
  c.draw(roundedBox(cx - r * 0.7f, cy - r * 0.8f, cx + r * 0.7f, cy + r * 0.8f, r * 0.1f),
         linear({cx - r, 0}, {cx + r, 0}, {{0, mix(thread, rgb(0x000000), 0.25f)}, {0.4f, mix(thread, rgb(0xFFFFFF), 0.3f)}, {1, mix(thread, rgb(0x000000), 0.3f)}}), 1.2f);
  for (float y = cy - r * 0.7f; y < cy + r * 0.75f; y += r * 0.12f)
    c.draw(capsule({cx - r * 0.68f, y}, {cx + r * 0.68f, y + r * 0.05f}, 0.7f), mix(thread, rgb(0x000000), 0.2f), 1.0f);
  // The loose end of the thread curling away to the right.
  std::vector<Vec> p;
  for (int i = 0; i <= 60; ++i) {
    float t = i / 60.0f;
    p.push_back({cx + r * 0.7f + t * r * 2.6f, cy + r * 0.3f - std::sin(t * 6.0f) * r * 0.35f * (1 - t * 0.5f)});
  }
  for (size_t i = 1; i < p.size(); ++i) c.draw(capsule(p[i - 1], p[i], 1.4f), thread, 1.0f);
}

Canvas brandLogo() {
  Canvas c(800, 600, rgb(0xFFFFFF));
  c.wash(radial({400, 300}, 520, {{0, rgb(0xFFFFFF)}, {1, rgb(0xF6EEF2)}}));
  spool(c, 330, 250, 60, rgb(0xE06A88));
  TextStyle big;
  big.face = Face::Mincho, big.size = 56, big.color = rgb(0x3A3048), big.spacing = 10;
  drawTextCentred(c, "TSUMUGI WORKS", 400, 400, big);
  TextStyle small;
  small.size = 22, small.color = rgb(0x8A7A90), small.spacing = 6;
  drawTextCentred(c, "つむぎ工房", 400, 446, small);
  return c;
}

Canvas engineLogo() {
  Canvas c(800, 600, rgb(0xFFFFFF));
  c.wash(linear({0, 0}, {0, 600}, {{0, rgb(0xFFFFFF)}, {1, rgb(0xEAF2FA)}}));
  // Three interlaced threads forming a ring.
  const Color threads[] = {rgb(0xE06A88), rgb(0x4A86C8), rgb(0xE8B040)};
  for (int k = 0; k < 3; ++k) {
    std::vector<Vec> p;
    for (int i = 0; i <= 240; ++i) {
      float t = float(M_PI) * 2 * i / 240;
      float r = 90 + 14 * std::sin(3 * t + k * 2.094f);
      p.push_back({400 + std::cos(t) * r, 230 + std::sin(t) * r});
    }
    for (size_t i = 1; i < p.size(); ++i) c.draw(capsule(p[i - 1], p[i], 3.2f), threads[k], 1.0f);
  }
  TextStyle s;
  s.size = 20, s.color = rgb(0x8A90A0), s.spacing = 4;
  drawTextCentred(c, "powered by", 400, 380, s);
  TextStyle name;
  name.face = Face::Mincho, name.size = 64, name.color = rgb(0x2A3048), name.spacing = 6;
  drawTextCentred(c, "Tsumugi", 400, 450, name);
  s.size = 18;
  drawTextCentred(c, "visual novel engine", 400, 486, s);
  return c;
}

// The title pictures add one layer each; the fifth is the finished title (and the base of the
// button sheet, so the buttons sit seamlessly on it).
Canvas titleBase(int stage) {
  Canvas c(800, 600);
  paintSky(c, rgb(0x7AA8E0), rgb(0xF4C8D8), rgb(0xFFF0E0), 0.62f);
  c.glow({620, 420}, 380, rgb(0xFFE0C0), 0.5f);
  if (stage >= 2) {
    paintClouds(c, 101, 30, 320, rgb(0xFFFFFF), rgb(0xD8B8D0), 0.42f);
    paintHills(c, 102, 470, 30, solid(rgb(0xB8A8C8)));
    paintHills(c, 103, 520, 22, solid(rgb(0x8AAA88)), 1.6f);
  }
  if (stage >= 3) {
    paintSakuraTree(c, 90, 610, 1.35f, 104);
    paintPetals(c, 105, 70, 1.2f);
  }
  if (stage >= 4) drawCharacter(c, Character::Tsumugi, Expression::Smile, 500, 70, 1.0f);
  if (stage >= 5) {
    c.draw(roundedBox(250, 150, 550, 330, 30), rgb(0xFFFFFF, 0.35f), 30.0f);
    TextStyle t;
    t.face = Face::Mincho, t.size = 120, t.color = rgb(0xFFFFFF), t.outline = 4, t.outlineColor = rgb(0xC04A70);
    t.shadow = 4, t.shadowColor = rgb(0x402030, 0.35f);
    drawTextCentred(c, "紬", 400, 270, t);
    TextStyle sub;
    sub.face = Face::Mincho, sub.size = 26, sub.color = rgb(0x6A2A48), sub.outline = 2, sub.outlineColor = rgb(0xFFFFFF);
    drawTextCentred(c, "～ 春をほどく糸 ～", 400, 312, sub);
    TextStyle latin;
    latin.size = 18, latin.color = rgb(0xFFFFFF), latin.spacing = 8, latin.outline = 1.5f, latin.outlineColor = rgb(0xA04A70);
    drawTextCentred(c, "TSUMUGI  DEMO", 400, 352, latin);
    TextStyle credit;
    credit.size = 14, credit.color = rgb(0x5A4A60);
    drawText(c, "Tsumugi engine demo game", 16, 588, credit);
  }
  paintGrain(c, 106 + stage, 0.02f);
  return c;
}

Canvas titleButtons() {
  const Canvas base = titleBase(5);
  const char* labels[7] = {"はじめから", "つづきから", "ＣＧモード", "回想モード", "サウンド", "キャラクター", "おわる"};
  // Rows 0, 30 and 180 are the start, load and quit buttons drawn at (315, 390/425/460), rows
  // 60 to 150 the extra screens' buttons along the bottom at x 35, 225, 415, 605, y 530; each
  // row's background is the title picture under the place where that button appears.
  const int placeX[7] = {315, 315, 35, 225, 415, 605, 315};
  const int placeY[7] = {390, 425, 530, 530, 530, 530, 460};
  Canvas c(510, 210);
  for (int row = 0; row < 7; ++row)
    for (int look = 0; look < 3; ++look) {
      int x = 170 * look, y = 30 * row;
      c.copy(base, placeX[row], placeY[row], 170, 30, x, y);
      float press = look == 2 ? 1.0f : 0.0f;
      Color fill = look == 0 ? rgb(0xFFFFFF, 0.72f) : look == 1 ? rgb(0xFFD8E6, 0.92f) : rgb(0xE890B0, 0.95f);
      Shape pill = roundedBox(x + 6, y + 3 + press, x + 164, y + 27 + press, 12);
      if (look == 1) c.draw(offset(pill, 2), rgb(0xFFFFFF, 0.6f), 4.0f);
      c.draw(pill, fill, 1.2f);
      c.draw(subtract(pill, offset(pill, -1.5f)), look == 0 ? rgb(0xD8A8C0) : rgb(0xC04A70), 1.0f);
      TextStyle s;
      s.size = 17, s.spacing = 2;
      s.color = look == 2 ? rgb(0xFFFFFF) : rgb(0x5A2A48);
      drawTextCentred(c, labels[row], x + 85, y + 21 + press, s);
    }
  return c;
}

}  // namespace

void addTitlePictures(Recipes& out) {
  out.push_back({"ブランドロゴ.bmp", false, brandLogo});
  out.push_back({"NVAロゴ.bmp", false, engineLogo});
  for (int i = 1; i <= 5; ++i) out.push_back({"title_base00" + std::to_string(i) + ".bmp", false, [i] { return titleBase(i); }});
  out.push_back({"Title_button.bmp", true, titleButtons});
}

}  // namespace demo
