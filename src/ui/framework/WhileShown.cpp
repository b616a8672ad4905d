/*
 * Binds listeners and timers to the time a node is shown: each Listen stores its own undoing, and
 * OnHidden runs these and cancels the timers.
 */
#include "ui/framework/WhileShown.h"

#include "core/events/GameEvent.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(WhileShown, Component);

WhileShown& WhileShown::Of(const Component* owner) { return *owner->GetNode()->GetOrAddComponent<WhileShown>(); }

void WhileShown::Listen(enumGameEvent event, GameEventCallBack listener) {
  GameEvent::Inst().AddEventListener(event, listener);
  m_endings.Add([event, listener] { GameEvent::Inst().RemoveEventListener(event, listener); });
}

void WhileShown::Repeat(float delay, float interval, Delegate<void()> call) {
  CancelCall(call);
  CallRepeating(delay, interval, std::move(call));
}

void WhileShown::After(float delay, Delegate<void()> call) {
  CancelCall(call);
  CallAfter(delay, std::move(call));
}

void WhileShown::OnHidden() {
  CancelAllCalls();
  // The list is emptied before the walk, so a Listen made by one of the endings does not disturb
  // it.
  for (const Delegate<void()>& end : std::exchange(m_endings, {})) end();
}

}  // namespace kelm
