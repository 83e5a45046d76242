// The base application's start-up and run-loop steps.
#include "game/nva_app.h"

#include "app/error_log.h"
#include "app/mouse.h"
#include "platform/message_box.h"
#include "platform/platform.h"

namespace {
// Brings up the window, then the devices, then the message listeners, and hands control to the
// virtual Run until it returns. The frame number links message pumping and task frames: a pump
// begins the current number and RunFrame advances it afterwards.
CNVAApp* g_app = nullptr;
}

CNVAApp* nvaApp() { return g_app; }

CNVAApp::CNVAApp() : CNamedObject("CNVAApp") {}

CNVAApp::~CNVAApp() {
  if (g_app == this) g_app = nullptr;
}

int32_t CNVAApp::WndProc(platform::Window*, uint32_t message, WParam, LParam) {
  if (message == WM_DESTROY) platform::PostQuitMessage(0);
  return 0;
}

int32_t CNVAApp::Run() {
  Message m;
  while (platform::GetMessage(m)) platform::DispatchMessage(m);
  return 0;
}

bool CNVAApp::PumpMessage() {
  platform::BeginFrame(m_frameNumber);
  Message m;
  // An empty queue returns at once instead of blocking in GetMessage, so the caller can go on to
  // its frame.
  if (!platform::PeekMessage(m)) return true;
  if (!platform::GetMessage(m)) return false;
  platform::DispatchMessage(m);
  return true;
}

// Increments first because no RunFrame does it here: at 7 this begins frame 8, while PumpMessage
// would begin 7.
void CNVAApp::BeginModalFrame() { platform::BeginFrame(++m_frameNumber); }

void CNVAApp::RunFrame() {
  m_tasks.RunFrame();
  ++m_frameNumber;
}

int32_t CNVAApp::Init(int32_t width, int32_t height, int32_t surfaceMemory, int32_t useDib) {
  std::error_code ec;
  m_workingDirectory = std::filesystem::current_path(ec);
  // Appending an empty component leaves a trailing separator.
  m_workingDirectory /= "";
  PrepareTables(width, height);
  m_screenWidth = width;
  m_screenHeight = height;

  Log("CreateWindow");
  if (!m_window.Create(m_gameTitle, 400, 400)) {
    platform::MessageBox(nullptr, "Create Window error.", "err", platform::MB_OK);
    m_startFailed = true;
    return 0;
  }
  Log("CreateWindow done");
  // Set before InitDevices, so nvaApp() already answers while the devices are created.
  g_app = this;
  m_window.Handlers().Add(this);

  Log("CDraw Initializing");
  if (!InitDevices(surfaceMemory, useDib)) {
    m_startFailed = true;
    m_window.Destroy();
    return 0;
  }
  Log("CDraw Initalized");
  // A machine without sound runs silent: the result is not checked.
  m_soundManager.Init(m_window.Handle());
  m_window.Handlers().Add(&m_soundManager);
  m_window.Handlers().Add(&theMouse());

  // Replaces the provisional 400 by 400 size before the window is first shown here.
  m_window.FitClient(width, height);
  m_window.Centre();
  m_window.Show(true);
  Run();
  m_window.Destroy();
  return 0;
}
