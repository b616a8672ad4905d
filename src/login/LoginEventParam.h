// What the game event Login_Event carries, as a Ptr.
#pragma once

#include <cstdint>

#include "ui/framework/IWinParam.h"

namespace kelm {

enum class LoginEventType { Logout, Login, Waiting, WaitingReduceRank, RetnToLogin };

class LoginEventParam : public IWinParam {
 public:
  static void Dispatch(LoginEventType type, uint32_t waitCount = 0);

  LoginEventType type = LoginEventType::Logout;
  uint32_t waitCount = 0;  // The place in the queue.
};

}  // namespace kelm
