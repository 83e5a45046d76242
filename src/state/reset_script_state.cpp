// ResetScriptState: the SaveImage and variables of a new game; SetSceneVariables.
#include <cstring>

#include "graphics/layer_edit.h"
#include "platform/text_codec.h"
#include "state/game_data.h"
#include "state/reset_script_state.h"

namespace {

void resetLayerSet(LayerSet& set) {
  std::memset(&set, 0, sizeof(set));
  for (int i = 0; i < LayerSet::kLayers; ++i) {
    ResetLayer(set.layers[i]);
    set.order[i] = i;
  }
}

}  // namespace

void ResetScriptState(CGameData& data) {
  SaveImage& s = data.saveImage;
  // Everything not set below (names, counter, choices, call stack, sound records, flags, the
  // stretches with no meaning) is zero after a reset.
  std::memset(&s, 0, sizeof(s));

  static const std::string face = platform::sjis("ＭＳ ゴシック");
  for (int w = 0; w < SaveImage::kWindows; ++w) {
    s.windows[w].nameIndex = -1;
    FontRecord& f = s.fonts[w];
    f.red = f.green = f.blue = 255;
    f.width = 20;
    f.height = 20;
    std::strncpy(f.face, face.c_str(), sizeof(f.face) - 1);
    WindowLayout& l = s.layouts[w];
    std::strncpy(l.picture, "WIN1.BMP", sizeof(l.picture) - 1);
    l.textX = 14;
    l.textY = 386;
  }
  data.Host().ClearBacklog(data);

  data.scriptBuffer.clear();
  data.scriptBuffer.shrink_to_fit();
  data.scriptText.Clear();

  resetLayerSet(s.displayed);
  resetLayerSet(s.prepared);
  for (int i = 0; i < SaveImage::kWindowLayers; ++i) {
    ResetLayer(s.windowLayers[i]);
    s.windowOrder[i] = i;
  }

  for (WeatherRecord& w : s.weather) {
    w.power = 100;
    w.speed = 100;
  }

  data.variables.ResetGameVariables();
  data.Host().OnVariablesReset(data);
}

void SetSceneVariables(CGameData& data, int32_t mode, int32_t sceneNumber) {
  data.variables.SetVariable("g_scene_mode", mode);
  data.variables.SetVariable("g_scene_no", sceneNumber);
}
