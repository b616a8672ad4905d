// The guild's requests go to the centre server.
#pragma once

#include "net/GameNetWork.h"

namespace kelm::guild {

inline void SendToCenter(const auto& request) { GameNetWork::Inst().SendDataToCenterServer(request); }

}  // namespace kelm::guild
