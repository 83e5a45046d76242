// The weather and filter commands: weather records, the weather mask, the overlay and reversal.
#include <strings.h>

#include <algorithm>
#include <cstring>

#include "effects/leaf_effect.h"
#include "effects/rain_effect.h"
#include "effects/snow_effect.h"
#include "state/game_data.h"
#include "script/game_main.h"
#include "script/graphics_commands.h"
#include "script/interpreter.h"

namespace {

// Weather commands store their settings in the save image's weather records and pass them on to
// the effect object when there is one. Settings given while an effect is off thus wait in the
// record for its next start, and RestoreWeather can restart effects after a load. Rain, snow and
// leaves share one mask, the alpha plane of scene surface 7. KurueEffect and Reversal touch no
// effect object and only edit the prepared layer set.
bool Is(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

// A name into a 32-byte field, cut on the field (names longer than 31 bytes do not fit).
void StoreName(char (&field)[32], const char* name) {
  // The field is cleared first, so the name must not point into it.
  std::memset(field, 0, sizeof(field));
  std::memcpy(field, name, std::min(std::strlen(name), sizeof(field) - 1));
}

void SetTriple(CGameData& data, int32_t (&v)[3]) {
  for (int i = 0; i < 3; ++i) v[i] = ArgValue(data, i);
}

// Loads the weather-mask picture into the alpha plane of scene surface 7 ("OFF" or no name: 0).
void LoadWeatherMask(CGameMain& scene, const char* name) {
  AlphaPlane& mask = scene.Surface(7).Alpha();
  if (!mask.IsAllocated()) mask.Allocate(800, 600);
  // Clearing comes before loading, so a picture that fails to load leaves an all-zero mask rather
  // than the previous one.
  mask.FillAll(0);
  if (name[0] == '\0' || Is(name, "OFF")) return;
  AlphaPlane picture;
  if (picture.LoadFromPicture(name, scene.Services().pictArchive) != 0) return;
  // Larger pictures are cut to 800 by 600; a 400 by 300 one fills the top left corner and the rest
  // stays 0.
  mask.Blit(0, 0, std::min(800, picture.Width()), std::min(600, picture.Height()), picture, 0, 0, 0);
}

constexpr double kRadiansPerDegree = 0.017453292519943295;
// The particle count a restored effect starts with (not the stored power).
constexpr int32_t kRestoredCount = 120;

Vector3 Reals(const int32_t (&v)[3]) {
  return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
}

// Script directions are whole degrees: 90 becomes about 1.5708. The product is formed in double
// and narrowed to float at the end.
Vector3 Radians(const int32_t (&v)[3]) {
  return {static_cast<float>(v[0] * kRadiansPerDegree), static_cast<float>(v[1] * kRadiansPerDegree),
          static_cast<float>(v[2] * kRadiansPerDegree)};
}

void ApplyCamera(CWeatherEffect* effect, const WeatherRecord& record) {
  if (!effect) return;
  const Vector3 p = Reals(record.cameraPosition), d = Radians(record.cameraDirection);
  effect->SetCameraPosition(p.x, p.y, p.z);
  effect->SetCameraDirection(d.x, d.y, d.z);
}

// The leaf effect is passed here too, as it derives from CSnowEffect; rain takes no wind.
void ApplyWind(CSnowEffect* effect, const WeatherRecord& record) {
  if (!effect) return;
  const Vector3 w = Reals(record.wind);
  effect->SetWind(w.x, w.y, w.z);
}

// Hands out the address of the plane itself, not a copy, so a later WeatherMask command writes
// into the same plane the effects were given.
const AlphaPlane* MaskOf(CGameMain& scene) { return &scene.Surface(7).Alpha(); }

}  // namespace

int32_t ExecuteWeatherCommand(CGameMain& scene, const char* name) {
  CGameData& data = *scene.Services().data;
  SaveImage& image = data.saveImage;
  const CommandRecord& cmd = data.command;
  WeatherRecord& rain = image.weather[WeatherRecord::kRain];
  WeatherRecord& snow = image.weather[WeatherRecord::kSnow];
  WeatherRecord& leaf = image.weather[WeatherRecord::kLeaf];
  const WeatherObjects& fx = scene.Services().weather;
  CDirectDrawSurface* back = scene.Services().backBuffer;
  if (Is(name, "WeatherMask")) {
    // OFF is stored as an empty name, which LoadWeatherMask treats the same way after a load.
    StoreName(image.weatherMask, Is(cmd.Arg(0), "OFF") ? "" : cmd.Arg(0));
    LoadWeatherMask(scene, cmd.Arg(0));
    scene.SetRedraw();
  } else if (Is(name, "Rain")) {
    rain.on = Is(cmd.Arg(0), "on") ? 1 : 0;
    if (fx.rain && rain.on) {
      fx.rain->Start(rain.power, back, MaskOf(scene), -10.0f);
      // The period is set after each start, from the value RainSpeed last stored.
      fx.rain->SetUpdatePeriod(rain.speed);
    } else if (fx.rain) {
      fx.rain->Stop();
    }
    scene.SetRedraw();
  } else if (Is(name, "RainPow")) {
    rain.power = ArgValue(data, 0);
    // While rain is off the new count is only recorded; the next Rain on passes it to Start.
    if (fx.rain && fx.rain->Running()) fx.rain->SetCount(rain.power);
  } else if (Is(name, "RainSpeed")) {
    rain.speed = ArgValue(data, 0);
    if (fx.rain) fx.rain->SetUpdatePeriod(rain.speed);
  } else if (Is(name, "Snow")) {
    if (Is(cmd.Arg(0), "on")) {
      // A missing name selects the default picture. The effect is started with the stored copy, so
      // a restart after a load uses the same name, even if it was cut to 31 characters.
      StoreName(snow.picture, cmd.Arg(1)[0] ? cmd.Arg(1) : CSnowEffect::kDefaultPicture);
      snow.on = 1;
      if (fx.snow) fx.snow->Start(snow.power, back, snow.picture, MaskOf(scene), 0.0f);
    } else {
      snow.on = 0;
      if (fx.snow) fx.snow->Stop();
    }
    scene.SetRedraw();
  } else if (Is(name, "SnowPow")) {
    snow.power = ArgValue(data, 0);
    if (fx.snow && fx.snow->Running()) fx.snow->SetCount(snow.power);
  } else if (Is(name, "SnowSpeed")) {
    snow.speed = ArgValue(data, 0);
    if (fx.snow) fx.snow->SetUpdatePeriod(snow.speed);
  } else if (Is(name, "Leaf")) {
    leaf.on = Is(cmd.Arg(0), "on") ? 1 : 0;
    if (fx.leaf && leaf.on) {
      // Arguments 1 and 2 go straight to Start and are not put in the record; RestoreWeather
      // passes 0 for both.
      fx.leaf->Start(leaf.power, back, ArgValue(data, 2), MaskOf(scene), static_cast<float>(ArgValue(data, 1)));
    } else if (fx.leaf) {
      fx.leaf->Stop();
    }
    scene.SetRedraw();
  } else if (Is(name, "LeafPow")) {
    leaf.power = ArgValue(data, 0);
    if (fx.leaf) fx.leaf->SetCount(leaf.power);
  } else if (Is(name, "CameraPosition")) {
    // One camera serves all kinds: the values go into every record, even for effects that are off.
    // ApplyCamera ignores a null effect, so kinds without an object just keep the record.
    for (WeatherRecord& w : image.weather) SetTriple(data, w.cameraPosition);
    for (int kind = 0; kind < WeatherRecord::kCount; ++kind) ApplyCamera(EffectOf(fx, kind), image.weather[kind]);
  } else if (Is(name, "CameraDirection")) {
    for (WeatherRecord& w : image.weather) SetTriple(data, w.cameraDirection);
    for (int kind = 0; kind < WeatherRecord::kCount; ++kind) ApplyCamera(EffectOf(fx, kind), image.weather[kind]);
  } else if (Is(name, "WindDirection")) {
    // Rain's record receives the wind as well, but only snow and leaves have it applied.
    for (WeatherRecord& w : image.weather) SetTriple(data, w.wind);
    ApplyWind(fx.snow, snow);
    ApplyWind(fx.leaf, leaf);
  } else if (Is(name, "KurueEffect")) {
    LayerSet& prepared = image.prepared;
    if (Is(cmd.Arg(0), "on")) {
      // Only the prepared set changes and no redraw is requested here.
      prepared.overlay = 1;
      StoreName(prepared.overlayName, cmd.Arg(1));
    } else {
      prepared.overlay = 0;
      std::memset(prepared.overlayName, 0, sizeof(prepared.overlayName));
    }
  } else if (Is(name, "Reversal")) {
    image.prepared.reversal = Is(cmd.Arg(0), "on") ? 1 : 0;
  } else {
    // Nothing has been changed at this point, and 0 lets ExecuteGraphicsCommand try its list of
    // inert names.
    return 0;
  }
  return 1;
}

void RestoreWeather(CGameMain& scene) {
  const SaveImage& image = scene.Services().data->saveImage;
  // The mask is rebuilt before the starts below, which hand it to the effects.
  LoadWeatherMask(scene, image.weatherMask);
  // Effects of the play-through being replaced end first, so only the saved weather falls.
  const WeatherObjects& fx = scene.Services().weather;
  StopWeather(fx);
  CDirectDrawSurface* back = scene.Services().backBuffer;
  const WeatherRecord& rain = image.weather[WeatherRecord::kRain];
  const WeatherRecord& snow = image.weather[WeatherRecord::kSnow];
  const WeatherRecord& leaf = image.weather[WeatherRecord::kLeaf];
  if (fx.rain && rain.on) {
    // Start does not receive the stored speed, camera or wind, so each is applied by its own call
    // afterwards. The power in the record is left as it is, although the effect begins with 120.
    fx.rain->Start(kRestoredCount, back, MaskOf(scene), 0.0f);
    fx.rain->SetUpdatePeriod(rain.speed);
    ApplyCamera(fx.rain, rain);
  }
  if (fx.snow && snow.on) {
    // The stored name, read within its field.
    char picture[sizeof(snow.picture) + 1] = {};
    // The buffer is one byte longer than the field and zeroed, so even a name filling all 32 bytes
    // is terminated.
    std::memcpy(picture, snow.picture, sizeof(snow.picture));
    fx.snow->Start(kRestoredCount, back, picture, MaskOf(scene), 0.0f);
    fx.snow->SetUpdatePeriod(snow.speed);
    ApplyCamera(fx.snow, snow);
    ApplyWind(fx.snow, snow);
  }
  if (fx.leaf && leaf.on) {
    fx.leaf->Start(kRestoredCount, back, 0, MaskOf(scene), 0.0f);
    ApplyCamera(fx.leaf, leaf);
    ApplyWind(fx.leaf, leaf);
  }
}

