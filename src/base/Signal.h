// A list of listeners, called in the order they were added, each inside the guard.
//
//   button->clicked += {this, &BagUI::Sort};
//
// A listener may add and remove listeners, or destroy the signal. One that is added waits for the next firing; one
// that is removed is not called any more.
#pragma once

#include "base/Delegate.h"
#include "base/Fault.h"
#include "base/List.h"

namespace kelm {

template <class... Args>
class Signal {
 public:
  using Listener = Delegate<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() { Clear(); }

  // Adding a listener that is there already does nothing.
  void operator+=(Listener listener) {
    m_listeners.RemoveIf([](const Slot& slot) { return !*slot; });
    if (listener && !Contains(listener)) m_listeners.Add(std::make_shared<Listener>(std::move(listener)));
  }
  void operator-=(const Listener& listener) {
    const int index = IndexOf(listener);
    if (index >= 0) *m_listeners.RemoveAt(index) = nullptr;
  }
  void RemoveAllOf(const Object* owner) {
    for (const Slot& slot : m_listeners) {
      if (slot->BelongsTo(owner)) *slot = nullptr;
    }
  }
  void Clear() {
    for (const Slot& slot : m_listeners) *slot = nullptr;
    m_listeners.Clear();
  }

  bool Contains(const Listener& listener) const { return IndexOf(listener) >= 0; }
  bool HasListeners() const {
    return m_listeners.Exists([](const Slot& slot) { return static_cast<bool>(*slot); });
  }

  void operator()(Args... args) const {
    for (const Slot& slot : m_listeners) Guarded("listener", [&] { (*slot)(args...); });
  }

 private:
  // Shared with a firing in progress, which thereby sees removals.
  using Slot = std::shared_ptr<Listener>;

  int IndexOf(const Listener& listener) const {
    return m_listeners.FindIndex([&](const Slot& slot) { return *slot == listener; });
  }

  List<Slot> m_listeners;
};

}  // namespace kelm
