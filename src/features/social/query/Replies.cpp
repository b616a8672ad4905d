// Another character's details are judged by the query manager, which shows a refusal itself.
#include "net/Replies.h"
#include "features/social/query/QueryMgr.h"
#include "protocol/Social.h"

namespace kelm::LogicNetHandle {

ON_REPLY(OnCharActorDetailRsp, WCCharacterDetailRsp) { QueryMgr::Inst().ReceiveCharacterInfo(reply); }

}  // namespace kelm::LogicNetHandle
