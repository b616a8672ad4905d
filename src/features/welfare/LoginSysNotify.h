// The notices that greet a player who logs in.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class LoginSysNotify : public ISingleton<LoginSysNotify> {
 public:
  void SysNotifyReq();
};

}  // namespace kelm
