// Fuzz target: arbitrary bytes as sys/system.dat, loaded over the defaults with two globals.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/system_data.h"
#include "fuzz_folder.h"
#include "persist/system_file.h"
#include "platform/file_system.h"
#include "state/variable_table.h"

// Writes the input to a file and loads it over default settings and a small variable table. Path,
// table and record last for the whole process; only the record is set back to defaults before each
// load, so variable values may carry over between inputs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static const std::filesystem::path file = FuzzFolder("system") / "system.dat";
  static VariableTable* variables = [] {
    auto* v = new VariableTable();
    v->Define("G_a", 0, 0, 10);
    v->Define("b", 0, 0, 10);
    v->Define("g_c", 5, -5, 5);
    return v;
  }();
  static SystemData record;
  SetDefaultValues(record, 0);
  platform::writeFile(file, bytes, size);
  LoadSystemData(file, record, *variables);
  return 0;
}
