// The frame loop's books: which components run, which calls are due, what is to be freed. For engine/scene only.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace kelm {

class Scheduler {
 public:
  static Scheduler& Get();

  // A shown component is listed under the hooks that its class overrides, so an idle one costs nothing.
  void Enlist(Component& component);
  void Unlist(Component& component);
  void StartNewComponents();
  void Run(FrameHook hook);

  // A negative interval means once.
  void AddTimedCall(Object& owner, float delay, float interval, Delegate<void()> call);
  // With no `call`, these mean any call of the owner.
  void CancelTimedCalls(const Object& owner, const Delegate<void()>* call);
  bool HasTimedCall(const Object& owner, const Delegate<void()>* call) const;
  void RunTimedCalls();

  void DestroyAtFrameEnd(Delegate<void()> destroy);
  void RunDeferredDestruction();

  // Keeps a destroyed object's memory until the frame ends, since its own methods may still be running.
  void Bury(std::unique_ptr<Object> object);
  void FreeDestroyed();

 private:
  struct TimedCall {
    Watch owner;
    Delegate<void()> call;
    double due;
    float interval;

    bool Matches(const Object& wantedOwner, const Delegate<void()>* wantedCall) const;
  };

  void CloseGaps(int hook);

  std::array<std::vector<Component*>, kFrameHookCount> m_running;
  std::array<bool, kFrameHookCount> m_hasGaps{};
  std::vector<Ref<Component>> m_unstarted;
  std::vector<TimedCall> m_timedCalls;
  std::vector<Delegate<void()>> m_doomed;
  std::vector<std::unique_ptr<Object>> m_destroyed;
  unsigned m_pass = 0;
};

}  // namespace kelm
