// The weather of a loaded game: every effect whose record is on starts again with 120 particles
// and the saved period, camera and wind; effects the save does not hold stop.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "effects/leaf_effect.h"
#include "effects/rain_effect.h"
#include "effects/snow_effect.h"
#include "graphics/direct_draw_manager.h"
#include "graphics/pixel_format.h"
#include "platform/clock.h"
#include "script/game_main.h"
#include "state/game_data.h"

namespace {

void SetTriple(int32_t (&v)[3], int32_t x, int32_t y, int32_t z) { v[0] = x, v[1] = y, v[2] = z; }

TEST(WeatherRestore, SavedEffectsStartAgainWithTheirSettingsAndOthersStop) {
  DirectDrawManager().SetPixelFormatCode(kFormat8888);
  platform::setClock(platform::makeVirtualClock(1000));
  CGameData data;
  CTaskList tasks;
  CDirectDrawSurface back;
  back.CreateSurface(800, 600);
  WeatherContext wc;
  wc.tasks = &tasks;
  wc.destination = &back;
  CRainEffect rain(wc);
  CSnowEffect snow(wc);
  CLeafEffect leaf(wc);
  CGameMain scene;
  GameMainServices gs;
  gs.data = &data;
  gs.tasks = &tasks;
  gs.backBuffer = &back;
  gs.weather = {&rain, &snow, &leaf};
  scene.SetServices(std::move(gs));

  // Leaves fall in the game being replaced; the save holds rain and snow.
  leaf.Start(30, &back, 1, nullptr, 5.0f);
  SaveImage& image = data.saveImage;
  WeatherRecord& r = image.weather[WeatherRecord::kRain];
  WeatherRecord& s = image.weather[WeatherRecord::kSnow];
  r.on = 1, r.power = 300, r.speed = 80;
  SetTriple(r.cameraPosition, 1, 2, -3);
  SetTriple(r.cameraDirection, 0, 90, 0);
  SetTriple(r.wind, 4, 4, 4);
  s.on = 1, s.power = 10, s.speed = 50;
  std::strcpy(s.picture, "flake.bmp");
  SetTriple(s.cameraPosition, 0, 0, -1);
  SetTriple(s.cameraDirection, 0, 0, 0);
  SetTriple(s.wind, 1, 0, 2);

  scene.RestoreAfterLoad();

  EXPECT_TRUE(rain.Running());
  EXPECT_EQ(rain.particleCount, 120) << "not the stored power";
  EXPECT_EQ(rain.updatePeriod, 80);
  EXPECT_FLOAT_EQ(rain.cameraPosition.y, 2.0f);
  EXPECT_NEAR(rain.cameraDirection.y, M_PI / 2, 1e-6);
  EXPECT_FLOAT_EQ(rain.World().threshold, 0.0f);
  EXPECT_FLOAT_EQ(rain.World().wind.x, 0.0f) << "rain takes no wind";
  EXPECT_EQ(rain.World().mask, &scene.Surface(7).Alpha());

  EXPECT_TRUE(snow.Running());
  EXPECT_EQ(snow.particleCount, 120);
  EXPECT_EQ(snow.updatePeriod, 50);
  EXPECT_FLOAT_EQ(snow.cameraPosition.z, -1.0f);
  EXPECT_FLOAT_EQ(snow.World().wind.x, 1.0f);
  EXPECT_FLOAT_EQ(snow.World().wind.z, 2.0f);

  EXPECT_FALSE(leaf.Running()) << "the save has no leaves";

  // A second load with leaves of another kind saved: they come back as sakura, threshold 0.
  WeatherRecord& l = image.weather[WeatherRecord::kLeaf];
  r.on = 0;
  l.on = 1, l.power = 5, l.speed = 999;
  SetTriple(l.wind, 0, 3, 0);
  scene.RestoreAfterLoad();
  EXPECT_FALSE(rain.Running());
  ASSERT_TRUE(leaf.Running());
  EXPECT_EQ(leaf.particleCount, 120);
  EXPECT_EQ(leaf.updatePeriod, 32) << "leaves keep their period";
  EXPECT_FLOAT_EQ(leaf.World().threshold, 0.0f);
  EXPECT_FLOAT_EQ(leaf.World().wind.y, 3.0f);
  for (CTask* t = leaf.Particles().Head()->next; t != leaf.Particles().Tail(); t = t->next)
    EXPECT_LT(static_cast<CFallingObject*>(t)->type, 3);
  platform::setClock(platform::makeRealClock());
}

}  // namespace
