#include "features/instances/RoomMgr.h"

namespace kelm {

void RoomMgr::ClearAuto() {}
Ptr<InviteLibrary> RoomMgr::InviteLib() { return {}; }

}  // namespace kelm
