// GameMainHost: the engine side of the parser while the game main scene runs (message text,
// skip state, error boxes); sound channels and read flags are added by their own parts.
#pragma once
#include "state/script_host.h"
#include "script/sound_commands.h"

class CGameMain;

class GameMainHost : public WithScriptSound<ScriptHost> {
 public:
  explicit GameMainHost(CGameMain& scene) : m_scene(scene) {}

  int32_t AppendText(CGameData& data, int32_t window, const char* text) override;
  void AddToBacklog(CGameData& data, int32_t window) override;
  void ClearBacklog(CGameData& data) override;
  bool IsSkipping(CGameData& data) override;
  void OnScriptLoaded(CGameData& data, const char* name) override;
  int32_t TestAndMarkPageRead(CGameData& data) override;
  void ShowError(CGameData& data, const char* text, bool ownedByMainWindow) override;

 private:
  CGameMain& m_scene;
};
