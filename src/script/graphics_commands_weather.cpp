// The weather and filter commands: weather records, the weather mask, the overlay and reversal.
#include <strings.h>

#include <algorithm>
#include <cstring>

#include "state/game_data.h"
#include "script/game_main.h"
#include "script/graphics_commands.h"
#include "script/interpreter.h"

namespace {

bool Is(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

// A name into a 32-byte field, cut on the field (names longer than 31 bytes do not fit).
void StoreName(char (&field)[32], const char* name) {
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
  mask.FillAll(0);
  if (name[0] == '\0' || Is(name, "OFF")) return;
  AlphaPlane picture;
  if (picture.LoadFromPicture(name, scene.Services().pictArchive) != 0) return;
  mask.Blit(0, 0, std::min(800, picture.Width()), std::min(600, picture.Height()), picture, 0, 0, 0);
}

}  // namespace

int32_t ExecuteWeatherCommand(CGameMain& scene, const char* name) {
  CGameData& data = *scene.Services().data;
  SaveImage& image = data.saveImage;
  const CommandRecord& cmd = data.command;
  WeatherRecord& rain = image.weather[WeatherRecord::kRain];
  WeatherRecord& snow = image.weather[WeatherRecord::kSnow];
  WeatherRecord& leaf = image.weather[WeatherRecord::kLeaf];
  // The rain, snow and leaf objects draw from these records when they are built; until then
  // the commands keep the records and flags that saves carry.
  if (Is(name, "WeatherMask")) {
    StoreName(image.weatherMask, Is(cmd.Arg(0), "OFF") ? "" : cmd.Arg(0));
    LoadWeatherMask(scene, cmd.Arg(0));
    scene.SetRedraw();
  } else if (Is(name, "Rain")) {
    rain.on = Is(cmd.Arg(0), "on") ? 1 : 0;
    scene.SetRedraw();
  } else if (Is(name, "RainPow")) {
    rain.power = ArgValue(data, 0);
  } else if (Is(name, "RainSpeed")) {
    rain.speed = ArgValue(data, 0);
  } else if (Is(name, "Snow")) {
    if (Is(cmd.Arg(0), "on")) {
      StoreName(snow.picture, cmd.Arg(1)[0] ? cmd.Arg(1) : "yuki.bmp");
      snow.on = 1;
    } else {
      snow.on = 0;
    }
    scene.SetRedraw();
  } else if (Is(name, "SnowPow")) {
    snow.power = ArgValue(data, 0);
  } else if (Is(name, "SnowSpeed")) {
    snow.speed = ArgValue(data, 0);
  } else if (Is(name, "Leaf")) {
    leaf.on = Is(cmd.Arg(0), "on") ? 1 : 0;
    scene.SetRedraw();
  } else if (Is(name, "LeafPow")) {
    leaf.power = ArgValue(data, 0);
  } else if (Is(name, "CameraPosition")) {
    for (WeatherRecord& w : image.weather) SetTriple(data, w.cameraPosition);
  } else if (Is(name, "CameraDirection")) {
    for (WeatherRecord& w : image.weather) SetTriple(data, w.cameraDirection);
  } else if (Is(name, "WindDirection")) {
    for (WeatherRecord& w : image.weather) SetTriple(data, w.wind);
  } else if (Is(name, "KurueEffect")) {
    LayerSet& prepared = image.prepared;
    if (Is(cmd.Arg(0), "on")) {
      prepared.overlay = 1;
      StoreName(prepared.overlayName, cmd.Arg(1));
    } else {
      prepared.overlay = 0;
      std::memset(prepared.overlayName, 0, sizeof(prepared.overlayName));
    }
  } else if (Is(name, "Reversal")) {
    image.prepared.reversal = Is(cmd.Arg(0), "on") ? 1 : 0;
  } else {
    return 0;
  }
  return 1;
}

void RestoreWeather(CGameMain& scene) {
  const SaveImage& image = scene.Services().data->saveImage;
  LoadWeatherMask(scene, image.weatherMask);
}

