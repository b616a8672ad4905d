// Runs every movement of every actor: each has at most one mover, which is ticked once a frame.
//
// In a stop, `sendCmd` tells the server (for the main player) and `dostop` tells the actor.
#pragma once

#include <string>

#include "base/Delegate.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Math.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "core/pools/ObjectPool.h"
#include "world/actors/enumMoveType.h"

namespace kelm {

class Actor;
class Movebase;
class MoveByMap;
class MoveByRocker;
class MoveBySkill;

class ActorMoveMgr : public ISingleton<ActorMoveMgr>, public IModule {
 public:
  bool UnInit() override;
  void Update() override;
  // Drops every move and tells nobody.
  void Clear();

  // Paths. Each ends `remDis` short of its last point, and gives nothing if it cannot start or the actor is dead.

  Ref<MoveByMap> Map_Search(Vec3 dstPos, const Ref<Actor>& actor, bool needAutoFollow = true, float remDis = 0);
  // Finds the way to `dstPos`, and goes on from there along `path`.
  Ref<MoveByMap> Map_SearchAndSetMoveData(Vec3 dstPos, const List<Vec3>& path, const Ref<Actor>& actor, float remDis);
  // `chserver` marks a move that the server has ordered.
  Ref<MoveByMap> Map_SetMoveData(const List<Vec3>& path, const Ref<Actor>& actor, float remDis = 0,
                                 bool chserver = false);

  // A straight dash through everything. The callback runs once, however the dash ends.
  Ref<MoveBySkill> Skill_SetMoveData(const Ref<Actor>& actor, Vec3 target, float speed,
                                     const Delegate<void()>& callBack = {});
  // Starts or steers a joystick move or a roll. The heading is in radians.
  Ref<MoveByRocker> Rocker_SetMoveData(const Ref<Actor>& actor, float moveRad, enumMoveRockerState state,
                                       Vec3 currentPos);

  // Both answer false if the actor has no mover. Only `stopNow` cuts the main player's roll short.
  bool StopMove(const Ref<Actor>& actor, bool sendCmd, bool dostop, bool stopNow);
  bool Remove(const Ref<Actor>& actor, bool sendCmd, bool dostop);
  void SleepActorMove(const Ref<Actor>& actor, float seconds);

  Ref<Movebase> GetMove(const Ref<Actor>& actor) const;
  // Whether the actor's move is paused.
  bool atMove(const Ref<Actor>& actor) const;
  bool isMovebySkill(const Ref<Actor>& actor) const;
  // False if the actor is there already: within `remDis`, or without one within half a unit.
  static bool canMoveTo(Vec3 dstPos, const Ref<Actor>& controlActor, float remDis);

  void movePlayerStart(const Ref<Actor>& actor, bool needAutoFollow);
  static std::string log(Vec3 point);

 private:
  template <class T>
  Ptr<T> NewMove2(const Ref<Actor>& actor, ObjectPool<T>& pool);
  // True for a dead actor, whose move it ends: a body takes no path.
  bool StopsTheDead(const Ref<Actor>& actor);
  Ref<MoveByMap> StartPath(const Ref<Actor>& actor, const Ptr<MoveByMap>& mover, bool isSetUp);
  void _startMoveFail(const Ref<Actor>& actor, Movebase& mover);
  void Recycle(const Ptr<Movebase>& mover);

  Dict<int, Ptr<Movebase>> m_dict;  // By the actor's instance id.
  ObjectPool<MoveByMap> m_mapPool;
  ObjectPool<MoveBySkill> m_skillPool;
  ObjectPool<MoveByRocker> m_rockerPool;
};

}  // namespace kelm
