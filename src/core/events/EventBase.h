// The listener table of an event bus whose events are the constants of one enumeration.
//
// A dispatch calls the listeners that were there when it began, the newest first, each inside the guard. A listener
// whose object is gone is skipped and need not be removed.
#pragma once

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Dict.h"

namespace kelm {

using GameEventCallBack = Delegate<void(const Any&)>;

// The work of every EventBase, compiled once.
class ListenerTable {
 public:
  void Add(int event, GameEventCallBack listener);
  void Remove(int event, const GameEventCallBack& listener);
  void RemoveAllOf(const Object* owner);
  void Dispatch(int event, const Any& argument) const;
  void Clear();

 private:
  Dict<int, List<GameEventCallBack>> m_newestFirst;
};

template <class Event>
class EventBase {
 public:
  // A listener that is there already stays listed once.
  void AddEventListener(Event event, GameEventCallBack listener) {
    m_listeners.Add(static_cast<int>(event), std::move(listener));
  }
  void RemoveEventListener(Event event, const GameEventCallBack& listener) {
    m_listeners.Remove(static_cast<int>(event), listener);
  }
  // For a window that is being hidden: all its listeners, of every event.
  void RemoveListenersOf(const Object* owner) { m_listeners.RemoveAllOf(owner); }

  void DispatchEvent(Event event, const Any& argument = {}) const {
    m_listeners.Dispatch(static_cast<int>(event), argument);
  }

 protected:
  void RemoveAllListeners() { m_listeners.Clear(); }

 private:
  ListenerTable m_listeners;
};

}  // namespace kelm
