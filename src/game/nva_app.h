// The engine's base application: the main window, the task list and the run-loop steps.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/named_object.h"
#include "app/nva_window.h"
#include "app/task_list.h"
#include "audio/sound_manager.h"

class CNVAApp : public CNamedObject {
 public:
  CNVAApp();
  ~CNVAApp() override;

  // Base handling: WM_DESTROY posts the quit message.
  int32_t WndProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam) override;
  // A plain blocking message loop until WM_QUIT.
  virtual int32_t Run();
  // Creates the window and the display, runs Run, destroys the window. Returns 0.
  int32_t Init(int32_t width, int32_t height, int32_t surfaceMemory, int32_t useDib);

  CTaskList& Tasks() { return m_tasks; }
  // The sound device's owner (a window listener: it restores lost buffers on activation).
  CSoundManager& SoundManager() { return m_soundManager; }
  CNVAWindow& MainWindow() { return m_window; }
  int32_t ScreenWidth() const { return m_screenWidth; }
  int32_t ScreenHeight() const { return m_screenHeight; }
  // The working directory, ending in a separator: loose files are opened relative to it.
  const std::filesystem::path& WorkingDirectory() const { return m_workingDirectory; }
  // The caption (CP932).
  const std::string& GameTitle() const { return m_gameTitle; }
  void SetGameTitle(std::string title) { m_gameTitle = std::move(title); }

  // One turn of the run loop: "go on" (true) or "stop" at WM_QUIT. At most one message is
  // dispatched; the scripted input of the coming frame is queued first.
  bool PumpMessage();
  // One frame of the task list: begin, pass 0, pass 1, end.
  void RunFrame();
  // Frames run so far.
  uint64_t FrameNumber() const { return m_frameNumber; }
  // True when the start failed (no window or display, or the game's data did not load): the
  // program then exits with status 1 after the message that said why.
  bool StartFailed() const { return m_startFailed; }
  // A pass of a modal dialog's loop in a headless run: it counts as the next frame, whose
  // scripted input is delivered (to the dialog) at once.
  void BeginModalFrame();

 protected:
  // Start-up work of the game between the window and the display (the transition tables).
  virtual void PrepareTables(int32_t width, int32_t height) { (void)width, (void)height; }
  // The display and the sound device on the new window; false ends the program.
  virtual bool InitDevices(int32_t surfaceMemory, int32_t useDib) { (void)surfaceMemory, (void)useDib; return true; }

  int32_t m_screenWidth = 0;
  int32_t m_screenHeight = 0;
  CTaskList m_tasks;
  CNVAWindow m_window;
  CSoundManager m_soundManager;
  std::filesystem::path m_workingDirectory;
  std::string m_gameTitle;
  uint64_t m_frameNumber = 0;
  bool m_startFailed = false;
};

// The base application, once Init has set it.
CNVAApp* nvaApp();
