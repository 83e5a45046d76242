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

// What LoadSystemData found.
struct SystemFileRead {
  bool damaged = false;           // the file was not the record's size
  std::filesystem::path keptAs;   // where the damaged file was put aside (empty: it could not be)
};

// Reads the file into the record and gives every global variable its stored value (clamped);
// every field is brought into its range (ClampSystemData). A missing file leaves the record as
// it is (the caller has set the defaults). A file of another size is damaged: the whole fields
// it holds are read over the record, and the file is kept aside (KeepDamagedFile) so that the
// next write does not replace it; `read` says so. 1.
int32_t LoadSystemData(const std::filesystem::path& file, SystemData& record, VariableTable& variables,
                       SystemFileRead* read = nullptr);
// Stores every global's value at its position, then writes the record (temporary file and
// rename). 1 written, 0 when the file cannot be made (`fault`, when given, says why).
int32_t SaveSystemData(const std::filesystem::path& file, SystemData& record, const VariableTable& variables,
                       platform::WriteFault* fault = nullptr);
