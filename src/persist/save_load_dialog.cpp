// ShowSaveLoad: dialog 114 (its view comes with the dialog framework; until then nothing opens).
#include "app/error_log.h"
#include "persist/persistence.h"

int32_t CPersistence::ShowSaveLoad(SaveDialogMode mode) {
  Log("ShowSaveLoad: the save/load dialog (mode %d) cannot be shown yet", static_cast<int>(mode));
  return 0;
}
