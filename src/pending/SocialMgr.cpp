#include "features/social/SocialMgr.h"

namespace kelm {

Ptr<BaseLibrary<SocialItem>> SocialMgr::FriendLibrary() const { return New<BaseLibrary<SocialItem>>(); }
void SocialMgr::TrackEnemySuccess() {}
void SocialMgr::RelationInfoRequest(SocialGroupType) {}
void SocialMgr::RequestOffline() {}
void SocialMgr::ApplyListRequset() {}
int SocialMgr::GetSocialInteractType(uint64_t) const { return {}; }

Ptr<SocialItem> SocialMgr::GetSocialItemByID(uint64_t) const { return nullptr; }

}  // namespace kelm
