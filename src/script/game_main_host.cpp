// The game main scene's answers to the parser.
#include "script/game_main_host.h"

#include "message/message_text.h"
#include "platform/message_box.h"
#include "state/game_data.h"
#include "script/game_main.h"
#include "script/read_text_flags.h"

// Answers parser callbacks by passing them to the scene given at construction or to its read-flag
// service; text goes straight into the save image of the data passed in.
int32_t GameMainHost::AppendText(CGameData& data, int32_t window, const char* text) {
  // The leading :: is needed: a plain AppendText would find this member first, and these arguments
  // do not fit it.
  return ::AppendText(data.saveImage, window, text, &data.tables.icons);
}

void GameMainHost::AddToBacklog(CGameData&, int32_t window) { m_scene.AddToBacklog(window); }

void GameMainHost::ClearBacklog(CGameData&) { m_scene.ClearBacklog(); }

bool GameMainHost::IsSkipping(CGameData&) { return m_scene.Skipping(); }

void GameMainHost::OnScriptLoaded(CGameData& data, const char* name) {
  if (ReadTextFlags* flags = m_scene.Services().readFlags) flags->OnScriptLoaded(data, name);
}

// Without a read-flag service the answer is 0 and nothing is marked.
int32_t GameMainHost::TestAndMarkPageRead(CGameData& data) {
  ReadTextFlags* flags = m_scene.Services().readFlags;
  return flags ? flags->TestAndMarkPageRead(data) : 0;
}

void GameMainHost::ShowError(CGameData&, const char* text, bool) {
  platform::MessageBox(nullptr, text, "ERROR", platform::MB_OK);
}
