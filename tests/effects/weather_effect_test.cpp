// Rain, snow and falling leaves: one particle's path against the generator worked out here,
// the effects' start, stop and count changes, and what their frames draw.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/crt_random.h"
#include "effects/leaf_effect.h"
#include "effects/rain_effect.h"
#include "effects/snow_effect.h"
#include "effects/weather_objects.h"
#include "graphics/direct_draw_manager.h"
#include "graphics/pixel_format.h"
#include "platform/clock.h"

namespace {

// The C run-time generator as the effects must draw from it.
struct Lcg {
  uint32_t state;
  int Next() {
    // The unsigned multiply wraps modulo 2^32, which the recurrence relies on; bits 16 to 30 of
    // the new state give a value from 0 to 32767.
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
  }
  // Scales one draw to about −1…1: 0 gives −16383 × 0.00006103888 ≈ −1, 16383 gives 0, and 32767
  // gives just over 1.
  float Unit() { return static_cast<float>(Next() - 16383) * 0.00006103888f; }
};

// A virtual clock, an application task list, an 800 × 600 grey back buffer and a mask plane.
class Rig {
 public:
  // The format code must be set before the back buffer is created, because CreateSurface is given
  // no format of its own. The mask starts at 0, which hides nothing.
  explicit Rig(int format = kFormat8888) {
    DirectDrawManager().SetPixelFormatCode(format);
    platform::setClock(platform::makeVirtualClock(1000));
    back.CreateSurface(800, 600);
    Clear();
    mask.Allocate(800, 600);
    mask.FillAll(0);
  }
  // The clock is global, so the real one goes back in for whatever test runs next.
  ~Rig() { platform::setClock(platform::makeRealClock()); }

  // The context points into this rig and its lambdas capture it, so the rig must outlive each
  // effect built from it; the tests declare the rig first for that reason.
  WeatherContext Context() {
    WeatherContext c;
    c.tasks = &tasks;
    c.destination = &back;
    c.transitionInProgress = [this] { return transition; };
    c.setTransitionFlag = [this](int32_t f) { transition = f; };
    return c;
  }
  // The grey fill, and its colour as the format stores it.
  void Clear() {
    // The fill is read back instead of kept as 60, 70, 80: 565 has 5 or 6 bits per channel, and
    // Lightened compares for exact equality.
    back.FillRect(0, 0, 800, 600, 60, 70, 80);
    fill = Pixel(0, 0);
  }
  // Each turn runs the tasks first and sleeps after, so with the default 33 ms the nth frame runs
  // 33 × (n − 1) ms after the call.
  void Frames(int n, uint32_t ms = 33) {
    for (int i = 0; i < n; ++i) {
      tasks.RunFrame();
      Sleep(ms);
    }
  }
  // Rows are stepped by the pitch, not by width × bytes per pixel. There is no bounds check: x
  // must be below 800 and y below 600.
  Rgb8 Pixel(int x, int y) const {
    return UnpackColour(back.PixelFormatCode(), back.Lock() + static_cast<size_t>(y) * back.GetPitch() +
                                                    static_cast<size_t>(x) * BytesPerPixel(back.PixelFormatCode()));
  }
  // Pixels that differ from the grey fill; each must be lighter in every channel.
  int Lightened(bool* darker) const {
    // The return value counts every changed pixel, lighter or darker. The flag is raised but never
    // lowered, so the caller has to start it at false.
    int n = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        const Rgb8 p = Pixel(x, y);
        if (p == fill) continue;
        ++n;
        if (p.r < fill.r || p.g < fill.g || p.b < fill.b) *darker = true;
      }
    return n;
  }

  CTaskList tasks;
  CDirectDrawSurface back;
  AlphaPlane mask;
  int32_t transition = 0;
  Rgb8 fill;
};

// Walks the effect's list between its head and tail sentinels. The cast is unchecked, so T must be
// the class the effect really creates. The pointers are borrowed and last only as long as the
// particles stay in the list.
template <typename T>
std::vector<T*> ParticlesOf(CWeatherEffect& e) {
  std::vector<T*> out;
  for (CTask* t = e.Particles().Head()->next; t != e.Particles().Tail(); t = t->next) out.push_back(static_cast<T*>(t));
  return out;
}

WeatherWorld DefaultWorld(Rig& rig) {
  WeatherWorld w;
  // With no turn, the view only subtracts the camera position: a point at z 5 comes out at z 7.
  w.view = ViewMatrix({0, 0, -2}, {0, 0, 0});
  w.destination = &rig.back;
  return w;
}

TEST(RainDrop, FallsOnePointSixPerUpdateAndStartsAgainAboveTheFloor) {
  Rig rig;
  const WeatherWorld world = DefaultWorld(rig);
  crtRandom().SetState(12345);
  // The mirror generator starts from the same seed and must draw in the same order as the drop: x,
  // y, z, then the tail. That puts x and z within about ±5, y in 5…15 and the tail between −1.4
  // and −2.4.
  Lcg lcg{12345};
  CRainDrop drop(world);
  float x = lcg.Unit() * 5, y = 10 + lcg.Unit() * 5, z = lcg.Unit() * 5;
  float tail = -(static_cast<float>(lcg.Next()) * 0.00003051851f + 1.4f);
  EXPECT_FLOAT_EQ(drop.position.x, x);
  EXPECT_FLOAT_EQ(drop.position.y, y);
  EXPECT_FLOAT_EQ(drop.position.z, z);
  EXPECT_FLOAT_EQ(drop.tail.y, tail);
  EXPECT_EQ(drop.visible, 0);
  bool sawReset = false;
  // A drop starts no higher than about 15, and 15 − 13 × 1.6 = −5.8, so 13 updates are enough to
  // pass the floor and 20 are sure to show a reset.
  for (int update = 0; update < 20; ++update) {
    drop.Update();
    // The camera only moves the drop 2 forward; the tail stops at the floor (−5).
    const float t = y + tail < -5 ? -5 - y : tail;
    // The update projects the drop before moving it, so these values use y from before the fall.
    // For x = 1 and z = 0, zv is 2.1, m about 190.5 and sx 590.
    const float zv = z + 0.1f + 2.0f, m = 400.0f / zv;
    if (m >= 0 && zv > 0 && !sawReset) {
      EXPECT_EQ(drop.sx, static_cast<int>(m * x + 400)) << update;
      EXPECT_EQ(drop.sy, static_cast<int>(300 - m * y)) << update;
      EXPECT_EQ(drop.y2, static_cast<int>(300 - m * (y + t))) << update;
    }
    y -= 1.6f;
    if (y < -5) {
      // Reset: a new place and tail from the next four values, hidden until the next update.
      x = lcg.Unit() * 5, y = 10 + lcg.Unit() * 5, z = lcg.Unit() * 5;
      tail = -(static_cast<float>(lcg.Next()) * 0.00003051851f + 1.4f);
      EXPECT_EQ(drop.visible, 0);
      EXPECT_FLOAT_EQ(drop.tail.y, tail);
      sawReset = true;
    } else {
      // The cut tail is kept for the next update. From y = −3.2 with tail −2 the end would be at
      // −5.2, so the tail becomes −1.8 while the drop falls to −4.8.
      tail = t;
      EXPECT_EQ(drop.visible, zv > 0 ? 1 : 0);
    }
    EXPECT_FLOAT_EQ(drop.position.x, x) << update;
    // Close to y = 0 a tiny rounding difference spans many float steps, so this needs an absolute
    // tolerance, not EXPECT_FLOAT_EQ.
    EXPECT_NEAR(drop.position.y, y, 1e-4) << update;
  }
  EXPECT_TRUE(sawReset);
  // Equal states prove that the drop drew exactly the expected values and no more.
  EXPECT_EQ(crtRandom().State(), lcg.state);
}

TEST(SnowFlake, WindDriftsAndWrapsAndOnlyAVerticalWindJitters) {
  Rig rig;
  WeatherWorld world = DefaultWorld(rig);
  crtRandom().SetState(777);
  CSnowFlake flake(world, nullptr);
  flake.position = {4.0f, 3.0f, 1.0f};
  // The wind is set after the flake is built, so the flake has to see later changes to this world;
  // a copy taken in its constructor would fail here.
  world.wind = {1, 0, 0};
  const uint32_t before = crtRandom().State();
  float vx = 0, vy = 0, x = 4.0f, y = 3.0f;
  // The wind is added to the speed, a constant 0.0012 pulls down, and the sum is damped by 0.97:
  // vx becomes 0.97 and x 4.97.
  vx = (vx + 1) * 0.97f, vy = (vy - 0.0012f) * 0.97f;
  x += vx, y += vy;  // 4.97: still inside
  flake.Update();
  EXPECT_FLOAT_EQ(flake.position.x, x);
  EXPECT_FLOAT_EQ(flake.position.y, y);
  vx = (vx + 1) * 0.97f, vy = (vy - 0.0012f) * 0.97f;
  y += vy;
  flake.Update();  // 4.97 + 1.91 is past X/2: to the left side
  EXPECT_FLOAT_EQ(flake.position.x, -5.0f);
  // Wrapping moves the flake but keeps its speed, (0.97 + 1) × 0.97 = 1.9109.
  EXPECT_FLOAT_EQ(flake.velocity.x, vx);
  EXPECT_FLOAT_EQ(flake.position.y, y);
  EXPECT_EQ(crtRandom().State(), before) << "no jitter without a vertical wind";

  // A vertical wind serves as a switch for the jitter: its 0.5 is absent from the expected y speed
  // below.
  world.wind = {0, 0.5f, 0};
  Lcg lcg{crtRandom().State()};
  const Vector3 v = flake.velocity;
  const float jx = lcg.Unit() * 0.002f, jy = lcg.Unit() * 0.002f, jz = lcg.Unit() * 0.002f;
  flake.Update();
  EXPECT_FLOAT_EQ(flake.velocity.x, (v.x + jx) * 0.97f);
  EXPECT_FLOAT_EQ(flake.velocity.y, (v.y - 0.0012f + jy) * 0.97f);
  EXPECT_FLOAT_EQ(flake.velocity.z, (v.z + jz) * 0.97f);
  EXPECT_EQ(crtRandom().State(), lcg.state);
}

TEST(FallingObject, KindPicksOneOfThreePicturesAndFramesAdvanceAfterThePeriod) {
  Rig rig;
  CLeafEffect leaves(rig.Context());
  crtRandom().SetState(99);
  Lcg lcg{99};
  // Kind 1 maps to types 3, 4 and 5. The seed is set just before the start, so the first draw
  // belongs to the first leaf made.
  leaves.Start(30, &rig.back, 1, &rig.mask, 0.0f);
  // Each new particle goes before the ones of its priority: the list holds the newest first.
  const std::vector<CFallingObject*> made = ParticlesOf<CFallingObject>(leaves);
  for (auto it = made.rbegin(); it != made.rend(); ++it) {
    CFallingObject* leaf = *it;
    // Type from the kind, three values of the place, then frame, counter, turn speed, angle.
    const int type = 3 + lcg.Next() % 3;
    for (int i = 0; i < 3; ++i) lcg.Next();
    const LeafPicture& pic = kLeafPictures[type];
    EXPECT_EQ(leaf->type, type);
    EXPECT_EQ(leaf->frameWidth, pic.frameWidth);
    EXPECT_EQ(leaf->frameHeight, pic.frameHeight);
    // Each comparison draws the next value, so the order of these four lines is part of the test.
    EXPECT_EQ(leaf->currentFrame, lcg.Next() % pic.frames);
    EXPECT_EQ(leaf->updateCounter, lcg.Next() % 3);
    EXPECT_EQ(leaf->angleSpeed, lcg.Next() % 10);
    EXPECT_EQ(leaf->angle, lcg.Next() % 1024);
  }
  CFallingObject* leaf = ParticlesOf<CFallingObject>(leaves).front();
  // With a period of 2 the counter goes 1, 2, 3 over three updates, and 3 is the first value above
  // the period. The angle wraps at 1024: 1020 + 2 × 9 = 1038 gives 14.
  leaf->framePeriod = 2;
  leaf->updateCounter = 0;
  leaf->angle = 1020;
  leaf->angleSpeed = 9;
  const int frame = leaf->currentFrame;
  leaf->Update();
  leaf->Update();
  EXPECT_EQ(leaf->currentFrame, frame);
  EXPECT_EQ(leaf->angle, (1020 + 18) % 1024);
  leaf->Update();  // the counter exceeds the period
  EXPECT_EQ(leaf->currentFrame, (frame + 1) % leaf->frameCount);
  EXPECT_EQ(leaf->updateCounter, 0);
}

// A flake or leaf at the screen centre over a mask of one value: drawn unless it lies at or
// behind the threshold (0) where the mask byte is set at all.
TEST(WeatherParticle, FlakesAndLeavesBehindTheThresholdAreHiddenWhereverTheMaskIsSet) {
  struct Case {
    bool leaf;
    float z;
    uint8_t mask;
    bool drawn;
  };
  // Both sides of the rule appear: a z below 0 is drawn even over mask 255, while z 0 counts as
  // behind, and a mask of 1 hides as fully as 255.
  const Case cases[] = {{false, -0.5f, 255, true}, {false, 0.0f, 255, false}, {false, 3.0f, 1, false},
                        {false, 3.0f, 0, true},    {true, -1.0f, 128, true},  {true, 0.0f, 1, false},
                        {true, 2.0f, 0, true}};
  for (const Case& k : cases) {
    Rig rig;
    rig.mask.FillAll(k.mask);
    WeatherWorld world = DefaultWorld(rig);
    world.mask = &rig.mask;
    world.threshold = 0;
    CDirectDrawSurface picture;
    picture.CreateSurface(48 * 6, 48);
    picture.FillRect(0, 0, 48 * 6, 48, 200, 40, 90);
    std::unique_ptr<CSnowFlake> p;
    if (k.leaf) {
      p = std::make_unique<CFallingObject>(world, 0, &picture);
    } else {
      p = std::make_unique<CSnowFlake>(world, &picture);
    }
    p->position = {0, 0, k.z};
    // The screen place and size that an update would work out are set by hand, so the single
    // Dispatch draws without a clock or a task list.
    p->visible = 1;
    p->sx = 400, p->sy = 300;
    p->size = 240;  // 20 pixels across
    p->Dispatch(1);
    // The flag is ignored here: the picture's green of 40 is below the fill's 70, so a drawn
    // particle may darken a channel.
    bool darker = false;
    EXPECT_EQ(rig.Lightened(&darker) > 0, k.drawn)
        << (k.leaf ? "leaf" : "flake") << " z " << k.z << " mask " << int(k.mask);
  }
}

TEST(WeatherEffect, StartStopAndTheDefaults) {
  Rig rig;
  CRainEffect rain(rig.Context());
  CSnowEffect snow(rig.Context());
  EXPECT_EQ(rain.updatePeriod, 64);
  EXPECT_EQ(snow.updatePeriod, 32);
  EXPECT_FLOAT_EQ(rain.cameraPosition.z, -2.0f);
  EXPECT_FLOAT_EQ(rain.World().size.x, 10.0f);

  rain.enabled = 0;
  // A start with no particles leaves the effect stopped but still sets enabled.
  rain.Start(0, &rig.back, &rig.mask, -10);
  EXPECT_FALSE(rain.Running());
  EXPECT_EQ(rain.enabled, 1) << "every start enables";
  rain.Start(25, &rig.back, &rig.mask, -10);
  EXPECT_TRUE(rain.Running());
  EXPECT_TRUE(rig.tasks.Contains(&rain));
  EXPECT_EQ(rain.priority, CTaskList::kWeather);
  EXPECT_EQ(ParticlesOf<CRainDrop>(rain).size(), 25u);
  EXPECT_EQ(ParticlesOf<CRainDrop>(rain).front()->name, "rain");
  rain.Start(40, &rig.back, &rig.mask, -10);
  EXPECT_EQ(ParticlesOf<CRainDrop>(rain).size(), 25u) << "a start while running does nothing";

  rain.Stop();
  EXPECT_FALSE(rain.Running());
  EXPECT_TRUE(ParticlesOf<CRainDrop>(rain).empty());
  // Stop empties the particle list at once, while the effect's own absence from the task list is
  // checked after one more frame.
  rig.Frames(1);
  EXPECT_FALSE(rig.tasks.Contains(&rain));
  rain.SetCount(10);
  EXPECT_TRUE(ParticlesOf<CRainDrop>(rain).empty()) << "count changes only while in the task list";

  snow.Start(5, &rig.back, "none.bmp", &rig.mask, 0);
  snow.SetWind(1, 2, 3);
  rig.transition = 1;
  snow.Stop();
  EXPECT_EQ(rig.transition, 0) << "stopping snow clears the transition flag";
  snow.Start(5, &rig.back, "none.bmp", &rig.mask, 0);
  EXPECT_FLOAT_EQ(snow.World().wind.x, 0.0f) << "every start calms the wind";
}

TEST(WeatherEffect, LoweringTheCountRemovesOnlyParticlesOutOfView) {
  Rig rig;
  CSnowEffect snow(rig.Context());
  snow.Start(200, &rig.back, "none.bmp", &rig.mask, 0);
  snow.SetCount(200);
  EXPECT_EQ(snow.countToRemove, 0);
  rig.Frames(4);  // past the first update
  std::vector<CSnowFlake*> seen;
  for (CSnowFlake* f : ParticlesOf<CSnowFlake>(snow))
    if (f->visible) seen.push_back(f);
  ASSERT_FALSE(seen.empty());
  snow.SetCount(20);
  // Lowering the count removes nothing by itself; it records a debt of 200 − 20 = 180 that later
  // frames pay off.
  EXPECT_EQ(snow.countToRemove, 180);
  rig.Frames(1);
  int killed = 0;
  for (CSnowFlake* f : ParticlesOf<CSnowFlake>(snow)) {
    if (!f->killed) continue;
    ++killed;
    EXPECT_EQ(f->visible, 0);
  }
  // Each kill takes one from the debt, so the two always add up to 180: 60 killed would leave 120.
  // Killed flakes can still be in the list at this point.
  EXPECT_EQ(killed + snow.countToRemove, 180);
  snow.SetCount(0);
  EXPECT_FALSE(snow.Running());
}

TEST(WeatherEffect, AHugePowerIsCappedInsteadOfStallingTheGame) {
  Rig rig;
  CRainEffect rain(rig.Context());
  rain.Start(2000000000, &rig.back, &rig.mask, -10);
  EXPECT_EQ(rain.particleCount, CWeatherEffect::kMaxParticles);
  EXPECT_EQ(ParticlesOf<CRainDrop>(rain).size(), static_cast<size_t>(CWeatherEffect::kMaxParticles));
  // Down to 10 and straight back: the drops still to leave go as they pass out of view.
  rain.SetCount(10);
  rain.SetCount(2000000000);
  EXPECT_EQ(rain.particleCount, CWeatherEffect::kMaxParticles);
  // The cap of 100 frames keeps a failure from looping forever. It gives about 50 rain updates of
  // 64 ms, and a drop passes the floor within 13.
  for (int i = 0; i < 100 && rain.countToRemove > 0; ++i) rig.Frames(1);
  rig.Frames(2);
  EXPECT_EQ(ParticlesOf<CRainDrop>(rain).size(), static_cast<size_t>(CWeatherEffect::kMaxParticles));
}

TEST(WeatherEffect, RainLightensOnlyWhereDropsFallAndTheMaskHidesDropsBehindTheThreshold) {
  struct Case {
    float threshold;
    uint8_t mask;
    bool drawn;
  };
  // Every drop lies at z ≥ −10; none at z ≥ 10.
  const Case cases[] = {{-10, 0, true}, {-10, 255, false}, {-10, 1, false}, {10, 255, true}};
  for (int format : {kFormat8888, kFormat565}) {
    for (const Case& k : cases) {
      Rig rig(format);
      rig.mask.FillAll(k.mask);
      CRainEffect rain(rig.Context());
      rain.Start(300, &rig.back, &rig.mask, k.threshold);
      rig.Clear();
      // The runs fall 0, 33, 66, 99, 132 and 165 ms after the start; two periods of 64 ms are 128,
      // so the fifth run is the first to update. Nothing is cleared in between, so the lines of
      // several frames add up.
      rig.Frames(6);  // the first update comes two periods after the start
      bool darker = false;
      const int n = rig.Lightened(&darker);
      EXPECT_EQ(n > 0, k.drawn) << format << " threshold " << k.threshold << " mask " << int(k.mask);
      EXPECT_FALSE(darker);
      if (k.drawn) { EXPECT_LT(n, 800 * 600 / 4) << "lines, not a wash"; }
    }
  }
}

TEST(WeatherEffect, NothingIsDrawnOrMovedWhileATransitionRunsOrDrawingIsPaused) {
  Rig rig;
  CRainEffect rain(rig.Context());
  rain.Start(300, &rig.back, &rig.mask, -10);
  rig.Frames(4);
  // The position is copied by value, since the drop itself may move later.
  const Vector3 p = ParticlesOf<CRainDrop>(rain).front()->position;
  for (int pause = 0; pause < 2; ++pause) {
    if (pause == 0) rig.transition = 1;
    if (pause == 1) SetWeatherDrawing({&rain, nullptr, nullptr}, false);  // the backlog's pause
    rig.Clear();
    rig.Frames(6);
    bool darker = false;
    EXPECT_EQ(rig.Lightened(&darker), 0) << pause;
    EXPECT_FLOAT_EQ(ParticlesOf<CRainDrop>(rain).front()->position.y, p.y) << "the particles are kept";
    // Both switches go back without a frame in between, so the drop is still at p when the second
    // pass begins, and that pass tests the drawing pause alone.
    rig.transition = 0;
    SetWeatherDrawing({&rain, nullptr, nullptr}, true);
  }
  rig.Frames(4);
  bool darker = false;
  EXPECT_GT(rig.Lightened(&darker), 0) << "drawing resumes";
}

}  // namespace
