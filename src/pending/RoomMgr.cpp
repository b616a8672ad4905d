#include "features/instances/RoomMgr.h"

#include "core/Log.h"

namespace kelm {

void RoomMgr::ClearAuto() {}
Ptr<InviteLibrary> RoomMgr::InviteLib() { return {}; }

int RoomMgr::roomNavigtionNpc() const { return 0; }
bool RoomMgr::isInAuto() const { return false; }
void RoomMgr::NpcEnterRoom() { Log::Info("the rooms are not built yet"); }

}  // namespace kelm
