/*
 * Packs a login event type and a queue place into a fresh parameter object and dispatches it as
 * Login_Event.
 */
#include "login/LoginEventParam.h"

#include "core/events/GameEvent.h"

namespace kelm {

void LoginEventParam::Dispatch(LoginEventType type, uint32_t waitCount) {
  const auto param = New<LoginEventParam>();
  param->type = type;
  param->waitCount = waitCount;
  GameEvent::Inst().DispatchEvent(enumGameEvent::Login_Event, param);
}

}  // namespace kelm
