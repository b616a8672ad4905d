/*
 * Keeps one mover per actor in a dictionary keyed by instance id and drives it from a set-up call
 * to its end. The Map_, Skill_ and Rocker_ calls obtain a mover through NewMove2, fill it with
 * data and then let it begin with OnSetData. Update ticks what the dictionary holds. Moves end
 * through Remove, which takes out the entry, tells the actor if asked and hands the mover back to
 * the pool of its type. Movers are pooled, so one that has ended may soon serve another actor.
 */
#include "world/actors/ActorMoveMgr.h"

#include "base/Fault.h"
#include "base/Format.h"
#include "engine/scene/Clock.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/actors/movement/MoveByMap.h"
#include "world/actors/movement/MoveByRocker.h"
#include "world/actors/movement/MoveBySkill.h"

namespace kelm {

constexpr float kCloseEnough = 0.5f;

bool ActorMoveMgr::UnInit() {
  Clear();
  return true;
}

void ActorMoveMgr::Clear() {
  m_dict.Clear();
  m_mapPool.Clear();
  m_skillPool.Clear();
  m_rockerPool.Clear();
}

// The keys are a snapshot, walked from the last to the first. A mover whose actor is gone or back
// in its pool is recycled without a word to the actor.
void ActorMoveMgr::Update() {
  const float deltaTime = Clock::DeltaTime();
  // A tick may end any move, so each is looked up when its turn comes.
  const List<int> keys = m_dict.Keys();
  for (int i = keys.Count() - 1; i >= 0; --i) {
    const Ptr<Movebase> mover = m_dict.GetOr(keys[i]);
    if (!mover) continue;
    if (mover->m_actor && !mover->m_actor->_isinPool) {
      // The tick runs inside Guarded, one mover at a time.
      Guarded("a move", [&] { mover->TryMove(deltaTime); });
    } else {
      m_dict.Remove(keys[i]);
      Recycle(mover);
    }
  }
}

// Starting.

template <class T>
Ptr<T> ActorMoveMgr::NewMove2(const Ref<Actor>& actor, ObjectPool<T>& pool) {
  const Ptr<Movebase> previous = m_dict.GetOr(actor->GetInstanceID());
  if (const Ptr<T> same = As<T>(previous)) {
    same->isNew = false;
    same->changeState = true;
    return same;
  }

  // The target is read before the removal, because recycling hands the old mover back to its pool.
  const Vec3 target = previous ? previous->target : kZero;
  // The callback of a dash may start yet another move.
  while (Remove(actor, false, false)) {
  }
  const Ptr<T> mover = pool.Malloc();
  mover->m_actor = actor;
  mover->isLastMove = bool(previous);
  mover->isNew = true;
  mover->target = target;
  mover->changeState = true;
  m_dict.Add(actor->GetInstanceID(), mover);
  return mover;
}

Ref<MoveByMap> ActorMoveMgr::Map_Search(Vec3 dstPos, const Ref<Actor>& actor, bool needAutoFollow, float remDis) {
  if (StopsTheDead(actor)) return nullptr;
  movePlayerStart(actor, needAutoFollow);
  const Ptr<MoveByMap> mover = NewMove2(actor, m_mapPool);
  // Search runs before StartPath is entered, so StartPath receives its outcome as a plain bool.
  return StartPath(actor, mover, mover->Search(dstPos, actor, remDis));
}

Ref<MoveByMap> ActorMoveMgr::Map_SearchAndSetMoveData(Vec3 dstPos, const List<Vec3>& path, const Ref<Actor>& actor,
                                                      float remDis) {
  if (StopsTheDead(actor)) return nullptr;
  const Ptr<MoveByMap> mover = NewMove2(actor, m_mapPool);
  return StartPath(actor, mover, mover->SearchAndSetMoveData(dstPos, path, actor, remDis));
}

Ref<MoveByMap> ActorMoveMgr::Map_SetMoveData(const List<Vec3>& path, const Ref<Actor>& actor, float remDis,
                                             bool chserver) {
  if (StopsTheDead(actor)) return nullptr;
  const Ptr<MoveByMap> mover = NewMove2(actor, m_mapPool);
  // The flag goes up before SetMoveData, so it already holds while the path is being set up.
  if (chserver && actor->IsMain()) Player::serverMoveTo = true;
  return StartPath(actor, mover, mover->SetMoveData(path, path.Count(), actor, remDis));
}

// A path would wipe the death from the actor's logic (MoveByMap::OnSetData), and the body would get up and run.
bool ActorMoveMgr::StopsTheDead(const Ref<Actor>& actor) {
  if (!actor->IsDead()) return false;
  Remove(actor, true, true);
  return true;
}

// A failed set-up is reported to the actor and gives null. A mover that has lost its actor by now
// was ended during its own set-up, so OnSetData must not start it.
Ref<MoveByMap> ActorMoveMgr::StartPath(const Ref<Actor>& actor, const Ptr<MoveByMap>& mover, bool isSetUp) {
  if (!isSetUp) {
    _startMoveFail(actor, *mover);
    return nullptr;
  }
  if (!mover->m_actor) return nullptr;
  mover->OnSetData();
  return mover;
}

void ActorMoveMgr::_startMoveFail(const Ref<Actor>& actor, Movebase& mover) {
  actor->_MoveFail(mover);
  // The actor has just heard of the failure through _MoveFail. It is also told of a stop if this
  // mover had replaced another one.
  Remove(actor, false, mover.isLastMove);
}

void ActorMoveMgr::movePlayerStart(const Ref<Actor>& actor, bool needAutoFollow) {
  if (actor->IsMain()) Cast<Player>(actor)->autoFollow = needAutoFollow;
}

Ref<MoveBySkill> ActorMoveMgr::Skill_SetMoveData(const Ref<Actor>& actor, Vec3 target, float speed,
                                                 const Delegate<void()>& callBack) {
  const Ptr<MoveBySkill> mover = NewMove2(actor, m_skillPool);
  mover->SetMoveData(speed, target, actor, callBack);
  mover->OnSetData();
  return mover;
}

Ref<MoveByRocker> ActorMoveMgr::Rocker_SetMoveData(const Ref<Actor>& actor, float moveRad, enumMoveRockerState state,
                                                   Vec3 currentPos) {
  const Ptr<MoveByRocker> mover = NewMove2(actor, m_rockerPool);
  const bool isRoll = MoveByRocker::IsRoll(state);
  if (actor->IsMain() && !isRoll) mover->target = kZero;

  // A roll is reported several times, and begins once.
  const bool isSameRoll = isRoll && !mover->isNew && !actor->IsMain() && state == actor->moveForwardState();
  // For other actors, a repeat of the roll they are already in returns the running mover
  // untouched. The main player's call goes on to SetMoveData each time.
  if (isSameRoll) return mover;
  mover->SetMoveData(actor, moveRad, state, currentPos);
  mover->OnSetData();
  return mover;
}

// Stopping.

bool ActorMoveMgr::StopMove(const Ref<Actor>& actor, bool sendCmd, bool dostop, bool stopNow) {
  const Ref<Movebase> mover = GetMove(actor);
  if (!mover) return false;
  const bool rollsOn =
      !stopNow && mover->m_type == enumMoveType::MoveByRocker && actor->IsMain() && !actor->IsDead() && actor->InRoll();
  if (!rollsOn) return Remove(actor, sendCmd, dostop);
  mover->target = kZero;
  return true;
}

bool ActorMoveMgr::Remove(const Ref<Actor>& handle, bool sendCmd, bool dostop) {
  // The handle may be the mover's own, which is about to be emptied.
  const Ref<Actor> actor = handle;
  const Ptr<Movebase> mover = actor ? m_dict.GetOr(actor->GetInstanceID()) : nullptr;
  if (!mover) return false;

  // The entry goes before the actor is told, so a GetMove made from within _MoveStop finds
  // nothing.
  m_dict.Remove(actor->GetInstanceID());
  if (dostop) actor->_MoveStop(sendCmd, mover->m_type);
  Recycle(mover);

  // Unless both flags were set, a path of the main player ends with SendRockerCMD instead. With
  // sendCmd true and dostop false, for example, _MoveStop was not called, so this line makes up
  // for it.
  const bool leftPathUnreported = mover->m_type == enumMoveType::MoveByMap && !(sendCmd && dostop);
  if (leftPathUnreported && actor && actor->IsMain()) Cast<Player>(actor)->SendRockerCMD();
  return true;
}

// The dictionary holds base pointers, so m_type decides which pool gets the mover back. It has to
// match the real class, as the casts rely on it.
void ActorMoveMgr::Recycle(const Ptr<Movebase>& mover) {
  if (mover->m_type == enumMoveType::MoveByMap) m_mapPool.Free(Cast<MoveByMap>(mover));
  if (mover->m_type == enumMoveType::MoveBySkill) m_skillPool.Free(Cast<MoveBySkill>(mover));
  if (mover->m_type == enumMoveType::MoveByRocker) m_rockerPool.Free(Cast<MoveByRocker>(mover));
}

void ActorMoveMgr::SleepActorMove(const Ref<Actor>& actor, float seconds) {
  if (const Ref<Movebase> mover = GetMove(actor)) mover->sleep(seconds);
}

// Questions.

Ref<Movebase> ActorMoveMgr::GetMove(const Ref<Actor>& actor) const {
  return actor ? m_dict.GetOr(actor->GetInstanceID()) : nullptr;
}

bool ActorMoveMgr::atMove(const Ref<Actor>& actor) const {
  const Ref<Movebase> mover = GetMove(actor);
  return mover && mover->isSleep();
}

bool ActorMoveMgr::isMovebySkill(const Ref<Actor>& actor) const {
  const Ref<Movebase> mover = GetMove(actor);
  return mover && mover->m_type == enumMoveType::MoveBySkill;
}

bool ActorMoveMgr::canMoveTo(Vec3 dstPos, const Ref<Actor>& controlActor, float remDis) {
  // With remDis 0, a distance of 0.4 gives false and 0.5 gives true. With remDis 2, a distance of
  // 1.9 gives false. A negative remDis counts as none.
  return controlActor->distance(dstPos, ActorMgr::kHeightTolerance) >= (remDis > 0 ? remDis : kCloseEnough);
}

std::string ActorMoveMgr::log(Vec3 point) { return Format(" {0} {1} {2}", point.x, point.y, point.z); }

}  // namespace kelm
