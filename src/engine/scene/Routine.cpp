/*
 * Runs coroutines across frames. StartRoutine wraps one in a RunningRoutine, puts it in a shared
 * list and resumes it at once; at each wait the Wait stores itself and the suspended frame there.
 * ResumeRoutines goes through the list and resumes those that are due. Routines that await one
 * another hand control over directly, so the list holds only the outermost.
 */
#include "engine/scene/Routine.h"

#include "base/List.h"
#include "engine/scene/Clock.h"

namespace kelm {
namespace {

List<Ptr<RunningRoutine>>& Running() {
  static auto& running = *new List<Ptr<RunningRoutine>>;
  return running;
}

}  // namespace

Routine::~Routine() {
  if (m_frame) m_frame.destroy();
}

// Runs when a routine reaches its end. An awaited one goes on with its caller; the outermost has
// none, so control returns to Resume().
std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame frame) noexcept {
  if (frame.promise().caller) return frame.promise().caller;
  return std::noop_coroutine();
}

Routine::Frame Routine::await_suspend(Frame caller) {
  m_frame.promise().caller = caller;
  // Passed down at each level, so that a Wait in a deeply nested routine finds the same
  // RunningRoutine.
  m_frame.promise().running = caller.promise().running;
  return m_frame;
}

void Routine::await_resume() const {
  if (m_frame.promise().error) std::rethrow_exception(m_frame.promise().error);
}

void Wait::await_suspend(Routine::Frame frame) {
  RunningRoutine& running = *frame.promise().running;
  running.m_innermost = frame;
  running.m_wait = *this;
}

Wait WaitFrame() { return WaitUntil(nullptr); }

Wait WaitSeconds(float seconds) {
  return WaitUntil([end = Clock::GameTime() + seconds] { return Clock::GameTime() >= end; });
}

Wait WaitRealSeconds(float seconds) {
  return WaitUntil([end = Clock::RealTime() + seconds] { return Clock::RealTime() >= end; });
}

Wait WaitUntil(std::function<bool()> isOver) {
  // A wait made in frame 10 is first checked in frame 11, even if its condition holds already.
  return {Wait::Moment::AfterUpdate, Clock::FrameNumber() + 1, std::move(isOver)};
}

Wait WaitEndOfFrame() { return {Wait::Moment::AfterDraw}; }

RunningRoutine::RunningRoutine(Object& owner, Routine routine)
    : m_owner(&owner), m_routine(std::move(routine)), m_innermost(m_routine.m_frame) {
  m_innermost.promise().running = this;
}

void RunningRoutine::Stop() {
  m_stopped = true;
  Retire();
}

void RunningRoutine::Resume() {
  if (IsDone()) return;
  // If the owner is held by a shared pointer, this keeps it alive while the routine's body runs.
  const auto keepOwner = m_owner.Get()->weak_from_this().lock();
  m_innermost.resume();
  // The outermost frame decides: the innermost may have ended and handed control back to its
  // caller.
  if (!m_routine.m_frame.done()) return;
  Stop();
  Guarded("routine", [&] { m_routine.await_resume(); });
}

void RunningRoutine::ResumeIfDue(Wait::Moment moment) {
  if (IsDone()) return Stop();
  if (m_wait.moment != moment || Clock::FrameNumber() < m_wait.firstFrame) return;
  bool over = true;
  if (m_wait.isOver && !Guarded("routine", [&] { over = m_wait.isOver(); })) return Stop();
  if (over) Resume();
}

Ref<RunningRoutine> StartRoutine(Object& owner, Routine routine) {
  const auto running = New<RunningRoutine>(owner, std::move(routine));
  Running().Add(running);
  running->Resume();
  return running;
}

void StopRoutines(const Object& owner) {
  for (const auto& running : Running()) {
    if (running->BelongsTo(owner)) running->Stop();
  }
}

void ResumeRoutines(Wait::Moment moment) {
  for (const auto& running : Running()) running->ResumeIfDue(moment);
  // Held until the list is in order again, since a routine's locals may start other routines as they go.
  const auto ended = Running().Where([](const auto& running) { return running->IsDone(); });
  Running().RemoveIf([](const auto& running) { return running->IsDone(); });
}

}  // namespace kelm
