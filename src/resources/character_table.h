// name.csv into the settings record (speaker names and their colours) and the full defaults.
#pragma once

#include "resources/csv_loader.h"

struct SystemData;

// Clears the 40 colours and names and reads name.csv into them (at most 40 rows). When the file
// is missing shows "NAME.csv がありません" (caption "ERROR") and returns 0 with empty tables.
int LoadCharacterTable(SystemData& record, const CsvSource& source);

// SetDefaultValues (app/system_data.h) with the given keep mode, then LoadCharacterTable.
void SetDefaults(SystemData& record, int keep, const CsvSource& source);

// The index of a speaker name among the 40 names (exact match), or −1.
int FindCharacter(const SystemData& record, std::string_view name);
