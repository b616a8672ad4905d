// Lets a team's members follow their leader.
#pragma once

#include "base/List.h"
#include "base/Math.h"
#include "core/ISingleton.h"

namespace kelm {

enum class enumMoveRockerState;

enum class TransferType;

class TeamFollowMgr : public ISingleton<TeamFollowMgr> {
 public:
  bool IsFollow() const;
  void set_IsInTeamMemFollow(bool following);
  void NewActor(uint64_t id, Vec3 position);
  void RemoveActor(uint64_t id);
  bool IsTeamLeaderFollow() const;
  bool IsInTeamMemFollow() const;
  void SendSceneChange(int tId, TransferType type, Vec3 point);
  void SendMove(const List<Vec3>& path, int count);
  void SendPos();
  void SendRocker(enumMoveRockerState state, float moveRad);
};

}  // namespace kelm
