// The social manager judges the return codes of these itself.
#include "features/social/SocialMgr.h"
#include "net/Replies.h"
#include "protocol/Social.h"

namespace kelm::LogicNetHandle {

ON_REPLY(OnRoseGiftReq, HandselRoseRsp) { SocialMgr::Inst().RoseGiftResponse(reply); }

}  // namespace kelm::LogicNetHandle
