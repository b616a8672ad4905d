/*
 * Keeps the client's picture of the emblem slots and suits and carries the emblem messages to and
 * from the server. A request changes no slot; the slots and suits change when the server's
 * information reply or its updates pass through StoreSlot and EmblemCompose, after which Announce
 * tells the listeners. Slots, groups and emblem kinds are built from the tables on first use,
 * while the bag lists are built anew on each call. The suit checks rest on curSlotType and on the
 * counts that InitUnlockDict takes, so both have to be current before suits are compared.
 */
#include "features/emblems/EmblemMgr.h"

#include <algorithm>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/FightPower.h"
#include "config/tables/Attribute.h"
#include "config/tables/Emblem.h"
#include "config/tables/Item.h"
#include "config/tables/Strong.h"
#include "config/tables/Ui.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/emblems/EmblemWinparam.h"
#include "features/guides/Unlocks.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Attributes.h"
#include "protocol/Common.h"
#include "protocol/Progress.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

// The function type in the item table by which GetAllBagItemList tells emblems from the other
// things in the bag.
constexpr int kFnEmblem = 35;
constexpr int kMsgSuitFormed = 100938;
constexpr int kAdviceRow = 9;
// Starts the search for the lowest level, so it must stay above every level in the emblem table. A
// minimum still equal to it means that no emblem was found.
constexpr int kNoLevelYet = 100;

Row<EmblemEmblemConfig> EmblemRow(int id) { return ConfigMgr::GetEmblemEmblemCfg(id); }

EmblemType TypeOf(int attrType) { return static_cast<EmblemType>(attrType); }

// Gives the four kinds, 952 to 955, a count of 0. InitUnlockDict counts only kinds already present
// as keys, so a kind left out here would not be counted at all.
Dict<EmblemType, int> ZeroCounts() {
  Dict<EmblemType, int> counts;
  for (int type = static_cast<int>(EmblemType::Attack); type < static_cast<int>(EmblemType::Count); ++type) {
    counts.Set(TypeOf(type), 0);
  }
  return counts;
}

// An empty slot still gets an item, with emblemID 0 and no bagItem, which sets it apart from a
// slot not yet reported. A filled one gets a newly made display item each time, so an earlier
// pointer to it no longer matches the slot.
Ptr<EmblemItemData> InlaidItem(const ProtoBuf::EmblemSlot& record, EmblemType type) {
  const auto item = New<EmblemItemData>();
  item->emblemID = static_cast<int>(record.itemId());
  item->emblemNum = 1;
  item->emblemType = type;
  if (item->emblemID != 0) {
    item->bagItem = BagMgr::Inst().NewBagItemFromId(item->emblemID, 1,
                                                    record.bind() == 1 ? ItemBindType::Bind : ItemBindType::NoBind);
  }
  return item;
}

}  // namespace

EmblemMgr::EmblemMgr() : mRetnObj(New<EmblemRetnObj>()) {}

// Opens no window itself: the module is kept until ResponseEmblemInfo opens the window on it.
// While the function is locked nothing is sent or kept.
void EmblemMgr::OpenEmblemInfo(EModuleType module) {
  if (!Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_EMBLEM, true)) return;
  RequsetEmblemInfo();
  moduleType = module;
}

void EmblemMgr::RequsetEmblemInfo() { GameNetWork::Inst().SendDataToCenterServer(ProtoBuf::EmblemInfoReq()); }

void EmblemMgr::RequestEmblemSlot(int slot) {
  ProtoBuf::EmblemOpenSlotReq request;
  request.set_slotId(static_cast<uint32_t>(slot));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void EmblemMgr::RequestEmblemInlay(int slot, uint32_t index) {
  ProtoBuf::EmblemInlayReq request;
  request.set_slotId(static_cast<uint32_t>(slot));
  request.set_itemIndex(index);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void EmblemMgr::RequestEmblemInlayGroup(int groupID, int suitType) {
  ProtoBuf::EmblemInlayGroupReq request;
  request.set_groupId(static_cast<uint32_t>(groupID));
  request.set_suitType(static_cast<uint32_t>(suitType));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void EmblemMgr::RequestEmblemTakeOff(int slot) {
  ProtoBuf::EmblemTakeOffReq request;
  request.set_slotId(static_cast<uint32_t>(slot));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void EmblemMgr::RequestEmblemStrenth(int slot) {
  ProtoBuf::EmblemStrenthReq request;
  request.set_slotId(static_cast<uint32_t>(slot));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

namespace {

// Serves melting and reset alike, whose requests both carry an item_list. Items are named by id,
// number and binding, not by bag place; an entry without a bagItem goes out as unbound.
template <class Request>
Request ItemsRequest(const List<Ptr<EmblemItemData>>& emblems) {
  Request request;
  for (const Ptr<EmblemItemData>& emblem : emblems) {
    ProtoBuf::EmblemItem& item = request.item_list().Emplace();
    item.set_itemId(static_cast<uint32_t>(emblem->emblemID));
    item.set_itemNum(static_cast<uint32_t>(emblem->emblemNum));
    item.set_bind(emblem->bagItem && emblem->bagItem->bind ? 1 : 0);
  }
  return request;
}

}  // namespace

void EmblemMgr::RequestEmblemMelting(const List<Ptr<EmblemItemData>>& emblemIDList) {
  GameNetWork::Inst().SendDataToCenterServer(ItemsRequest<ProtoBuf::EmblemMeltingReq>(emblemIDList));
}

void EmblemMgr::RequestEmblemReset(const List<Ptr<EmblemItemData>>& emblemIDList) {
  GameNetWork::Inst().SendDataToCenterServer(ItemsRequest<ProtoBuf::EmblemResetReq>(emblemIDList));
}

void EmblemMgr::StoreSlot(const ProtoBuf::EmblemSlot& record) {
  // A record that no slot of ours matches is skipped; the others of the reply still count.
  List<Ptr<EmblemSlot>>* group = EmblemLib().Find(static_cast<int>(record.groupId()));
  // Places count from 1 on the wire and from 0 in the list, so place 1 is index 0. Place 0 becomes
  // -1 and is turned away below.
  const int index = static_cast<int>(record.posId()) - 1;
  if (!group || !group->HasIndex(index)) {
    Log::Error("the server names slot {0} at place {1} of group {2}, which the slot table lacks", record.slotId(),
               record.posId(), record.groupId());
    return;
  }
  EmblemSlot& slot = *(*group)[index];
  // The message says open and the slot keeps locked, hence the negation. The emblem's kind is
  // taken from the slot, as the slot table gives it, not from the message.
  slot.lockState = !record.open();
  slot.item = InlaidItem(record, slot.emblemType);
}

// Stores the slots and suits before announcing them, so that listeners and the window read the new
// state. A group that the reply does not name keeps the suit it had.
void EmblemMgr::ResponseEmblemInfo(const ProtoBuf::EmblemInfoRsp& reply) {
  for (const ProtoBuf::EmblemSlot& record : reply.slotList()) StoreSlot(record);
  for (const ProtoBuf::EmblemGroupSuit& suit : reply.suitList()) {
    EmblemCompose().Set(static_cast<int>(suit.groupId()), static_cast<int>(suit.suitId()));
  }
  Announce(EmblemRetnType::Info);
  const auto param = New<EmblemWinparam>();
  param->m_moduleType = moduleType;
  UIMgr::Inst().Open(WinID::Emblem, param, false);
}

void EmblemMgr::NotifyEmblemSlot(const ProtoBuf::EmblemSlotUpdate& reply) {
  for (const ProtoBuf::EmblemSlot& record : reply.slot()) StoreSlot(record);
  Announce(EmblemRetnType::Slot);
}

// Suit 0 means that the group has lost its suit: it is stored without a message.
void EmblemMgr::NotifyEmblemSuit(const ProtoBuf::EmblemGroupSuitUpdate& reply) {
  const ProtoBuf::EmblemGroupSuit& suit = reply.groupSuit();
  const int suitId = static_cast<int>(suit.suitId());
  if (suitId != 0) {
    // A suit that the tables do not know is still stored; only its name cannot be told.
    if (const auto level = ConfigMgr::GetEmblemZuhe_shengjiCfg(suitId)) {
      AlertMgr::Inst().Show(AlertType::MSG, kMsgSuitFormed, nullptr, level->suiName);
    } else {
      Log::Error("the server forms suit {0}, which the suit levels lack", suitId);
    }
  }
  EmblemCompose().Set(static_cast<int>(suit.groupId()), suitId);
  Announce(EmblemRetnType::Suit);
}

// Shared end of the replies to the player's actions. A refusal raises no event, and a success
// changes no data here; the changed slots and suits arrive as separate updates.
void EmblemMgr::Result(uint32_t retCode, EmblemRetnType type) {
  if (!RefusedWithMessage(retCode)) Announce(type);
}

void EmblemMgr::ResponseEmblemSlot(const ProtoBuf::EmblemOpenSlotRsp& reply) {
  Result(reply.retCode(), EmblemRetnType::Open);
}
void EmblemMgr::ResponseEmblemInlay(const ProtoBuf::EmblemInayRsp& reply) {
  Result(reply.retCode(), EmblemRetnType::Inlay);
}
void EmblemMgr::ResponseEmblemInlayGroup(const ProtoBuf::EmblemInlayGroupRsp& reply) {
  Result(reply.retCode(), EmblemRetnType::InlayGroup);
}
void EmblemMgr::ResponseEmblemTakeOff(const ProtoBuf::EmblemTakeOffRsp& reply) {
  Result(reply.retCode(), EmblemRetnType::TakeOff);
}
void EmblemMgr::ResponseEmblemStrenth(const ProtoBuf::EmblemStrenthRsp& reply) {
  Result(reply.retCode(), EmblemRetnType::Strenth);
}
void EmblemMgr::ResponseEmblemMelting(const ProtoBuf::EmblemMeltingRsp& reply) {
  Result(reply.retCode(), EmblemRetnType::Melting);
}
void EmblemMgr::ResponseEmblemReset(const ProtoBuf::EmblemResetRsp& reply) {
  Result(reply.retCode(), EmblemRetnType::Reset);
}

// One object is reused for all events, and the next call overwrites its type. A listener must read
// the type while it handles the event and not keep the object for later.
void EmblemMgr::Announce(EmblemRetnType type) {
  mRetnObj->type = type;
  GameEvent::Inst().DispatchEvent(enumGameEvent::Emblem, mRetnObj);
}

// The order of the table's rows decides a slot's place in its group, and StoreSlot relies on it to
// find the slot that the server means. Until a reply says otherwise a slot counts as unlocked and
// has no item.
Dict<int, List<Ptr<EmblemSlot>>>& EmblemMgr::EmblemLib() {
  if (!emblemLib) {
    emblemLib.emplace();
    for (const auto& row : ConfigMgr::Inst().EmblemCaowei.configs()) {
      const auto slot = New<EmblemSlot>();
      slot->slotID = row->slotID;
      slot->emblemType = TypeOf(row->attrType);
      emblemLib->GetOrAdd(row->groupID).Add(slot);
    }
  }
  return *emblemLib;
}

// Lists each group once, in the order in which the slot table first names it.
const List<int>& EmblemMgr::EmblemComposeList() {
  if (!emblemComposeList) {
    emblemComposeList.emplace();
    for (const auto& row : ConfigMgr::Inst().EmblemCaowei.configs()) {
      if (!emblemComposeList->Contains(row->groupID)) emblemComposeList->Add(row->groupID);
    }
  }
  return *emblemComposeList;
}

// Starts each group of the slot table at 0, no suit, so that a walk over the groups meets those
// the server has not spoken of.
Dict<int, int>& EmblemMgr::EmblemCompose() {
  if (!emblemCompose) {
    emblemCompose.emplace();
    for (const int group : EmblemComposeList()) emblemCompose->Set(group, 0);
  }
  return *emblemCompose;
}

const Dict<int, Ptr<EmblemTypeID>>& EmblemMgr::ConfigItemDict() {
  if (!configItemDict) {
    configItemDict.emplace();
    for (const auto& row : ConfigMgr::Inst().EmblemEmblem.configs()) {
      // A reference into the dictionary: the kind made below is stored by the assignment itself.
      // Icon and type come from the kind's first row, and later rows only add their ids.
      Ptr<EmblemTypeID>& kind = configItemDict->GetOrAdd(row->subID);
      if (!kind) {
        kind = New<EmblemTypeID>();
        kind->emblemTypeID = row->subID;
        kind->emblemType = TypeOf(row->attrType);
        kind->icon = row->icon;
      }
      kind->emblemIDList.Add(row->emblemID);
    }
  }
  return *configItemDict;
}

// Works out from the inlaid emblems which suit level a group forms, 0 for none. With kinds 1, 2
// and 2 inlaid at levels 3, 2 and 5, the lowest is 2, so a suit needing 1, 2 and 2 is given at its
// level 2. Emblems beyond the suit's needs do not spoil it, but their level still counts towards
// the lowest. The first suit in the table that is complete wins.
int EmblemMgr::GetComposeIdByConfig(int groupID) {
  List<int> inlaid;
  int lowest = kNoLevelYet;
  if (const List<Ptr<EmblemSlot>>* slots = EmblemLib().Find(groupID)) {
    for (const Ptr<EmblemSlot>& slot : *slots) {
      if (!slot->item || slot->item->emblemID == 0) continue;
      const auto row = EmblemRow(slot->item->emblemID);
      if (!row) continue;
      inlaid.Add(row->subID);
      lowest = std::min(lowest, row->level);
    }
  }
  for (const auto& suit : ConfigMgr::Inst().EmblemZuhe.configs()) {
    if (suit->suitCaseID != groupID) continue;
    // Each suit is tried on its own copy, because matching takes emblems out: a suit that needs a
    // kind twice must find two of it. A column of 0 needs nothing.
    List<int> left = ListCopy(inlaid);
    const bool complete =
        std::ranges::all_of(suit->needEmblemSubID, [&](int sub) { return sub == 0 || left.Remove(sub); });
    if (!complete) continue;
    // With no emblem counted, as for a suit whose columns are all 0, level 1 is asked for.
    const auto level = ConfigMgrEx::GetEmblemZuhe_shengjiConfig(suit->suitType, lowest == kNoLevelYet ? 1 : lowest);
    return level ? level->suitID : 0;
  }
  return 0;
}

// Sums by attribute name, so 10 and 15 of the same attribute give 25. The result is a member that
// the next call clears, and ids or attributes without a row are left out.
Dict<std::string, int>& EmblemMgr::GetemblemAttrByEmblems(const List<int>& emblemAttebutes) {
  composeAttrbutesDict.Clear();
  for (const int id : emblemAttebutes) {
    const auto row = EmblemRow(id);
    if (!row) continue;
    for (const auto& attribute : row->attribute) {
      const auto named = ConfigMgr::GetAttributeAttributeCfg(attribute.ID);
      if (!named) continue;
      composeAttrbutesDict.GetOrAdd(named->name) += attribute.Value;
    }
  }
  return composeAttrbutesDict;
}

// Adds up what the inlaid emblems of all groups give by themselves; the bonus of a formed suit is
// not part of it.
List<ProtoBuf::Attr> EmblemMgr::GetCurAllInlayAttrData() {
  List<ProtoBuf::Attr> sums;
  for (const int group : EmblemComposeList()) {
    const List<Ptr<EmblemSlot>>* slots = EmblemLib().Find(group);
    if (!slots) continue;
    for (const Ptr<EmblemSlot>& slot : *slots) {
      if (!slot->item || slot->item->emblemID == 0) continue;
      if (const auto row = EmblemRow(slot->item->emblemID)) Utility::AddEmblemAttributes(sums, *row);
    }
  }
  return sums;
}

std::string EmblemMgr::GetSlotAttrById(int slotid) const {
  const auto row = ConfigMgr::GetUiEmblemUICfg(slotid);
  return row ? row->notesContent : std::string();
}

std::string EmblemMgr::GetEmblemTypeStrById(EmblemType type) const {
  // Lets through 952 to 955; Count is an end mark and not a kind.
  if (type < EmblemType::Attack || type >= EmblemType::Count) return {};
  return GetSlotAttrById(static_cast<int>(type));
}

std::string EmblemMgr::GetTypeIconByType(EmblemType type) {
  switch (type) {
    case EmblemType::Attack:
      return "wenzhang_gongbq";
    case EmblemType::Defence:
      return "wenzhang_fangbq";
    case EmblemType::Life:
      return "wenzhang_shengbq";
    case EmblemType::Average:
      return "wenzhang_junbq";
    default:
      return {};
  }
}

// Gives the manager's own list, so changes to it are changes to the slots. It is null for an
// unknown grade or a group that the slot table lacks.
List<Ptr<EmblemSlot>>* EmblemMgr::GetSlotItemListByGrade(EmblemSlotType soltType) {
  const int group = ChangeSlotValue(soltType);
  return group == 0 ? nullptr : EmblemLib().Find(group);
}

// These group numbers must agree with the slot table, and showCompose tests the same three.
int EmblemMgr::ChangeSlotValue(EmblemSlotType type) {
  switch (type) {
    case EmblemSlotType::Primary:
      return 101;
    case EmblemSlotType::Middle:
      return 102;
    case EmblemSlotType::High:
      return 103;
  }
  return 0;
}

// Rebuilds the member dictionary from the bag on each call, so a reference from an earlier call
// sees the new content. The libraries inside are new each time, so one held by pointer stays as it
// was. An entry stands for one bag place with its whole stack, and a kind without emblems has no
// library.
Dict<EmblemType, Ptr<EmblemLibrary>>& EmblemMgr::GetAllBagItemList() {
  bagItemDict.Clear();
  const Ptr<BagLibrary> bag = BagMgr::Inst().AllBagShowLibrary();
  for (const Ptr<BagItem>& item : *bag) {
    const Ptr<BagCommonItem> common = As<BagCommonItem>(item);
    if (!common) continue;
    const auto itemRow = ConfigMgr::GetItemItemCfg(common->id());
    if (!itemRow || itemRow->functionType != kFnEmblem) continue;
    const auto row = EmblemRow(common->id());
    if (!row) {
      Log::Error("emblem {0} has no row of the emblem table", common->id());
      continue;
    }
    const EmblemType type = TypeOf(row->attrType);
    Ptr<EmblemLibrary>& library = bagItemDict.GetOrAdd(type);
    if (!library) library = New<EmblemLibrary>();
    const auto entry = New<EmblemItemData>();
    entry->emblemID = common->id();
    entry->emblemNum = common->num;
    entry->gid = common->gid;
    entry->emblemType = type;
    entry->bagItem = common;
    library->AddItem(entry);
  }
  return bagItemDict;
}

// Goes through the whole bag even for one kind, and gives null when the bag holds none of it.
Ptr<EmblemLibrary> EmblemMgr::GetBagItemListByType(EmblemType emblemType) {
  return GetAllBagItemList().GetOr(emblemType);
}

// Splits stacks into single emblems, each with its own display item. A stack of 3 at level 1 and
// one of 2 at level 4 give 5 entries, or 2 when only levels above the first are wanted. The bag
// place is not carried over, so gid stays 0 in the entries.
Ptr<EmblemLibrary> EmblemMgr::Unfold(bool aboveFirstLevel) {
  const auto unfolded = New<EmblemLibrary>();
  for (const auto& [type, library] : GetAllBagItemList()) {
    for (const Ptr<EmblemItemData>& stack : *library) {
      if (aboveFirstLevel) {
        const auto row = EmblemRow(stack->emblemID);
        if (!row || row->level <= 1) continue;
      }
      const ItemBindType bind = stack->bagItem->bind ? ItemBindType::Bind : ItemBindType::NoBind;
      for (int i = 0; i < stack->emblemNum; ++i) {
        const auto single = New<EmblemItemData>();
        single->emblemID = stack->emblemID;
        single->emblemType = stack->emblemType;
        single->emblemNum = 1;
        single->bagItem = BagMgr::Inst().NewBagItemFromId(stack->bagItem->id(), 1, bind);
        unfolded->AddItem(single);
      }
    }
  }
  return unfolded;
}

Ptr<EmblemLibrary> EmblemMgr::GetAllEmblemItemList() { return Unfold(false); }

Ptr<EmblemLibrary> EmblemMgr::GetAllEmblemToReborn() { return Unfold(true); }

// Counts this exact emblem over all its stacks, so 5 in one place and 3 in another give 8; other
// levels of the kind do not count.
int EmblemMgr::GetEmblemItemNumByID(const EmblemEmblemConfig& config) {
  const Ptr<EmblemLibrary> library = GetBagItemListByType(TypeOf(config.attrType));
  if (!library) return 0;
  int count = 0;
  for (const Ptr<EmblemItemData>& entry : *library) {
    if (entry->emblemID == config.emblemID) count += entry->emblemNum;
  }
  return count;
}

List<Ptr<EmblemSuit>> EmblemMgr::GetRecommendList() {
  List<Ptr<EmblemSuit>> suits;
  for (const auto& row : ConfigMgr::Inst().EmblemZuhe.configs()) {
    const auto suit = suits.Add(New<EmblemSuit>());
    suit->suitId = row->suitType;
    suit->suitProf = row->occupationRecommend;
    // Filled with nothing up front, so an entry keeps the place of its column even when earlier
    // columns need no emblem or name a bad kind.
    suit->suitItems = List<Ptr<EmblemItemData>>::Filled(row->needEmblemSubID.Count());
    for (int i = 0; i < row->needEmblemSubID.Count(); ++i) {
      const int sub = row->needEmblemSubID[i];
      if (sub == 0) continue;
      const Ptr<EmblemTypeID> kind = ConfigItemDict().GetOr(sub);
      const auto first = kind && !kind->emblemIDList.IsEmpty() ? EmblemRow(kind->emblemIDList.First()) : nullptr;
      if (!first) {
        Log::Error("Bad emblem row {0}", sub);
        continue;
      }
      const auto item = New<EmblemItemData>();
      // The id here is the kind's number from the suit row, while the number held counts the first
      // emblem in the kind's list.
      item->emblemID = sub;
      item->emblemNum = GetEmblemItemNumByID(*first);
      item->emblemType = TypeOf(first->attrType);
      suit->suitItems[i] = item;
    }
  }
  return suits;
}

// Takes the grade as the number of an EmblemSlotType. Only the middle and high grades have an
// unlock of their own; other numbers count as open.
bool EmblemMgr::GradeIsOpen(int grade) {
  using ProtoBuf::FunctionUnlock_ID_TYPE;
  if (grade == static_cast<int>(EmblemSlotType::Middle)) {
    return Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_MIDDLE_EMBLEM, true);
  }
  if (grade == static_cast<int>(EmblemSlotType::High)) {
    return Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_ADVANCE_EMBLEM, true);
  }
  return true;
}

// Takes a snapshot of the open slots by kind, so it has to run again after slots are unlocked.
void EmblemMgr::InitUnlockDict() {
  primaryUnlockDict = ZeroCounts();
  middleUnlockDict = ZeroCounts();
  highUnlockDict = ZeroCounts();
  for (const auto& [group, slots] : EmblemLib()) {
    // The grade is told by how many slots the group has, not by its number. A group of another
    // size is left out of the counts.
    Dict<EmblemType, int>* counts = slots.Count() == kPrimarySlots  ? &primaryUnlockDict
                                    : slots.Count() == kMiddleSlots ? &middleUnlockDict
                                    : slots.Count() == kHighSlots   ? &highUnlockDict
                                                                    : nullptr;
    if (!counts) continue;
    for (const Ptr<EmblemSlot>& slot : slots) {
      if (!slot->lockState && counts->Contains(slot->emblemType)) ++(*counts)[slot->emblemType];
    }
  }
}

const Dict<EmblemType, int>& EmblemMgr::UnlockCounts(EmblemSlotType grade) const {
  switch (grade) {
    case EmblemSlotType::Middle:
      return middleUnlockDict;
    case EmblemSlotType::High:
      return highUnlockDict;
    default:
      return primaryUnlockDict;
  }
}

// True means that the suit needs more slots of some kind than are open in the current grade. With
// 2 attack slots open, a suit of 3 attack emblems gives true and one of 2 does not, if the other
// kinds fit.
bool EmblemMgr::VerifySuitInfo(const EmblemZuheConfig& config) {
  Dict<EmblemType, int> needed;
  for (int i = 0; i < config.needEmblemSubID.Count(); ++i) {
    const int sub = config.needEmblemSubID[i];
    if (sub == 0) continue;
    const Ptr<EmblemTypeID> kind = ConfigItemDict().GetOr(sub);
    const auto first = kind && !kind->emblemIDList.IsEmpty() ? EmblemRow(kind->emblemIDList.First()) : nullptr;
    if (!first) {
      Log::Error("Emblem set {0} is bad in column {1}", config.suitType, i);
      continue;
    }
    ++needed.GetOrAdd(TypeOf(first->attrType));
  }
  // A grade outside the three has no counts to compare with, so no shortage is reported. The check
  // guards UnlockCounts, which would answer with the primary counts.
  if (curSlotType < EmblemSlotType::Primary || curSlotType > EmblemSlotType::High) return false;
  const Dict<EmblemType, int>& open = UnlockCounts(curSlotType);
  for (int type = static_cast<int>(EmblemType::Attack); type < static_cast<int>(EmblemType::Count); ++type) {
    const int need = needed.GetOr(TypeOf(type));
    if (need == 0) {
      // The suit tables give every suit some of each kind; one that needs none is told, quietly.
      Log::Warning("Bad emblem set {0}", config.suitType);
      continue;
    }
    if (need > open.GetOr(TypeOf(type))) return true;
  }
  return false;
}

// Expects both suit types to have rows and the player to be present. VerifySuitInfo is asked in
// each comparison, so neither curSlotType nor the unlock counts may change during a sort. Suits
// for which it gives true come first, then those for the player's profession, then the higher
// zuheValue: if the rest is equal, 500 goes before 300.
int EmblemSuitPrimaryCmp::Compare(int suitTypeX, int suitTypeY) const {
  EmblemMgr& manager = EmblemMgr::Inst();
  const auto x = ConfigMgr::GetEmblemZuheCfg(suitTypeX);
  const auto y = ConfigMgr::GetEmblemZuheCfg(suitTypeY);
  const bool shortX = manager.VerifySuitInfo(*x);
  const bool shortY = manager.VerifySuitInfo(*y);
  if (shortX != shortY) return shortX ? -1 : 1;
  const auto profession = static_cast<int>(GameData::playerProperty()->prof());
  const bool mineX = x->occupationRecommend == profession;
  const bool mineY = y->occupationRecommend == profession;
  if (mineX != mineY) return mineX ? -1 : 1;
  if (x->zuheValue != y->zuheValue) return x->zuheValue > y->zuheValue ? -1 : 1;
  return 0;
}

// Writes composeKey only when it returns true, so the caller sets a starting value. The key is the
// group, not the suit; the suit is read from EmblemCompose.
bool EmblemMgr::showCompose(const Ptr<BagItem>& bagitem, int& composeKey) {
  const Dict<int, int>& suits = EmblemCompose();
  if (suits.GetOr(101) == 0 && suits.GetOr(102) == 0 && suits.GetOr(103) == 0) return false;
  for (const auto& [group, suit] : suits) {
    if (suit == 0) continue;
    const List<Ptr<EmblemSlot>>* slots = EmblemLib().Find(group);
    if (!slots) continue;
    const bool holds = slots->Exists([&](const Ptr<EmblemSlot>& slot) {
      // Compares the objects themselves, not their ids: an equal emblem in the bag does not count
      // as inlaid, and neither does a display item that StoreSlot has since replaced.
      return slot->item && slot->item->bagItem && slot->item->bagItem == bagitem;
    });
    if (holds) {
      composeKey = group;
      return true;
    }
  }
  return false;
}

// Rates the inlaid emblems by the plan of the player's level band, whose bounds both belong to it.
// With the plan "100,2,5,8", an emblem of level 10 and quality 2 has factor 8 and adds 10 * 8 * 2
// = 160, which is 1.6 after the division by 100. Without a row or a band the rating is 0.
float EmblemMgr::EmblemCount() {
  const auto link = ConfigMgr::GetStrongStrongLinkCfg(kAdviceRow);
  if (!link) return 0;
  const auto level = static_cast<int>(GameData::playerProperty()->level());
  const int band = link->lv.FindIndex([&](const auto& lv) { return lv.down <= level && level <= lv.up; });
  if (band < 0) return 0;
  List<int> plan;
  // A part that is not a number becomes 0 but keeps its place, since the parts are read by
  // position.
  for (const std::string& part : Split(link->lv[band].plan, ',')) plan.Add(ParseInt(part).value_or(0));
  const int divisor = plan.GetOr(0);
  const int multiplier = plan.GetOr(1);
  int64_t sum = 0;
  for (const auto& [group, slots] : EmblemLib()) {
    for (const Ptr<EmblemSlot>& slot : slots) {
      if (!slot->item || !slot->item->bagItem) continue;
      const BagItem& item = *slot->item->bagItem;
      // The factors of the qualities from 1 up follow the divisor and the multiplier.
      const int factor = item.Quality() >= 1 ? plan.GetOr(1 + item.Quality()) : 0;
      // Widened before the first multiplication, so that the product and the sum are worked out in
      // 64 bits.
      sum += static_cast<int64_t>(item.level()) * factor * multiplier;
    }
  }
  // A divisor of 0, or an empty plan, gives the unrated mark instead of a division by zero.
  if (divisor == 0) return kUnrated;
  return static_cast<float>(sum) / static_cast<float>(divisor);
}

}  // namespace kelm
