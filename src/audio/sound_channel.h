// CSoundChannel: a named playback slot that reads sounds by name from two archives, plays,
// pauses, stops and fades them. Its fade runs as a task of the application's task list.
#pragma once
#include <cstdint>

#include "app/named_object.h"
#include "app/nva_window.h"
#include "app/task.h"
#include "app/task_list.h"
#include "app/wait_link.h"
#include "audio/sound_buffer.h"

class CArchive;

class CSoundChannel : public CTask, public CNamedObject {
 public:
  static constexpr uint32_t kFadePriority = 0x80000000u;
  static constexpr int32_t kFadeFloor = -5000;

  CSoundChannel();
  ~CSoundChannel() override;

  // The task list the fade runs in and the window it listens to (the application's).
  void SetFramework(CTaskList* tasks, CNVAWindow* window);
  void SetArchive(CArchive* archive) { m_archives[0] = archive; }
  void SetArchive(CArchive* archive, int32_t index) {
    if (index >= 0 && index < 2) m_archives[index] = archive;
  }

  // flags: 1 static, 2 streaming. 0 played (or absent from both archives: nothing plays);
  // -2 the buffer could not be created; -3 it could not play.
  int32_t PlayByName(uint32_t flags, const char* name, int32_t loop);
  // Loads without playing. 0.
  int32_t LoadByName(uint32_t flags, const char* name);
  // 0, or -1 when the loaded sound cannot play.
  int32_t PlayLoaded(int32_t loop);
  // Pauses (keeping the position) and forgets the name.
  void StopChannel();
  void TogglePause();
  void ReleaseChannel();
  // The level the channel returns to (hundredths of a decibel, <= 0).
  void SetVolumeSetting(int32_t volume);
  void SetChannelVolume(int32_t volume) { m_channelVolume = volume; }
  // name null: the loaded sound. durationMs 0 counts as 1.
  void FadeInPlay(uint32_t flags, const char* name, int32_t loop, int32_t signalOnEnd, uint32_t durationMs);
  void FadeOutStop(int32_t signalOnEnd, uint32_t durationMs);
  // The fade task's procedure (slot 0).
  uint8_t FadeStep();

  int32_t WndProc(platform::Window*, uint32_t, WParam, LParam) override { return 0; }

  CSoundBuffer& Buffer() { return m_buffer; }
  const char* Name() const { return m_name; }
  bool IsFadeActive() const;
  int32_t Finished() const { return m_finished; }
  int32_t VolumeSetting() const { return m_volumeSetting; }
  int32_t ChannelVolume() const { return m_channelVolume; }
  CWaitLink& Link() { return m_link; }
  // Interval (ms) and step (hundredths of a decibel) of the fade in progress.
  uint32_t StepInterval() const { return m_interval; }
  int32_t StepSize() const { return m_step; }

 private:
  // Reads the sound from the first archive that has it and creates the buffer: 0 absent,
  // 1 created, -1 creation failed.
  int32_t ReadAndCreate(uint32_t flags, const char* name);
  void EndFadeTask();
  void ReapplyFadeVolume();
  void StartFadeTask(int32_t signalOnEnd, int32_t mode, uint32_t durationMs);
  void ComputeSteps();
  void FinishFade();
  void StoreName(const char* name);

  CWaitLink m_link;
  int32_t m_finished = 1;
  CSoundBuffer m_buffer;
  char m_name[260] = {};
  uint32_t m_flags = 0;
  int32_t m_loop = 0;
  CArchive* m_archives[2] = {nullptr, nullptr};
  int32_t m_fadeMode = 0;
  int32_t m_signalOnEnd = 0;
  uint32_t m_duration = 1;
  uint32_t m_start = 0;
  uint32_t m_interval = 1;
  int32_t m_step = 1;
  int32_t m_channelVolume = 0;
  int32_t m_span = 5000;
  int32_t m_volumeSetting = 0;
  CTaskList* m_tasks = nullptr;
  CNVAWindow* m_window = nullptr;
};
