// The authors' debug tools of the development build: the debug window (command 40019) and the
// task viewer with its surface window (command 40021), created at start-up and brought up to
// date once per frame. The release engine creates the task viewer hidden and opens nothing.
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "game/development_mode.h"
#include "game/game_app.h"
#include "game/watch_mode.h"
#include "platform/platform.h"
#include "platform/tool_window.h"
#include "screens/debug_window.h"
#include "screens/task_viewer.h"
#include "script/game_main.h"
#include "script/interpreter.h"
#include "state/game_data.h"

void CGameApp::CreateDebugTools() {
  m_taskViewer = std::make_unique<CTaskViewer>([this] {
    TaskViewerSources s;
    s.sets[0] = &m_gameData->saveImage.displayed;
    s.sets[1] = &m_gameData->saveImage.prepared;
    s.tasks = &m_tasks;
    // The game scene's pictures: the table, the shown screen (displayed set) and the composed
    // prepared set.
    s.pictures = &m_gameMain->Pictures();
    if (m_gameMain->Running()) {
      s.setSurfaces[0] = &m_gameMain->Surface(6);
      s.setSurfaces[1] = &m_gameMain->Surface(1);
    }
    return s;
  });
  if (!kDevelopmentMode) return;
  m_debugWindow = std::make_unique<CDebugWindow>();
  DebugWindowServices ds;
  ds.data = m_gameData.get();
  ds.storyRunning = [this] { return m_gameMain->Running(); };
  ds.paused = [this] { return m_gameMain->Running() && m_gameMain->paused != 0; };
  ds.setPaused = [this](bool on) {
    if (m_gameMain->Running()) m_gameMain->paused = on ? 1 : 0;
  };
  ds.reloadScript = [this] {
    SaveImage& image = m_gameData->saveImage;
    char name[sizeof(image.scriptName)];
    std::memcpy(name, image.scriptName, sizeof(name));
    name[sizeof(name) - 1] = '\0';
    const int32_t pc = image.pc;
    if (name[0] == '\0' || !LoadScript(*m_gameData, name)) return;
    // The statement the script stood at, or the last one when the new text is shorter.
    image.pc = std::min(pc, m_gameData->scriptText.Count());
  };
  ds.readFlag = [this](int32_t file, int32_t marker) {
    uint8_t flag = 0;
    if (!m_persistence.ReadFlags().GetReadFlag(file, marker, &flag)) return -1;
    return flag == 1 ? 1 : 0;
  };
  m_debugWindow->SetServices(std::move(ds));
  if (m_gameData->debugSettings.debugWindow) m_debugWindow->Show();
}

void CGameApp::ShowScriptViewer() {
  if (kDevelopmentMode && m_debugWindow) m_debugWindow->Show();
}

void CGameApp::ShowTaskViewer() {
  // Created in every build, opened only in the development build.
  if (kDevelopmentMode && m_taskViewer) m_taskViewer->Show();
}

void CGameApp::UpdateDebugTools() {
  if (!kDevelopmentMode) return;
  if (m_watch) {
    const CWatchMode::Due due = m_watch->ReloadDue();
    if (due != CWatchMode::Due::kNothing) ReloadWatched(due == CWatchMode::Due::kByHand);
    // A headless watch run keeps real time: it is there to wait for the author's edits.
    if (platform::IsHeadless()) std::this_thread::sleep_for(std::chrono::milliseconds(33));
  }
  if (m_debugWindow) m_debugWindow->Update();
  platform::DrawToolWindows();
}

void CGameApp::CloseDebugTools() {
  // Their windows go before the main window does.
  if (m_debugWindow) m_debugWindow->Hide();
  if (m_taskViewer) m_taskViewer->Hide();
}
