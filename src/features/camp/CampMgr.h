// The client's copy of the player's camp.
#pragma once

#include <cstdint>
#include <string>

#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

// The player's camp honor figures, as the attributes last gave them.
struct CampHonorInfo {
  int killNum = 0;
  int militaryNum = 0;
  int militaryCoin = 0;
  int popularity = 0;
};

class CampMgr : public ISingleton<CampMgr> {
 public:
  // The camp challenge part of an instance's enter reply.
  void EnterDuplicateResult(const DupCampProto& challenge);
  // The NPC of the camp's leader, or 0; and whether an NPC runs the camp's affairs.
  int CampLeaderId() const;
  bool ShowCampAdmin(int npcId) const;
  // Whether the player's camp passes its bright check.
  bool VerifyBright() const;
  void OpenWorshipUI(int npcId);
  void CampElectionWin();
  void CampVoteWin();
  void CampChallengeRequest();
  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
  void SetCampID();
  void CampBaseInfoRequest();
  // 0 without a camp.
  int CampID() const;
  // Of camp 1 or 2; empty for any other.
  std::string GetCampNameByIndex(int index) const;
  // The player's camp's name; empty without one.
  std::string GetCurrentCampName() const;
  // The camp's row id of a camp (1 or 2), or 0.
  int GetCampConfigByCampType(uint32_t campType) const;
  // These give the empty text for what they do not know.
  std::string GetCampName(int campConfigId) const;
  std::string GetOfficerName(uint32_t rank) const;
  std::string GetPeerageName(uint32_t rank) const;
  // Read anew from the main player's attributes each time it is asked for.
  const CampHonorInfo& HonorInfo();

 private:
  CampHonorInfo honorInfo;
};

}  // namespace kelm
