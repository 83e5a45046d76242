// The rule that keeps the menu's marks, grey items and the return item's text in line with the
// settings and the display.
#pragma once
#include <cstdint>

#include "app/system_data.h"
#include "platform/menu.h"

// Mode 0 normal play: save and load enabled, the first item returns to the title; 1 or 2 scene
// replay: both grey, the first item returns to the replay screen; other modes leave those three.
void SyncMenuChecks(platform::Menu& menu, const SystemData& settings, int32_t mode);
// The two screen items from the display's actual mode.
void SyncScreenChecks(platform::Menu& menu, bool fullScreen);
