// Work that goes on over several frames, written as a coroutine:
//
//   Routine Banner::FadeOut() {
//     co_await WaitSeconds(2);
//     co_await SlideAway();   // another routine
//     SetActive(false);
//   }
//   StartRoutine(FadeOut());
//
// Take parameters by value, and do not use a lambda with captures: both would be gone after the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>

#include "base/Ref.h"

namespace kelm {

class RunningRoutine;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame frame) noexcept;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RunningRoutine* running = nullptr;
    Frame caller;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
  ~Routine();

  // Awaiting a routine runs it to its end, and passes on what it throws.
  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend class RunningRoutine;
  explicit Routine(Frame frame) : m_frame(frame) {}

  Frame m_frame;
};

// What a routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
  enum class Moment { AfterUpdate, AfterDraw };

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}

  Moment moment = Moment::AfterUpdate;
  int firstFrame = 0;
  std::function<bool()> isOver;
};

// Each of these lets at least one frame pass.
Wait WaitFrame();
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);
Wait WaitUntil(std::function<bool()> isOver);
// Waits for a request or a started routine: any handle to something with IsDone(). An empty handle is done.
template <class Handle>
Wait WaitFor(Handle work) {
  return WaitUntil([work] { return !work || work->IsDone(); });
}

// Resumes once this frame's picture is drawn.
Wait WaitEndOfFrame();

// A routine that has been started. A Ref to it tests false once it has ended.
class RunningRoutine : public Object {
 public:
  RunningRoutine(Object& owner, Routine routine);

  bool IsDone() const { return m_stopped || !m_owner.Get(); }
  bool BelongsTo(const Object& owner) const { return m_owner.Get() == &owner; }
  // A routine that stops itself goes on to its next wait.
  void Stop();

  void Resume();
  void ResumeIfDue(Wait::Moment moment);

 private:
  friend struct Wait;

  Watch m_owner;
  Routine m_routine;
  Routine::Frame m_innermost;
  Wait m_wait;
  bool m_stopped = false;
};

// Runs `routine` up to its first wait. It ends when its owner is destroyed or recycled.
Ref<RunningRoutine> StartRoutine(Object& owner, Routine routine);
void StopRoutines(const Object& owner);

// For the frame loop.
void ResumeRoutines(Wait::Moment moment);

}  // namespace kelm
