// The notices that greet a player who logs in.
#pragma once

#include <string>
#include <string_view>

#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class LoginSysNotify : public ISingleton<LoginSysNotify> {
 public:
  void SysNotifyReq();
  // The server's word that the player has signed in today.
  void SysNotifyRsp(const ProtoBuf::PlayerGetHasSignRep& reply);
  // A table's "yyyy/m/d/h" as "yyyy-MM-dd h:00", a text that reads as a date and time; other texts as they stand.
  static std::string ParseToDefault(std::string_view text);
};

}  // namespace kelm
