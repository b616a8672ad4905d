// Opens every function of the unlock table, as the server does when each one's level is reached.
#pragma once

#include "protocol/Combat.h"
#include "protocol/Enums.h"
#include "tests/support/TestServer.h"

namespace kelm {

inline void OpenEveryFunction(TestServer& server) {
  for (int id = 640100000; id < 640200000; ++id) {
    if (EnumName(static_cast<FunctionUnlock_ID_TYPE>(id)).starts_with("FunctionUnlock_ID_TYPE")) {
      FunctionUnlockNotify notice;
      notice.mutable_data().set_functionId(static_cast<uint32_t>(id));
      notice.mutable_data().set_isUnlock(true);
      server.Push(notice);
    }
  }
}

}  // namespace kelm
