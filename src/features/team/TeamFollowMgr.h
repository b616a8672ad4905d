// Team following in the world. On the leader's client it keeps the members who follow and are in view, decides every
// frame whether each walks behind, hurries or rests, and sends their moves to the logic server. On a member's client
// it holds the flags that tell the movement code that the leader's client moves the player.
#pragma once

#include <cstdint>

#include "base/List.h"
#include "base/Math.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "core/collections/BaseCacheLibrary.h"
#include "protocol/Forward.h"

namespace kelm {

class Actor;
class Movebase;
class MoveByMap;
enum class enumMoveRockerState;
enum class TransferType;

enum class LockFollowState { NONE = 0, NORMAL = 1, ACCE = 2 };

// One follower on the leader's client.
class FollowItem {
 public:
  void Clear();
  // Decides the follower's next move; answers whether it got a new one.
  bool Follow(Actor& follower, float fAcceDis, float fAcceStopDis, float fBeginDis, float fStopDis, int index,
              bool doNow);
  void ActorNoramlFollow(Actor& follower, Vec3 point, float stop);

  uint64_t cid = 0;
  LockFollowState lockState = LockFollowState::NONE;
  Ref<MoveByMap> moveMap;
  float fTmpDis = 0.1f;
  List<Vec3> vListTmp;

 private:
  bool Hurry(Actor& follower, Vec3 leaderPos, float stop);
};

class FollowLib : public BaseCacheLibrary<FollowItem> {
 public:
  // The same list each time, refilled.
  const List<uint64_t>& cidList();
  bool Contains(uint64_t id) const;
  int Count() const { return GetItemCount(); }
  void Add(uint64_t id);
  bool Remove(uint64_t id);

 private:
  List<uint64_t> ids;
};

class TeamFollowMgr : public ISingleton<TeamFollowMgr>, public IModule {
 public:
  TeamFollowMgr();

  bool Init() override;
  bool Reset() override;
  bool UnInit() override;
  void Update() override;
  void Clear();

  // The player's own movement is steered by the team.
  bool IsFollow() const { return isFollow; }
  void set_IsFollow(bool follow) { isFollow = follow; }
  // The leader's client moves the player right now, so the player's own reports are held back.
  bool IsInTeamMemFollow() const { return mIsInTeamMemFollow; }
  void set_IsInTeamMemFollow(bool following);
  bool IsTeamLeaderFollow() const;

  void SetFollowState(uint64_t id, int state);
  void LeaveTeam(uint64_t id);
  void NewActor(uint64_t id, Vec3 position);
  void RemoveActor(uint64_t id);
  void AddLockId(uint64_t id, Vec3 position);
  void JudgeAddLockId(uint64_t id);
  void RemoveLockId(uint64_t id, bool stop);
  void ChangeLeader(uint64_t oldLeader, uint64_t newLeader);
  void CancelLeader(uint64_t id);
  void CreateLeader(uint64_t id);
  void LeaderCancelFollow();
  void SendStop(const List<uint64_t>& ids);
  void SendAllStop();
  void CheckFollow();
  ActorMove GetActorMove(const Ref<Movebase>& move, Actor& actor, bool isPet) const;

  // The movement hooks of the leader. A joystick move of the leader needs nothing of the followers.
  void SendRocker(enumMoveRockerState state, float moveRad);
  void SendMove(const List<Vec3>& path, int count);
  void SendPos();
  void SendSceneChange(int tId, TransferType type, Vec3 point);

  const FollowLib& Followers() const { return *followLockList; }
  const List<Vec3>& MoveList() const { return moveList; }

  float fAcceDis = 5;
  float fAcceStopDis = 3;
  float fBeginDis = 2.5f;
  float fStopDis = 1;

 private:
  bool mIsInTeamMemFollow = false;
  bool isFollow = false;
  List<uint64_t> listTmp;
  Ptr<FollowLib> followLockList;
  Ptr<TeamMove> teamMove;
  bool mdonow = false;
  List<Vec3> moveList;
};

}  // namespace kelm
