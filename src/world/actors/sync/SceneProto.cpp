/*
 * Spreads the creation of announced creatures over several frames and applies the server's moves
 * and corrections to single actors. BeginBatch stores a batch in rspPack, Tick works through it
 * after each network poll, and the dispatch is held for as long as HasBatch is true. Completion or
 * a change of scene empties rspPack again. The move functions keep no state here: they find the
 * actor, refuse impossible coordinates, and only then touch the actor or hand the path to
 * ActorMoveMgr.
 */
#include "world/actors/sync/SceneProto.h"

#include "core/Log.h"
#include "features/instances/InstanceMgr.h"
#include "features/team/TeamFollowMgr.h"
#include "net/GameNetWork.h"
#include "protocol/World.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorLogicState.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/GameData.h"
#include "world/actors/sync/CreatureBatch.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr float kWorldExtent = 1e6f;
// How far the main player, while its team moves it, may stand from the reported position before it
// is put there.
constexpr float kFollowerSlack = 3;
// A correction ignores this much of a difference in height.
constexpr float kHeightTolerance = 10;
constexpr float kIgnoredError = 2;
constexpr float kWalkedError = 8;
// How far the ground is sought, in one direction and in the other.
constexpr float kLongReach = 8;
constexpr float kShortReach = 3;

void Snap(Actor& actor, Vec3 target) { actor.SetPositionMap(target, kLongReach, false, kShortReach); }

// The first point must be where the walk starts, so callers put the actor's position there.
void Walk(const Ref<Actor>& actor, const List<Vec3>& points) {
  ActorMoveMgr::Inst().Map_SetMoveData(points, actor, 0, true);
}

// A scene id of 0 names no scene and passes. The ids differ in signedness, and std::cmp_equal
// compares their values: a current scene of -1 does not match 4294967295, as it would with ==.
bool IsForThisScene(uint32_t sceneId) {
  const int current = SceneMgr::Inst().m_sceneID;
  if (sceneId == 0 || std::cmp_equal(sceneId, current)) return true;
  Log::Error("Recv Actor sceneid={0} now sceneid ={1}", sceneId, current);
  return false;
}

// One impossible point spoils the whole message, so no actor walks part of a bad path.
bool IsPlausibleMove(const ActorMove& move) {
  const auto isBad = [&](const Vector3PB& point) {
    return !SceneProto::IsPlausible(SceneProto::ToVec3(point), move.cid());
  };
  return !isBad(move.currentPos()) && !move.path().Exists(isBad);
}

// 0, like nonsense, leaves the actor at its own speed.
bool IsSpeedGiven(float speed) { return speed != 0 && std::isfinite(speed); }

}  // namespace

void SceneProto::Init() {
  GameNetWork::Inst().holdsDispatch = {this, &SceneProto::HasBatch};
  GameNetWork::Inst().afterPoll = {this, &SceneProto::Tick};
}

void SceneProto::Tick() {
  // A creature's birth may set off a change of scene, and so drop the batch.
  const Ptr<CreatureBatch> batch = rspPack;
  if (!batch) return;
  // With 10 entries and 4 a frame, the batch takes three frames: 4, 4 and 2. rspPack is tested in
  // each round so that a scene change during a birth ends the loop. The number per frame must stay
  // above zero, or the batch would never end and the dispatch would stay held.
  for (int i = 0; i < ms_process_create_count_pre_frame && rspPack && !batch->IsComplete(); ++i) batch->CreateNext();
  // Tested again here, so that the frame that creates the last creature also releases the
  // dispatch.
  if (batch->IsComplete()) rspPack = nullptr;
}

void SceneProto::BeginBatch(const CreaturesCreateData& creatures) {
  // Creatures belong to a map, and the login scene has none: the next map load would remove them, and until then
  // every batch would add to those updated in each frame.
  if (SceneMgr::Inst().isInLoginScene()) return Log::Warning("creatures that come at the login scene are ignored");
  rspPack = New<CreatureBatch>(creatures);
}

bool SceneProto::HasBatch() const { return static_cast<bool>(rspPack); }

void SceneProto::sceneChange() { rspPack = nullptr; }

// Callers use GetProperty() without testing it, which holds because an actor without one is
// returned as null.
Ref<Actor> SceneProto::FindCreature(uint64_t id) {
  const Ref<Actor> actor = ActorMgr::Inst().FindActor(id, true);
  return actor && actor->GetProperty() ? actor : nullptr;
}

void SceneProto::OneActorMove(const ActorMove& move, Ref<Actor> actor) {
  if (!IsForThisScene(move.sceneid())) return;
  if (!actor) actor = FindCreature(move.cid());
  if (!actor || !IsPlausibleMove(move)) return;

  const Vec3 reported = ToVec3(move.currentPos());
  Vec3 start = actor->GetPosition();
  // At 5 units from the reported position a following player is put there and the path starts from
  // it. At 2 units it stays, and the path starts from where it stands.
  if (actor->IsMain() && TeamFollowMgr::Inst().IsInTeamMemFollow() && Distance(reported, start) > kFollowerSlack) {
    Snap(*actor, reported);
    start = reported;
  }

  const List<Vector3PB>& path = move.path();
  if (path.IsEmpty()) return synctargetPos(actor, reported);
  // A single point is the destination and must be kept. In a longer path the first point gives way
  // to the actor's own position: from S, the path A, B, C is walked as S, B, C, without a jump to
  // A.
  if (path.Count() == 1) return Walk(actor, {start, ToVec3(path.First())});

  List<Vec3> points;
  points.Reserve(path.Count());
  for (const Vector3PB& point : path) points.Add(ToVec3(point));
  points.First() = start;
  Walk(actor, points);
  // Despite its name, this is a difference: a given speed of 7 for an actor whose own is 5 yields
  // 2, and 0 means no change.
  actor->speedRatio = IsSpeedGiven(move.speed()) ? move.speed() - actor->GetProperty()->mspeed() : 0;
}

void SceneProto::synctargetPos(const Ref<Actor>& actor, Vec3 target) {
  ActorMoveMgr& movers = ActorMoveMgr::Inst();
  // During a skill the actor does not walk to the target. Its move states are cleared and it is
  // placed there whatever the distance.
  if (actor->InUseSkill()) {
    actor->GetLogicState()->SetLogicState(enumActorLogicState::Move, false);
    actor->GetLogicState()->SetLogicState(enumActorLogicState::MoveBack, false);
    movers.StopMove(actor, false, false, true);
    return Snap(*actor, target);
  }

  // An error of 1.5 only stops the actor, 5 makes it walk, and 12 stops it and puts it there at
  // once. Both limits, 2 and 8, count as walking.
  const float error = ActorMgr::distance(target - actor->GetPosition(), kHeightTolerance);
  if (error >= kIgnoredError && error <= kWalkedError) return Walk(actor, {actor->GetPosition(), target});
  movers.StopMove(actor, false, true, true);
  if (error > kWalkedError) Snap(*actor, target);
}

void SceneProto::OneActorRockerMove(const ActorRockerMove& move, Ref<Actor> actor) {
  if (!actor) actor = FindCreature(move.cid());
  if (!actor) return Log::Info("A move of actor {0}, who is not here", move.cid());
  if (!IsForThisScene(move.sceneid())) return;

  const Vec3 reported = ToVec3(move.currentPos());
  // The range is a single number, put into a vector so that the same check refuses a value that is
  // infinite, not a number or far too large.
  if (!IsPlausible(reported, move.cid()) || !IsPlausible({move.currentRange(), 0, 0}, move.cid())) return;
  if (IsSpeedGiven(move.speed())) actor->speedRatio = move.speed() - actor->GetProperty()->mspeed();
  const auto kind = static_cast<enumMoveRockerState>(move.moveType());
  ActorMoveMgr::Inst().Rocker_SetMoveData(actor, move.currentRange(), kind, reported);
}

void SceneProto::OneActorSetPos(const ActorPosUpDate& update) {
  const Ref<Actor> actor = FindCreature(update.cid());
  if (!actor) return;
  const Vec3 place = ToVec3(update.currentPos());
  const Vec3 direction = ToVec3(update.currentDir());
  if (!IsPlausible(place, update.cid()) || !IsPlausible(direction, update.cid())) return;

  actor->SetPositionMap(place.x, place.y, place.z, kShortReach, kLongReach);
  actor->SetDirector(direction);
  // The position is read back from the actor, because seeking the ground may have given it another
  // height than the message did.
  if (actor->IsMain()) InstanceMgr::Inst().UpdatePlayerPos(actor->GetPosition());
}

bool SceneProto::IsMainID(uint64_t id) { return id == GameData::playerProperty()->id; }

bool SceneProto::IsMainNotFollow(uint64_t id) { return IsMainID(id) && !TeamFollowMgr::Inst().IsFollow(); }

// Only sets the mark; nothing here takes it back.
bool SceneProto::SetTeamMemFollowState(uint64_t id) {
  if (!IsMainID(id)) return false;
  TeamFollowMgr::Inst().set_IsInTeamMemFollow(true);
  return true;
}

Vec3 SceneProto::ToVec3(const Vector3PB& point) { return ActorStatic::ToVector3(point); }

bool SceneProto::IsPlausible(Vec3 point, uint64_t creatureId) {
  // The limit itself is excluded, and a single coordinate that is not finite is enough to fail.
  if (IsFinite(point) && Length(point) < kWorldExtent) return true;
  Log::Error("impossible coordinates ({0}, {1}, {2}) for creature {3}", point.x, point.y, point.z, creatureId);
  return false;
}

}  // namespace kelm
