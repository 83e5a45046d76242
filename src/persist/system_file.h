// sys/system.dat: the settings record as it lies in memory, with the global ("G_") variables'
// values in its global-value block.
#pragma once
#include <cstdint>
#include <filesystem>

struct SystemData;
namespace platform {
enum class WriteFault;
}
class VariableTable;

// Reads the file into the record when it is exactly the record's size and gives every global
// variable its stored value (clamped). A missing file leaves the record as it is (the caller
// has set the defaults); a file of another size is logged and also leaves the defaults. 1.
int32_t LoadSystemData(const std::filesystem::path& file, SystemData& record, VariableTable& variables);
// Stores every global's value at its position, then writes the record (temporary file and
// rename). 1 written, 0 when the file cannot be made (`fault`, when given, says why).
int32_t SaveSystemData(const std::filesystem::path& file, SystemData& record, const VariableTable& variables,
                       platform::WriteFault* fault = nullptr);
