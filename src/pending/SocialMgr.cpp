#include "features/social/SocialMgr.h"

namespace kelm {

Ptr<BaseLibrary<SocialItem>> SocialMgr::FriendLibrary() const { return New<BaseLibrary<SocialItem>>(); }
void SocialMgr::TrackEnemySuccess() {}

}  // namespace kelm
