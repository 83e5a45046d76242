// The inert ScriptHost: no message window, no read flags, no sound; errors go to the resource message sink.
#include "state/script_host.h"

#include <string>

#include "resources/message_sink.h"

// Zero agrees with the page, which is left untouched: no cells were added.
int32_t ScriptHost::AppendText(CGameData&, int32_t, const char*) { return 0; }
void ScriptHost::AddToBacklog(CGameData&, int32_t) {}
void ScriptHost::ClearBacklog(CGameData&) {}
void ScriptHost::OnScriptLoaded(CGameData&, const char*) {}
void ScriptHost::OnPositionChanged(CGameData&, int32_t) {}
// With no flags to consult, each page counts as unread, however often it is reached, and nothing
// is marked.
int32_t ScriptHost::TestAndMarkPageRead(CGameData&) { return 0; }
// Callers that ask are told to run at normal pace.
bool ScriptHost::IsSkipping(CGameData&) { return false; }
void ScriptHost::StopChannel(CGameData&, int32_t) {}
void ScriptHost::LoadByName(CGameData&, int32_t, const char*) {}
void ScriptHost::PlayLoaded(CGameData&, int32_t, bool) {}
void ScriptHost::PlayByName(CGameData&, int32_t, const char*, bool) {}
void ScriptHost::FadeInPlay(CGameData&, int32_t, const char*, bool, int32_t) {}
void ScriptHost::FadeOutStop(CGameData&, int32_t, int32_t) {}
void ScriptHost::ApplyChannelVolume(CGameData&, int32_t) {}
void ScriptHost::OnCallStackDepth(CGameData&, int32_t) {}
void ScriptHost::OnVariablesReset(CGameData&) {}

// The one default with an effect: an error still gets out when no engine is installed. The game
// data is not used, only the text and the owner choice are passed on.
void ScriptHost::ShowError(CGameData&, const char* text, bool ownedByMainWindow) {
  ShowResourceMessage(text, "ERROR", ownedByMainWindow);
}
