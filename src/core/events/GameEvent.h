// The bus by which managers tell windows that data has changed.
//
//   GameEvent::Inst().AddEventListener(enumGameEvent::BagDataChange, {this, &BagUI::OnBagChanged});
//   GameEvent::Inst().DispatchEvent(enumGameEvent::BagDataChange, change);
#pragma once

#include "core/IModule.h"
#include "core/ISingleton.h"
#include "core/events/EventBase.h"
#include "core/events/enumGameEvent.h"

namespace kelm {

class GameEvent : public ISingleton<GameEvent>, public IModule, public EventBase<enumGameEvent> {
 public:
  bool UnInit() override;
};

}  // namespace kelm
