// CSoundManager: the one sound device of the process, buffer creation and the stream list.
#pragma once
#include <cstdint>

#include "app/named_object.h"
#include "platform/sound_device.h"

class CSoundBuffer;

// Every instance shares one state (device, initialised flag, stream list); the application
// embeds one as a window listener and allocates another through which channels create buffers.
class CSoundManager : public CNamedObject {
 public:
  CSoundManager();
  // The instance that opened the device releases it.
  ~CSoundManager() override;

  // 0 on success, 1 if already initialised, else the failing device code (the engine then
  // runs silent: CreateBuffer returns 1).
  int32_t Init(platform::Window* window);
  // flags bit 0: static buffer (its code); bit 1: streaming buffer (0, or 1 on any failure),
  // listed for restoration; neither: 0 and nothing created. 1 when not initialised.
  int32_t CreateBuffer(CSoundBuffer* buffer, const uint8_t* data, uint32_t size, uint32_t flags);

  // List edits under the list lock; nothing when not initialised. Unregister: 1 found, else 0.
  static void RegisterStream(CSoundBuffer* buffer);
  static int32_t UnregisterStream(CSoundBuffer* buffer);
  // RestoreLost on every listed stream buffer.
  static void RestoreAll();
  // WM_ACTIVATEAPP with wParam != 0 on an initialised manager: RestoreAll. Returns 0.
  int32_t EventProc(uint32_t message, WParam wParam);
  int32_t WndProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam) override;

  static platform::SoundDevice* GetDevice();
  static bool IsInitialised();
  static uint32_t StreamCount();
  static uint32_t Registrations();
  // Releases the device and forgets the list (shutdown, and tests between cases).
  static void ReleaseDevice();
};
