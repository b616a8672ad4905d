// The treasure hunt: fragments composed into a map of a buried place, one map active at a time, and a dig that takes
// a few seconds in the map's area and then gives the buried purse.
#include <cmath>

#include "config/ConfigMgr.h"
#include "config/tables/Area.h"
#include "config/tables/Constant.h"
#include "config/tables/Item.h"
#include "config/tables/Treasure.h"
#include "protocol/Records.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Trade.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/PackedContent.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxPeer.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

// Keeps the whole hunt in the playing role's bag: a composed map is an ordinary stack that carries
// the id of its area, and the map in use is the stack whose active flag is 1. Composing writes the
// area id, activating checks it and moves the flag, and digging needs both the flag and a player
// who stands inside that area. A dig is a delayed callback, tied to the role's SandboxDig by a
// generation number, so that a break or a newer dig cancels it without having to reach the timer.
constexpr int kFragment = 16;
// These are values of an item row's functionType, not item ids.
constexpr int kMapItems[] = {17, 18};
// The id of a constant row whose value is in milliseconds, not the time itself.
constexpr int kDigTime = 130100039;
constexpr uint32_t kLoot = 181630003;
constexpr int kRunning = 1, kStopped = 2, kFinished = 3;

// The dig that runs; a break or a new dig makes the pending finish stale.
struct SandboxDig {
  // Goes up with each dig begun and each break, and a pending finish compares it with the number
  // it started with. Dig 1, break 2, new dig 3: the first callback holds 1, finds 3 and does
  // nothing.
  int generation = 0;
  bool running = false;
};

int32_t Code(ERetCode code) { return static_cast<int32_t>(code); }

bool IsMap(const ItemItemConfig& row) { return std::ranges::find(kMapItems, row.functionType) != std::end(kMapItems); }

// A composed map leads to the first area that has something buried.
uint32_t BuriedArea() {
  for (const auto& row : ConfigMgr::Inst().AreaArea.configs()) {
    if (!row->treaDesc.empty()) return static_cast<uint32_t>(row->id);
  }
  return 0;
}

// The pointer leads into the bag's own map, so use it before that entry is changed or removed.
ItemProtoInfo* ActiveMap(SandboxBag& bag) {
  for (auto& [place, stack] : bag.items) {
    if (stack.active() == 1) return &stack;
  }
  return nullptr;
}

// The stack comes by value because callers pass entries of the very bag that Put then writes to.
void Activate(SandboxServer& server, ItemProtoInfo stack, bool on) {
  stack.set_active(on ? 1 : 0);
  SandboxBag::Of(server).Put(server, stack);
}

bool InArea(SandboxServer& server, uint32_t areaId) {
  const auto row = ConfigMgr::GetAreaAreaCfg(static_cast<int>(areaId));
  const SandboxRole& role = server.State<Accounts>().Playing();
  // cmp_equal compares signed and unsigned by value, so a negative scene id cannot match a large
  // map id.
  if (!row || !std::cmp_equal(row->belongToSceneID, role.info.mapId())) return false;
  const auto areas = PackedContent::ReadMap(row->belongToSceneID).areas;
  const int at = areas.FindIndex([&](const PackedContent::Placement& area) { return area.id == row->id; });
  if (at < 0 || areas[at].points.IsEmpty()) return false;
  const Vec3 centre = areas[at].points.First();
  const Vec3 player = SandboxWorld::Of(server).PlayerPosition();
  // Height is left out, and the edge counts as inside: with centre (10, 10), radius 5 and the
  // player at (13, 14), the distance is 5 and the dig is allowed.
  return std::hypot(centre.x - player.x, centre.z - player.z) <= areas[at].radius;
}

void Notice(SandboxPeer& client, int state, int32_t code = 0) {
  TreasureDigNotice notice;
  notice.set_state(state);
  notice.set_retcode(code);
  client.Send(notice);
}

}  // namespace

ANSWER(TreasureCompsReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  TreasureCompsRsp reply;
  const auto place = bag.items.find(static_cast<int>(request.item_idx()));
  const auto item =
      place != bag.items.end() ? ConfigMgr::GetItemItemCfg(static_cast<int>(place->second.item_id())) : nullptr;
  const auto recipe = item ? ConfigMgr::GetTreasureComposeCfg(item->id) : nullptr;
  if (!item || item->functionType != kFragment || !recipe || recipe->formula == 0) {
    reply.set_retcode(Code(ERetCode::RET_PARMAR_ERROR));
    return client.Send(reply);
  }
  const uint32_t fragment = place->second.item_id();
  // Both conditions are checked before Take, so a refused request costs no fragments.
  if (bag.Held(fragment) < recipe->formulaCount || !bag.FreePlace()) {
    reply.set_retcode(Code(ERetCode::RET_PACKAGE_ITEM_NUM_LACK));
    return client.Send(reply);
  }
  bag.Take(server, fragment, recipe->formulaCount);
  ItemProtoInfo map;
  map.set_item_id(static_cast<uint32_t>(recipe->formula));
  map.set_item_num(1);
  map.set_areaid(BuriedArea());
  bag.Gain(server, map);
  reply.set_retcode(0);
  client.Send(reply);
}

ANSWER(TreasureActiveReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  TreasureActiveRsp reply;
  const auto place = bag.items.find(static_cast<int>(request.item_idx()));
  const auto item =
      place != bag.items.end() ? ConfigMgr::GetItemItemCfg(static_cast<int>(place->second.item_id())) : nullptr;
  if (!item || !IsMap(*item) || place->second.areaid() == 0) {
    reply.set_retcode(Code(ERetCode::RET_PARMAR_ERROR));
    return client.Send(reply);
  }
  // The earlier map is switched off first, which keeps at most one active. Comparing the indexes
  // leaves a map that is activated again alone.
  if (ItemProtoInfo* before = ActiveMap(bag); before && before->index() != place->second.index()) {
    Activate(server, *before, false);
  }
  Activate(server, bag.items.at(static_cast<int>(request.item_idx())), true);
  reply.set_retcode(0);
  reply.set_item_idx(request.item_idx());
  client.Send(reply);
}

ANSWER(TreasureUnActiveReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  if (ItemProtoInfo* active = ActiveMap(bag)) Activate(server, *active, false);
  TreasureUnActiveRsp reply;
  reply.set_retcode(0);
  client.Send(reply);
}

ANSWER(TreasureActiveInfoReq) {
  TreasureActiveInfoRsp reply;
  if (ItemProtoInfo* active = ActiveMap(SandboxBag::Of(server)))
    reply.set_item_idx(static_cast<uint32_t>(active->index()));
  client.Send(reply);
}

ANSWER(TreasureDigReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  SandboxDig& dig = server.State<Accounts>().Playing().State<SandboxDig>();
  TreasureDigRsp reply;
  const auto place = bag.items.find(static_cast<int>(request.item_idx()));
  if (place == bag.items.end() || place->second.active() != 1) {
    reply.set_retcode(Code(ERetCode::RET_PARMAR_ERROR));
    return client.Send(reply);
  }
  if (!InArea(server, place->second.areaid())) {
    reply.set_retcode(Code(ERetCode::RET_PARMAR_ERROR));
    return client.Send(reply);
  }
  reply.set_retcode(0);
  client.Send(reply);
  Notice(client, kRunning);
  dig.running = true;
  const int generation = ++dig.generation;
  const auto time = ConfigMgr::GetConstantConstantCfg(kDigTime);
  // A value of 2500 gives 2.5 seconds, and without the row the dig takes 3.
  const double seconds = time ? time->constantdata / 1000.0 : 3.0;
  const int mapPlace = place->first;
  // The callback holds plain numbers and looks up the role, its dig and the client again, as the
  // role may have left by the time it runs.
  server.Later(seconds, [&server, generation, mapPlace] {
    const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
    if (!role) return;
    SandboxDig& current = role->State<SandboxDig>();
    if (!current.running || current.generation != generation) return;
    current.running = false;
    SandboxBag& bag = SandboxBag::Of(server);
    if (bag.items.contains(mapPlace)) bag.Empty(server, mapPlace);
    ItemProtoInfo loot;
    loot.set_item_id(kLoot);
    loot.set_item_num(1);
    bag.Gain(server, loot);
    if (const Ptr<SandboxPeer> client = server.Peer()) Notice(*client, kFinished);
  });
}

ANSWER(TreasureDigBreak) {
  SandboxDig& dig = server.State<Accounts>().Playing().State<SandboxDig>();
  dig.running = false;
  // Clearing the running flag is not enough: a new dig would set it again, and the old callback
  // would finish that one early.
  ++dig.generation;
  Notice(client, kStopped);
}

}  // namespace kelm
