// The social manager judges the return codes of these itself.
#include "features/social/SocialMgr.h"
#include "net/Replies.h"
#include "protocol/Chat.h"
#include "protocol/Social.h"

namespace kelm::LogicNetHandle {

ON_REPLY(OnChatOfflineRsp, WCAskOfflineMsgRsp) { SocialMgr::Inst().OfflineResponse(reply); }

ON_REPLY(OnChatIntrvalOfflineRsp, WCIntrvalAskOfflineMsgRsp) { SocialMgr::Inst().IntrvalOfflineResponse(reply); }

ON_REPLY(OnRealationOnlineNotifyRsp, WCRealtionOnlineNotify) { SocialMgr::Inst().OnLineNotify(reply); }

ON_REPLY(TrackHateRsp, WCTrackHateRsp) { SocialMgr::Inst().ResponseTrackEnemy(reply); }

ON_REPLY(OnRoseGiftReq, HandselRoseRsp) { SocialMgr::Inst().RoseGiftResponse(reply); }

ON_REPLY(TrackNotify, TraceHateStatusNotify) { SocialMgr::Inst().TrackNotify(reply); }

// The count is read again before each step: a position may change the list of enemies, never this message.
ON_REPLY(TrackPosRsp, HatesPosInfo) {
  for (int i = 0; i < reply.posInfo().Count(); ++i) SocialMgr::Inst().ResponseTrackEnemy(reply.posInfo()[i]);
}

}  // namespace kelm::LogicNetHandle
