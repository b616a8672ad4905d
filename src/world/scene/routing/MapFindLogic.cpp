#include "world/scene/routing/MapFindLogic.h"

#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/autofight/FightHelper.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "config/tables/Thing.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Random.h"
#include "features/guild/escort/EscortMgr.h"
#include "features/social/SocialMgr.h"
#include "features/tasks/TaskAutoLogic.h"
#include "features/tasks/TaskNet.h"
#include "hud/prompts/MainTipsMgr.h"
#include "net/NetX.h"
#include "ui/framework/UIStack.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/NPC.h"
#include "world/actors/NPCProperty.h"
#include "world/actors/Player.h"
#include "world/actors/monsters/Monster.h"
#include "world/actors/things/NormalThings.h"
#include "world/actors/things/ThingsResourceMgr.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/navigation/MapMgr.h"
#include "world/scene/navigation/MathfEx.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr float kIgnoredHeight = 2;
constexpr float kMargin = 0.2f;       // A walk ends this much nearer than it has to.
constexpr float kLeastStop = 0.9f;    // the least distance at which a walk to a person stops
constexpr float kRadiusScale = 1000;  // a model's radius in the tables is in thousandths
constexpr float kGatherDistance = 1.4f;

Ref<Player> MainPlayer() { return ActorMgr::Inst().GetPlayerMain(); }

bool IsWithin(const Actor& actor, float distance) {
  return ActorMgr::isNear(MainPlayer()->GetPosition(), actor.GetPosition(), distance, kIgnoredHeight);
}

void AimAt(MapFindCross& route, const Actor& actor, float stopShort) {
  route.targetMapId = SceneMgr::Inst().m_sceneID;
  route.targetPoint = actor.GetPosition();
  route.remDis = stopShort;
}

bool MayBeAttacked(const Ref<Actor>& actor) {
  if (const auto monster = As<Monster>(actor)) return MonsterProperty::canAtk(monster);
  const auto npc = As<NPC>(actor);
  return npc && MonsterProperty::canAtk(npc);
}

}  // namespace

Ptr<MapFindLogic> MapFindLogic::For(enumMapFindCrossType kind) {
  using enum enumMapFindCrossType;
  static const Dict<enumMapFindCrossType, Ptr<MapFindLogic>> logics = {
      {Tele, New<MapFindLogic>()},        {MapPoint, New<M_mappoint>()}, {NPC, New<M_npc>()},
      {NPCpos, New<M_npcpos>()},          {Monster, New<M_monster>()},   {MonsterTask, New<M_monster>()},
      {MonsterWay, New<M_monster>()},     {ActorID, New<M_actorid>()},   {Escort, New<M_escort>()},
      {Collect, New<M_collect>()},        {Area, New<M_area>()},         {FightPosition, New<M_fightposition>()},
      {PickUpPosition, New<M_mappoint>()}};
  return logics.GetOr(kind);
}

float MapFindLogic::remDis(const Actor& actor) {
  return std::max(kLeastStop, actor.GetProperty()->_dis_near_pos - kMargin);
}

bool MapFindLogic::start(MapFindCross&) { return true; }
bool MapFindLogic::isNeartarget(MapFindCross& route) { return route.isNearTarget(); }
bool MapFindLogic::checkTargetPoint(MapFindCross&) { return true; }
bool MapFindLogic::update(MapFindCross&) { return false; }

bool MapFindLogic::findComplete(MapFindCross&) {
  PlayerAction::Stop_mapfind(false, true);
  TaskNet::movePlaneAction();
  return true;
}

bool M_mappoint::checkTargetPoint(MapFindCross& route) {
  route.targetPoint = MapMgr::Inst().FindNearestPosLine(route.targetPoint, MainPlayer()->GetPosition());
  return true;
}

bool M_mappoint::findComplete(MapFindCross& route) {
  MapFindLogic::findComplete(route);
  SocialMgr::Inst().TrackEnemySuccess();
  GameEvent::Inst().DispatchEvent(enumGameEvent::ArrivedMapPoint, GameData::Inst().m_playerProperty->id);
  return true;
}

bool M_fightposition::findComplete(MapFindCross& route) {
  M_mappoint::findComplete(route);
  GameEvent::Inst().DispatchEvent(enumGameEvent::ArrivedFightPosition, GameData::Inst().m_playerProperty->id);
  return true;
}

bool M_area::findComplete(MapFindCross& route) {
  MapFindLogic::findComplete(route);
  PlayerAction::Stop_mapfind(false, true);
  PlayerAction::Start_task();
  return true;
}

bool M_npcpos::start(MapFindCross& route) {
  if (const auto npc = ActorMgr::Inst().GetActorByConfig(enumSceneSpriteType::NPC, route.targetId)) {
    AimAt(route, *npc, remDis(*npc));
    return true;
  }
  const auto placed = SceneJsonMgr::Inst().GetNpc(route.targetId, 0);
  if (!placed) return false;
  route.targetMapId = placed->conf->belongToSceneID;
  route.targetPoint = sjo::asVector3(placed->data->pos);
  route.remDis = 0;
  return true;
}

bool M_npcpos::isNeartarget(MapFindCross& route) {
  const auto npc = ActorMgr::Inst().GetNPCbyId(route.targetId);
  return npc && npc->_dis_player <= npc->GetProperty()->_dis_near_pos;
}

bool M_npcpos::checkTargetPoint(MapFindCross& route) {
  // A route that began on another map aims at the spot where the NPC is placed. On its map the walk stops short of
  // the NPC, as a route begun in sight of it does, even before the NPC has come into view: it does not end inside it.
  if (route.remDis <= 0 && route.targetMapId == SceneMgr::Inst().m_sceneID) {
    if (const auto npc = ActorMgr::Inst().GetNPCbyId(route.targetId)) {
      AimAt(route, *npc, remDis(*npc));
    } else if (const auto row = ConfigMgr::GetNpcNpcCfg(route.targetId)) {
      const float radius = static_cast<float>(row->modelRadius) / kRadiusScale;
      route.remDis = std::max(kLeastStop, NPCProperty::near_pos(route.targetId, radius) - kMargin);
    }
  }
  const Vec3 reachable = MapMgr::Inst().FindNearestPosLine(route.targetPoint, MainPlayer()->GetPosition());
  const float shortfall = Distance(reachable, route.targetPoint);
  route.remDis = shortfall < route.remDis ? route.remDis - kMargin - shortfall : 0;
  route.targetPoint = reachable;
  return true;
}

bool M_npc::findComplete(MapFindCross& route) {
  const auto npc = ActorMgr::Inst().GetNPCbyId(route.targetId);
  if (!npc) {
    PlayerAction::Start_task();
    PlayerAction::Stop_mapfind(false, true);
    return false;
  }
  if (UIStack::Inst().ContainUIState(WinID::NPC)) return false;
  npc->Selected(false);
  MainPlayer()->LookPoint(npc->GetPosition());
  MainTipsMgr::Inst().TryClose(0);
  return MapFindLogic::findComplete(route);
}

float M_monster::StopShortOf(int monsterId, float scale) {
  constexpr float kFewSteps = 2.5f;
  const auto row = ConfigMgr::GetMonsterMonsterCfg(monsterId);
  if (!row) return 0;
  const float reach = MonsterProperty::canAtk(row) ? MainPlayer()->getAttackDis() : 0;
  // The body's edge is where an attack on it measures its reach from too.
  return ActorMgr::distanceMonster(*row, scale) + std::max(reach, kFewSteps);
}

bool M_monster::start(MapFindCross& route) {
  const auto row = ConfigMgr::GetMonsterMonsterCfg(route.targetId);
  float scale = 1;
  if (const auto monster = ActorMgr::Inst().GetActorByConfig(enumSceneSpriteType::MONSTER, route.targetId)) {
    scale = monster->scale().x;
    route.targetPoint = monster->GetPosition();
  } else if (const auto placed = SceneJsonMgr::Inst().GetMonster(route.targetId, 0)) {
    scale = placed->data->scale.GetOr(0, 1);
    route.targetMapId = row->belongToSceneID;
    route.targetPoint = sjo::asVector3(placed->data->pos);
  } else {
    route.reset();
    PlayerAction::Start_task();
    return false;
  }
  route.remDis = StopShortOf(route.targetId, scale);
  return true;
}

bool M_monster::findComplete(MapFindCross& route) {
  constexpr uint32_t kLastLevelFightingByHand = 4;
  const int monsterId = route.targetId;
  const auto monster = ActorMgr::Inst().GetMonsterbyId(monsterId);
  if (!monster) {
    if (PlayerAction::state_task().execByAction(false)) return true;
    // None of its kind is in view and no task takes over: the player stands where it stood, and the walk ends here
    // rather than setting out again for wherever the kind is placed, to wait there for ever.
    PlayerAction::Stop_mapfind(false, true);
    return true;
  }
  monster->Selected(false);
  MainPlayer()->LookPoint(monster->GetPosition());
  // A quest's walk to its prey goes on into the fight. One that the player chose, to a creature on the map, ends in
  // front of it: the fight, with a boss say, is hers to begin.
  const bool forAQuest = route.type != enumMapFindCrossType::Monster;
  MapFindLogic::findComplete(route);
  const bool fightsByItself =
      GameData::Inst().m_playerProperty->level() > kLastLevelFightingByHand || PlayerAction::state_task().autoActive;
  if (forAQuest && fightsByItself && MayBeAttacked(monster)) FightHelper::Inst().AutoFightMission(monsterId);
  return true;
}

bool M_actorid::start(MapFindCross& route) {
  constexpr float kGreetingDistance = 2;
  constexpr float kGreetingPause = 2;
  // A creature is known only in the view of the map where the walk began. Once the player has been taken to
  // another, the walk has nothing to go to; otherwise each step would look for it again, and complain.
  if (route.targetMapId != SceneMgr::Inst().m_sceneID) {
    PlayerAction::Stop_mapfind(false, true);
    return false;
  }
  const auto actor = ActorMgr::Inst().FindActor(route.targetCid, true);
  if (!actor) {
    Log::Error("Actor {0} is not in sight", route.targetCid);
    return false;
  }
  const float fightArea = AutoFightSetMgr::Inst().fightArea();
  if (MathfEx::Distance2D(actor->GetPosition(), MainPlayer()->GetPosition()) > fightArea) {
    AimAt(route, *actor, fightArea - 1);
    return true;
  }
  if (MayBeAttacked(actor)) {
    _atk(actor);
    return false;
  }
  if (As<NPC>(actor) && IsWithin(*actor, kGreetingDistance)) ActorMoveMgr::Inst().SleepActorMove(actor, kGreetingPause);
  AimAt(route, *actor, remDis(*actor));
  return true;
}

void M_actorid::_atk(const Ref<Actor>& actor) {
  PlayerAction::Reset(true);
  actor->SelectedEvent();
  FightHelper::Inst().RelAtk(0);
}

bool M_actorid::_chkNear(MapFindCross& route, bool exec) {
  const auto actor = ActorMgr::Inst().FindActor(route.targetCid, true);
  if (!actor || !IsWithin(*actor, actor->GetProperty()->_dis_near_pos)) return false;
  if (!exec) return true;
  MainPlayer()->LookPoint(actor->GetPosition());
  actor->Selected(false);
  PlayerAction::Stop_mapfind(false, true);
  return true;
}

bool M_actorid::isNeartarget(MapFindCross& route) { return _chkNear(route, false); }
bool M_actorid::findComplete(MapFindCross& route) { return _chkNear(route, true); }

bool M_actorid::checkTargetPoint(MapFindCross& route) {
  // Otherwise a target that has left would be looked for, and complained of, ten times a second.
  if (!ActorMgr::Inst().FindActor(route.targetCid, true)) {
    PlayerAction::Stop_mapfind(false, true);
    return false;
  }
  return !_chkNear(route, true) && start(route);
}

bool M_escort::chk(MapFindCross& route, bool needsend) {
  constexpr float kBesideCart = 1.2f;
  constexpr float kCloseEnough = 2;
  if (const auto cart = ActorMgr::Inst().FindActor(route.targetCid, true)) {
    route.targetPoint = cart->GetPosition();
    route.remDis = ActorMoveMgr::Inst().GetMove(cart) ? 0 : kBesideCart;
    return !IsWithin(*cart, kCloseEnough);
  }
  if (route.targetMapId == 0 || needsend) {
    requestEscortInfo();
    return false;
  }
  route.remDis = 0;
  return true;
}

// The answer starts the route anew.
void M_escort::requestEscortInfo() {
  if (!NetX::canSend(NetX::c_escort_getinfo)) return;
  NetX::send(NetX::c_escort_getinfo);
  EscortMgr::Inst().RequestEscortItemInfo();
}

bool M_escort::start(MapFindCross& route) { return chk(route, false); }
bool M_escort::checkTargetPoint(MapFindCross& route) { return chk(route, false); }
bool M_escort::isNeartarget(MapFindCross&) { return false; }
bool M_escort::findComplete(MapFindCross&) { return false; }

bool M_escort::update(MapFindCross& route) {
  if (!NetX::canSend(NetX::c_mapmove)) return chk(route, true);
  NetX::send(NetX::c_mapmove);
  return false;
}

bool M_collect::selected(const Ref<Actor>& actor, bool needMove) {
  if (!actor->visible()) return false;
  if (needMove) ActorMoveMgr::Inst().Map_Search(actor->GetPosition(), MainPlayer(), false, kGatherDistance);
  return true;
}

bool M_collect::start(MapFindCross& route) {
  if (const auto thing = ThingsResourceMgr::Inst().GetNearestItemID(route.targetId)) {
    AimAt(route, *thing, kGatherDistance);
    return true;
  }
  const auto placed = SceneJsonMgr::Inst().GetCollect(route.targetId);
  if (!placed) {
    Log::Error("The map places no gathering point {0}", route.targetId);
    return false;
  }
  const List<Jvector>& points = placed->data->point;
  route.targetMapId = placed->conf->mapId;
  route.targetPoint = sjo::asVector3(points[Random::Range(0, points.Count())]);
  route.remDis = kGatherDistance;
  return true;
}

bool M_collect::findComplete(MapFindCross& route) {
  MapFindLogic::findComplete(route);
  if (MainTipsMgr::Inst().showStatus() == 0) MainPlayer()->SetMoveUpdate(false, false);
  return true;
}

}  // namespace kelm
