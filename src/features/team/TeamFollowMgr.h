// Lets a team's members follow their leader.
#pragma once

#include "base/Math.h"
#include "core/ISingleton.h"

namespace kelm {

enum class TransferType;

class TeamFollowMgr : public ISingleton<TeamFollowMgr> {
 public:
  bool IsTeamLeaderFollow() const;
  bool IsInTeamMemFollow() const;
  void SendSceneChange(int tId, TransferType type, Vec3 point);
};

}  // namespace kelm
