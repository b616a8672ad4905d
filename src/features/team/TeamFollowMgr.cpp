/*
 * Drives the followers of a leading player. Team events fill and empty the follower list, and each
 * update lets every listed follower that is in the scene compare its distance to the leader with
 * thresholds that grow with its place in the list. A decision becomes a local walk kept in the
 * follower, and one new walk is enough to send the moves of the whole list to the logic server.
 * SendMove sets a flag that makes the next check react at once, and that check uses it up.
 */
#include "features/team/TeamFollowMgr.h"

#include "core/Log.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/team/UITeamMgr.h"
#include "net/GameNetWork.h"
#include "protocol/World.h"
#include "ui/framework/effects/UIAutoEffectMgr.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/movement/MoveByMap.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

namespace {

using ProtoBuf::ClientToServerCmd;

constexpr int kMsgNeedsGuild = 100547;

uint64_t OwnId() { return GameData::playerProperty()->id; }

int SceneId() { return SceneMgr::Inst().m_sceneID; }

// speedRatio is an amount added to the speed, not a factor; taking it off gives the actor's own
// speed, so repeated corrections do not pile up.
float BaseSpeed(const Actor& actor) { return actor.GetMoveSpeed() - actor.speedRatio; }

// The index that a walk has reached: 0 before its first step, -1 past its end.
int ReachedIndex(const MoveByMap& move) {
  if (move.CurDistance() <= 0) return 0;
  int index = -1;
  move.MapPathDistanceToPoint(move.CurDistance(), index);
  return index;
}

}  // namespace

// --- One follower.

void FollowItem::Clear() {
  // cid is kept, so whoever reuses the item must set it.
  moveMap = nullptr;
  lockState = LockFollowState::NONE;
}

// Lock states give the distances some slack, so a follower does not switch between walking and
// resting at one exact distance. Distances scale with the place in the list. With the manager's
// defaults, place 0 stops at 1, begins at 2.5, calms at 3 and hurries beyond 5; place 1 stops at
// 2, begins at 5, calms at 5.5 and hurries beyond 7.5. Nothing happens without a leader.
bool FollowItem::Follow(Actor& follower, float fAcceDis, float fAcceStopDis, float fBeginDis, float fStopDis, int index,
                        bool doNow) {
  const Ref<Player> leader = GameData::player();
  if (!leader) return false;
  const Vec3 leaderPos = leader->GetPosition();
  const float d = Distance(leaderPos, follower.GetPosition());
  const float k = static_cast<float>(index + 1);
  const float begin = k * fBeginDis;
  const float stop = k * fStopDis;
  // Only begin and stop grow by a multiple of the place; the hurry and calm limits keep a fixed
  // gap above begin, 2.5 and 0.5 with the defaults.
  const float hurry = begin + fAcceDis - fBeginDis;
  const float calm = begin + fAcceStopDis - fBeginDis;
  const float tmp = fTmpDis;

  // A hurrying follower is released only below calm, not as soon as it is under the hurry limit.
  // Both releases come first because the branches below test the lock.
  if (d < calm && lockState == LockFollowState::ACCE) lockState = LockFollowState::NONE;
  if (d < stop) lockState = LockFollowState::NONE;
  const Ref<MoveByMap> walking = As<MoveByMap>(ActorMoveMgr::Inst().GetMove(Share(&follower)));

  bool keep = false;
  bool force = false;
  // The leader has just set off: a follower at begin or farther is forced to hurry, and one that
  // is closer but walking gets a fresh path. One that is closer and standing stays where it is.
  if (doNow) {
    keep = walking && d < begin;
    force = d >= begin;
    lockState = LockFollowState::NONE;
  } else if (walking && walking->CurDistance() <= walking->totalDistance() - tmp) {
    // Well inside its path: leave it be.
  } else if (d > hurry + tmp && lockState != LockFollowState::NONE) {
    // The path is nearly used up or gone and the leader is still far off, so a new search is due
    // even when the follower already hurries.
    return Hurry(follower, leaderPos, stop);
  } else if (d > stop + tmp && lockState != LockFollowState::NONE) {
    // Renews the walk although the distance may lie below begin, so a follower that has set off
    // goes on until it is near stop.
    keep = true;
  } else {
    lockState = LockFollowState::NONE;
  }

  if (d > hurry || force) {
    // Already hurrying along a path with some way to go: no new search.
    if (lockState == LockFollowState::ACCE && !force) return false;
    return Hurry(follower, leaderPos, stop);
  }
  if (!((d >= begin || keep) && (keep || lockState == LockFollowState::NONE))) return false;
  // Brings the follower to exactly the leader's speed: with the leader at 6 and an own speed of 5,
  // the ratio becomes 1.
  follower.speedRatio = leader->GetMoveSpeed() - BaseSpeed(follower);
  ActorNoramlFollow(follower, leaderPos, stop);
  return true;
}

// Needs a leader, which Follow has checked. The follower runs at twice the leader's speed: with
// the leader at 6 and an own speed of 5, the ratio is 7 and the total 12.
bool FollowItem::Hurry(Actor& follower, Vec3 leaderPos, float stop) {
  const Ref<Player> leader = GameData::player();
  lockState = LockFollowState::ACCE;
  follower.speedRatio = 2 * leader->GetMoveSpeed() - BaseSpeed(follower);
  moveMap = ActorMoveMgr::Inst().Map_Search(leaderPos, Share(&follower), false, stop);
  return true;
}

// Follows the leader's own walk where there is one, so the follower takes the same way; otherwise
// it searches a path to the given point.
void FollowItem::ActorNoramlFollow(Actor& follower, Vec3 point, float stop) {
  lockState = LockFollowState::NORMAL;
  const Ref<Player> leader = GameData::player();
  const Ref<MoveByMap> trail = leader ? As<MoveByMap>(ActorMoveMgr::Inst().GetMove(leader)) : nullptr;
  if (!trail) {
    moveMap = ActorMoveMgr::Inst().Map_Search(point, Share(&follower), false, stop);
    return;
  }
  const int reached = ReachedIndex(*trail);
  vListTmp.Clear();
  // The leader's position comes first, then the path points still ahead of the leader. Past the
  // end of the walk only the position remains.
  vListTmp.Add(leader->GetPosition());
  if (reached != -1) {
    const List<Vec3>& path = trail->GetPath();
    for (int i = reached; i < path.Count(); ++i) vListTmp.Add(path[i]);
  }
  moveMap = ActorMoveMgr::Inst().Map_SearchAndSetMoveData(follower.GetPosition(), vListTmp, Share(&follower), stop);
}

// --- The followers.

const List<uint64_t>& FollowLib::cidList() {
  // Callers get a reference to this one list, so a second call during a loop over it would refill
  // it under the loop.
  ids.Clear();
  for (const Ptr<FollowItem>& follower : mList) ids.Add(follower->cid);
  return ids;
}

bool FollowLib::Contains(uint64_t id) const {
  return static_cast<bool>(mList.Find([id](const Ptr<FollowItem>& follower) { return follower->cid == id; }));
}

// Does not look for duplicates; AddLockId does. The state is reset because items come from a
// cache, and ClearAllToCache is called without clearing each item first.
void FollowLib::Add(uint64_t id) {
  const Ptr<FollowItem> follower = NewItemToEnd();
  follower->Clear();
  follower->cid = id;
}

// Clears the item before caching it, so the cache does not hold on to its walk. The answer tells
// RemoveLockId whether there was anyone to stop.
bool FollowLib::Remove(uint64_t id) {
  const Ptr<FollowItem> follower = mList.Find([id](const Ptr<FollowItem>& each) { return each->cid == id; });
  if (!follower) return false;
  follower->Clear();
  RemoveToCache(follower);
  return true;
}

// --- The manager.

TeamFollowMgr::TeamFollowMgr() : followLockList(New<FollowLib>()), teamMove(New<TeamMove>()) {}

bool TeamFollowMgr::Init() { return true; }

bool TeamFollowMgr::Reset() {
  Clear();
  return true;
}

bool TeamFollowMgr::UnInit() {
  Clear();
  return true;
}

void TeamFollowMgr::Update() {
  if (followLockList->Count() == 0 || !IsTeamLeaderFollow()) return;
  // No moves are worked out while a scene change is under way.
  if (!SceneMgr::Inst().isTranSceneCompleteAndNotSendCmd()) return;
  CheckFollow();
}

// Leaves isFollow alone; that is set by SetFollowState and set_IsFollow.
void TeamFollowMgr::Clear() {
  mIsInTeamMemFollow = false;
  followLockList->ClearAllToCache();
}

// Reads isFollow, so set that first: while it is false, a request to switch on is turned into off.
// Whenever the flag ends up off, the player's added speed is dropped too.
void TeamFollowMgr::set_IsInTeamMemFollow(bool following) {
  mIsInTeamMemFollow = following;
  const Ref<Player> self = GameData::player();
  if (!isFollow) {
    mIsInTeamMemFollow = false;
    if (self) self->speedRatio = 0;
  } else if (!following && self) {
    self->speedRatio = 0;
  }
}

// Judged from the team data at each call, so it turns false as soon as that data names another
// leader or none.
bool TeamFollowMgr::IsTeamLeaderFollow() const {
  const Ptr<InstanceCharInfoItem> leader = UITeamMgr::Inst().TeamInfoLib()->GetLeader();
  return leader && leader->cid == OwnId();
}

// For the player only state 1 means following, while for another member any state but 0 puts it on
// the leader's list. isFollow is updated before set_IsInTeamMemFollow reads it.
void TeamFollowMgr::SetFollowState(uint64_t id, int state) {
  Log::Warning("Following {0}: state {1}, {2} held", id, state, followLockList->Count());
  const bool leads = IsTeamLeaderFollow();
  const uint64_t self = OwnId();
  if (id == self) {
    isFollow = state == 1;
    // The effect is for a player who is led; a leader does not get it even in state 1.
    if (state != 1 || leads) {
      UIAutoEffectMgr::Inst().Remove(UIAutoEffectMgr::AutoType::Follow);
    } else {
      UIAutoEffectMgr::Inst().Add(UIAutoEffectMgr::AutoType::Follow);
    }
    if (isFollow) {
      if (const Ref<Player> player = GameData::player()) player->set_AutoFight(false);
    }
  }
  if (id == self && state == 0) {
    set_IsInTeamMemFollow(false);
    Clear();
  } else if (!leads) {
    // Only the leader's client keeps followers, so any left over are dropped.
    followLockList->ClearAllToCache();
  } else if (id != self) {
    if (state != 0) {
      JudgeAddLockId(id);
    } else {
      RemoveLockId(id, true);
    }
  }
}

void TeamFollowMgr::LeaveTeam(uint64_t id) { SetFollowState(id, 0); }

// Picks up a member who already follows when it comes into view, which JudgeAddLockId could not
// add before.
void TeamFollowMgr::NewActor(uint64_t id, Vec3 position) {
  if (!IsTeamLeaderFollow()) return;
  const Ptr<InstanceCharInfoItem> member = UITeamMgr::Inst().TeamInfoLib()->GetItemByID(id);
  if (member && member->isFollow()) AddLockId(id, position);
}

void TeamFollowMgr::RemoveActor(uint64_t id) {
  // The actor is going away, so it leaves the list without a stop message.
  if (IsTeamLeaderFollow() && UITeamMgr::Inst().isTeamMember(id)) RemoveLockId(id, false);
}

void TeamFollowMgr::AddLockId(uint64_t id, Vec3) {
  if (!followLockList->Contains(id)) followLockList->Add(id);
}

// A member out of view is not listed yet; NewActor adds it when it appears.
void TeamFollowMgr::JudgeAddLockId(uint64_t id) {
  const Ref<Actor> actor = ActorMgr::Inst().FindActor(id);
  if (!actor) return;
  actor->speedRatio = 0;
  AddLockId(id, actor->GetPosition());
}

void TeamFollowMgr::RemoveLockId(uint64_t id, bool stop) {
  // Only a follower that was really on the list is sent a stop.
  if (!followLockList->Remove(id) || !stop) return;
  listTmp.Clear();
  listTmp.Add(id);
  SendStop(listTmp);
}

// Only a change that takes the lead from the player or gives it to the player matters here.
void TeamFollowMgr::ChangeLeader(uint64_t oldLeader, uint64_t newLeader) {
  const uint64_t self = OwnId();
  if (oldLeader == self) {
    CancelLeader(oldLeader);
  } else if (newLeader == self) {
    CreateLeader(newLeader);
  }
}

void TeamFollowMgr::CancelLeader(uint64_t) {
  // Must come before Clear, since the ids are read from the list that Clear empties.
  SendStop(followLockList->cidList());
  Clear();
}

void TeamFollowMgr::CreateLeader(uint64_t) {
  if (const Ref<Player> self = GameData::player()) self->speedRatio = 0;
  Clear();
}

void TeamFollowMgr::LeaderCancelFollow() {
  SendStop(followLockList->cidList());
  followLockList->ClearAllToCache();
}

// Stops the actors here and tells the server in one message. Ids without an actor in the scene are
// skipped.
void TeamFollowMgr::SendStop(const List<uint64_t>& ids) {
  if (ids.IsEmpty()) return;
  TeamRockerMove stops;
  for (const uint64_t id : ids) {
    const Ref<Actor> actor = ActorMgr::Inst().FindActor(id);
    if (!actor) continue;
    ActorRockerMove& stop = stops.movedate().Emplace();
    stop.set_cid(id);
    stop.set_currentPos(ActorStatic::ToVector3PB(actor->GetPosition()));
    stop.set_currentRange(actor->moveRad);
    stop.set_moveType(ActorRockerMove::Type::Stop);
    stop.set_speed(actor->GetMoveSpeed());
    stop.set_sceneid(static_cast<uint32_t>(SceneId()));
    // Comes after the fields are filled, so the message carries the position and speed from before
    // the stop.
    ActorMoveMgr::Inst().StopMove(actor, false, true, true);
  }
  GameNetWork::Inst().SendDataToLogicServer(stops);
}

// Unlike SendStop it builds no message, and the followers stay listed, so following can go on
// afterwards.
void TeamFollowMgr::SendAllStop() {
  if (!IsTeamLeaderFollow()) return;
  for (const uint64_t id : followLockList->cidList()) {
    if (const Ref<Actor> actor = ActorMgr::Inst().FindActor(id)) ActorMoveMgr::Inst().StopMove(actor, true, true, true);
  }
}

void TeamFollowMgr::CheckFollow() {
  teamMove->movedate().Clear();
  bool moved = false;
  int index = 0;
  for (const Ptr<FollowItem>& follower : followLockList->mList) {
    if (const Ref<Actor> actor = ActorMgr::Inst().FindActor(follower->cid)) {
      // The |= runs Follow for each follower even after one has moved; a short-circuiting || would
      // skip the rest.
      moved |= follower->Follow(*actor, fAcceDis, fAcceStopDis, fBeginDis, fStopDis, index, mdonow);
    }
    // Counts absent actors too, so the others keep their places and distances.
    ++index;
  }
  // One new walk sends the moves of all present followers, not just the changed one.
  if (moved) {
    teamMove->movedate().Clear();
    for (const Ptr<FollowItem>& follower : followLockList->mList) {
      const Ref<Actor> actor = ActorMgr::Inst().FindActor(follower->cid);
      if (!actor) {
        Log::Error("Cant Find Actor in Scene id ={0}", follower->cid);
        follower->lockState = LockFollowState::NONE;
        continue;
      }
      // A resting follower gets no walk, so its move holds just the place where it stands, even if
      // an old moveMap is left.
      const Ref<Movebase> move =
          follower->lockState != LockFollowState::NONE ? Ref<Movebase>(follower->moveMap) : nullptr;
      teamMove->movedate().Add(GetActorMove(move, *actor, false));
    }
    GameNetWork::Inst().SendDataToLogicServer(*teamMove);
  }
  // Cleared even if nobody moved, so one SendMove forces one check only.
  mdonow = false;
}

// Describes an actor's remaining way for the server: the path points still ahead, or its own
// position when there is no walk by map.
ActorMove TeamFollowMgr::GetActorMove(const Ref<Movebase>& move, Actor& actor, bool isPet) const {
  ActorMove planned;
  const Vec3 here = actor.GetPosition();
  const Ref<MoveByMap> walk = As<MoveByMap>(move);
  if (!walk) {
    planned.path().Add(ActorStatic::ToVector3PB(here));
  } else if (walk->m_actor.Get() == &actor || isPet) {
    // A pet may use a walk that belongs to another actor, so isPet skips the owner test. Past the
    // end the path stays empty.
    const int reached = ReachedIndex(*walk);
    if (reached != -1) {
      const List<Vec3>& path = walk->GetPath();
      for (int i = reached; i < path.Count(); ++i) planned.path().Add(ActorStatic::ToVector3PB(path[i]));
    }
  } else {
    Log::Error("GetActorMove Error id ={0}", actor.GetActorId());
    planned.path().Add(ActorStatic::ToVector3PB(here));
  }
  planned.set_currentPos(ActorStatic::ToVector3PB(here));
  planned.set_speed(actor.GetMoveSpeed());
  planned.set_cid(actor.GetActorId());
  planned.set_sceneid(static_cast<uint32_t>(SceneId()));
  return planned;
}

// --- The leader's movement hooks.

void TeamFollowMgr::SendRocker(enumMoveRockerState, float) {}

// Sends nothing itself; it keeps the path and makes the next check act at once.
void TeamFollowMgr::SendMove(const List<Vec3>& path, int count) {
  mdonow = true;
  moveList.Clear();
  if (const Ref<Player> self = GameData::player()) moveList.Add(self->GetPosition());
  for (const Vec3& point : path) {
    // The extra one is the player's position: with count 2 and five points, the list holds that
    // position and the first two points.
    if (moveList.Count() >= count + 1) break;
    moveList.Add(point);
  }
}

void TeamFollowMgr::SendPos() {
  const Ref<Player> self = GameData::player();
  if (!self) return;
  ActorPosUpDate report;
  report.set_cid(self->GetActorId());
  report.set_currentDir(ActorStatic::ToVector3PB(self->GetForwad()));
  report.set_currentPos(ActorStatic::ToVector3PB(self->GetPosition()));
  report.set_isend(1);
  GameNetWork::Inst().SendDataToLogicServer(ClientToServerCmd::CLIENT_TO_LOGIC_TEAM_POS_UPDATE, report);
}

void TeamFollowMgr::SendSceneChange(int tId, TransferType type, Vec3 point) {
  SceneMgr& scene = SceneMgr::Inst();
  // The guild rule comes first, so a refused transfer neither sends a request nor stops the
  // followers.
  if (!scene.canToByGuild(tId, type, kMsgNeedsGuild)) return;
  TeamTransSceneReq request;
  request.cid().Add(OwnId());
  // The player's id leads the list, followed by the members who follow and are in view.
  for (const uint64_t id : followLockList->cidList()) request.cid().Add(id);
  request.set_transinfo(SceneMgr::GetTransSceneReq(tId, type, point));
  GameNetWork::Inst().SendDataToLogicServer(request);
  Log::Info("Asked for the team to be carried by {0}, kind {1:D}, to ({2}, {3}, {4})", tId, type, point.x, point.y,
            point.z);
  SendAllStop();
}

}  // namespace kelm
