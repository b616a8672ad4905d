/*
 * Offers empty friend, blacklist and temporary libraries, and ignores relation requests and chat
 * updates.
 */
#include "features/social/SocialMgr.h"

#include "core/Log.h"

namespace kelm {

// Each call makes a new library: it can be used without a null test, but an item added to it is
// absent from the next call's result.
Ptr<BaseLibrary<SocialItem>> SocialMgr::FriendLibrary() const { return New<BaseLibrary<SocialItem>>(); }
Ptr<BaseLibrary<SocialItem>> SocialMgr::BlacklistLibrary() const { return New<BaseLibrary<SocialItem>>(); }
Ptr<BaseLibrary<SocialItem>> SocialMgr::TemporaryLibrary() const { return New<BaseLibrary<SocialItem>>(); }
void SocialMgr::TrackEnemySuccess() {}
void SocialMgr::RelationInfoRequest(SocialGroupType) {}
void SocialMgr::RequestOffline() {}
void SocialMgr::ApplyListRequset() {}
int SocialMgr::GetSocialInteractType(uint64_t) const { return {}; }
void SocialMgr::ShowIntimacyMsg() {}
void SocialMgr::OpenSocial(uint64_t, const std::string&) {}
void SocialMgr::ApplyRelationRequest(uint64_t, SocialGroupType, const std::string&) {}
void SocialMgr::DelelteRelationRequest(uint64_t, SocialGroupType) {}

Ptr<SocialItem> SocialMgr::GetSocialItemByID(uint64_t) const { return nullptr; }
// False for every id, so nobody counts as blacklisted, in line with the empty BlacklistLibrary.
bool SocialMgr::VerifyBlackList(uint64_t) const { return false; }
void SocialMgr::SetVoiceDataToSocial(const Ptr<ChatItem>&, bool) {}
void SocialMgr::UpdateChatLibrary(const GCChatMsgRsp&) {}

void SocialMgr::ShowWindow(WinID id, const Ptr<IWinParam>&) { Log::Info("the window {0} is not built yet", id); }

}  // namespace kelm
