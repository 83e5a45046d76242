// CGameData construction.
#include "script/game_data.h"

#include "script/interpreter.h"

// Starts with default settings and a reset script state; an out-of-range current window reads as
// 0.
CGameData::CGameData() {
  SetDefaultValues(systemData, 0);
  ResetScriptState(*this);
}

int32_t CGameData::CurrentWindow() const {
  int32_t w = saveImage.currentWindow;
  return (w >= 0 && w < SaveImage::kWindows) ? w : 0;
}
