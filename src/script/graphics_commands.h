// The graphics commands of the script on the game main scene: pictures, layers, scene changes,
// effects, weather and filters.
#pragma once
#include <cstdint>

class CGameMain;

// Performs the graphics command of the last parsed command record, if `name` is one.
// 1 when it was a graphics command, 0 otherwise.
int32_t ExecuteGraphicsCommand(CGameMain& scene, const char* name);

// UpDate and Effect (graphics_commands_update.cpp).
void ExecuteUpDate(CGameMain& scene);
void ExecuteEffect(CGameMain& scene);

// The weather and filter commands (graphics_commands_weather.cpp); 1 when `name` was one.
int32_t ExecuteWeatherCommand(CGameMain& scene, const char* name);
// After a load: the weather mask and every weather flag that is on come back.
void RestoreWeather(CGameMain& scene);

// ChrSetEx and the character-part table (graphics_commands_parts.cpp).
void ExecuteChrSetEx(CGameMain& scene);
// After a load or fast skip: every character's expression part drawn again on its body.
void RedrawExpressionParts(CGameMain& scene);
