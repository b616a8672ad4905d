// Answers the instance requests: the list at the entry into the world, entering, the run's waves and result, its
// drops, relives, leaving, and the usable monsters inside.
#include "protocol/Instances.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Constant.h"
#include "config/tables/Duplicate.h"
#include "engine/scene/Clock.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/ReturnCodes.h"
#include "protocol/World.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/PackedContent.h"
#include "sandbox/server/SandboxInstances.h"
#include "sandbox/server/SandboxRooms.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr int kReliveGoldConstant = 130100031;
constexpr int kReliveInPlace = 1;
constexpr uint32_t kLastUseOfMonster = 149;
constexpr int kField = 100002;
constexpr double kAnswerSeconds = 1;
constexpr int kAccepted = 1;
constexpr Vec3 kBelowTheFort{98, 0, 70};  // the monster's attribute that its cool-down counts from

uint64_t Now() { return static_cast<uint64_t>(Clock::UtcNow().UnixSeconds()); }

// An entry into the world is complete only with this, and with the worn equipment (replies/Equipment.cpp).
ANSWER(Duplicate_InfoReq) {
  client.Send(SandboxInstances::Of(server).Info(Now(), server.State<Accounts>().Playing().info.playername()));
}

// The start of the role's room is entered after its count-down, which replies/Rooms.cpp tells the members.
ANSWER(Duplicate_EnterReq) {
  const int instance = request.duplicate_id();
  const int area = request.area_id();
  if (!SandboxRooms::StartsRoom(server, instance)) return SandboxInstances::Of(server).Enter(server, instance, area);
  server.Later(SandboxRooms::kCountDown,
               [&server, instance, area] { SandboxInstances::Of(server).Enter(server, instance, area); });
}

ANSWER(Duplicate_LeaveReq) { SandboxInstances::Of(server).Leave(server); }

ANSWER(Duplicate_EnterAreaReq) {
  Duplicate_EnterAreaRsp reply;
  reply.set_retcode(SandboxInstances::Of(server).run ? 0 : static_cast<int>(ERetCode::RET_DUPLICATE_NOT_IN_DUPLICATE));
  client.Send(reply);
}

ANSWER(Duplicate_DropReq) { client.Send(SandboxInstances::Of(server).Drops(server)); }

ANSWER(Duplicate_AnimationReq) {
  Duplicate_AnimationRsp reply;
  reply.set_retcode(0);
  client.Send(reply);
}

// A paid relive is refused once the relives had (one for each death before this one) reach the instance's relives,
// as the window counts them. The free one gets the role up at the instance's start, away from the foe that felled it.
ANSWER(Duplicate_ReliveReq) {
  SandboxInstances& instances = SandboxInstances::Of(server);
  SandboxWorld& world = SandboxWorld::Of(server);
  Duplicate_ReliveRsp reply;
  reply.set_type(static_cast<int>(request.reliveType()));
  const auto& run = instances.run;
  const auto row = run ? ConfigMgr::GetDuplicateDuplicateCfg(run->instanceId) : nullptr;
  if (!run || !row) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_DUPLICATE_NOT_IN_DUPLICATE));
    return client.Send(reply);
  }
  if (world.PlayerAttribute(PlayerAttr::P_HP) > 0) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_DUPLICATE_RELIVE_NO_DEAD));
    return client.Send(reply);
  }
  if (static_cast<int>(request.reliveType()) == kReliveInPlace) {
    const auto price = ConfigMgr::GetConstantConstantCfg(kReliveGoldConstant);
    const uint32_t cost = price ? static_cast<uint32_t>(price->constantdata) : 0;
    const uint32_t gold = world.PlayerAttribute(PlayerAttr::P_GOLD);
    if (run->deaths - 1 >= row->reviveMaxTimes) {
      reply.set_retcode(static_cast<int>(ERetCode::RET_DUPLICATE_RELIVE_NUM_LIMIT));
      return client.Send(reply);
    }
    if (gold < cost) {
      reply.set_retcode(static_cast<int>(ERetCode::RET_GOLD_LACK));
      return client.Send(reply);
    }
    world.SetPlayerAttribute(PlayerAttr::P_GOLD, gold - cost);
  }
  reply.set_retcode(0);
  client.Send(reply);
  world.SetPlayerHealth(world.PlayerAttribute(PlayerAttr::P_MAX_HP));
  if (static_cast<int>(request.reliveType()) != kReliveInPlace) {
    const PackedContent::Map map = PackedContent::ReadMap(row->sceneResource);
    if (!map.births.IsEmpty()) world.Transfer(row->sceneResource, map.births[0].points.First());
  }
}

// The leader's invitation of the team: the sandbox's team has no other players, so the leader's own acceptance is the
// whole answer, and the team goes in a moment later.
ANSWER(Duplicate_InviteReq) {
  Duplicate_InviteRsp reply;
  reply.set_retcode(0);
  client.Send(reply);
  const int instanceId = static_cast<int>(request.dupid());
  const int areaId = static_cast<int>(request.area_id());
  server.Later(kAnswerSeconds, [&server, instanceId, areaId] {
    Duplicate_InviteStateUpdate states;
    DupInviteStateProto& leader = states.mutable_state_lst().all_state().Emplace();
    leader.set_cid(SandboxWorld::Of(server).PlayerId());
    leader.set_state(kAccepted);
    if (const auto peer = server.Peer()) peer->Send(states);
    SandboxInstances::Of(server).Enter(server, instanceId, areaId);
  });
}

ANSWER(Duplicate_ReplyInviteReq) {
  Duplicate_ReplyInviteRsp reply;
  reply.set_retcode(0);
  client.Send(reply);
}

ANSWER(PlayerUseMonsterReq) {
  SandboxWorld& world = SandboxWorld::Of(server);
  PlayerUseMonsterRep reply;
  const auto monster = world.Find(request.monstercid());
  reply.set_retcode(monster ? 0 : static_cast<int>(ERetCode::RET_DUPLICATE_CAN_NOT_ENTER));
  client.Send(reply);
  if (!monster) return;
  // Its cool-down starts now.
  SynAttrsAllClient sync;
  sync.set_cid(monster->id);
  sync.set_curstate(static_cast<uint32_t>(CreatureState::State_normal));
  Attr used;
  used.set_AttrNum(kLastUseOfMonster);
  used.set_Attrvalue(static_cast<uint32_t>(Now()));
  sync.creatureAttrs().Add(used);
  client.Send(sync);
}

GM_VERB(fort, "takes the role to the vale's road below the old fort, a few steps from the gate of Boarwood Barrow") {
  SandboxWorld::Of(server).Transfer(kField, kBelowTheFort);
  return 0;
}

GM_VERB(die, "the role falls where it stands; inside an instance it waits for a relive") {
  SandboxInstances::Of(server).KillPlayer(server);
  return 0;
}

GM_VERB(clear, "ends the instance's run at once, won, or lost with the argument 0") {
  const bool won = args.GetOr(0, "1") != "0";
  SandboxInstances::Of(server).Finish(server, won);
  return 0;
}

}  // namespace
}  // namespace kelm
