// CSoundChannel fades: start, the per-frame step from -5000 (or to it), and the end signal.
#include <algorithm>

#include "audio/sound_channel.h"
#include "platform/clock.h"

// Fades the channel's volume from a task that works out the level from elapsed time, so late or
// skipped frames do not stretch the fade. FadeInPlay and FadeOutStop take the target from
// m_volumeSetting, StartFadeTask lists the task and notes the start time, and FadeStep sets the
// volume until FinishFade marks the task killed. A fade counts as active only while the task is
// listed and killed is 0, since a killed task can stay listed for a while.
bool CSoundChannel::IsFadeActive() const { return m_tasks && m_tasks->Contains(this) && killed == 0; }

// Cuts the fade short without signalling m_link and without touching the volume. Only FinishFade
// sends the signal.
void CSoundChannel::EndFadeTask() {
  if (!IsFadeActive()) return;
  killed = 1;
  m_finished = 1;
  SetRemoved(1);
}

void CSoundChannel::ReapplyFadeVolume() {
  if (IsFadeActive()) m_buffer.SetVolume(m_channelVolume);
}

void CSoundChannel::ComputeSteps() {
  // The span is the distance from -5000 up to the channel's level: 5000 for level 0, 3000 for
  // -2000. The minimum of 1 keeps the division below valid.
  m_span = -kFadeFloor - m_channelVolume;
  if (m_span < 1) m_span = 1;
  // With a span of 5000, 1000 ms gives interval 1 and step 5, and 10000 ms gives interval 2 and
  // step 1. m_duration must be at least 1, which StartFadeTask ensures.
  m_interval = std::max<uint32_t>(m_duration / static_cast<uint32_t>(m_span), 1);
  m_step = std::max<int32_t>(static_cast<int32_t>(static_cast<uint32_t>(m_span) / m_duration), 1);
}

void CSoundChannel::StartFadeTask(int32_t signalOnEnd, int32_t mode, uint32_t durationMs) {
  m_signalOnEnd = signalOnEnd;
  m_fadeMode = mode;
  if (m_tasks) {
    if (m_tasks->Contains(this)) killed = 0;  // ended this frame and not yet unlinked
    else m_tasks->Insert(this, kFadePriority);
  }
  if (m_window) m_window->Handlers().Add(this);
  SetRemoved(0);
  m_finished = 0;
  m_start = timeGetTime();
  m_duration = durationMs == 0 ? 1 : durationMs;
  ComputeSteps();
}

void CSoundChannel::FadeInPlay(uint32_t flags, const char* name, int32_t loop, int32_t signalOnEnd,
                               uint32_t durationMs) {
  // Must come before the next line, because it applies the level of a fade still running and that
  // line overwrites it.
  ReapplyFadeVolume();
  m_channelVolume = m_volumeSetting;
  if (m_channelVolume <= kFadeFloor && !m_buffer.IsMuted()) {
    if (name) PlayByName(flags, name, loop);
    else PlayLoaded(loop);
    return;
  }
  // Lowered before Play, so the sound does not start at its full level.
  m_buffer.SetVolume(kFadeFloor);
  bool failed = false;
  if (name) {
    StoreName(name);
    m_flags = flags;
    m_loop = loop;
    const int32_t created = ReadAndCreate(flags, m_name);
    if (created < 0) failed = true;
    else if (created > 0) failed = m_buffer.Play(loop == 1) != 0;
  } else {
    failed = m_buffer.Play(loop == 1) != 0;
  }
  if (failed) {
    // Undoes the lowering above, so a failed start leaves the buffer at the channel's level.
    m_buffer.SetVolume(m_channelVolume);
    EndFadeTask();
    return;
  }
  StartFadeTask(signalOnEnd, 0, durationMs);
  m_buffer.SetVolume(kFadeFloor);
}

void CSoundChannel::FadeOutStop(int32_t signalOnEnd, uint32_t durationMs) {
  ReapplyFadeVolume();
  m_channelVolume = m_volumeSetting;
  if (m_channelVolume <= kFadeFloor && !m_buffer.IsMuted()) {
    StopChannel();
    return;
  }
  StartFadeTask(signalOnEnd, 1, durationMs);
}

void CSoundChannel::FinishFade() {
  if (m_signalOnEnd == 1) m_link.Signal();
  killed = 1;
  SetRemoved(1);
  m_finished = 1;
}

uint8_t CSoundChannel::FadeStep() {
  if (m_link.StillWaiting()) return 0;
  if (m_finished || !m_buffer.HasBuffer()) return 0;
  // Recomputed on each step because SetVolumeSetting may have moved the target since the last one.
  ComputeSteps();
  // The unsigned difference stays right when the millisecond clock wraps to 0.
  const uint32_t n = (timeGetTime() - m_start) / m_interval;
  if (n == 0) return 0;
  const int64_t offset = int64_t{n} * m_step;
  if (m_fadeMode == 0) {
    // For level 0 over 1000 ms the step is 5: at 400 ms the offset is 2000 and the volume -3000,
    // and at 1000 ms the offset reaches the span and the target is taken.
    const int32_t v = offset < m_span ? static_cast<int32_t>(offset) + kFadeFloor : m_channelVolume;
    if (v >= m_channelVolume) {
      // The last step lands on the channel's level, never above it.
      m_buffer.SetVolume(m_channelVolume);
      FinishFade();
    } else {
      m_buffer.SetVolume(v);
    }
  } else {
    const int32_t d = static_cast<int32_t>(std::max<int64_t>(-offset, kFadeFloor));
    m_buffer.SetVolume(m_channelVolume + d);
    if (d == kFadeFloor) {
      StoreName(nullptr);
      m_buffer.Pause();
      // The level is restored only after the pause, so the faded sound is not heard again and a
      // later play does not start at the floor.
      m_buffer.SetVolume(m_channelVolume);
      FinishFade();
    }
  }
  return 0;
}
