// The three weather effects together: by record kind, paused and resumed, stopped.
#include "effects/weather_objects.h"

#include "effects/leaf_effect.h"
#include "effects/rain_effect.h"
#include "effects/snow_effect.h"
#include "state/weather_records.h"

// Any kind other than rain or snow selects the leaves, and the result is null when that effect was
// not supplied.
CWeatherEffect* EffectOf(const WeatherObjects& weather, int kind) {
  if (kind == WeatherRecord::kRain) return weather.rain;
  if (kind == WeatherRecord::kSnow) return weather.snow;
  return weather.leaf;
}

// Only the enabled flag changes, so a later start, which sets the flag again, also ends the pause.
void SetWeatherDrawing(const WeatherObjects& weather, bool on) {
  for (int kind = 0; kind < WeatherRecord::kCount; ++kind) {
    if (CWeatherEffect* e = EffectOf(weather, kind)) e->enabled = on ? 1 : 0;
  }
}

void StopWeather(const WeatherObjects& weather) {
  if (weather.rain) weather.rain->Stop();
  if (weather.snow) weather.snow->Stop();
  if (weather.leaf) weather.leaf->Stop();
}
