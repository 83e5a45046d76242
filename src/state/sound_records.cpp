// Script sound channel names.
#include "state/sound_records.h"

#include <strings.h>

// The position in kScriptChannelNames is the channel number, so "SE01" gives 2.
int32_t ScriptChannelIndex(const char* name) {
  for (int32_t i = 0; i < kScriptChannels; ++i) {
    if (strcasecmp(name, kScriptChannelNames[i]) == 0) return i;
  }
  return -1;
}
