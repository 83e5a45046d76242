// LoadSystemData and SaveSystemData.
#include "persist/system_file.h"

#include <cstring>
#include <vector>

#include "app/error_log.h"
#include "app/system_data.h"
#include "app/system_data_limits.h"
#include "persist/damaged_file.h"
#include "platform/file_system.h"
#include "state/variable_table.h"

int32_t LoadSystemData(const std::filesystem::path& file, SystemData& record, VariableTable& variables,
                       SystemFileRead* read) {
  if (read) *read = SystemFileRead{};
  std::vector<uint8_t> bytes;
  // An unreadable file returns before the clamp and LoadGlobals, so the variables also keep their
  // values, and `read` does not report damage.
  if (!platform::readFile(file, bytes)) return 1;
  if (bytes.size() != sizeof(SystemData)) {
    // A short or long file keeps what it holds: every whole field over the defaults, and the
    // globals it does not reach keep their values.
    variables.StoreGlobals(record.globalValues);
    const size_t taken = CopyWholeFields(record, bytes.data(), bytes.size());
    Log("LoadSystemData: %s has %zu bytes instead of %zu; the %zu bytes of whole fields are used",
        file.string().c_str(), bytes.size(), sizeof(SystemData), taken);
    if (read) {
      read->damaged = true;
      read->keptAs = KeepDamagedFile(file);
    }
  } else {
    // The file is the struct's raw bytes, so changing the size of SystemData sends existing files
    // through the branch above.
    std::memcpy(&record, bytes.data(), sizeof(SystemData));
  }
  // A file of the right size can still hold values out of range, so both branches pass here before
  // the variables take the globals.
  ClampSystemData(record);
  variables.LoadGlobals(record.globalValues);
  return 1;
}

int32_t SaveSystemData(const std::filesystem::path& file, SystemData& record, const VariableTable& variables,
                       platform::WriteFault* fault) {
  // This changes the caller's record, and the new values stay there even when the write below
  // fails.
  variables.StoreGlobals(record.globalValues);
  platform::makeFolders(file.parent_path());
  if (!platform::writeFile(file, &record, sizeof(SystemData), fault)) {
    Log("SaveSystemData: %s cannot be written", file.string().c_str());
    return 0;
  }
  return 1;
}
