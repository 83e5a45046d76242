// The rain, snow and leaf effects the application owns, as the game scene reaches them.
#pragma once

class CWeatherEffect;
class CRainEffect;
class CSnowEffect;
class CLeafEffect;

// Lent, never owned; a null effect leaves its commands with only their records.
struct WeatherObjects {
  CRainEffect* rain = nullptr;
  CSnowEffect* snow = nullptr;
  CLeafEffect* leaf = nullptr;
};

// The effect of a weather record's kind (rain 0, snow 1, leaves 2).
CWeatherEffect* EffectOf(const WeatherObjects& weather, int kind);
// Pauses (false) or resumes (true) the drawing of all three; running effects keep their
// particles. The backlog viewer pauses them while it is open.
void SetWeatherDrawing(const WeatherObjects& weather, bool on);
// Stops all three (the story ends, or a saved game replaces the running one).
void StopWeather(const WeatherObjects& weather);
