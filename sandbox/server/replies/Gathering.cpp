// Hands over the drops that the role asks for, and lets it gather each collectable once; the life skills count
// the gathering.
#include "config/tables/Thing.h"
#include "engine/scene/Clock.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Combat.h"
#include "protocol/Progress.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/PackedContent.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxLifeSkills.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

using Kind = SandboxCreature::Kind;

constexpr int kGatheringOver = 4;

// Scheduled finishes are not cancelled but outdated: each remembers the number it started with and
// does nothing if the counter has moved on.
struct Gathering {
  int attempt = 0;  // A new attempt, or a break, calls off the one before.
};

// Gives null for an unknown id and for a creature of another kind alike, so a request cannot pick
// up or gather something unsuited.
SandboxWorld::Creature FindOfKind(SandboxWorld& world, uint64_t id, Kind kind) {
  const SandboxWorld::Creature creature = world.Find(id);
  return creature && creature->kind == kind ? creature : nullptr;
}

ANSWER(PakcagePickupDropReq) {
  SandboxWorld& world = SandboxWorld::Of(server);
  PakcagePickupDropRet reply;
  reply.set_pickup_tick(Clock::UtcNow().UnixMilliseconds());
  for (const uint64_t id : request.dropLst()) {
    (FindOfKind(world, id, Kind::Drop) ? reply.drop_list() : reply.fail_list()).Add(id);
  }
  client.Send(reply);

  for (const uint64_t id : reply.drop_list()) {
    const SandboxWorld::Creature drop = world.Find(id);
    // An id listed twice passes the first loop twice, but is found only once here, so its gold and
    // item are not given again.
    if (!drop) continue;
    world.Remove(drop);
    if (drop->gold != 0) {
      world.SetPlayerAttribute(PlayerAttr::P_GOLD, world.PlayerAttribute(PlayerAttr::P_GOLD) + drop->gold);
      // What the automatic fight counts as its takings.
      NoticeShowExpGold takings;
      takings.set_gold(drop->gold);
      client.Send(takings);
    }
    if (drop->item.item_id() != 0) SandboxBag::Of(server).Gain(server, drop->item);
  }
}

void FinishGathering(SandboxServer& server, uint64_t id, int collectType, int collectRow) {
  SandboxWorld& world = SandboxWorld::Of(server);
  CollectNotify notice;
  notice.set_collect_type(collectType);
  notice.set_state(kGatheringOver);
  notice.set_collect_cid(id);
  // This runs from a timer, by which time the client may have gone.
  if (const Ptr<SandboxPeer> client = server.Peer()) client->Send(notice);
  if (const SandboxWorld::Creature gathered = world.Find(id)) world.Remove(gathered);
  SandboxLifeSkills::Gathered(server, collectRow);
}

ANSWER(CollectOperateReq) {
  CollectOperateRsp reply;
  const SandboxWorld::Creature target = FindOfKind(SandboxWorld::Of(server), request.collect_cid(), Kind::Collectable);
  if (!target) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_DEPUTY_COLLECT_BY_OTHER));
    client.Send(reply);
    return;
  }
  const Row<ThingCollectConfig> row = ConfigMgr::GetThingCollectCfg(target->configId);
  reply.set_collect_type(row->type);
  client.Send(reply);

  const int attempt = ++server.State<Gathering>().attempt;
  // Dividing by 1000 turns a readTime of 2500 into 2.5. The ids are captured by value, as the
  // request is over when this runs. If attempt 1 is broken off, the counter reads 2 and the
  // callback for 1 finishes nothing.
  server.Later(row->readTime / 1000.0, [&server, attempt, id = target->id, type = row->type, rowId = row->id] {
    if (server.State<Gathering>().attempt == attempt) FinishGathering(server, id, type, rowId);
  });
}

// Sends no reply, and with nothing under way it merely skips a number.
ANSWER(CollectBreakOperate) { ++server.State<Gathering>().attempt; }

}  // namespace
}  // namespace kelm
