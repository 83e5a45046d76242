// Character figures: long-haired Tsumugi with a red ribbon and short-haired Hiyori with a star
// pin, both in sailor uniforms; the expressions change eyes, brows, mouth and blush.
#include "characters.h"

#include <cmath>
#include <vector>

#include "pictures.h"

namespace demo {
namespace {

// Paints a figure in layers from back to front, using coordinates of a 400 by 600 design that
// Frame maps onto the canvas. drawCharacter looks up the colours and the facial settings
// separately, so any expression works with either character, then paints back hair, body, collar,
// scarf and head, calls drawFace, and finishes with the fringe and hair ornaments. Later shapes
// hide earlier ones, so the order of the calls is part of the picture. addCharacterPictures wraps
// each pairing of character and expression in a recipe that paints on its own canvas when called.
struct Look {
  Color hair, hairDark, hairLit, iris, irisDark, skin, skinShade, uniform, collar, scarf;
  bool longHair;
};

// The values are positional and must follow the field order of Look; since nearly all are colours,
// a swapped pair would still compile. A character other than Tsumugi gets the second set.
Look lookOf(Character who) {
  if (who == Character::Tsumugi)
    return {rgb(0x8A5234), rgb(0x5A3020), rgb(0xC08058), rgb(0xB0604A), rgb(0x5A2A20), rgb(0xFCE4D4),
            rgb(0xF0C4B0), rgb(0x2A3458), rgb(0xF4F4F8), rgb(0xD03A48), true};
  return {rgb(0x2A2C44), rgb(0x14142A), rgb(0x5A6088), rgb(0x3A7A9A), rgb(0x1A3A5A), rgb(0xFAE6DA),
          rgb(0xEAC6B6), rgb(0x2A3458), rgb(0xF4F4F8), rgb(0x3A78C8), false};
}

struct Face {
  // Multiplies the eye's half height of 15, so 1.25 gives 18.75 while the width stays the same.
  float eyeOpen = 1.0f;    // 1 normal, >1 wide, <1 drowsy or sad
  bool happyEyes = false;  // closed, curved upwards
  // Scales the iris as well as the pupil: at 0.7 the iris half width falls from 14 to 10.4.
  float pupil = 1.0f;
  float browTilt = 0;      // positive: inner ends up (sad), negative: inner ends down (angry)
  // Added to y, which grows downwards, so negative values raise the brows.
  float browLift = 0;
  int mouth = 0;           // 0 calm, 1 smile, 2 open smile, 3 round, 4 frown, 5 pout
  // Used as the alpha of the cheek colour; zero skips the cheeks.
  float blush = 0.25f;
  bool tear = false;
};

// Starts from the defaults, so a case sets only what differs from the calm face and Normal needs
// nothing.
Face faceOf(Expression e) {
  Face f;
  switch (e) {
    case Expression::Normal: break;
    case Expression::Smile: f.happyEyes = true, f.mouth = 2, f.blush = 0.5f; break;
    case Expression::Surprise: f.eyeOpen = 1.25f, f.pupil = 0.7f, f.browLift = -10, f.mouth = 3; break;
    case Expression::Sad: f.eyeOpen = 0.75f, f.browTilt = 6, f.mouth = 4, f.tear = true; break;
    case Expression::Angry: f.eyeOpen = 0.85f, f.browTilt = -7, f.mouth = 5, f.blush = 0.45f; break;
  }
  return f;
}

// Local figure coordinates (400 × 600) mapped to the canvas.
struct Frame {
  float ox, oy, s;
  // Maps a position, applying both origin and scale. With origin (100, 50) and scale 0.5, (200,
  // 280) becomes (200, 190).
  Vec operator()(float x, float y) const { return {ox + x * s, oy + y * s}; }
  // Maps a length such as a radius or line width, which must not pick up the origin.
  float operator()(float d) const { return d * s; }
};

// Both ends share the same x, so the colour depends on height alone. The heights are in figure
// units, which lets several shapes use matching ranges.
Paint vertical(const Frame& f, float y0, float y1, Color a, Color b) {
  return linear(f(0, y0), f(0, y1), {{0, a}, {1, b}});
}

void drawEye(Canvas& c, const Frame& f, const Look& l, const Face& face, float cx, float cy, bool left) {
  // Edge softness follows the scale but stays at least one pixel, so that small figures remain
  // anti-aliased.
  const float soft = std::max(1.0f, f(1.2f));
  if (face.happyEyes) {
    // A closed eye is a filled sliver: one curve runs right, and a second returns a few units
    // lower, giving the line its thickness.
    Path arc(f(cx - 20, cy + 4));
    arc.curve(f(cx - 10, cy - 12), f(cx + 10, cy - 12), f(cx + 20, cy + 4))
        .line(f(cx + 17, cy + 7))
        .curve(f(cx + 8, cy - 5), f(cx - 8, cy - 5), f(cx - 17, cy + 7));
    c.draw(arc.shape(), l.irisDark, soft);
    // The iris, highlights and lids belong to the open eye, so nothing more is painted.
    return;
  }
  float ry = 15 * face.eyeOpen;
  Shape white = ellipse(f(cx, cy).x, f(cx, cy).y, f(19), f(ry));
  c.draw(white, rgb(0xFFFFFF), soft);
  // Both irises sit 2 units towards the nose.
  Vec ic = f(cx + (left ? 2 : -2), cy + 1);
  // Clipping to the white keeps the iris within the eye when it is narrowed: at eyeOpen 0.75 the
  // white is 11.25 high from its centre, the iris 15.
  Shape iris = intersect(ellipse(ic.x, ic.y, f(12 * face.pupil + 2), f(14 * face.pupil + 1)), white);
  c.draw(iris, linear(f(0, cy - ry), f(0, cy + ry), {{0, l.irisDark}, {0.55f, l.iris}, {1, mix(l.iris, rgb(0xFFFFFF), 0.35f)}}),
         soft);
  c.draw(intersect(ellipse(ic.x, ic.y, f(5 * face.pupil), f(7 * face.pupil)), white), rgb(0x1A1010), soft);
  // The highlights use the same offsets for both eyes instead of mirrored ones, as light from one
  // side would.
  c.draw(circle(ic.x - f(4), ic.y - f(5), f(3.5f)), rgb(0xFFFFFF), soft);
  c.draw(circle(ic.x + f(4), ic.y + f(5), f(1.6f)), rgb(0xFFFFFF, 0.8f), soft);
  // Upper lid: a thick dark line that follows the top of the eye; the lower lid a thin one.
  Path lid(f(cx - 23, cy - ry * 0.2f + 2));
  lid.curve(f(cx - 14, cy - ry - 5), f(cx + 12, cy - ry - 6), f(cx + 24, cy - ry * 0.3f))
      .line(f(cx + 22, cy - ry * 0.3f + 3))
      .curve(f(cx + 10, cy - ry - 2), f(cx - 12, cy - ry - 1), f(cx - 20, cy - ry * 0.2f + 4));
  c.draw(lid.shape(), mix(l.hairDark, rgb(0x100808), 0.6f), soft);
  c.draw(capsule(f(cx - 10, cy + ry + 1), f(cx + 10, cy + ry + 1), f(0.9f)), mix(l.skinShade, l.irisDark, 0.5f), soft);
}

void drawFace(Canvas& c, const Frame& f, const Look& l, const Face& face) {
  const float soft = std::max(1.0f, f(1.2f));
  drawEye(c, f, l, face, 160, 206, true);
  drawEye(c, f, l, face, 240, 206, false);
  // Brows.
  float lift = face.browLift, tilt = face.browTilt;
  // The tilt moves the inner end fully and the outer end a fifth as far the other way. For Sad,
  // tilt 6 puts the inner end at 166 and the outer at 177.2; for Angry, -7 gives 179 and 174.6.
  c.draw(capsule(f(142, 176 + lift + tilt * 0.2f), f(178, 172 + lift - tilt), f(2.2f)), l.hairDark, soft);
  c.draw(capsule(f(222, 172 + lift - tilt), f(258, 176 + lift + tilt * 0.2f), f(2.2f)), l.hairDark, soft);
  // Blush.
  if (face.blush > 0) {
    // The wide soft edge of 8 units matches the ellipse's half height, so the cheek colour fades
    // out without a visible outline.
    c.draw(ellipse(f(146, 236).x, f(146, 236).y, f(18), f(8)), rgb(0xF08890, face.blush), f(8));
    c.draw(ellipse(f(254, 236).x, f(254, 236).y, f(18), f(8)), rgb(0xF08890, face.blush), f(8));
  }
  // Nose: a small shadow.
  c.draw(capsule(f(201, 228), f(199, 233), f(1.2f)), l.skinShade, soft);
  const Color lip = rgb(0xA04050);
  // The line mouths are thin closed outlines, drawn out along one edge and back along the other,
  // because a shape can only be filled.
  switch (face.mouth) {
    case 0:
      c.draw(Path(f(188, 252)).curve(f(195, 256), f(205, 256), f(212, 252)).line(f(212, 254)).curve(f(205, 258), f(195, 258), f(188, 254)).shape(), lip, soft);
      break;
    case 1:
      c.draw(Path(f(184, 249)).curve(f(193, 258), f(207, 258), f(216, 249)).line(f(216, 252)).curve(f(207, 261), f(193, 261), f(184, 252)).shape(), lip, soft);
      break;
    case 2: {
      Shape m = Path(f(182, 248)).curve(f(190, 249), f(210, 249), f(218, 248)).curve(f(214, 268), f(186, 268), f(182, 248)).shape();
      c.draw(m, rgb(0x8A2A3A), soft);
      // The tongue is cut to the mouth outline, since its ellipse reaches below the opening.
      c.draw(intersect(m, ellipse(f(200, 266).x, f(200, 266).y, f(12), f(7))), rgb(0xF07080), soft);
      break;
    }
    case 3:
      c.draw(ellipse(f(200, 258).x, f(200, 258).y, f(7), f(9)), rgb(0x8A2A3A), soft);
      break;
    case 4:
      c.draw(Path(f(186, 258)).curve(f(194, 251), f(206, 251), f(214, 258)).line(f(214, 260)).curve(f(206, 254), f(194, 254), f(186, 260)).shape(), lip, soft);
      break;
    case 5:
      c.draw(Path(f(190, 255)).line(f(210, 253)).line(f(210, 256)).line(f(190, 258)).shape(), lip, soft);
      c.draw(capsule(f(192, 256), f(196, 262), f(1.5f)), lip, soft);
      break;
  }
  // A drop below the eye at the right of the picture, drawn last so that it lies over the blush.
  if (face.tear) {
    c.draw(Path(f(250, 222)).curve(f(256, 232), f(256, 240), f(250, 242)).curve(f(244, 240), f(244, 232), f(250, 222)).shape(),
           rgb(0xC8E8FF, 0.85f), soft);
  }
}

}  // namespace

// Parts beyond the canvas are clipped by the drawing calls, so the figure may be placed partly
// outside.
void drawCharacter(Canvas& c, Character who, Expression expression, float x, float y, float scale) {
  const Frame f{x, y, scale};
  const Look l = lookOf(who);
  const Face face = faceOf(expression);
  const float soft = std::max(1.0f, f(1.5f));

  // Hair behind the head.
  if (l.longHair) {
    // This outline is wider than the head and runs down behind the shoulders; the body and head
    // painted later leave just its outer parts visible.
    Path back(f(120, 140));
    back.curve(f(80, 260), f(70, 420), f(86, 520)).curve(f(160, 540), f(240, 540), f(314, 520))
        .curve(f(330, 420), f(320, 260), f(280, 140)).curve(f(250, 90), f(150, 90), f(120, 140));
    c.draw(back.shape(), vertical(f, 100, 540, l.hair, l.hairDark), soft);
  } else {
    Path back(f(116, 150));
    back.curve(f(100, 230), f(104, 300), f(130, 320)).line(f(270, 320)).curve(f(296, 300), f(300, 230), f(284, 150))
        .curve(f(250, 96), f(150, 96), f(116, 150));
    c.draw(back.shape(), vertical(f, 100, 320, l.hair, l.hairDark), soft);
  }

  // Body in the sailor uniform.
  Path body(f(40, 600));
  body.curve(f(46, 470), f(70, 380), f(150, 338)).line(f(250, 338)).curve(f(330, 380), f(354, 470), f(360, 600));
  c.draw(body.shape(), vertical(f, 330, 600, mix(l.uniform, rgb(0xFFFFFF), 0.12f), l.uniform), soft);
  // Neck and the open V of the collar.
  c.draw(roundedBox(f(178, 250).x, f(178, 250).y, f(222, 345).x, f(222, 345).y, f(10)),
         vertical(f, 250, 345, l.skinShade, l.skin), soft);
  c.draw(polygon({f(160, 338), f(240, 338), f(200, 420)}), l.skin, soft);
  // Collar with its two white lines.
  for (int side = -1; side <= 1; side += 2) {
    // Mirrors a distance from the centre line x = 200: a dx of 40 gives 160 for side -1 and 240
    // for side 1.
    auto sx = [&](float dx) { return 200 + side * dx; };
    Path col(f(sx(40), 336));
    col.line(f(sx(130), 380)).line(f(sx(150), 440)).line(f(sx(0), 430)).line(f(sx(4), 424));
    c.draw(col.shape(), l.uniform, soft);
    c.draw(capsule(f(sx(46), 346), f(sx(136), 388), f(2)), l.collar, soft);
    c.draw(capsule(f(sx(136), 388), f(sx(148), 432), f(2)), l.collar, soft);
  }
  // The scarf knot.
  c.draw(polygon({f(200, 420), f(160, 400), f(150, 440)}), l.scarf, soft);
  c.draw(polygon({f(200, 420), f(240, 400), f(250, 440)}), l.scarf, soft);
  // The hanging tails are darkened by 15 percent to separate them from the loops, and the round
  // knot then covers the point where the pieces meet.
  c.draw(polygon({f(192, 418), f(208, 418), f(222, 500), f(200, 490), f(178, 500)}), mix(l.scarf, rgb(0x000000), 0.15f), soft);
  c.draw(circle(f(200, 420).x, f(200, 420).y, f(10)), l.scarf, soft);

  // Head: a soft jaw line, shaded skin and ears.
  c.draw(ellipse(f(122, 214).x, f(122, 214).y, f(10), f(18)), l.skinShade, soft);
  c.draw(ellipse(f(278, 214).x, f(278, 214).y, f(10), f(18)), l.skinShade, soft);
  Path head(f(122, 170));
  head.curve(f(120, 120), f(280, 120), f(278, 170)).curve(f(282, 230), f(250, 268), f(200, 280))
      .curve(f(150, 268), f(118, 230), f(122, 170));
  // The skin stays even out to 0.7 of the radius, 84 units from the centre, and shades only
  // towards the rim.
  c.draw(head.shape(), radial(f(200, 200), f(120), {{0, l.skin}, {0.7f, l.skin}, {1, l.skinShade}}), soft);

  // The face goes between head and fringe: the head would paint over it, and the fringe has to
  // fall across it.
  drawFace(c, f, l, face);

  // Fringe: strands falling over the forehead, lighter band of shine across.
  Path fringe(f(112, 190));
  fringe.curve(f(104, 120), f(150, 82), f(200, 82)).curve(f(252, 82), f(298, 120), f(290, 190))
      .line(f(276, 200)).line(f(268, 150)).line(f(250, 186)).line(f(236, 142)).line(f(214, 180)).line(f(204, 140))
      .line(f(184, 182)).line(f(168, 140)).line(f(150, 188)).line(f(134, 150)).line(f(124, 204));
  // Kept in a variable because the shine below is clipped to the same outline.
  Shape fringeShape = fringe.shape();
  c.draw(fringeShape, vertical(f, 80, 200, l.hair, mix(l.hair, l.hairDark, 0.4f)), soft);
  // Subtracting a smaller, slightly lower ellipse leaves a crescent. The tops lie at 110 and 122,
  // so the band is 12 units thick there, while both bottoms lie at 190 and it thins to nothing.
  c.draw(intersect(fringeShape, subtract(ellipse(f(200, 150).x, f(200, 150).y, f(74), f(40)),
                                         ellipse(f(200, 156).x, f(200, 156).y, f(70), f(34)))),
         mix(l.hairLit, l.hair, 0.3f), soft);
  if (l.longHair) {
    // Side locks and the red ribbon.
    c.draw(Path(f(118, 170)).curve(f(100, 260), f(110, 330), f(124, 360)).line(f(140, 350)).curve(f(130, 290), f(136, 220), f(140, 176)).shape(),
           vertical(f, 170, 360, l.hair, l.hairDark), soft);
    c.draw(Path(f(282, 170)).curve(f(300, 260), f(290, 330), f(276, 360)).line(f(260, 350)).curve(f(270, 290), f(264, 220), f(260, 176)).shape(),
           vertical(f, 170, 360, l.hair, l.hairDark), soft);
    // Both ribbon loops start from this point, and the circle drawn on it afterwards covers the
    // joint. The ribbon shares the scarf colour.
    Vec knot = f(278, 118);
    c.draw(polygon({knot, f(318, 92), f(322, 136)}), l.scarf, soft);
    c.draw(polygon({knot, f(250, 84), f(244, 124)}), l.scarf, soft);
    c.draw(circle(knot.x, knot.y, f(9)), mix(l.scarf, rgb(0x000000), 0.1f), soft);
  } else {
    // A star hairpin.
    std::vector<Vec> star;
    for (int i = 0; i < 10; ++i) {
      // Ten points alternate between radius 14 and 6, which makes five tips. The start at minus a
      // quarter turn puts the first tip at the top, (262, 118), as y grows downwards; the float
      // division keeps the steps at 36 degrees.
      float a = float(M_PI) * (i / 5.0f) - float(M_PI) / 2, r = i % 2 ? 6.0f : 14.0f;
      star.push_back(f(262 + std::cos(a) * r, 132 + std::sin(a) * r));
    }
    c.draw(polygon(star), rgb(0xFFD860), soft);
  }
}

namespace {

struct Variant {
  Character who;
  const char* name;
};

}  // namespace

// Adds ten recipes, two characters times five expressions, with names such as
// chr_tsumugi_smile.bmp. Nothing is painted here.
void addCharacterPictures(Recipes& out) {
  const Variant people[] = {{Character::Tsumugi, "tsumugi"}, {Character::Hiyori, "hiyori"}};
  const std::pair<Expression, const char*> faces[] = {{Expression::Normal, "normal"}, {Expression::Smile, "smile"},
                                                      {Expression::Surprise, "surprise"}, {Expression::Sad, "sad"},
                                                      {Expression::Angry, "angry"}};
  for (const Variant& v : people)
    for (const auto& [e, ename] : faces) {
      // Plain copies for the lambda to capture by value: the tables are local and gone by the time
      // a recipe may run, and C++17 does not allow capturing a structured binding.
      Character who = v.who;
      Expression face = e;
      out.push_back({std::string("chr_") + v.name + "_" + ename + ".bmp", true, [who, face] {
                       // At scale 1 and origin (0, 0) the figure fills this canvas exactly; the
                       // background stays transparent.
                       Canvas c(400, 600);
                       drawCharacter(c, who, face, 0, 0, 1.0f);
                       return c;
                     }});
    }
}

}  // namespace demo
