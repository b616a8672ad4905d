/*
 * Drives one frame in a set order, in which scheduler hooks, waiting routines and phase signals
 * alternate, and destroyed objects are freed last, after the stages that may still hold them.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scheduler.h"

namespace kelm::FrameLoop {
namespace {

constexpr int kPhaseCount = static_cast<int>(FramePhase::EndOfFrame) + 1;

void RunFixedSteps(Scheduler& scheduler) {
  static double steppedUntil = 0;
  // Time left over waits for a later frame: with a delta of 0.02, steps run up to 0.02 and a clock
  // at 0.07, two steps run, to 0.06.
  while (steppedUntil + Clock::kFixedDeltaTime <= Clock::GameTime()) {
    steppedUntil += Clock::kFixedDeltaTime;
    Clock::SetInFixedStep(true);
    scheduler.Run(FrameHook::FixedStep);
    At(FramePhase::FixedStep)();
    Clock::SetInFixedStep(false);
  }
}

}  // namespace

void Step(float seconds) {
  Scheduler& scheduler = Scheduler::Get();
  Clock::BeginFrame(seconds);
  At(FramePhase::Input)();
  scheduler.StartNewComponents();
  At(FramePhase::Controls)();
  RunFixedSteps(scheduler);
  scheduler.Run(FrameHook::Update);
  scheduler.RunTimedCalls();
  ResumeRoutines(Wait::Moment::AfterUpdate);
  At(FramePhase::Update)();
  At(FramePhase::Animate)();
  scheduler.Run(FrameHook::LateUpdate);
  At(FramePhase::LateUpdate)();
  scheduler.RunDeferredDestruction();
  At(FramePhase::Draw)();
  ResumeRoutines(Wait::Moment::AfterDraw);
  At(FramePhase::EndOfFrame)();
  scheduler.FreeDestroyed();
}

Signal<>& At(FramePhase phase) {
  // Made on first use, because a FrameTask at namespace scope may call this before main, and not
  // destroyed at exit.
  static auto& signals = *new std::array<Signal<>, kPhaseCount>;
  return signals[static_cast<int>(phase)];
}

}  // namespace kelm::FrameLoop
