/*
 * Keeps a list of listeners for each event number. Adding puts a listener at the front, and
 * dispatching walks from the front, which gives the newest-first order.
 */
#include "core/events/EventBase.h"

#include "core/Log.h"

namespace kelm {

void ListenerTable::Add(int event, GameEventCallBack listener) {
  List<GameEventCallBack>& listeners = m_newestFirst.GetOrAdd(event);
  if (listeners.Contains(listener)) {
    Log::Warning("A listener of {0} was added twice", event);
    return;
  }
  // Entries whose object is gone are cleared out here, so the list does not keep growing with
  // them.
  listeners.RemoveIf([](const GameEventCallBack& old) { return !old; });
  listeners.Insert(0, std::move(listener));
}

void ListenerTable::Remove(int event, const GameEventCallBack& listener) {
  if (auto* listeners = m_newestFirst.Find(event)) listeners->Remove(listener);
}

void ListenerTable::RemoveAllOf(const Object* owner) {
  for (auto& [event, listeners] : m_newestFirst) {
    listeners.RemoveIf([owner](const GameEventCallBack& listener) { return listener.BelongsTo(owner); });
  }
}

void ListenerTable::Dispatch(int event, const Any& argument) const {
  const auto* listeners = m_newestFirst.Find(event);
  if (!listeners) return;
  for (const GameEventCallBack& listener : *listeners) {
    // The guard is inside the loop, so a listener that throws is logged and the rest still run.
    try {
      listener(argument);
    } catch (...) {
      LogCurrentException(Format("listener of event {0}", event));
    }
  }
}

void ListenerTable::Clear() { m_newestFirst.Clear(); }

}  // namespace kelm
