// CGameData construction.
#include "state/game_data.h"

#include "state/reset_script_state.h"

// m_host already points at the inert host when this body runs; ResetScriptState needs that, as it
// calls Host().
CGameData::CGameData() {
  SetDefaultValues(systemData, 0);
  ResetScriptState(*this);
}

// A stored index outside the range, such as 3 or -1, reads as window 0.
int32_t CGameData::CurrentWindow() const {
  int32_t w = saveImage.currentWindow;
  return (w >= 0 && w < SaveImage::kWindows) ? w : 0;
}

int32_t ArgValue(CGameData& data, int index) { return EvaluateValue(data.variables, data.command.Arg(index)); }
