// Answers the emblem requests from the client's own rows: the slots of the three grades, inlaying, taking off,
// strengthening, opening a slot with its key, melting into essence and resetting for diamonds. As the server does, it
// pushes the bag and the attributes first, then the changed slots, then the suit of a group whose suit changed, and
// the result last, so that the client's panels rebuild from a bag that is already right.
//
// A role that opens the emblem window for the first time finds a pouch of emblems and some essence in its bag.
#include <algorithm>
#include <map>
#include <vector>

#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Emblem.h"
#include "config/tables/Functionunlock.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "protocol/Progress.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxEmblems.h"
#include "sandbox/server/SandboxSpends.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {

// Keeps for each role a record of its emblem slots and works out everything else from the config
// tables when it is needed. A slot stores only an item id, its bind and whether a key opened it;
// levels, types and suits are looked up from that id. The handlers check a request before they
// change the slots, and those that change slots take the result of Suits beforehand, so that
// TellChanges can tell which groups differ. Melting and resetting work on the bag and the
// attributes alone and leave the slots untouched.
KEEP_RECORD(SandboxEmblems::Slot, &SandboxEmblems::Slot::opened, &SandboxEmblems::Slot::itemId,
            &SandboxEmblems::Slot::bind)
KEEP_ROLE_STATE(SandboxEmblems, &SandboxEmblems::stocked, &SandboxEmblems::slots)

namespace {

// Serves both as the starting value for a minimum and as the sign that no emblem was found, so it
// has to stay above every real emblem level.
constexpr int kNoLevelYet = 100;
constexpr uint32_t kStartingEssence = 60;

struct Stack {
  uint32_t id;
  int count;
};

// Enough to inlay the first suit, strengthen, melt and reset: the pouch of a role's first visit.
constexpr Stack kPouch[] = {
    {282001001, 2}, {282002001, 1}, {282003001, 1}, {282004001, 1}, {282001002, 1},
    {282005003, 1}, {282006004, 1}, {282007002, 3}, {282008001, 2}, {180117001, 2},
};

using KeptSlot = SandboxEmblems::Slot;

SandboxEmblems& State(SandboxServer& server) { return server.State<Accounts>().Playing().State<SandboxEmblems>(); }

uint32_t Attribute(SandboxServer& server, PlayerAttr attribute) {
  return SandboxWorld::Of(server).PlayerAttribute(attribute);
}

// Takes a signed value and stops it at 0, because a negative number cast to uint32_t would wrap:
// -5 would become 4294967291.
void SetAttribute(SandboxServer& server, PlayerAttr attribute, int64_t value) {
  SandboxWorld::Of(server).SetPlayerAttribute(attribute, static_cast<uint32_t>(std::max<int64_t>(value, 0)));
}

// There are two kinds of slot. One with an openCostID is open only once its key has been spent,
// whatever the role's level. The others store nothing and follow the level: with openLv 30 a role
// of level 29 finds the slot closed and one of level 30 finds it open.
bool IsOpen(SandboxServer& server, const EmblemCaoweiConfig& row) {
  const KeptSlot& kept = State(server).slots[static_cast<uint32_t>(row.slotID)];
  if (row.openCostID != 0) return kept.opened;
  return Attribute(server, PlayerAttr::P_LEVEL) >= static_cast<uint32_t>(row.openLv);
}

// Joins the fixed part of a slot from its row with what the role has put in it. Whether it is open
// is worked out afresh each time, so a level gained since the last record shows without any stored
// change.
ProtoBuf::EmblemSlot Record(SandboxServer& server, const EmblemCaoweiConfig& row) {
  const KeptSlot& kept = State(server).slots[static_cast<uint32_t>(row.slotID)];
  ProtoBuf::EmblemSlot slot;
  slot.set_slotId(static_cast<uint32_t>(row.slotID));
  slot.set_groupId(static_cast<uint32_t>(row.groupID));
  slot.set_posId(static_cast<uint32_t>(row.posID));
  slot.set_attrType(static_cast<uint32_t>(row.attrType));
  slot.set_open(IsOpen(server, row));
  slot.set_itemId(kept.itemId);
  slot.set_bind(static_cast<uint32_t>(kept.bind));
  return slot;
}

// The suit level that the group's emblems form, as the client reckons it.
uint32_t SuitOf(SandboxServer& server, int group) {
  std::vector<int> inlaid;
  int lowest = kNoLevelYet;
  for (const auto& row : ConfigMgr::Inst().EmblemCaowei.configs()) {
    // From here on only this group's slots count; empty slots and ids without an emblem row add
    // neither a kind nor a level.
    if (row->groupID != group) continue;
    const KeptSlot& kept = State(server).slots[static_cast<uint32_t>(row->slotID)];
    const auto emblem = ConfigMgr::GetEmblemEmblemCfg(static_cast<int>(kept.itemId));
    if (kept.itemId == 0 || !emblem) continue;
    inlaid.push_back(emblem->subID);
    // The lowest level among all recognised emblems in the group sets the level of the suit: 3, 5
    // and 4 give 3.
    lowest = std::min(lowest, emblem->level);
  }
  for (const auto& suit : ConfigMgr::Inst().EmblemZuhe.configs()) {
    if (suit->suitCaseID != group) continue;
    // Each suit is tried on a fresh copy, since matching uses the emblems up. A suit that needs
    // kinds 7 and 7 fails on inlaid 7 and 8: the first 7 is erased and the second finds none.
    std::vector<int> left = inlaid;
    const bool complete = std::ranges::all_of(suit->needEmblemSubID, [&](int sub) {
      // A 0 in the row asks for no emblem.
      if (sub == 0) return true;
      const auto found = std::ranges::find(left, sub);
      if (found == left.end()) return false;
      left.erase(found);
      return true;
    });
    if (!complete) continue;
    // The first complete suit in table order decides, and later rows aren't tried even if this one
    // has no row for the level and gives 0. Level 1 stands in when a suit is complete without any
    // emblem found.
    const auto level = ConfigMgrEx::GetEmblemZuhe_shengjiConfig(suit->suitType, lowest == kNoLevelYet ? 1 : lowest);
    return level ? static_cast<uint32_t>(level->suitID) : 0;
  }
  return 0;
}

// Gives every group of the slot table an entry, with 0 where no suit is formed. Several rows share
// a group, and try_emplace keeps one entry for them, so each suit is worked out once.
std::map<int, uint32_t> Suits(SandboxServer& server) {
  std::map<int, uint32_t> suits;
  for (const auto& row : ConfigMgr::Inst().EmblemCaowei.configs()) suits.try_emplace(row->groupID, 0);
  for (auto& [group, suit] : suits) suit = SuitOf(server, group);
  return suits;
}

// Gives an empty row for an unknown slot id; handlers that take an id from a request test for that
// before using the slot.
Row<EmblemCaoweiConfig> SlotRow(uint32_t slotId) { return ConfigMgr::GetEmblemCaoweiCfg(static_cast<int>(slotId)); }

// Pushes the fight power, the slots, then the suit of each group whose suit is no longer what it was.
void TellChanges(SandboxServer& server, SandboxPeer& client, const std::vector<uint32_t>& slotIds,
                 const std::map<int, uint32_t>& suitsBefore) {
  SandboxBag::TellFightPower(server);
  ProtoBuf::EmblemSlotUpdate update;
  // The row is dereferenced without a test, so callers may pass only ids that they have already
  // found in the table.
  for (const uint32_t id : slotIds) update.slot().Add(Record(server, *SlotRow(id)));
  client.Send(update);
  for (const auto& [group, suit] : Suits(server)) {
    // The earlier map must come from Suits before the slots were changed; taken afterwards, it
    // would show no difference and the client would hear nothing. Since it holds every group, at()
    // finds each one. A suit that was lost is sent as well, with id 0.
    if (suitsBefore.at(group) == suit) continue;
    ProtoBuf::EmblemGroupSuitUpdate changed;
    changed.mutable_groupSuit().set_groupId(static_cast<uint32_t>(group));
    changed.mutable_groupSuit().set_suitId(suit);
    client.Send(changed);
  }
}

// Works for any reply with a retCode. It returns void, which lets a handler refuse and leave in
// one statement.
template <class Reply>
void Answer(SandboxPeer& client, ERetCode code) {
  Reply reply;
  reply.set_retCode(static_cast<uint32_t>(code));
  client.Send(reply);
}

// Adds up the pieces over all stacks. Without a bind it counts both sorts: with 2 pieces of bind 1
// and 3 of bind 0 it gives 5, and with bind 0 it gives 3.
int Held(SandboxBag& bag, uint32_t itemId, std::optional<int> bind = std::nullopt) {
  int held = 0;
  for (const auto& [place, stack] : bag.items) {
    if (stack.item_id() == itemId && (!bind || stack.bind() == *bind)) held += stack.item_num();
  }
  return held;
}

// Takes pieces from the stacks, the last places first; false, taking nothing, when there are not so many.
bool Take(SandboxServer& server, uint32_t itemId, int count, std::optional<int> bind = std::nullopt) {
  SandboxBag& bag = SandboxBag::Of(server);
  // The whole amount is checked before the first stack is touched, so a refusal never leaves a
  // part taken.
  if (count <= 0 || Held(bag, itemId, bind) < count) return false;
  // The places are gathered first because Put below changes the bag, which must not happen while
  // its items are being walked.
  std::vector<int> places;
  for (const auto& [place, stack] : bag.items) {
    if (stack.item_id() == itemId && (!bind || stack.bind() == *bind)) places.push_back(place);
  }
  // With 3 pieces at place 4 and 5 at place 9, taking 6 empties place 9 and then takes 1 from
  // place 4, leaving 2 there.
  for (auto place = places.rbegin(); place != places.rend() && count > 0; ++place) {
    ItemProtoInfo stack = bag.items[*place];
    const int taken = std::min(count, stack.item_num());
    stack.set_item_num(stack.item_num() - taken);
    count -= taken;
    bag.Put(server, stack);
  }
  return true;
}

// Describes pieces by id, number and bind only, without a place in the bag.
ItemProtoInfo Pieces(uint32_t itemId, int count, int bind = 0) {
  ItemProtoInfo item;
  item.set_item_id(itemId);
  item.set_item_num(count);
  item.set_bind(bind);
  return item;
}

void Stock(SandboxServer& server) {
  SandboxEmblems& state = State(server);
  if (state.stocked) return;
  // The flag is kept with the role, so the pouch is given once, and later visits return above.
  state.stocked = true;
  for (const Stack& stack : kPouch) SandboxBag::Of(server).Gain(server, Pieces(stack.id, stack.count));
  // The essence is added to what the role has already: 15 becomes 75.
  SetAttribute(server, PlayerAttr::P_EMBLEM_ELITE, Attribute(server, PlayerAttr::P_EMBLEM_ELITE) + kStartingEssence);
}

void Unlock(SandboxPeer& client, SandboxRole& role, ProtoBuf::FunctionUnlock_ID_TYPE function) {
  const auto id = static_cast<uint32_t>(function);
  const auto row = ConfigMgr::GetFunctionunlockFunctionUnlockCfg(static_cast<int>(id));
  // A function without a row has no level to reach and goes on to be unlocked.
  if (row && role.Attribute(PlayerAttr::P_LEVEL) < static_cast<uint32_t>(row->unlockLevel)) return;
  List<FunctionUnlockData>& unlocked = role.info.mutable_unlockInfo().unlockInfo();
  // An unlock already in the role's info sends no second notice, so entering the game again stays
  // quiet.
  if (unlocked.Exists([&](const FunctionUnlockData& data) { return data.functionId() == id && data.isUnlock(); })) {
    return;
  }
  FunctionUnlockNotify notice;
  notice.mutable_data().set_functionId(id);
  notice.mutable_data().set_isUnlock(true);
  unlocked.Add(notice.data());
  client.Send(notice);
}

// The emblems and the grades open at the levels of their rows, checked as the role enters.
AFTER(EnterGame) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  // Goes on only if the role now playing is the one the request named; an entry that put no role
  // or another one in play changes nothing here.
  if (!role || role->info.playerId() != request.charId()) return;
  for (const auto function : {ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_EMBLEM,
                              ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_MIDDLE_EMBLEM,
                              ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_ADVANCE_EMBLEM}) {
    Unlock(client, *role, function);
  }
  // A role saved before its emblems counted gets its fight power right as it comes in.
  SandboxBag::TellFightPower(server);
}

ANSWER(EmblemInfoReq) {
  // The pouch comes before the reply, so the gift is already in the bag when the client gets its
  // slots.
  Stock(server);
  ProtoBuf::EmblemInfoRsp reply;
  // All slots are listed, closed and empty ones too, and below them all groups, including those
  // with suit 0.
  for (const auto& row : ConfigMgr::Inst().EmblemCaowei.configs()) reply.slotList().Add(Record(server, *row));
  for (const auto& [group, suit] : Suits(server)) {
    ProtoBuf::EmblemGroupSuit& entry = reply.suitList().Emplace();
    entry.set_groupId(static_cast<uint32_t>(group));
    entry.set_suitId(suit);
  }
  client.Send(reply);
}

ANSWER(EmblemOpenSlotReq) {
  using Reply = ProtoBuf::EmblemOpenSlotRsp;
  const auto row = SlotRow(request.slotId());
  if (!row) return Answer<Reply>(client, ERetCode::RET_EMBLEM_SLOT_NOT_ENOUTH);
  if (IsOpen(server, *row)) return Answer<Reply>(client, ERetCode::RET_EMBLEM_SLOT_HAVE_OPEN);
  // The slot is known to be closed here, so without a key cost only the level can be what is
  // lacking.
  if (row->openCostID == 0) return Answer<Reply>(client, ERetCode::RET_EMBLEM_LACK_LEVEL);
  // Paying comes last among the checks, because Take already spends the keys. No bind is given, so
  // keys of either bind will do.
  if (!Take(server, static_cast<uint32_t>(row->openCostID), row->openCostNum)) {
    return Answer<Reply>(client, ERetCode::RET_PACKAGE_ITEM_NUM_LACK);
  }
  const auto suits = Suits(server);
  State(server).slots[request.slotId()].opened = true;
  TellChanges(server, client, {request.slotId()}, suits);
  Answer<Reply>(client, ERetCode::RET_SUCCESS);
}

ANSWER(EmblemInlayReq) {
  using Reply = ProtoBuf::EmblemInayRsp;
  const auto row = SlotRow(request.slotId());
  if (!row || !IsOpen(server, *row)) return Answer<Reply>(client, ERetCode::RET_EMBLEM_SLOT_NOT_OPEN);
  SandboxBag& bag = SandboxBag::Of(server);
  // itemIndex is a place in the bag, not an item id.
  const auto found = bag.items.find(static_cast<int>(request.itemIndex()));
  if (found == bag.items.end()) return Answer<Reply>(client, ERetCode::RET_PACKAGE_ITEM_NOT_EXITS);
  // A copy, not a reference: the stack is changed below, yet its id, its bind and its full number
  // are still needed afterwards.
  const ItemProtoInfo stack = found->second;
  const auto emblem = ConfigMgr::GetEmblemEmblemCfg(static_cast<int>(stack.item_id()));
  if (!emblem || emblem->attrType != row->attrType) return Answer<Reply>(client, ERetCode::RET_EMBLEM_SLOT_NOT_ENOUTH);
  // An emblem's level is also the role level it asks for: one of level 5 is refused to a role of
  // level 4.
  if (Attribute(server, PlayerAttr::P_LEVEL) < static_cast<uint32_t>(emblem->level)) {
    return Answer<Reply>(client, ERetCode::RET_EMBLEM_LACK_LEVEL);
  }
  const auto suits = Suits(server);
  KeptSlot& kept = State(server).slots[request.slotId()];
  // The new emblem leaves its stack before the one it replaces goes back to the bag, which may put it on that very
  // stack.
  ItemProtoInfo left = stack;
  left.set_item_num(stack.item_num() - 1);
  bag.Put(server, left);
  // If the old emblem finds no room, the untouched copy restores the stack. The slot hasn't been
  // written yet, so the refusal leaves both as they were.
  if (kept.itemId != 0 && !bag.Gain(server, Pieces(kept.itemId, 1, kept.bind))) {
    bag.Put(server, stack);
    return Answer<Reply>(client, ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH);
  }
  kept.itemId = stack.item_id();
  kept.bind = stack.bind();
  TellChanges(server, client, {request.slotId()}, suits);
  Answer<Reply>(client, ERetCode::RET_SUCCESS);
}

ANSWER(EmblemInlayGroupReq) {
  using Reply = ProtoBuf::EmblemInlayGroupRsp;
  const auto suit = ConfigMgr::GetEmblemZuheCfg(static_cast<int>(request.suitType()));
  // The suit named must belong to the group named, since the slots below are chosen by the suit's
  // group.
  if (!suit || suit->suitCaseID != static_cast<int>(request.groupId())) {
    return Answer<Reply>(client, ERetCode::RET_EMBLEM_SLOT_NOT_ENOUTH);
  }
  SandboxEmblems& state = State(server);
  SandboxBag& bag = SandboxBag::Of(server);
  const auto suits = Suits(server);
  const List<Row<EmblemCaoweiConfig>> slotRows = ConfigMgr::Inst().EmblemCaowei.configs().Values();
  // The members that the group holds already stay where they are.
  std::vector<uint32_t> used;
  std::vector<int> missing;
  for (const int sub : suit->needEmblemSubID) {
    if (sub == 0) continue;
    const auto holder = slotRows.Find([&](const Row<EmblemCaoweiConfig>& row) {
      const KeptSlot& kept = state.slots[static_cast<uint32_t>(row->slotID)];
      const auto emblem = ConfigMgr::GetEmblemEmblemCfg(static_cast<int>(kept.itemId));
      // A slot can satisfy one need only. If the suit asks for kind 7 twice and one slot holds a
      // 7, that slot answers the first need and the second goes to missing.
      return row->groupID == suit->suitCaseID && emblem && emblem->subID == sub &&
             std::ranges::find(used, static_cast<uint32_t>(row->slotID)) == used.end();
    });
    if (holder) {
      used.push_back(static_cast<uint32_t>(holder->slotID));
    } else {
      missing.push_back(sub);
    }
  }
  std::vector<uint32_t> changed;
  for (const int sub : missing) {
    // The best emblem of the kind that the bag holds and the role may wear, into a free open slot of its type.
    const ItemProtoInfo* best = nullptr;
    Row<EmblemEmblemConfig> bestRow;
    for (const auto& [place, stack] : bag.items) {
      const auto emblem = ConfigMgr::GetEmblemEmblemCfg(static_cast<int>(stack.item_id()));
      if (!emblem || emblem->subID != sub || stack.item_num() <= 0) continue;
      if (Attribute(server, PlayerAttr::P_LEVEL) < static_cast<uint32_t>(emblem->level)) continue;
      // Only a higher level replaces the choice, so among equals the stack met first is used.
      if (!best || emblem->level > bestRow->level) {
        best = &stack;
        bestRow = emblem;
      }
    }
    // A kind that the bag can't supply is passed over, and the remaining ones are still tried.
    if (!best) continue;
    const auto free = slotRows.Find([&](const Row<EmblemCaoweiConfig>& row) {
      // The slot has to be of the group, of the emblem's type, open and empty; an emblem already
      // inlaid is never pushed out here.
      return row->groupID == suit->suitCaseID && row->attrType == bestRow->attrType && IsOpen(server, *row) &&
             state.slots[static_cast<uint32_t>(row->slotID)].itemId == 0;
    });
    if (!free) continue;
    const auto slotId = static_cast<uint32_t>(free->slotID);
    KeptSlot& kept = state.slots[slotId];
    // The slot is filled at once, so the next missing kind can't choose it again. Everything
    // needed from best is read before Put, because best points into the bag that Put changes.
    kept.itemId = best->item_id();
    kept.bind = best->bind();
    ItemProtoInfo left = *best;
    left.set_item_num(best->item_num() - 1);
    bag.Put(server, left);
    changed.push_back(slotId);
  }
  // Filling a part of the suit counts as success. The error means that no slot changed, which is
  // also the answer when the group already holds the whole suit.
  if (changed.empty()) return Answer<Reply>(client, ERetCode::RET_EMBLEM_SLOT_NOT_ENOUTH);
  TellChanges(server, client, changed, suits);
  Answer<Reply>(client, ERetCode::RET_SUCCESS);
}

ANSWER(EmblemTakeOffReq) {
  using Reply = ProtoBuf::EmblemTakeOffRsp;
  KeptSlot& kept = State(server).slots[request.slotId()];
  if (!SlotRow(request.slotId()) || kept.itemId == 0) return Answer<Reply>(client, ERetCode::RET_EMBLEM_SLOT_NOT_INLAY);
  const auto suits = Suits(server);
  // The emblem goes into the bag before the slot is cleared, so with a full bag it stays inlaid.
  if (!SandboxBag::Of(server).Gain(server, Pieces(kept.itemId, 1, kept.bind))) {
    return Answer<Reply>(client, ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH);
  }
  kept.itemId = 0;
  kept.bind = 0;
  TellChanges(server, client, {request.slotId()}, suits);
  Answer<Reply>(client, ERetCode::RET_SUCCESS);
}

ANSWER(EmblemStrenthReq) {
  using Reply = ProtoBuf::EmblemStrenthRsp;
  KeptSlot& kept = State(server).slots[request.slotId()];
  const auto emblem = ConfigMgr::GetEmblemEmblemCfg(static_cast<int>(kept.itemId));
  if (!SlotRow(request.slotId()) || kept.itemId == 0 || !emblem) {
    return Answer<Reply>(client, ERetCode::RET_EMBLEM_SLOT_NOT_INLAY);
  }
  // A nextID of 0 marks the last level of an emblem.
  if (emblem->nextID == 0) return Answer<Reply>(client, ERetCode::RET_EMBLEM_LEVELUP_MAX);
  const uint32_t gold = Attribute(server, PlayerAttr::P_GOLD);
  const uint32_t essence = Attribute(server, PlayerAttr::P_EMBLEM_ELITE);
  // Gold and essence are both checked before either is taken, so lacking essence costs no gold.
  if (gold < static_cast<uint32_t>(emblem->intensifyCostCoin)) return Answer<Reply>(client, ERetCode::RET_GOLD_LACK);
  if (essence < static_cast<uint32_t>(emblem->intensifyCostWZJH)) {
    return Answer<Reply>(client, ERetCode::RET_EMBLEM_LACK_ELITE);
  }
  const auto suits = Suits(server);
  // Subtracted as int64_t, the type SetAttribute takes: 500 gold at a cost of 300 leaves 200.
  SetAttribute(server, PlayerAttr::P_GOLD, int64_t{gold} - emblem->intensifyCostCoin);
  SetAttribute(server, PlayerAttr::P_EMBLEM_ELITE, int64_t{essence} - emblem->intensifyCostWZJH);
  // Strengthening swaps the id in the slot for that of the next emblem; the bind stays, and the
  // bag's emblems aren't involved. The group's suit may rise with it, as its level follows the
  // lowest emblem.
  kept.itemId = static_cast<uint32_t>(emblem->nextID);
  TellChanges(server, client, {request.slotId()}, suits);
  Answer<Reply>(client, ERetCode::RET_SUCCESS);
}

// What a request names, checked whole before anything is taken.
bool HoldsAll(SandboxServer& server, const List<ProtoBuf::EmblemItem>& items) {
  // Entries for the same emblem and bind are added together before they are compared. Two entries
  // of 3 against 4 held make 6 and are refused, though each alone would pass. Any bind other than
  // 1 counts as 0.
  std::map<std::pair<uint32_t, int>, int> wanted;
  for (const ProtoBuf::EmblemItem& item : items) {
    // A single entry with number 0 or without an emblem row refuses the whole request, so the
    // handlers can use the rows afterwards without testing them.
    if (item.itemNum() == 0 || !ConfigMgr::GetEmblemEmblemCfg(static_cast<int>(item.itemId()))) return false;
    wanted[{item.itemId(), item.bind() == 1 ? 1 : 0}] += static_cast<int>(item.itemNum());
  }
  SandboxBag& bag = SandboxBag::Of(server);
  // An empty list is refused too.
  return !wanted.empty() && std::ranges::all_of(wanted, [&](const auto& entry) {
    return Held(bag, entry.first.first, entry.first.second) >= entry.second;
  });
}

ANSWER(EmblemMeltingReq) {
  using Reply = ProtoBuf::EmblemMeltingRsp;
  if (!HoldsAll(server, request.item_list())) return Answer<Reply>(client, ERetCode::RET_PACKAGE_ITEM_NUM_LACK);
  int64_t gain = 0;
  for (const ProtoBuf::EmblemItem& item : request.item_list()) {
    // The bind is reduced to 0 or 1 just as in HoldsAll, so the pieces taken are the ones that
    // were counted.
    Take(server, item.itemId(), static_cast<int>(item.itemNum()), item.bind() == 1 ? 1 : 0);
    // The essence is summed over the entries and credited once at the end: 3 emblems returning 20
    // each add 60.
    gain += int64_t{ConfigMgr::GetEmblemEmblemCfg(static_cast<int>(item.itemId()))->resoveReturnWZJH} * item.itemNum();
  }
  SetAttribute(server, PlayerAttr::P_EMBLEM_ELITE, Attribute(server, PlayerAttr::P_EMBLEM_ELITE) + gain);
  Answer<Reply>(client, ERetCode::RET_SUCCESS);
}

ANSWER(EmblemResetReq) {
  using Reply = ProtoBuf::EmblemResetRsp;
  if (!HoldsAll(server, request.item_list())) return Answer<Reply>(client, ERetCode::RET_PACKAGE_ITEM_NUM_LACK);
  // The first pass only prices the request: 2 emblems at 10 diamonds and 1 at 30 cost 50. An
  // emblem that can't be reset, or too few diamonds, ends it before anything has been taken.
  int64_t cost = 0;
  for (const ProtoBuf::EmblemItem& item : request.item_list()) {
    const auto emblem = ConfigMgr::GetEmblemEmblemCfg(static_cast<int>(item.itemId()));
    if (emblem->resetReturnEmblem == 0) return Answer<Reply>(client, ERetCode::RET_EMBLEM_SLOT_NOT_ENOUTH);
    cost += int64_t{emblem->resetCostDiam} * item.itemNum();
  }
  const uint32_t diamonds = Attribute(server, PlayerAttr::P_DIAMOND);
  if (diamonds < cost) return Answer<Reply>(client, ERetCode::RET_DIAMOND_LACK);
  SetAttribute(server, PlayerAttr::P_DIAMOND, diamonds - cost);
  // The spending is reported separately from the change of the attribute above.
  SandboxSpends::Diamonds(server, static_cast<uint32_t>(cost));
  for (const ProtoBuf::EmblemItem& item : request.item_list()) {
    const int bind = item.bind() == 1 ? 1 : 0;
    Take(server, item.itemId(), static_cast<int>(item.itemNum()), bind);
    const auto emblem = ConfigMgr::GetEmblemEmblemCfg(static_cast<int>(item.itemId()));
    // Each piece comes back as one piece of the emblem named in its row, with the same bind.
    SandboxBag::Of(server).Gain(
        server, Pieces(static_cast<uint32_t>(emblem->resetReturnEmblem), static_cast<int>(item.itemNum()), bind));
  }
  Answer<Reply>(client, ERetCode::RET_SUCCESS);
}

}  // namespace
}  // namespace kelm
