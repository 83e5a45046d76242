// The ranges of the settings record's fields, applied in one place when sys/system.dat is read,
// and the read of a file that is shorter or longer than the record.
#pragma once
#include <cstddef>
#include <cstdint>

#include "app/system_data.h"

// Brings every field into its range: flags 0 or 1, speed levels 0–10, colours 0–255, volume
// levels 0–100, the sort key 0–3, the last slot 0–1,023, the picture-seen flags 0 or 1, the
// colour table's COLORREFs to 24 bits, and every text ended inside its field. The global values
// are left to the variables' own bounds; the fields that are never read stay as they are.
void ClampSystemData(SystemData& record);

// Copies into `record` every field (each element of an array field on its own) that lies wholly
// within the first `size` bytes of `bytes`; the others keep what the record holds. Returns the
// number of bytes taken (the end of the last whole field).
size_t CopyWholeFields(SystemData& record, const uint8_t* bytes, size_t size);
