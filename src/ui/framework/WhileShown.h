// Listeners and timers that end when a node is hidden, so that whoever starts them need not stop them.
//
//   WhileShown::Of(this).Listen(enumGameEvent::UI_Coin, {this, &ShopPage::ShowPurse});
//   WhileShown::Of(this).Listen(UIMgr::Inst().closeCallback, {this, &ShopPage::Refresh});
//   WhileShown::Of(this).Repeat(0, 1, {this, &ShopPage::CountDown});
#pragma once

#include <type_traits>

#include "base/Signal.h"
#include "core/events/EventBase.h"
#include "core/events/enumGameEvent.h"
#include "engine/scene/Component.h"

namespace kelm {

class WhileShown : public Component {
 public:
  // The one on that component's node, added at first use.
  static WhileShown& Of(const Component* owner);

  // Asking again for the same listener changes nothing, and for the same timer starts it anew.
  void Listen(enumGameEvent event, GameEventCallBack listener);
  void Repeat(float delay, float interval, Delegate<void()> call);
  void After(float delay, Delegate<void()> call);

  // An event of another bus than the game's. The bus has to outlive the node, as a manager's does.
  template <class Event>
  void Listen(EventBase<Event>& bus, std::type_identity_t<Event> event, GameEventCallBack listener) {
    bus.AddEventListener(event, listener);
    m_endings.Add([&bus, event, listener] { bus.RemoveEventListener(event, listener); });
  }

  // The signal has to outlive the node: a manager's, or a static one.
  template <class... Args>
  void Listen(Signal<Args...>& signal, std::type_identity_t<Delegate<void(Args...)>> listener) {
    if (signal.Contains(listener)) return;
    signal += listener;
    m_endings.Add([&signal, listener] { signal -= listener; });
  }

 private:
  void OnHidden() override;

  List<Delegate<void()>> m_endings;
};

}  // namespace kelm
