/*
 * Keeps the lists that the frame loop works through. Enlist and Unlist keep one list of components
 * per hook, and Run walks one of them, starting new components before and between the calls. Timed
 * calls and destruction have lists of their own. Hooks and calls may change these lists while they
 * are being walked, so entries are blanked or taken out in batches instead of being erased on the
 * spot.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Clock.h"

namespace kelm {
namespace {

using Hook = void (Component::*)();
constexpr Hook kHooks[kFrameHookCount] = {&Component::FixedStep, &Component::Update, &Component::LateUpdate};

}  // namespace

Scheduler& Scheduler::Get() {
  static auto& scheduler = *new Scheduler;
  return scheduler;
}

void Scheduler::Enlist(Component& component) {
  if (!component.m_started) m_unstarted.emplace_back(&component);
  for (int hook = 0; hook < kFrameHookCount; ++hook) {
    if (!(component.m_frameHooks >> hook & 1)) continue;
    // The place is remembered so that Unlist can go straight to the entry without a search.
    component.m_places[hook] = static_cast<int>(m_running[hook].size());
    m_running[hook].push_back(&component);
  }
}

void Scheduler::Unlist(Component& component) {
  for (int hook = 0; hook < kFrameHookCount; ++hook) {
    if (!(component.m_frameHooks >> hook & 1)) continue;
    // Blanked, not erased, because Run may be walking this list by index and the other components'
    // places must stay right.
    m_running[hook][component.m_places[hook]] = nullptr;
    m_hasGaps[hook] = true;
  }
}

void Scheduler::StartNewComponents() {
  while (!m_unstarted.empty()) {
    // The batch is taken out first, so components that are enlisted by OnStarted land in a fresh
    // list and get the next round.
    for (const Ref<Component>& component : std::exchange(m_unstarted, {})) {
      // One that was hidden before it started is dropped here; Enlist notes it again when it is
      // next shown.
      if (!component || !component->m_shown || component->m_started) continue;
      component->m_started = true;
      component->RunHook(&Component::OnStarted);
    }
  }
}

void Scheduler::Run(FrameHook frameHook) {
  const int hook = static_cast<int>(frameHook);
  ++m_pass;
  StartNewComponents();
  // Components that are shown meanwhile join this pass, but none runs twice in it.
  for (size_t i = 0; i < m_running[hook].size(); ++i) {
    Component* component = m_running[hook][i];
    // A component that is hidden and shown again during the pass gets a second place further on,
    // and its pass number makes that one be skipped.
    if (!component || std::exchange(component->m_lastPass, m_pass) == m_pass) continue;
    component->RunHook(kHooks[hook]);
    StartNewComponents();
  }
  if (std::exchange(m_hasGaps[hook], false)) CloseGaps(hook);
}

void Scheduler::CloseGaps(int hook) {
  std::erase(m_running[hook], nullptr);
  int place = 0;
  for (Component* component : m_running[hook]) component->m_places[hook] = place++;
}

bool Scheduler::TimedCall::Matches(const Object& wantedOwner, const Delegate<void()>* wantedCall) const {
  return owner.Get() == &wantedOwner && (!wantedCall || call == *wantedCall);
}

void Scheduler::AddTimedCall(Object& owner, float delay, float interval, Delegate<void()> call) {
  m_timedCalls.push_back({Watch(&owner), std::move(call), Clock::GameTime() + delay, interval});
}

void Scheduler::CancelTimedCalls(const Object& owner, const Delegate<void()>* call) {
  for (TimedCall& timed : m_timedCalls) {
    // Only the owner is cleared, since this may be called from inside RunTimedCalls, which drops
    // such entries at its end.
    if (timed.Matches(owner, call)) timed.owner = {};
  }
}

bool Scheduler::HasTimedCall(const Object& owner, const Delegate<void()>* call) const {
  return std::ranges::any_of(m_timedCalls, [&](const TimedCall& timed) { return timed.Matches(owner, call); });
}

void Scheduler::RunTimedCalls() {
  const double now = Clock::GameTime();
  // The count is fixed up front, so calls added meanwhile wait for the next run.
  for (size_t i = 0, count = m_timedCalls.size(); i < count; ++i) {
    TimedCall& timed = m_timedCalls[i];
    if (!timed.owner.Get() || timed.due > now) continue;
    if (timed.interval < 0) timed.owner = {};
    // Missed repeats are not made up for: due at 1.0 with an interval of 0.5 and now at 3.0, the
    // next is due at 3.0, not 1.5.
    timed.due = std::max(timed.due + timed.interval, now);
    // A copy is called, because the call may add others and so move the list's memory.
    Guarded("timed call", Delegate(timed.call));
  }
  std::erase_if(m_timedCalls, [](const TimedCall& timed) { return !timed.owner.Get(); });
}

void Scheduler::DestroyAtFrameEnd(Delegate<void()> destroy) { m_doomed.push_back(std::move(destroy)); }

void Scheduler::RunDeferredDestruction() {
  while (!m_doomed.empty()) {
    for (const auto& destroy : std::exchange(m_doomed, {})) destroy();
  }
}

void Scheduler::Bury(std::unique_ptr<Object> object) { m_destroyed.push_back(std::move(object)); }

void Scheduler::FreeDestroyed() {
  RunDeferredDestruction();
  // A destructor may release a template, whose nodes are then buried in turn.
  while (!m_destroyed.empty()) std::exchange(m_destroyed, {}).clear();
}

}  // namespace kelm
