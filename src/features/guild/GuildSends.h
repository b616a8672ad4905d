// What the guild's requests and their answers share: sending to the centre server, and showing a code.
#pragma once

#include "net/GameNetWork.h"
#include "ui/framework/AlertMgr.h"

namespace kelm::guild {

// Shows the code, the success text for 0 among them, and answers whether it refused.
inline bool ShownRefused(int code) {
  AlertMgr::Inst().ShowSrvRtnErrorMsg(code);
  return code != 0;
}

inline void SendToCenter(const auto& request) { GameNetWork::Inst().SendDataToCenterServer(request); }

}  // namespace kelm::guild
