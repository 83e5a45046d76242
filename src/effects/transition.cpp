// The shared transition life cycle: start, timing, skip input and finish.
#include "effects/transition.h"

#include <algorithm>
#include <cmath>

#include "graphics/draw.h"
#include "platform/clock.h"

// Carries a transition from start to finish by the clock. After the timing is set, BeginRun links
// the task and clears the state of the last run. Step then turns elapsed time into a step number
// for DrawStep, until that returns true or WndProc has recorded a skip. Both ways end in Finish,
// which draws the last frame, frees the work buffers and signals if asked.
CTransition::CTransition(const char* className, TransitionContext context)
    : CTask(std::string(className) + "::EventProc"), CNamedObject(className), m_context(std::move(context)) {
  BindProc<&CTransition::Step>(0);
}

CTransition::~CTransition() {
  // A transition still linked when the application goes away leaves the lists cleanly.
  if (m_context.tasks && IsLinked()) m_context.tasks->Unlink(this);
}

// Used with StepFor to spread a range over a duration: 100 ms for 1024 gives interval 1 and step
// 10, 1000 ms for 256 gives interval 3 and step 1. Truncation makes the real length approximate.
int32_t CTransition::IntervalFor(uint32_t ms, uint32_t range) {
  uint32_t v = range ? ms / range : ms;
  return v < 1 ? 1 : static_cast<int32_t>(v);
}

int32_t CTransition::StepFor(uint32_t ms, uint32_t range) {
  uint32_t v = ms ? range / ms : range;
  return v < 1 ? 1 : static_cast<int32_t>(v);
}

int32_t CTransition::ShiftInterval(uint32_t ms) {
  uint32_t v = ms >> 8;
  return v < 1 ? 1 : static_cast<int32_t>(v);
}

namespace {

int32_t AtLeastOne(double v) {
  // Written as a negation so that NaN gives 1 too; the upper bound keeps the cast within int32_t.
  if (!(v >= 1.0)) return 1;
  return v >= 2.0e9 ? 2000000000 : static_cast<int32_t>(v);
}

}  // namespace

// Moves from `from` towards `to` and stops there: from 3 to 1, a move of 0.5 gives 2.5 and a move
// of 5 gives 1.
float ScaleRange::At(double moved) const {
  if (Growing()) return static_cast<float>(std::min<double>(to, from + moved));
  return static_cast<float>(std::max<double>(to, from - moved));
}

int32_t CTransition::IntervalForRange(uint32_t ms, double range) { return AtLeastOne(range > 0 ? ms / range : ms); }

int32_t CTransition::StepForRange(uint32_t ms, double range) { return AtLeastOne(ms ? range / ms : range); }

void CTransition::SetScaleTiming(uint32_t durationMs, const ScaleRange& range) {
  const double delta = std::fabs(static_cast<double>(range.to) - range.from);
  SetTiming(durationMs, IntervalForRange(durationMs, delta), StepForRange(durationMs, delta));
}

void CTransition::SetTiming(uint32_t durationMs, int32_t interval, int32_t step) {
  m_startTime = timeGetTime();
  m_duration = durationMs ? durationMs : 1;
  // ElapsedSteps divides by the interval, so it must never be 0.
  m_interval = interval < 1 ? 1 : interval;
  m_stepSize = step < 1 ? 1 : step;
}

void CTransition::RestartClock() { m_startTime = timeGetTime(); }

int32_t CTransition::ElapsedSteps() const {
  // Unsigned subtraction stays right when the millisecond clock wraps. Steps follow time, not
  // frames, so a slow frame skips some.
  uint32_t elapsed = timeGetTime() - m_startTime;
  uint32_t n = elapsed / static_cast<uint32_t>(m_interval);
  return n > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int32_t>(n);
}

uint32_t CTransition::ElapsedMs() const { return timeGetTime() - m_startTime; }

void CTransition::BeginRun() {
  if (m_context.handlers) m_context.handlers->Add(this);
  // A run that starts again before the sweep has unlinked the last one keeps its place.
  killed = 0;
  paused = 0;
  SetRemoved(0);
  if (m_context.tasks) m_context.tasks->Insert(this, CTaskList::kScene);
  // Finish leaves the link busy, and WndProc ignores input while it is.
  m_link.SetBusy(0);
  m_link.SetDone(0);
  skipRequested = 0;
  m_skipped = 0;
  m_running = 1;
  if (m_context.setInProgress) m_context.setInProgress(1);
  // The newest transition is the one drawn between frames, or none if it cannot be.
  if (m_context.draw) m_context.draw->SetInBetween(InBetween());
}

void CTransition::WaitWith(CWaitLink& waiter) {
  m_link.SetTarget(&waiter);
  waiter.SetBusy(1);
}

uint8_t CTransition::Step() {
  if (m_link.StillWaiting()) return 0;
  if (!m_running) return 0;
  // The skip is carried out here, in the task's own turn, not inside the message handler.
  if (skipRequested == 1) {
    skipRequested = 0;
    m_skipped = 1;
    Finish();
    return 0;
  }
  if (DrawStep(ElapsedSteps())) Finish();
  return 0;
}

void CTransition::Finish() {
  if (!m_running) return;
  if (m_context.draw && InBetween()) m_context.draw->DropInBetween(InBetween());
  // Comes before ReleaseWork, since the last frame may need the work buffers.
  DrawFinish();
  ReleaseWork();
  m_running = 0;
  if (signalOnEnd == 1) m_link.Signal();
  killed = 1;
  SetRemoved(1);
  m_link.SetBusy(1);
  if (m_context.setInProgress) m_context.setInProgress(0);
}

bool CTransition::IsSkipMessage(uint32_t message, WParam wParam) const {
  return (message == WM_KEYUP && wParam == VK_RETURN) || message == WM_LBUTTONUP;
}

int32_t CTransition::WndProc(platform::Window*, uint32_t message, WParam wParam, LParam) {
  if (m_link.IsBusy() || skipAllowed != 1 || !m_running) return 0;
  if (IsSkipMessage(message, wParam)) {
    skipRequested = 1;
    OnSkipAccepted();
  }
  return 0;
}
