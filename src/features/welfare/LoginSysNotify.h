// The notices that greet a player who logs in.
#pragma once

#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class LoginSysNotify : public ISingleton<LoginSysNotify> {
 public:
  void SysNotifyReq();
  // The server's word that the player has signed in today.
  void SysNotifyRsp(const ProtoBuf::PlayerGetHasSignRep& reply);
};

}  // namespace kelm
