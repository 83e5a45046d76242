// The state of a new game and the scene variables of a play-through.
#pragma once
#include <cstdint>

class CGameData;

// The state of a new game: message windows, layers, choices, call stack, sound records, flags,
// weather defaults, the script buffer freed, game variables reset.
void ResetScriptState(CGameData& data);

// Sets "g_scene_mode" (0 new game, 1 scene replay) and "g_scene_no" before the first statement.
void SetSceneVariables(CGameData& data, int32_t mode, int32_t sceneNumber);
