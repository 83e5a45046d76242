// The interpreter's operations on CGameData: loading, parsing a statement, jumps, resets.
#pragma once
#include <cstdint>
#include <string_view>

#include "script/parse_class.h"

class CGameData;

// Reads the script `name` (the script archive, or script/ under the debug folder in file
// mode), pre-scans it and sets the program counter to 0. 1 on success; 0 after an error box.
int32_t LoadScript(CGameData& data, const char* name);

// Takes the statement at the program counter, advances it, performs what is data-only and
// classifies the statement for the game scene.
ParseClass ParseStatement(CGameData& data);

// Moves the program counter to the statement after the first label of that name: 1, or 0
// (nothing changed) when there is none.
int32_t JumpToLabel(CGameData& data, std::string_view name);

