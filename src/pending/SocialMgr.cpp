#include "features/social/SocialMgr.h"

#include "features/chat/ChatItem.h"

namespace kelm {

void SocialMgr::UpdateChatLibrary(const GCChatMsgRsp&) {}
void SocialMgr::SetVoiceDataToSocial(const Ptr<ChatItem>&, bool) {}
void SocialMgr::RequestOffline() {}
void SocialMgr::OfflineResponse(const WCAskOfflineMsgRsp&) {}
void SocialMgr::IntrvalOfflineResponse(const WCIntrvalAskOfflineMsgRsp&) {}
void SocialMgr::OnLineNotify(const WCRealtionOnlineNotify&) {}
void SocialMgr::RequestTrackEnemy(uint64_t) {}
void SocialMgr::RequestTrackPosList(const List<uint64_t>&) {}
void SocialMgr::ResponseTrackEnemy(const WCTrackHateRsp&) {}
Ptr<PlacedArea> SocialMgr::getArea(int, Vec3) { return nullptr; }
void SocialMgr::TrackNotify(const TraceHateStatusNotify&) {}
void SocialMgr::TrackEnemySuccess() {}

}  // namespace kelm
