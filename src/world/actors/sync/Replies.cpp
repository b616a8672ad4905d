// What the server says about the scene: who comes and goes, their attributes and looks, and how they move.
#include "net/Replies.h"

#include "combat/AttackLib.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/WildReliveMgr.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/team/TeamFollowMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Character.h"
#include "protocol/Enums.h"
#include "protocol/Forge.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NetActor.h"
#include "world/actors/Player.h"
#include "world/actors/RemotePlayer.h"
#include "world/actors/sync/SceneProto.h"
#include "world/actors/things/ThingsResourceMgr.h"
#include "world/presentation/plates/sp2dMinimapActor.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm::SceneReplies {
namespace {

constexpr int kMsgPointsCleared = 100763;
constexpr float kArrivalDistance = 10;
constexpr float kKnockBackSpeed = 10;
constexpr float kTeleportGroundReach = 100;

// Takes a list of either width, since ApplyAttributes asks it about both the 32-bit and the 64-bit
// attributes.
bool HasKillingTime(const auto& attrs) {
  constexpr auto number = static_cast<uint32_t>(PlayerAttr::P_SONOFKILLING_TIME);
  return attrs.Exists([](const auto& attr) { return attr.AttrNum() == number; });
}

// The actor must have a property record, which FindCreature guarantees. The values are stored
// before the minimap is refreshed, so that it draws from the new ones. A message that carries the
// attribute in neither list leaves the minimap alone.
void ApplyAttributes(const Ref<Actor>& actor, const auto& sync) {
  actor->GetProperty()->SetAttrs(sync.creatureAttrs(), sync.creatureAttrs64());
  if (HasKillingTime(sync.creatureAttrs()) || HasKillingTime(sync.creatureAttrs64()))
    actor->GetMinimap()->Update(actor);
}

void RecordDeath(const SynAttrsAllClient& sync) {
  // A death with neither a killer's name nor a killer's config id has nothing to tell and is not
  // logged. Either one is enough.
  if (sync.name().empty() && sync.killerConfigid() == 0) return;
  AutoFightSetMgr::Inst().logDeathInfo(sync.name(), sync.killerConfigid(), sync.useDeadItem() == 1, sync.dropInfo());
  WildReliveMgr::Inst().LogDeathInfo(sync);
}

// A relive state revives whoever it names, while a normal state revives only a player who is still
// dead here. A dead monster reported as normal therefore stays dead, and a living player reported
// as normal is left as it is.
void ApplyLifeState(const Ref<Actor>& actor, CreatureState state) {
  const bool isPlayer = As<Player>(actor) || As<RemotePlayer>(actor);
  if (state == CreatureState::State_dead) {
    actor->ToDead();
    // Dying may take the actor away and leave the reference empty, so it is tested again before it
    // is handed on.
    if (actor) ThingsResourceMgr::Inst().AddMonsterItem(actor);
  } else if (state == CreatureState::state_relive ||
             (state == CreatureState::State_normal && isPlayer && actor->IsDead())) {
    actor->ToReLive();
  }
}

// The player must already stand at the new place, because its position is passed on to the
// instance and the camera is drawn at once. A random transport also lifts the pause on
// PlayerAction and reports its result there.
void ArriveAfterTeleport(Player& player, TeleportMove::moveType type) {
  SceneMgr::Inst().sendCMDTime = 0;
  player.SetMoveUpdate(true, true);
  InstanceMgr::Inst().UpdatePlayerPos(player.GetPosition());
  SceneCameraMgr::Inst().renderNow();
  if (type == TeleportMove::moveType::enMoveType_RandTran) {
    PlayerAction::pause = false;
    PlayerAction::chuansongResult();
  }
}

// The main player's own entry counts only while it follows its leader.
template <class Move>
void MoveTeam(const List<Move>& moves, auto apply) {
  for (const Move& move : moves) {
    if (SceneProto::IsMainNotFollow(move.cid())) continue;
    // The mark has to be set before the move is applied: OneActorMove reads it to decide whether
    // the main player is put straight at the reported position. For the id of any other member
    // this changes nothing.
    SceneProto::SetTeamMemFollowState(move.cid());
    apply(move);
  }
}

}  // namespace

HANDLER_SET(SceneProto) {
  static_cast<void>(handle);
  SceneProto::Inst().Init();
}

ON_REPLY(OnCreatureCreate, CreaturesCreateData) { SceneProto::Inst().BeginBatch(reply); }

ON_REPLY(OnCreatureDestroy, CreatureDestoryData) {
  const Ref<Player> player = GameData::player();
  // An id does not tell whether it belongs to a creature or a thing, so each holder is asked to
  // forget it. The references to an actor in the NPC logic, the team and the attack list go before
  // the actor itself.
  for (const uint64_t id : reply.cids().Reversed()) {
    NpcLogic::Inst().ClearActor(id);
    TeamFollowMgr::Inst().RemoveActor(id);
    player->attackList->Remove(id);
    ActorMgr::Inst().RemoveActor(id);
    ThingsResourceMgr::Inst().RemoveThingsByServerID(id);
  }
  player->SetMoveUpdate(false, true);
}

// Changes values only. Death and revival come with OnAllAttributes, which also carries a state.
ON_REPLY(OnAttributes, SynAttrsToSingleClient) {
  const Ref<Actor> actor = SceneProto::FindCreature(reply.cid());
  if (actor) ApplyAttributes(actor, reply);
}

ON_REPLY(OnAllAttributes, SynAttrsAllClient) {
  const Ref<Actor> actor = SceneProto::FindCreature(reply.cid());
  if (!actor) return;
  const auto state = static_cast<CreatureState>(reply.curstate());
  if (actor->IsMain() && state == CreatureState::State_dead) RecordDeath(reply);
  ApplyAttributes(actor, reply);
  ApplyLifeState(actor, state);
  // The change of state can remove the actor, as in ApplyLifeState, and its property is needed
  // below.
  if (!actor) return;

  // Once more, for those who show something else in the new state.
  const Ptr<Property> record = actor->GetProperty();
  // Read after the first pass and the change of state, so the comparison below holds only if the
  // second pass raises the health. With 500 in the message, a record still at 500 changes nothing,
  // while one that the new state left at 0 rises to 500 and ends the hit state.
  const uint32_t health = record->GetAttr(PlayerAttr::P_HP);
  record->SetAttrs(reply.creatureAttrs(), reply.creatureAttrs64());
  if (actor->IsMain() && record->GetAttr(PlayerAttr::P_HP) > health) GameData::player()->InHitedState(false);
}

ON_REPLY(OnFacade, FacadeBroadcast) {
  const Ref<Actor> actor = SceneProto::FindCreature(reply.charId());
  if (!actor || !reply.has_facade()) return;
  // The facade is stored first, because ExecFacadeUpdate takes no argument and works from what the
  // property holds.
  actor->GetProperty()->SetFacadeProto_Property(reply.facade(), true);
  actor->GetProperty()->ExecFacadeUpdate();
  actor->SetRide(true);
}

// Without a usable position, the player keeps its coordinates until the server corrects them.
ON_REPLY(OnLoadMap, NotifyLoadMap) {
  SceneMgr& scene = SceneMgr::Inst();
  // The rest of the batch belongs to the scene being left, so it is dropped before the next one
  // loads. Otherwise Tick would go on creating those creatures on the new map.
  SceneProto::Inst().sceneChange();
  MapFindCross::Inst().tryStopAndClear(kArrivalDistance, kArrivalDistance);
  scene.LoadScene(static_cast<int>(reply.mapId()), true);
  GameData::playerProperty()->mapId = reply.mapId();

  const Ref<Player> player = GameData::player();
  if (reply.has_transPos()) {
    const Vec3 place = SceneProto::ToVec3(reply.transPos());
    if (SceneProto::IsPlausible(place, player->GetActorId())) player->SetPosition(place);
  }
  // Movement is stopped after the player has been placed, so that no walk begun on the old map
  // carries it on from the new position.
  ActorMoveMgr::Inst().StopMove(player, false, true, true);
  scene.sendCMDTime = 0;
}

ON_REPLY(OnPlaneOpened, OpenPlaneRsp) {
  // After a refusal the player's plane id stays what it was.
  if (reply.retcode() != 0) return Log::Info("Plane {0} was not entered", reply.planeid());
  GameData::playerProperty()->NetSetPlaneId(reply.planeid());
}

ON_REPLY(OnPlaneClosed, ClosePlaneRsp) { GameData::playerProperty()->NetSetPlaneId(reply.planeid()); }

ON_REPLY(OnPointsAdded, AttrAddPointResult) {
  // A refused reply raises no event, so listeners are not told of points that did not change.
  if (Refused(reply.result())) return;
  GameEvent::Inst().DispatchEvent(enumGameEvent::Player_Point_Update);
}

ON_REPLY(OnPointsCleared, AttrClearResult) {
  if (Refused(reply.result())) return;
  AlertMgr::Inst().ShowMsg(kMsgPointsCleared);
  GameEvent::Inst().DispatchEvent(enumGameEvent::Player_Point_Update);
}

ON_REPLY(OnPlayerEquipInfo, PlayerEquipInfoRet) { NetActor::GetPlayerEquipRes(reply, *GameData::playerProperty()); }

// The message is named here because its type does not identify it: OnKnockBack receives an
// ActorMove too.
ON_REPLY_TO(LOGIC_TO_CLIENT_ACTOR_MOVE, OnMove, ActorMove) { SceneProto::OneActorMove(reply); }

ON_REPLY(OnRockerMove, ActorRockerMove) { SceneProto::OneActorRockerMove(reply); }

ON_REPLY(OnPosition, ActorPosUpDate) { SceneProto::OneActorSetPos(reply); }

ON_REPLY_TO(LOGIC_TO_CLIENT_ACTOR_BEAT_BACK, OnKnockBack, ActorMove) {
  const Ref<Actor> actor = SceneProto::FindCreature(reply.cid());
  if (!actor) return;
  const Vec3 target = SceneProto::ToVec3(reply.currentPos());
  // Everything is checked before the first change, so a bad message neither interrupts what the
  // main player is doing nor puts the actor into the knocked-back state.
  if (!SceneProto::IsPlausible(target, reply.cid())) return;
  if (actor->IsMain()) PlayerAction::Reset(true);
  actor->ToBeatBack();
  ActorMoveMgr::Inst().Skill_SetMoveData(actor, target, kKnockBackSpeed);
}

ON_REPLY(OnTeleport, TeleportMove) {
  const ActorMove& move = reply.movedata();
  const Ref<Actor> actor = SceneProto::FindCreature(move.cid());
  if (!actor) return;
  const Vec3 place = SceneProto::ToVec3(move.currentPos());
  if (!SceneProto::IsPlausible(place, move.cid())) return;

  // The ground is sought much farther than for a correction, 100 both ways against 8 and 3, since
  // the new place may lie at quite another height.
  actor->SetPositionMap(place.x, place.y, place.z, kTeleportGroundReach, kTeleportGroundReach);
  const bool bySkill = reply.type() == TeleportMove::moveType::enMoveType_Skill;
  ActorMoveMgr::Inst().StopMove(actor, false, !bySkill, true);
  // A teleport by skill leaves the actor in its present state, so that the skill can play on.
  // Running is the exception: the movement has just been stopped, and the actor would run on the
  // spot.
  if (!bySkill || actor->GetCurrentState() == enumActorState::RUN) actor->ToIdle();
  actor->set_moveForwardState(enumMoveRockerState::Init);
  if (const Ref<Player> player = As<Player>(actor)) ArriveAfterTeleport(*player, reply.type());
}

ON_REPLY(OnTeamMove, TeamMove) {
  // The lambda is needed because OneActorMove has a second, defaulted parameter, and a function
  // passed by name loses its defaults. OneActorSetPos has one parameter and can be passed directly
  // in OnTeamPosition.
  MoveTeam(reply.movedate(), [](const ActorMove& move) { SceneProto::OneActorMove(move); });
}

ON_REPLY(OnTeamRockerMove, TeamRockerMove) {
  MoveTeam(reply.movedate(), [](const ActorRockerMove& move) { SceneProto::OneActorRockerMove(move); });
}

ON_REPLY(OnTeamPosition, TeamPosUpDate) { MoveTeam(reply.updateInfo(), SceneProto::OneActorSetPos); }

}  // namespace kelm::SceneReplies
