// Answers the bag's requests from the sandbox's bag: its contents, sorting, selling, using, wearing and taking off,
// identifying, and the cooldowns.
#include <algorithm>

#include "base/Text.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Box.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Enums.h"
#include "protocol/Forge.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxFashion.h"
#include "sandbox/server/SandboxMounts.h"
#include "sandbox/server/SandboxStorage.h"
#include "sandbox/server/SandboxWelfarePages.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

// Each handler checks its request against the shared SandboxBag and returns early with a refusal
// code, or changes the bag and sends the reply and updates that let the client follow. Gold,
// health and mana go through SandboxWorld. Using an item runs in two stages: UseOf sorts the
// item's row into a kind of use, then the handler carries that kind out, takes the items and
// leaves the item id in lastUsed for handlers that run after it. Single dressing and one-key
// dressing share Dress, and KnowsUse puts the same classification at the service of other code.
constexpr int kEquipLabel = 4;
// The labels whose contents are sent again after a sort, in this order. A stack under a label not
// listed here would be moved by the sort without the client being told.
constexpr int kLabels[] = {1, kEquipLabel, 2, 3};
constexpr uint32_t kBagExpansion = 180109001;
constexpr uint32_t kWarehouseExpansion = 180109038;
constexpr uint32_t kRandomScroll = 180116070;
constexpr uint32_t kCoinPouch = 180100903;
constexpr int kPotion = 1;
constexpr int kBox = 2;
constexpr int kFirework = 33;
constexpr int kRestoresHealth = 36;
constexpr int kRestoresMana = 37;
// Values of coolingType: the cooldown belongs to the single item, or to the group it shares with
// others.
constexpr int kCoolsByItem = 2;
constexpr int kCoolsByGroup = 3;
constexpr int kMsgNothingToIdentify = 100867;
constexpr int kMsgNoIdentifyingScroll = 100888;
// This is a row of the constants table, and the item id of the scroll is the value in that row.
constexpr int kIdentifyingScroll = 130100136;  // the constant that names the scroll
constexpr int kWeaponPosition = static_cast<int>(EEquipPos::EEquipPos_weapon);
// The sort waits this long before it may run again.
constexpr double kSortPause = 3;

// Starting at minus the pause lets the first sort through even at time 0: 0 - (-3) is 3, which is
// not below kSortPause.
struct Pauses {
  double sortedAt = -kSortPause;
};

// Serves any reply that has a retcode; its other fields stay at their defaults. It returns void,
// so a handler can refuse and leave in a single return statement.
template <class T>
void Answer(SandboxPeer& client, ERetCode code) {
  T reply;
  reply.set_retcode(static_cast<int>(code));
  client.Send(reply);
}

// Sends the grid counts first and then the stacks under one label. A label with no stacks still
// gets its package, with an empty list.
void SendPackage(SandboxBag& bag, SandboxPeer& client, int label) {
  PackageLabelInfoRet grids;
  grids.set_init_all_grid(SandboxBag::kInitialGrids);
  grids.set_expand_grid(bag.expandGrids);
  client.Send(grids);
  PackageInfoRet package;
  package.set_package_label(label);
  for (const auto& [place, stack] : bag.items) {
    if (SandboxBag::LabelOf(stack.item_id()) == label) package.item_list().Add(stack);
  }
  client.Send(package);
}

// The key of an item's cooldown, when it has one.
std::optional<uint32_t> CoolingKey(const ItemItemConfig& row) {
  // Item ids and group ids are keys of the same coolUntil map, and the cooldown reply sends them
  // in one field without saying which kind they are.
  if (row.coolingType == kCoolsByItem) return static_cast<uint32_t>(row.id);
  if (row.coolingType == kCoolsByGroup) return static_cast<uint32_t>(row.coolingGroup);
  return std::nullopt;
}

ANSWER(PackageInfoReq) { SendPackage(SandboxBag::Of(server), client, request.package_label()); }

ANSWER(PackageSortReq) {
  Pauses& pauses = server.State<Pauses>();
  const double now = server.Now();
  // A refused sort returns before sortedAt is touched, so repeated requests do not lengthen the
  // wait. After a sort at 10, a request at 12 is refused and one at 13 passes.
  if (now - pauses.sortedAt < kSortPause) return Answer<PackageSortRet>(client, ERetCode::RET_PACKAGE_SORT_IN_COOL);
  pauses.sortedAt = now;
  SandboxBag& bag = SandboxBag::Of(server);
  // The stacks are copied out because the bag is cleared before they are placed again.
  List<ItemProtoInfo> stacks;
  for (const auto& [place, stack] : bag.items) stacks.Add(stack);
  // Orders by label, then by item id. Stacks of the same item end up next to each other but are
  // not merged.
  stacks.Sort([](const ItemProtoInfo& a, const ItemProtoInfo& b) {
    const int labelA = SandboxBag::LabelOf(a.item_id());
    const int labelB = SandboxBag::LabelOf(b.item_id());
    return labelA != labelB ? labelA < labelB : a.item_id() < b.item_id();
  });
  // Clearing first lets FreePlaceFor hand out places as in an empty bag. Each stack is stored
  // before the next place is asked for, or two stacks would be given the same one.
  bag.items.clear();
  for (ItemProtoInfo stack : stacks) {
    const int place = *bag.FreePlaceFor(stack.item_id());
    // The index inside the stack must equal its key in the map, since requests name a stack by
    // that index.
    stack.set_index(place);
    bag.items[place] = stack;
  }
  Answer<PackageSortRet>(client, ERetCode::RET_SUCCESS);
  // The reply to the sort holds nothing, so the contents follow.
  for (const int label : kLabels) SendPackage(bag, client, label);
}

ANSWER(PackageSellReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  // This loop only checks. A bad entry therefore refuses the whole request before any stack or the
  // gold has changed.
  for (const ItemSellProto& sale : request.sell()) {
    const auto found = bag.items.find(static_cast<int>(sale.index()));
    if (found == bag.items.end()) return Answer<PackageSellRet>(client, ERetCode::RET_PACKAGE_ITEM_NOT_EXITS);
    if (sale.num() <= 0 || sale.num() > found->second.item_num()) {
      return Answer<PackageSellRet>(client, ERetCode::RET_PACKAGE_ITEM_NUM_LACK);
    }
    const auto itemRow = ConfigMgr::GetItemItemCfg(static_cast<int>(found->second.item_id()));
    const auto equipRow = ConfigMgr::GetEquipEquipCfg(static_cast<int>(found->second.item_id()));
    // A value of 1 in either table bars the sale, and one such piece refuses the whole request.
    if ((itemRow && itemRow->sellControl == 1) || (equipRow && equipRow->sellControl == 1)) {
      return Answer<PackageSellRet>(client, ERetCode::RET_PACKAGE_ITEM_CAN_NOT_SELL);
    }
  }
  SandboxWorld& world = SandboxWorld::Of(server);
  for (const ItemSellProto& sale : request.sell()) {
    ItemProtoInfo stack = bag.items.at(static_cast<int>(sale.index()));
    const auto itemRow = ConfigMgr::GetItemItemCfg(static_cast<int>(stack.item_id()));
    const auto equipRow = ConfigMgr::GetEquipEquipCfg(static_cast<int>(stack.item_id()));
    // The item table's price comes first, then the equipment table's, then 0. The price is widened
    // before the multiplication, so 50,000 times 100,000 gives 5,000,000,000 instead of
    // overflowing 32 bits.
    const int64_t price = int64_t{itemRow ? itemRow->sellPrice : equipRow ? equipRow->sellPrice : 0} * sale.num();
    const uint64_t gold =
        world.PlayerAttribute(PlayerAttr::P_GOLD) + static_cast<uint64_t>(std::max<int64_t>(price, 0));
    // Gold stops at the largest 32-bit value: 4,294,967,000 plus 500 is stored as 4,294,967,295.
    // It is read anew for each sale, so several sales in one request add up.
    world.SetPlayerAttribute(PlayerAttr::P_GOLD, static_cast<uint32_t>(std::min<uint64_t>(gold, UINT32_MAX)));
    // The buy-back entry holds only the number sold, because its price is worked out again from
    // that number. Entries join at the end and the surplus is dropped from the front, so the
    // oldest sale goes first.
    ItemProtoInfo sold = stack;
    sold.set_item_num(sale.num());
    bag.buyBack.Add(sold);
    stack.set_item_num(stack.item_num() - sale.num());
    bag.Put(server, stack);
  }
  while (bag.buyBack.Count() > SandboxBag::kBuyBackPlaces) bag.buyBack.RemoveAt(0);
  Answer<PackageSellRet>(client, ERetCode::RET_SUCCESS);
  BuyBackUpdate list;
  list.item_list() = bag.buyBack;
  client.Send(list);
}

// What using one item of a row does, as the sandbox knows it; nothing for a use it does not know, which is refused
// so that nothing is taken for nothing. The features that answer a use after the bag (a fashion, a mount's card, a
// firework) are known here by the same rows they read.
enum class Use { Unknown, BagExpansion, WarehouseExpansion, RandomScroll, Health, Mana, Coins, Box, Elsewhere };

// Fixed item ids are tested before function types, and mounts and fashions last, so an id named
// here wins whatever its row's type says.
Use UseOf(SandboxServer& server, const ItemItemConfig& row) {
  const auto id = static_cast<uint32_t>(row.id);
  if (id == kBagExpansion) return Use::BagExpansion;
  if (id == kWarehouseExpansion) return Use::WarehouseExpansion;
  if (id == kRandomScroll) return Use::RandomScroll;
  // The pouch's whole value is one number of coins, unlike the comma-separated values read below.
  // A value that does not parse, or is not above 0, makes the use unknown.
  if (id == kCoinPouch) return ParseInt(Trim(row.functionValue)).value_or(0) > 0 ? Use::Coins : Use::Unknown;
  const std::vector<std::string> fields = Split(row.functionValue, ',');
  // The first field picks the effect: "36,500" gives 36, a health potion, and PackageUseReq reads
  // the 500 as the amount. A missing or unreadable field counts as 0.
  const int first = fields.empty() ? 0 : ParseInt(Trim(fields[0])).value_or(0);
  if (row.functionType == kPotion) {
    if (first == kRestoresHealth) return Use::Health;
    if (first == kRestoresMana) return Use::Mana;
    return Use::Unknown;
  }
  if (row.functionType == kBox) return first > 0 && ConfigMgr::GetBoxDropCfg(first) ? Use::Box : Use::Unknown;
  // The bag only takes the firework; the handler that runs after PackageUseReq announces it.
  if (row.functionType == kFirework) return Use::Elsewhere;
  if (SandboxMounts::CardOf(id)) return Use::Elsewhere;
  if (const std::optional<uint32_t> fashion = SandboxFashion::OfItem(id)) {
    return SandboxFashion::Grants(server, *fashion) ? Use::Elsewhere : Use::Unknown;
  }
  return Use::Unknown;
}

ANSWER(PackageUseReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  // Reset before any check, so that a refused request leaves 0 behind. Otherwise the handlers that
  // run after this one would act again on the item of an earlier use.
  bag.lastUsed = 0;
  const auto found = bag.items.find(request.index());
  if (found == bag.items.end()) return Answer<PackageUseRet>(client, ERetCode::RET_PACKAGE_ITEM_NOT_EXITS);
  ItemProtoInfo stack = found->second;
  const auto row = ConfigMgr::GetItemItemCfg(static_cast<int>(stack.item_id()));
  if (!row || row->isCanUse != 1) return Answer<PackageUseRet>(client, ERetCode::RET_PACKAGE_ITEM_CAN_NOT_USE);
  const Use use = UseOf(server, *row);
  if (use == Use::Unknown) return Answer<PackageUseRet>(client, ERetCode::RET_PACKAGE_ITEM_CAN_NOT_USE);
  // A number of 0 or less in the request means one item.
  const int count = std::max(request.num(), 1);
  if (count > stack.item_num()) return Answer<PackageUseRet>(client, ERetCode::RET_PACKAGE_ITEM_NUM_LACK);
  const double now = server.Now();
  const std::optional<uint32_t> key = CoolingKey(*row);
  // Looking up a key not seen before adds it with time 0, which counts as cooled down here and is
  // passed over by PackageCoolReq.
  if (key && bag.coolUntil[*key] > now) return Answer<PackageUseRet>(client, ERetCode::RET_PACKAGE_ITEM_CAN_NOT_USE);

  SandboxWorld& world = SandboxWorld::Of(server);
  const std::vector<std::string> fields = Split(row->functionValue, ',');
  const int64_t value = fields.size() < 2 ? 0 : ParseInt(Trim(fields[1])).value_or(0);
  // Adds the amount for all items used, up to the maximum. With health 900 of 1000, a value of 150
  // and a count of 2, the sum of 1200 is cut to 1000. Health has a setter of its own; mana is set
  // as a plain attribute.
  const auto restore = [&](PlayerAttr current, PlayerAttr most) {
    const uint64_t amount = static_cast<uint64_t>(std::max<int64_t>(value, 0)) * count;
    const auto restored = static_cast<uint32_t>(
        std::min<uint64_t>(uint64_t{world.PlayerAttribute(current)} + amount, world.PlayerAttribute(most)));
    if (current == PlayerAttr::P_HP) return world.SetPlayerHealth(restored);
    world.SetPlayerAttribute(current, restored);
  };
  int box = 0;
  // A case that refuses must return before it changes anything: the cooldown and the removal of
  // the items come after the switch and would otherwise be missed.
  switch (use) {
    case Use::BagExpansion: {
      // The whole count must fit under the limit; a request for too many expands nothing rather
      // than part of the way.
      if (bag.expandGrids + SandboxBag::kExpansion * count > SandboxBag::kMaxExpansion) {
        return Answer<PackageUseRet>(client, ERetCode::RET_PACKAGE_EXPAND_LIMIT);
      }
      bag.expandGrids += SandboxBag::kExpansion * count;
      PackageUpdateExpandRet expansion;
      expansion.set_expand_grid(bag.expandGrids);
      client.Send(expansion);
      break;
    }
    case Use::WarehouseExpansion:
      // Expand both judges the limit and does the work, so its result has to be tested before the
      // item is taken.
      if (!SandboxStorage::Of(server).Expand(server, count)) {
        return Answer<PackageUseRet>(client, ERetCode::RET_PACKAGE_STORAGE_EXPAND_LIMIT);
      }
      break;
    case Use::RandomScroll:
      world.RandomTeleport();
      break;
    case Use::Health:
      restore(PlayerAttr::P_HP, PlayerAttr::P_MAX_HP);
      break;
    case Use::Mana:
      restore(PlayerAttr::P_MP, PlayerAttr::P_MAX_MP);
      break;
    case Use::Coins: {
      // A purse that would overflow what the role can hold is not opened.
      const uint64_t coins = static_cast<uint64_t>(ParseInt(Trim(row->functionValue)).value_or(0)) * count;
      const uint64_t gold = uint64_t{world.PlayerAttribute(PlayerAttr::P_GOLD)} + coins;
      // A sale caps gold at the maximum, but here the use is refused, so that no pouch is spent
      // for fewer coins than it holds.
      if (gold > UINT32_MAX) return Answer<PackageUseRet>(client, ERetCode::RET_PACKAGE_ITEM_CAN_NOT_USE);
      world.SetPlayerAttribute(PlayerAttr::P_GOLD, static_cast<uint32_t>(gold));
      break;
    }
    case Use::Box:
      // One box at a time, and only into a bag with room for all it holds.
      if (count != 1) return Answer<PackageUseRet>(client, ERetCode::RET_PACKAGE_ITEM_NUM_LACK);
      // A box number other than 0 also tells the end of the handler that there is something to
      // hand out. UseOf has already made sure that it is above 0.
      box = ParseInt(Trim(fields[0])).value_or(0);
      if (!SandboxWelfarePagesClaims::HasRoomFor(server, box)) {
        return Answer<PackageUseRet>(client, ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH);
      }
      break;
    case Use::Elsewhere:
    case Use::Unknown:
      break;
  }
  // coolingTime is in milliseconds and the server's clock in seconds: 1500 becomes now + 1.5.
  // Dividing by 1000.0 keeps the fraction.
  if (key) bag.coolUntil[*key] = now + row->coolingTime / 1000.0;
  stack.set_item_num(stack.item_num() - count);
  bag.Put(server, stack);
  // The contents are handed out only once the opened box has been taken from its stack.
  if (box != 0) SandboxWelfarePagesClaims::Gain(server, box);
  // Set only when the use has gone through; a value other than 0 is the sign of success for later
  // handlers.
  bag.lastUsed = stack.item_id();
  Answer<PackageUseRet>(client, ERetCode::RET_SUCCESS);
}

// Reports the time left in milliseconds: an end at 12.5 asked for at 10 gives 2500. Entries that
// have run out are skipped but stay in the map.
ANSWER(PackageCoolReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  PackageCoolRsp reply;
  const double now = server.Now();
  for (const auto& [key, until] : bag.coolUntil) {
    if (until <= now) continue;
    PackageCoolProto& cool = reply.cool().Emplace();
    cool.set_itemid_or_groupid(key);
    cool.set_left_msec(static_cast<int>((until - now) * 1000));
  }
  client.Send(reply);
}

// Puts on the piece at a bag place; what was worn in the slot takes that place. The reply to a single dress goes out
// before the piece leaves the bag; the one-key dress has no reply of its own, only the updates.
// The weapon in the player's hand, for everybody to see; 0 is none.
void ShowWeapon(SandboxServer& server, uint32_t weapon) {
  server.State<Accounts>().Playing().info.mutable_facade().set_weapon_id(weapon);
  SandboxWorld::Of(server).SendPlayerLooks();
}

// Returns false, having changed and sent nothing, when the place is empty or holds no equipment.
// The caller decides whether to tell the client.
bool Dress(SandboxServer& server, SandboxPeer& client, int index, int pos, int equipType, bool withReply) {
  SandboxBag& bag = SandboxBag::Of(server);
  const auto found = bag.items.find(index);
  if (found == bag.items.end() || SandboxBag::LabelOf(found->second.item_id()) != kEquipLabel) return false;
  // A copy, because the bag place is overwritten or emptied below while the piece is still needed.
  const ItemProtoInfo piece = found->second;
  // Position 0 leaves the choice of slot to the equipment table.
  const int slot = pos != 0 ? pos : ConfigMgr::GetEquipEquipCfg(static_cast<int>(piece.item_id()))->position;
  if (withReply) {
    PlayerEquipDressRet reply;
    reply.set_retcode(0);
    reply.set_equip_type(equipType);
    reply.mutable_item_info() = piece;
    client.Send(reply);
  }

  // The worn piece goes straight to the place the new one leaves, so a swap works even in a full
  // bag.
  const auto wornBefore = bag.worn.find(slot);
  if (wornBefore != bag.worn.end()) {
    ItemProtoInfo back = wornBefore->second;
    back.set_index(piece.index());
    bag.Put(server, back);
  } else {
    bag.Empty(server, piece.index());
  }
  ItemProtoInfo worn = piece;
  // For a worn piece the index means the slot, not a bag place, and equals its key in the worn
  // map.
  worn.set_index(slot);
  bag.worn[slot] = worn;
  PlayerEquipUpdateRet update;
  update.set_equip_type(equipType);
  update.update().Add(worn);
  client.Send(update);
  // A weapon in hand is seen by everybody.
  if (slot == kWeaponPosition) ShowWeapon(server, piece.item_id());
  SandboxBag::TellFightPower(server);
  return true;
}

// On success Dress has already sent the reply, so only the failure is answered here.
ANSWER(PlayerEquipDressReq) {
  if (!Dress(server, client, request.index(), request.pos(), request.equip_type(), true)) {
    Answer<PlayerEquipDressRet>(client, ERetCode::RET_PACKAGE_ITEM_NOT_EXITS);
  }
}

ANSWER(PlayerEquipOneKeyDressReq) {
  // The result of Dress is ignored: an entry that cannot be worn is skipped and the rest still go
  // on.
  for (const OneKeyDressProto& entry : request.dress()) {
    Dress(server, client, entry.index(), entry.pos(), request.equip_type(), false);
  }
}

// Identifying spends one identifying scroll and shows what the piece gives. A refusal names a message of the message
// table, not a return code.
ANSWER(EquipIdentifyReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  const auto found = bag.items.find(request.index());
  const auto refuse = [&](int message) {
    EquipIdentifyRsp refusal;
    refusal.set_retcode(message);
    client.Send(refusal);
  };
  if (found == bag.items.end() || SandboxBag::LabelOf(found->second.item_id()) != kEquipLabel ||
      found->second.identify()) {
    return refuse(kMsgNothingToIdentify);
  }
  const auto scroll = static_cast<uint32_t>(ConfigMgrEx::GetConstant(kIdentifyingScroll));
  // Checked before the piece is marked, so that nothing is identified without a scroll to pay for
  // it.
  if (bag.Held(scroll) < 1) return refuse(kMsgNoIdentifyingScroll);
  ItemProtoInfo piece = found->second;
  piece.set_identify(true);
  bag.Put(server, piece);
  bag.Take(server, scroll, 1);
  Answer<EquipIdentifyRsp>(client, ERetCode::RET_SUCCESS);
}

ANSWER(PlayerEquipUndressReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  const auto worn = bag.worn.find(request.pos());
  if (worn == bag.worn.end()) return Answer<PlayerEquipUndressRet>(client, ERetCode::RET_PACKAGE_ITEM_NOT_EXITS);
  // Undressing needs a free place, unlike a swap. It is looked for before anything changes, so
  // with a full bag the piece stays worn.
  const std::optional<int> place = bag.FreePlace();
  if (!place) return Answer<PlayerEquipUndressRet>(client, ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH);
  // Copied before the erase, which makes the iterator invalid.
  ItemProtoInfo piece = worn->second;
  bag.worn.erase(worn);
  if (request.pos() == kWeaponPosition) ShowWeapon(server, 0);
  PlayerEquipUndressRet reply;
  reply.set_retcode(0);
  reply.set_equip_type(request.equip_type());
  reply.set_pos(request.pos());
  reply.set_dst_pos(*place);
  client.Send(reply);
  // The client makes the bag's stack from the reply; the server only records it.
  piece.set_index(*place);
  bag.items[*place] = piece;
  PlayerEquipUpdateRet update;
  update.set_equip_type(request.equip_type());
  // Here a number of 0 together with the slot as index tells the client that the slot is now
  // empty.
  ItemProtoInfo& gone = update.update().Emplace();
  gone.set_item_id(piece.item_id());
  gone.set_item_num(0);
  gone.set_index(request.pos());
  client.Send(update);
  SandboxBag::TellFightPower(server);
}

}  // namespace

// Makes the same first tests as PackageUseReq, so both agree on which items can be used. It does
// not look at count, cooldown or room.
bool SandboxBag::KnowsUse(SandboxServer& server, uint32_t itemId) {
  const auto row = ConfigMgr::GetItemItemCfg(static_cast<int>(itemId));
  return row && row->isCanUse == 1 && UseOf(server, *row) != Use::Unknown;
}

}  // namespace kelm
