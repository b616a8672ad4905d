// The player's team.
#pragma once

#include "core/ISingleton.h"
#include "features/instances/InstanceCharInfoLibrary.h"

namespace kelm {

class UITeamMgr : public ISingleton<UITeamMgr> {
 public:
  void RequestTeamInfoList();
  void CancelTeamLeaderFollow();
  void RequestTeamEnsureFollow(bool follow);
  uint32_t TeamId() const;
  void MoveStopLeader();

  Ptr<InstanceCharInfoLibrary> TeamInfoLib = New<InstanceCharInfoLibrary>();
};

}  // namespace kelm
