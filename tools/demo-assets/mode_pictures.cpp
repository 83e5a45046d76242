// Pictures of the extra modes and the character profiles: page backgrounds, button sheets,
// thumbnail pages (unlocked and locked), the music room's track rows and the profile pages.
// Their layouts follow the screens' source rectangles; docs/demo.md lists them.
#include <string>

#include "characters.h"
#include "noise.h"
#include "pictures.h"
#include "scenery.h"
#include "text.h"
#include "tracks.h"

namespace demo {
namespace {

const Color kInk = rgb(0x3A3048);

Canvas modeBackground(const char* caption) {
  Canvas c(800, 600);
  paintSky(c, rgb(0xF8E8F0), rgb(0xF0E0EC), rgb(0xE0D0E8), 0.5f);
  paintPetals(c, 201, 40, 1.0f);
  TextStyle t;
  t.face = Face::Mincho, t.size = 34, t.color = rgb(0x6A2A48), t.outline = 2, t.outlineColor = rgb(0xFFFFFF);
  drawText(c, caption, 32, 56, t);
  return c;
}

void labelButton(Canvas& c, float x, float y, float w, float h, const char* label, bool lit) {
  Shape b = roundedBox(x + 1, y + 1, x + w - 1, y + h - 1, h / 2 - 1);
  c.draw(b, lit ? rgb(0xF48AAE) : rgb(0xFFFFFF, 0.85f), 1.2f);
  c.draw(subtract(b, offset(b, -1.5f)), rgb(0xC04A70), 1.0f);
  TextStyle s;
  s.size = int(h * 0.55f), s.color = lit ? rgb(0xFFFFFF) : rgb(0x5A2A48);
  drawTextCentred(c, label, x + w / 2, y + h * 0.72f, s);
}

// A picture cut at the screen rectangle it is drawn over, so that what the engine copies plainly
// (without alpha) sits seamlessly on the background.
Canvas under(const Canvas& background, int x, int y, int w, int h) {
  Canvas c(w, h);
  c.copy(background, x, y, w, h, 0, 0);
  return c;
}

// CG gallery: back, previous and next at (722, 76), (722, 16), (722, 46), at rest on the
// background and lit at the same places of the button sheet; the page digits 12 × 20 at
// (70, 20d) of the sheet go into the white counter at (607 … 664, 79).
void cgControls(Canvas& c, bool lit) {
  labelButton(c, 722, 16, 70, 27, "前へ", lit);
  labelButton(c, 722, 46, 70, 27, "次へ", lit);
  labelButton(c, 722, 76, 70, 27, "戻る", lit);
}

Canvas cgBackground() {
  Canvas c = modeBackground("ＣＧモード");
  for (int i = 0; i < 9; ++i) {
    float x = 120.0f + 220 * (i % 3), y = 148.0f + 160 * (i / 3);
    c.draw(roundedBox(x - 6, y - 6, x + 126, y + 96, 6), rgb(0xFFFFFF, 0.6f), 2.0f);
  }
  c.draw(roundedBox(600, 76, 671, 102, 5), rgb(0xFFFFFF), 1.0f);
  TextStyle s;
  s.size = 18, s.color = kInk;
  drawText(c, "/", 631, 96, s);
  cgControls(c, false);
  return c;
}

Canvas cgButtons() {
  Canvas c = cgBackground();
  cgControls(c, true);
  c.draw(roundedBox(68, -2, 84, 202, 0), rgb(0xFFFFFF), 1.0f);
  TextStyle d;
  d.size = 18, d.color = kInk;
  for (int k = 0; k < 10; ++k) drawTextCentred(c, std::to_string(k), 76, 20.0f * k + 16, d);
  return c;
}

// The CG entries of cg.csv in order (the first picture of each), nine to a page.
const char* const kCgFirst[] = {"ev_sakura.bmp", "ev_snow.bmp",      "bg_sky_tall.bmp",    "bg_dusk.bmp",
                                "bg_room_night.bmp", "bg_snow_street.bmp", "bg_night_sky.bmp", "bg_crossroad.bmp"};

Canvas cgThumbnails(bool locked) {
  Canvas c(360, 270, locked ? rgb(0x8A8098) : rgb(0x000000, 0));
  for (int i = 0; i < 9 && i < int(std::size(kCgFirst)); ++i) {
    int x = 120 * (i % 3), y = 90 * (i / 3);
    if (locked) {
      c.draw(roundedBox(x + 48.0f, y + 40.0f, x + 72.0f, y + 62.0f, 3), rgb(0xE8E0F0), 1.0f);
      c.draw(subtract(circle(x + 60.0f, y + 40.0f, 9), circle(x + 60.0f, y + 40.0f, 6)), rgb(0xE8E0F0), 1.0f);
    } else {
      Canvas full = paintByName(kCgFirst[i]);
      c.copy(resized(full, 120, full.height() * 120 / full.width()), 0, 0, 120, 90, x, y);
    }
  }
  return c;
}

// Recollection: entries 184 × 208 from the page picture; back, previous and next buttons.
// In the order of scene.csv: the riverbank (scene1.txt), the night (scene2.txt), the snow
// (scene3.txt), named as the chapters are.
const char* const kScenes[] = {"河原の桜", "夜の窓辺", "雪の約束"};
const char* const kScenePictures[] = {"ev_sakura.bmp", "bg_room_night.bmp", "ev_snow.bmp"};

Canvas sceneBackground();

// Drawn over the background at (224, 96).
Canvas scenePage(bool locked) {
  Canvas c = under(sceneBackground(), 224, 96, 552, 416);
  for (int i = 0; i < 3; ++i) {
    int x = 184 * (i % 3), y = 208 * (i / 3);
    c.draw(roundedBox(x + 4.0f, y + 4.0f, x + 180.0f, y + 204.0f, 8), rgb(0xFFFFFF, 0.9f), 1.2f);
    if (locked) {
      c.draw(roundedBox(x + 16.0f, y + 16.0f, x + 176.0f, y + 136.0f, 4), rgb(0x8A8098), 1.0f);
    } else {
      Canvas full = paintByName(kScenePictures[i]);
      c.copy(resized(full, 160, 120), 0, 0, 160, 120, x + 16, y + 16);
    }
    TextStyle s;
    s.size = 18, s.color = kInk;
    drawTextCentred(c, locked ? "？？？" : kScenes[i], x + 92.0f, y + 172.0f, s);
  }
  return c;
}

// Back, previous page, next page and the page tabs (to pages 1, 2, 3, 5 and 6), at rest on the
// background and lit on the button sheet.
void sceneControls(Canvas& c, bool lit) {
  labelButton(c, 632, 16, 136, 40, "戻る", lit);
  labelButton(c, 488, 536, 136, 40, "前のページ", lit);
  labelButton(c, 632, 536, 136, 40, "次のページ", lit);
  const char* tabs[5] = {"ページ１", "ページ２", "ページ３", "ページ５", "ページ６"};
  for (int i = 0; i < 5; ++i) labelButton(c, 32, 144.0f + 56 * i, 176, 40, tabs[i], lit);
}

Canvas sceneBackground() {
  Canvas c = modeBackground("回想モード");
  sceneControls(c, false);
  return c;
}

Canvas sceneButtons() {
  Canvas c = sceneBackground();
  sceneControls(c, true);
  return c;
}

Canvas soundBackground();

// Music room: rows 360 × 32, rows 0–10 at (0, 32r) and 11–21 at (360, 32(r − 11)), each cut
// over the background at its screen place (32, 80 + 40r) or (408, 80 + 40(r − 11)).
Canvas trackRows(int look) {
  const Canvas background = soundBackground();
  Canvas c(720, 352);
  for (int r = 0; r < 22; ++r) {
    int x = r < 11 ? 0 : 360, y = 32 * (r < 11 ? r : r - 11);
    c.copy(background, r < 11 ? 32 : 408, 80 + 40 * (r < 11 ? r : r - 11), 360, 32, x, y);
    bool has = r < int(std::size(kTracks));
    Color fill = look == 0 ? rgb(0xFFFFFF, 0.7f) : look == 1 ? rgb(0xFFD8E6, 0.95f) : rgb(0xF48AAE, 0.95f);
    c.draw(roundedBox(x + 2.0f, y + 2.0f, x + 358.0f, y + 30.0f, 8), has ? fill : rgb(0xFFFFFF, 0.3f), 1.2f);
    if (!has) continue;
    TextStyle s;
    s.size = 18, s.color = look == 2 ? rgb(0xFFFFFF) : kInk;
    drawText(c, (std::to_string(r + 1) + ".  " + kTracks[r].title).c_str(), x + 16.0f, y + 23.0f, s);
    if (look == 2) c.draw(polygon({{x + 330.0f, y + 9.0f}, {x + 344.0f, y + 16.0f}, {x + 330.0f, y + 23.0f}}), rgb(0xFFFFFF), 1.0f);
  }
  return c;
}

// Back, the page buttons and play, stop, pause, restart; lit on the button sheet.
void soundControls(Canvas& c, bool lit) {
  labelButton(c, 632, 16, 136, 40, "戻る", lit);
  labelButton(c, 28, 534, 144, 40, "前のページ", lit);
  labelButton(c, 175, 534, 144, 40, "次のページ", lit);
  const char* glyphs[4] = {"▶", "■", "∥", "再"};
  for (int i = 0; i < 4; ++i) labelButton(c, 584.0f + 40 * i, 536, 32, 40, glyphs[i], lit);
}

Canvas soundBackground() {
  Canvas c = modeBackground("サウンドモード");
  soundControls(c, false);
  // The playing time is written at (540, 57).
  c.draw(roundedBox(530, 50, 612, 88, 6), rgb(0xFFFFFF, 0.8f), 1.2f);
  return c;
}

Canvas soundButtons() {
  Canvas c = soundBackground();
  soundControls(c, true);
  return c;
}

// Profiles: a menu of seven 202 × 42 buttons (sheet columns x 0 normal, 202 highlighted) and
// the seven pages "b01.bmp" … "b07.bmp".
const char* const kProfileNames[7] = {"紬", "日和", "先生", "ぼく", "おばさん", "金魚", "河原の桜"};
// The pages without a portrait: a few lines each, centred.
const char* const kProfileLines[5][4] = {
    {"声だけの先生。", "「廊下は走らない！」が口ぐせ。", "いつか登場するかも？", ""},
    {"ぼく", "この物語の語り手。", "紬のとなり、日和の坂の下に住んでいる。", "大事なことほど、言葉にできない。"},
    {"おばさん", "紬から見た、ぼくのお母さん。", "雨の夜でも、紬を家に上げてくれる。", "日和の引っこしを、早くから知っていた。"},
    {"金魚", "秋祭りで紬がすくった三びき。", "一ぴきずつ分けて、三人で名前をつけた。", "いまも元気に泳いでいる。"},
    {"河原の桜", "三人がいつも見上げてきた桜。", "毎年、桜の下で会おう――", "その約束の場所。"},
};

Canvas profileBackground() {
  Canvas c = modeBackground("キャラクター");
  labelButton(c, 722, 76, 70, 27, "戻る", false);
  return c;
}

// Each cell is cut over the background at its button's place, (149 | 449, 179 + 90 row).
Canvas profileButtons() {
  const Canvas background = profileBackground();
  Canvas c(404, 294);
  for (int k = 0; k < 7; ++k)
    for (int lit = 0; lit < 2; ++lit) {
      c.copy(background, k < 4 ? 149 : 449, 179 + 90 * (k % 4), 202, 42, 202 * lit, 42 * k);
      labelButton(c, 202.0f * lit, 42.0f * k, 202, 42, kProfileNames[k], lit);
    }
  return c;
}

Canvas profilePage(int k) {
  Canvas c = modeBackground(kProfileNames[k]);
  TextStyle s;
  s.size = 22, s.color = kInk;
  if (k == 0) {
    drawCharacter(c, Character::Tsumugi, Expression::Smile, 420, 40, 1.0f);
    const char* lines[] = {"紬（つむぎ）", "高校二年生。", "手芸部で糸を紡ぐのが好き。", "春になると河原で桜を見る。"};
    for (int i = 0; i < 4; ++i) drawText(c, lines[i], 60, 160.0f + 44 * i, s);
  } else if (k == 1) {
    drawCharacter(c, Character::Hiyori, Expression::Smile, 420, 40, 1.0f);
    const char* lines[] = {"日和（ひより）", "紬の幼なじみ。", "星を見るのが好きで、", "いつも空を見上げている。"};
    for (int i = 0; i < 4; ++i) drawText(c, lines[i], 60, 160.0f + 44 * i, s);
  } else {
    for (int i = 0; i < 4; ++i) drawTextCentred(c, kProfileLines[k - 2][i], 400, 220.0f + 48 * i, s);
  }
  return c;
}

}  // namespace

void addModePictures(Recipes& out) {
  out.push_back({"cgmode_back.bmp", false, cgBackground});
  out.push_back({"cgmode_button.bmp", false, cgButtons});
  out.push_back({"cgmode_page1.bmp", false, [] { return cgThumbnails(false); }});
  out.push_back({"cgmode_lock.bmp", false, [] { return cgThumbnails(true); }});
  out.push_back({"kaisou_back.bmp", false, sceneBackground});
  out.push_back({"kaisou_button.bmp", false, sceneButtons});
  out.push_back({"kaisou_mode_page1.bmp", false, [] { return scenePage(false); }});
  out.push_back({"kaisou_lock.bmp", false, [] { return scenePage(true); }});
  out.push_back({"sound_back.bmp", false, soundBackground});
  out.push_back({"sound_button.bmp", false, soundButtons});
  out.push_back({"sound_mode_page1_off.bmp", false, [] { return trackRows(0); }});
  out.push_back({"sound_mode_page1_on.bmp", false, [] { return trackRows(1); }});
  out.push_back({"sound_mode_page1_play.bmp", false, [] { return trackRows(2); }});
  out.push_back({"profile_back.bmp", false, profileBackground});
  out.push_back({"profile_button.bmp", false, profileButtons});
  for (int k = 0; k < 7; ++k) out.push_back({"b0" + std::to_string(k + 1) + ".bmp", false, [k] { return profilePage(k); }});
}

}  // namespace demo
