// CTransition: the life cycle every screen transition shares (start, timed steps, early end by
// Enter or a click, finish with its signal) and the application's transition-in-progress flag.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "app/handler_list.h"
#include "app/named_object.h"
#include "app/task.h"
#include "app/task_list.h"
#include "app/wait_link.h"

class CArchive;
class CDraw;
class CInBetween;

// Where a transition runs: the task list it joins, the main window's handler list it listens
// on, the application's transition-in-progress flag and the screen size.
struct TransitionContext {
  CTaskList* tasks = nullptr;
  CHandlerList* handlers = nullptr;
  std::function<void(int32_t)> setInProgress;
  int32_t width = 800;
  int32_t height = 600;
  // Where mask and pattern pictures are read from (null: loose files).
  CArchive* pictures = nullptr;
  // The drawing front end, which shows a running transition between frames when the class
  // can draw any moment of its run (null: frames only).
  CDraw* draw = nullptr;
};

// A run of scales (1024ths of natural size) from `from` to `to`, growing or shrinking.
struct ScaleRange {
  float from = 0;
  float to = 0;
  bool Empty() const { return from == to; }
  bool Growing() const { return from < to; }
  // The scale after `moved` units: from + moved capped at to (growing), or from - moved floored
  // at to (shrinking).
  float At(double moved) const;
};

class CTransition : public CTask, public CNamedObject {
 public:
  // `className` names the task ("<class>::EventProc") and the handler.
  CTransition(const char* className, TransitionContext context);
  ~CTransition() override;

  // SkipInput: with the link idle and skip allowed, Enter released or the left button released
  // asks for the end at the next step. Always 0, so later handlers still see the message.
  int32_t WndProc(platform::Window* window, uint32_t message, WParam wParam, LParam lParam) override;

  // The frame step (slot 0): the link check, an asked-for end, else the frame of the progress.
  uint8_t Step();

  // The caller's part after Start: the waiting side's link becomes the target of this
  // transition's link and is marked busy until Finish signals it.
  void WaitWith(CWaitLink& waiter);
  void SetSkipAllowed(int32_t allowed) { skipAllowed = allowed; }

  CWaitLink& Link() { return m_link; }
  // Whether the player ended the last run early (until the next start).
  bool Skipped() const { return m_skipped != 0; }
  // Whether a run is in progress (started and not finished).
  bool Running() const { return m_running != 0; }
  const TransitionContext& Context() const { return m_context; }
  void SetContext(TransitionContext context) { m_context = std::move(context); }

  // Timing of a run of duration `ms` over `range` progress units: interval = ms / range and
  // step = range / ms, each at least 1 (integer divisions).
  static int32_t IntervalFor(uint32_t ms, uint32_t range);
  static int32_t StepFor(uint32_t ms, uint32_t range);
  // The power-of-two form of the 256-step fades: ms >> 8, and 1 when that is 0.
  static int32_t ShiftInterval(uint32_t ms);
  // The same for a real range: trunc(ms / range) and trunc(range / ms), each at least 1.
  static int32_t IntervalForRange(uint32_t ms, double range);
  static int32_t StepForRange(uint32_t ms, double range);

  int32_t skipRequested = 0;
  int32_t skipAllowed = 0;
  int32_t signalOnEnd = 0;

 protected:
  // Records the start time and the timing (duration 0 counts as 1).
  void SetTiming(uint32_t durationMs, int32_t interval, int32_t step);
  // The common end of every Start: task and handler registered, link idle, flag set.
  void BeginRun();
  // The timing of a run over a scale range: |to - from| units.
  void SetScaleTiming(uint32_t durationMs, const ScaleRange& range);
  // Restarts the clock of the run (a class's second phase).
  void RestartClock();
  // Progress steps elapsed since the start: (now - start) / interval.
  int32_t ElapsedSteps() const;
  // Milliseconds since the start (or the last restart of the clock).
  uint32_t ElapsedMs() const;
  // The clock's time at which step `n` of the run comes.
  uint32_t StepTime(int32_t n) const { return m_startTime + static_cast<uint32_t>(n) * static_cast<uint32_t>(m_interval); }
  // The class's picture between frames, when any step can be drawn again at any time (null:
  // frames only).
  virtual CInBetween* InBetween() { return nullptr; }
  uint32_t DurationMs() const { return m_duration; }
  // The end of a run: the class's last drawing, its work released, the waiting side signalled,
  // task killed, handler removed, link busy and the flag cleared.
  void Finish();

  // Draws the frame `n` steps into the run; true when the end value has been reached.
  virtual bool DrawStep(int32_t n) = 0;
  // The class's drawing at the end (before its work surfaces are released).
  virtual void DrawFinish() {}
  // Releases the work surfaces and planes of the run.
  virtual void ReleaseWork() {}
  // Called when SkipInput accepts an end request (a class that shows its last frame at once).
  virtual void OnSkipAccepted() {}
  // Whether the message asks a running transition to end early.
  virtual bool IsSkipMessage(uint32_t message, WParam wParam) const;

  int32_t Width() const { return m_context.width; }
  int32_t Height() const { return m_context.height; }
  int32_t StepSize() const { return m_stepSize; }

 private:
  TransitionContext m_context;
  CWaitLink m_link;
  uint32_t m_startTime = 0;
  uint32_t m_duration = 1;
  int32_t m_interval = 1;
  int32_t m_stepSize = 1;
  int32_t m_running = 0;
  int32_t m_skipped = 0;
};
