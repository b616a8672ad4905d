/*
 * Takes a component through its life: created, shown and hidden, torn down. Hooks go through
 * RunHook, which logs what they throw, so a failing hook does not stop the steps after it. The
 * state flags change before the hook runs, since a hook may call back into these same methods.
 * Timed calls are left to the Scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"

namespace kelm {

void Component::SetEnabled(bool enabled) {
  m_enabled = enabled;
  ShowOrHide();
}

void Component::DestroyComponent() {
  if (m_dying) return;
  TearDown();
  Retire();
  // Last, because the hooks that TearDown runs, and the log line of a failing one, still need the
  // node.
  m_node->Detach(*this);
}

void Component::DestroyComponentAtFrameEnd() {
  Scheduler::Get().DestroyAtFrameEnd({this, &Component::DestroyComponent});
}

Ref<RunningRoutine> Component::StartRoutine(Routine routine) {
  m_hasRoutines = true;
  return kelm::StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(const Ref<RunningRoutine>& routine) {
  if (routine) routine->Stop();
}

void Component::StopAllRoutines() {
  if (std::exchange(m_hasRoutines, false)) StopRoutines(*this);
}

void Component::CallAfter(float delay, Delegate<void()> call) {
  // -1 cannot be mistaken for a repeating call's interval, which CallRepeating keeps at zero or
  // more.
  Scheduler::Get().AddTimedCall(*this, delay, -1, std::move(call));
}

void Component::CallRepeating(float delay, float interval, Delegate<void()> call) {
  Scheduler::Get().AddTimedCall(*this, delay, std::max(interval, 0.0f), std::move(call));
}

void Component::CancelCall(const Delegate<void()>& call) { Scheduler::Get().CancelTimedCalls(*this, &call); }

void Component::CancelAllCalls() { Scheduler::Get().CancelTimedCalls(*this, nullptr); }

bool Component::IsCallPending(const Delegate<void()>& call) const {
  return Scheduler::Get().HasTimedCall(*this, &call);
}

void Component::RunHook(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    LogCurrentException(fmt::format("{} on {}", TypeName(typeid(*this)), m_node->Name()));
  }
}

void Component::CreateIfDue() {
  if (m_created || m_dying || !m_node->IsActiveInHierarchy()) return;
  // m_creating holds back ShowOrHide, so a SetEnabled inside OnCreated cannot show the component
  // before the hook is done.
  m_created = m_creating = true;
  RunHook(&Component::OnCreated);
  m_creating = false;
}

// Hooks may change anything, so this looks at how things stand now rather than at what was asked for.
void Component::ShowOrHide() {
  const bool shown = m_created && !m_creating && !m_dying && m_enabled && m_node->IsActiveInHierarchy();
  if (shown == m_shown) return;
  m_shown = shown;
  if (shown) {
    // Before the hook: if OnShown disables the component, the nested call unlists it, and
    // enlisting afterwards would put a hidden component back.
    Scheduler::Get().Enlist(*this);
    RunHook(&Component::OnShown);
  } else {
    Scheduler::Get().Unlist(*this);
    RunHook(&Component::OnHidden);
  }
}

void Component::TearDown() {
  if (std::exchange(m_dying, true)) return;
  // With m_dying set this can only hide, so OnHidden comes before OnDestroyed.
  ShowOrHide();
  if (m_created) RunHook(&Component::OnDestroyed);
  StopAllRoutines();
}

}  // namespace kelm
