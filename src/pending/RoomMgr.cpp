/*
 * Reports no automatic navigation and an NPC id of 0; the two entry calls only write a log line.
 */
#include "features/instances/RoomMgr.h"

#include "core/Log.h"

namespace kelm {

void RoomMgr::ClearAuto() {}
void RoomMgr::BeginNavigationRoom(int32_t, uint32_t, const List<int32_t>*) { Log::Info("the rooms are not built yet"); }
// An empty pointer, to be tested before use.
Ptr<InviteLibrary> RoomMgr::InviteLib() { return {}; }

int RoomMgr::roomNavigtionNpc() const { return 0; }
bool RoomMgr::isInAuto() const { return false; }
void RoomMgr::NpcEnterRoom() { Log::Info("the rooms are not built yet"); }

}  // namespace kelm
