/*
 * Takes the player's camp from the player's attributes and answers other camp queries with zero,
 * false or empty text. Windows, worship, elections, votes and challenges only leave a line in the
 * log.
 */
#include "features/camp/CampMgr.h"

#include "core/Log.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

// Until the camp keeps its own record, the camp is the one that the player's attributes name.
int CampMgr::CampID() const {
  // Fetched once, so the null check and the read use the same object. Without player attributes
  // the result is 0; with a campID of 2 it is 2.
  const auto self = GameData::playerProperty();
  return self ? static_cast<int>(self->campID()) : 0;
}
// Takes no value and stores none, so CampID still follows the attributes.
void CampMgr::SetCampID() {}
void CampMgr::EnterDuplicateResult(const DupCampProto&) {}
void CampMgr::CampBaseInfoRequest() {}

std::string CampMgr::GetCampNameByIndex(int) const { return {}; }
std::string CampMgr::GetCurrentCampName() const { return {}; }

// Returns 0 for every camp type, without regard to CampID.
int CampMgr::GetCampConfigByCampType(uint32_t) const { return 0; }
std::string CampMgr::GetCampName(int) const { return {}; }
std::string CampMgr::GetOfficerName(uint32_t) const { return {}; }
std::string CampMgr::GetPeerageName(uint32_t) const { return {}; }

void CampMgr::ShowWindow(WinID id, const Ptr<IWinParam>&) { Log::Info("the window {0} is not built yet", id); }

bool CampMgr::VerifyBright() const { return false; }
void CampMgr::OpenWorshipUI(int) { Log::Info("the camp's worship is not built yet"); }
void CampMgr::CampElectionWin() { Log::Info("the camp election is not built yet"); }
void CampMgr::CampVoteWin() { Log::Info("the camp vote is not built yet"); }
void CampMgr::CampChallengeRequest() { Log::Info("the camp challenge is not built yet"); }

int CampMgr::CampLeaderId() const { return 0; }
bool CampMgr::ShowCampAdmin(int) const { return false; }

}  // namespace kelm
