/*
 * Keeps the player's bag in four libraries, for equipment, material, daily and task items, and
 * stands between the server's messages and the rest of the game. A place number, the gid, names a
 * stack across all four. The request functions send and leave the libraries alone; the handlers of
 * the server's messages change them, and most changes end in Announce, which raises the revision
 * and dispatches BagDataChange. The combined views are refilled at each call from the four
 * libraries. Objects made only for display come from caches of their own, apart from the pool that
 * feeds the libraries.
 */
#include "features/bag/BagMgr.h"

#include <algorithm>
#include <limits>

#include "base/Format.h"
#include "base/Text.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Map.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "features/bag/BagCDLibrary.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagOperateDataMgr.h"
#include "features/bag/BagPlayerAttriItem.h"
#include "features/bag/EItemSpecialId.h"
#include "features/chat/broadcast/FireworkMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/mounts/treasure/TreasureMgr.h"
#include "features/team/UITeamMgr.h"
#include "hud/autofight/AutoFightCardSetUIMgr.h"
#include "hud/prompts/MainTipsMgr.h"
#include "login/sharing/ShareMgr.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Enums.h"
#include "protocol/Forge.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/navigation/MapMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

namespace {

using ProtoBuf::EPackageLabel;

// The sub-type of an item whose cooldown starts as soon as it arrives.
constexpr int kCoolsOnArrival = 702;
// Free objects kept for each kind of display object.
constexpr int kCacheLimit = 100;

// Message ids. Most go straight to ShowMsg; kMsgForDays and kMsgCardsAdded are first turned into
// text so that numbers can be filled in.
constexpr int kMsgDeleted = 100523;
constexpr int kMsgHealthFull = 100288;
constexpr int kMsgManaFull = 100289;
constexpr int kMsgCoolingDown = 100290;
constexpr int kMsgNeedsLevel = 100220;
constexpr int kMsgNoTeleportHere = 100840;
constexpr int kMsgCannotMarkHere = 100474;
constexpr int kMsgMarked = 100473;
constexpr int kMsgExpanded = 100549;
constexpr int kMsgUsedKind21 = 100554;
constexpr int kMsgUsedSubType904 = 100597;
constexpr int kMsgForever = 100632;
constexpr int kMsgForDays = 100631;
constexpr int kMsgCardsAdded = 100635;
constexpr int kMsgGemsStay = 100670;
constexpr int kMsgIdentified = 100846;
constexpr int kMsgSoulMap = 100580;
constexpr int kMsgSoulItem = 100596;

// Function types of the item table.
constexpr int kPotion = 1;
constexpr int kFunction21 = 21;
constexpr int kTimedItem = 26;
constexpr int kRandomTeleport = 32;
constexpr int kFirework = 33;
constexpr int kFightCard = 30;
constexpr int kSubType904 = 904;
// The first field of a potion's value: what it restores.
constexpr int kRestoresHealth = 36;
// RequestUse refuses a potion whose first field is 36 at full health and one whose first field is
// 37 at full mana. A potion with another first field passes both tests.
constexpr int kRestoresMana = 37;
// A map on which star souls may be marked.
constexpr int kMarkableMap = 1;

ProtoBuf::Vector3PB ToVector(const Vec3& point) {
  ProtoBuf::Vector3PB vector;
  vector.set_x(point.x);
  vector.set_y(point.y);
  vector.set_z(point.z);
  return vector;
}

// The comma-separated fields of a row's function value.
std::vector<std::string> FieldsOf(const std::string& functionValue) { return Split(functionValue, ','); }

std::optional<int> FieldAsInt(const std::vector<std::string>& fields, size_t index) {
  // A missing field and one that is not a number look the same to the caller. For "36, 500" index
  // 1 gives 500, since the blank is trimmed, and index 2 gives nothing.
  return index < fields.size() ? ParseInt(Trim(fields[index])) : std::nullopt;
}

// Hands out the first cached object that nobody else refers to, or nothing when each is still in
// use; the callers then make a new one.
Ptr<BagItem> TakeFree(List<Ptr<BagItem>>& cache) {
  for (int index = 0; index < cache.Count(); ++index) {
    // The cache holds one reference; an object that somebody kept after giving it back is not handed out again.
    if (cache[index].IsOnlyHolder()) return cache.RemoveAt(index);
  }
  return nullptr;
}

void KeepFree(List<Ptr<BagItem>>& cache, const Ptr<BagItem>& item) {
  // The same object must not enter twice: the cache would then hold two references to it, and
  // TakeFree would pass it over for good. Beyond the limit the object is simply let go.
  if (cache.Count() < kCacheLimit && !cache.Contains(item)) cache.Add(item);
}

// Takes 64 bits so that a caller can add two 32-bit counts first and test the true sum.
bool IsGridCountSane(int64_t count) { return count >= 0 && count <= BagMgr::kMaxGridCount; }

// The stack of the id that holds pieces, bound ones first as `GetItemById` takes them. A listing may leave an empty
// stack of the id in place ahead of it, which holds nothing.
Ptr<BagItem> StackWithPieces(const BagLibrary& library, int id) {
  Ptr<BagItem> unbound;
  for (const Ptr<BagItem>& stack : library.GetAllItemById(id, ItemBindType::All)) {
    if (stack->num <= 0) continue;
    if (stack->bind) return stack;
    // The first unbound stack is only kept in reserve, as a bound one may still follow.
    if (!unbound) unbound = stack;
  }
  return unbound;
}

}  // namespace

BagMgr::BagMgr()
    : m_equipLibrary(New<BagLibrary>()),
      m_bagCommonLibrary(New<BagLibrary>()),
      m_dayBagLibrary(New<BagLibrary>()),
      m_taskBagLibrary(New<BagLibrary>()),
      m_recycleBagLibrary(New<BagLibrary>()),
      m_allBagLibrary(New<BagLibrary>()),
      m_allBagAndActorLibrary(New<BagLibrary>()),
      m_allBagShowLiabrary(New<BagLibrary>()),
      cdLib(New<BagCDLibrary>()) {}

BagMgr::~BagMgr() = default;

bool BagMgr::Init() {
  InitRecyclePackage();
  return true;
}

bool BagMgr::Reset() {
  InitRecyclePackage();
  return true;
}

// An empty place is a null entry, so the buy-back list has RecycleBagSize entries even before the
// server has sent anything.
void BagMgr::InitRecyclePackage() {
  m_recycleBagLibrary->ClearAll();
  for (int place = 0; place < RecycleBagSize; ++place) m_recycleBagLibrary->AddItem(nullptr);
}

void BagMgr::Announce(BagRetnType type, Any obj) {
  // Raised before the event goes out, so a listener that compares revisions while it handles the
  // event already sees the new one.
  ++Inst().revision;
  const auto change = New<BagRetnObj>();
  change->type = type;
  change->obj = std::move(obj);
  GameEvent::Inst().DispatchEvent(enumGameEvent::BagDataChange, change);
}

// Combined views.

namespace {

// Appends a sorted copy of `source`, whose own order stays the server's.
void AppendSorted(BagLibrary& view, const BagLibrary& source, void (BagLibrary::*sort)()) {
  BagLibrary sorted;
  // The temporary library shares the items but not the list. Sorting the source itself would
  // reorder it and could replace a large stack with split copies, while updates must still find
  // the one real stack by its gid.
  sorted.mList = source.mList;
  (sorted.*sort)();
  view.mList.AddAll(sorted.mList);
}

}  // namespace

Ptr<BagLibrary> BagMgr::AllBagLibrary() const {
  // One object is cleared and refilled for each call. A caller that keeps the result sees it
  // change at the next call, and must copy the list if it needs a lasting one.
  m_allBagLibrary->ClearAll();
  AppendSorted(*m_allBagLibrary, *m_equipLibrary, &BagLibrary::SortEquip);
  AppendSorted(*m_allBagLibrary, *m_bagCommonLibrary, &BagLibrary::SortItem);
  AppendSorted(*m_allBagLibrary, *m_dayBagLibrary, &BagLibrary::SortItem);
  AppendSorted(*m_allBagLibrary, *m_taskBagLibrary, &BagLibrary::SortItem);
  return m_allBagLibrary;
}

Ptr<BagLibrary> BagMgr::AllBagAndActorEquipLibrary() const {
  m_allBagAndActorLibrary->ClearAll();
  // Worn pieces come first, ordered among themselves by slot position. Without a player the view
  // simply starts with the bag's equipment. Task items are left out.
  if (const auto property = GameData::playerProperty()) {
    AppendSorted(*m_allBagAndActorLibrary, *property->equipLib, &BagLibrary::SortEquip);
  }
  AppendSorted(*m_allBagAndActorLibrary, *m_equipLibrary, &BagLibrary::SortEquip);
  AppendSorted(*m_allBagAndActorLibrary, *m_bagCommonLibrary, &BagLibrary::SortItem);
  AppendSorted(*m_allBagAndActorLibrary, *m_dayBagLibrary, &BagLibrary::SortItem);
  return m_allBagAndActorLibrary;
}

Ptr<BagLibrary> BagMgr::AllBagShowLibrary() const {
  m_allBagShowLiabrary->ClearAll();
  // Neither sorted nor split, so the entries are the real stacks in the server's order, unlike
  // those of the two views above, where a stack over its limit appears as copies.
  for (const auto& source : {m_equipLibrary, m_bagCommonLibrary, m_dayBagLibrary}) {
    m_allBagShowLiabrary->mList.AddAll(source->mList);
  }
  return m_allBagShowLiabrary;
}

// Lookups and counts.

Ptr<BagItem> BagMgr::GetBagItemFromGID(uint32_t gid) const {
  // UpdateOneItem removes a stack of another item from a place before it fills the place, so the
  // order of the libraries matters little here.
  for (const auto& library : {m_dayBagLibrary, m_bagCommonLibrary, m_taskBagLibrary, m_equipLibrary}) {
    if (const Ptr<BagItem> item = library->GetItemByGid(gid)) return item;
  }
  return nullptr;
}

Ptr<BagItem> BagMgr::GetBagItemFromID(int id, ItemBindType bindMode) const {
  for (const auto& library : {m_bagCommonLibrary, m_dayBagLibrary, m_taskBagLibrary, m_equipLibrary}) {
    // The bind rule works inside one library at a time: with All, a bound stack is preferred only
    // within the library that first has the id.
    if (const Ptr<BagItem> item = library->GetItemById(id, bindMode)) return item;
  }
  return nullptr;
}

Ptr<List<Ptr<BagItem>>> BagMgr::GetAllBagItemByID(int itemId, ItemBindType bindMode) const {
  // Null means that the id has no library; an id that is known but not held gives an empty list.
  // Ids below NoIDMax count as unknown here.
  const EPackageLabel label = GetLabelTypeByID(itemId);
  if (label == EPackageLabel::EPackageLabel_none) {
    Log::Error("GetBagItemFromID Error itemId = {0}", itemId);
    return nullptr;
  }
  const Ptr<BagLibrary> library = getLibByType(label);
  return library ? New<List<Ptr<BagItem>>>(library->GetAllItemById(itemId, bindMode)) : nullptr;
}

int BagMgr::GetBagItemCount(int id, ItemBindType bindMode) const {
  // Ids from NoIDMax up are stacks to be counted. Those below are currencies, whose amount is an
  // attribute of the player; the bind mode plays no part for them, because bound and unbound money
  // have ids of their own.
  if (id >= NoIDMax) {
    const EPackageLabel label = GetLabelTypeByID(id);
    if (label == EPackageLabel::EPackageLabel_none) return 0;
    const Ptr<BagLibrary> library = getLibByType(label);
    return library ? library->GetItemCountById(id, bindMode) : 0;
  }
  const auto property = GameData::playerProperty();
  if (!property) return 0;
  // Wide enough for the 64-bit gold attribute; the amount is cut to the int range only at the end.
  uint64_t amount = 0;
  switch (static_cast<EItemSpecialId>(id)) {
    case EItemSpecialId::Money:
      amount = property->GetAttr64(PlayerAttr::P_GOLD);
      break;
    case EItemSpecialId::MoneyBind:
      amount = property->GetAttr(PlayerAttr::P_GOLD_BIND);
      break;
    case EItemSpecialId::Ingot:
      amount = property->GetAttr(PlayerAttr::P_DIAMOND);
      break;
    case EItemSpecialId::IngotBind:
      amount = property->GetAttr(PlayerAttr::P_DIAMOND_BIND);
      break;
    default:
      return 0;
  }
  // A purse beyond what an int holds shows as full rather than as a debt.
  return static_cast<int>(std::min<uint64_t>(amount, std::numeric_limits<int>::max()));
}

bool BagMgr::IsEnoughItemInBag(int itemid, int count) const {
  // Works for currencies as well, since the count covers both. Bound and unbound pieces are added
  // together.
  return GetBagItemCount(itemid, ItemBindType::All) >= count;
}

bool BagMgr::HasBindBagItem(int id, bool bind) const {
  // Currencies never count as bound stacks, which also makes NewBagItemFromId with All leave them
  // unbound.
  if (id < NoIDMax) return false;
  const EPackageLabel label = GetLabelTypeByID(id);
  if (label == EPackageLabel::EPackageLabel_none) return false;
  const Ptr<BagLibrary> library = getLibByType(label);
  return library && library->hasBindItem(id, bind);
}

bool BagMgr::IsBagItem(int itemid) const {
  // The item table is asked first, and its kind 3, a task item, takes no grid. An id in neither
  // table gives false.
  if (const auto row = ConfigMgr::GetItemItemCfg(itemid)) return row->itemType != 3;
  return static_cast<bool>(ConfigMgr::GetEquipEquipCfg(itemid));
}

// Compares by identity against a freshly built view, so each call sorts all four libraries; avoid
// it inside loops.
bool BagMgr::IsBagItem(const Ptr<BagItem>& item) const { return item && AllBagLibrary()->mList.Contains(item); }

List<Ptr<BagItem>> BagMgr::GetBagItemsByFunctionType(int funcType) const {
  // Looks at daily items only. That library is filled with BagCommonItem objects, which the lookup
  // by table column needs; equipment would fail its cast.
  return m_dayBagLibrary->GetAllItemByFunctionType(funcType);
}

List<Ptr<BagItem>> BagMgr::GetBagItemsBySubType(int subType1, int subType2) const {
  return m_dayBagLibrary->GetAllItemBySubType(subType1, subType2);
}

List<Ptr<BagItem>> BagMgr::GetAutoFightActiveItems() const { return GetBagItemsByFunctionType(30); }
List<Ptr<BagItem>> BagMgr::GetAllPetSkillBookItem() const { return GetBagItemsBySubType(562, 562); }
List<Ptr<BagItem>> BagMgr::GetAllPetUpdateStarItem() const { return GetBagItemsBySubType(561, 561); }
List<Ptr<BagItem>> BagMgr::GetAllPetUpdateQualityItem() const { return GetBagItemsBySubType(563, 563); }
List<Ptr<BagItem>> BagMgr::GetAllPetEatItem() const { return GetBagItemsBySubType(3, 3); }

bool BagMgr::VerifyEquipCanUse(const EquipEquipConfig& equipConfig) const {
  // Before the player's data is there nothing can be worn. The profession must match exactly;
  // unlike in VerifyItemCanUse, 0 is no wildcard here.
  const auto property = GameData::playerProperty();
  return property && property->level() >= static_cast<uint32_t>(equipConfig.wearLevel) &&
         property->prof() == static_cast<uint32_t>(equipConfig.profession);
}

bool BagMgr::VerifyItemCanUse(const ItemItemConfig& itemConfig) const {
  const auto property = GameData::playerProperty();
  if (!property || property->level() < static_cast<uint32_t>(itemConfig.levelRequest)) return false;
  // A request of 0 in the row means that anybody fits; any other value must equal the player's
  // own. A row with career 2, sex 0 and race 0 fits every player of profession 2.
  const auto fits = [](int request, uint32_t own) { return request == 0 || static_cast<uint32_t>(request) == own; };
  return fits(itemConfig.careerRequest, property->prof()) && fits(itemConfig.sexRequest, property->sex()) &&
         fits(itemConfig.raceRequest, property->GetAttr(PlayerAttr::P_RACE));
}

// Labels.

EPackageLabel BagMgr::GetLabelFromItemID(int itemid) const {
  // For ids that should be real items: a currency id is looked up like any other, and is logged as
  // unknown if neither table has it. GetLabelTypeByID turns currency ids away without a log line.
  if (const auto row = ConfigMgr::GetItemItemCfg(itemid)) return static_cast<EPackageLabel>(row->itemType);
  if (ConfigMgr::GetEquipEquipCfg(itemid)) return EPackageLabel::EPackageLabel_equip;
  Log::Error("Cant Contain itemid = {0}", itemid);
  return EPackageLabel::EPackageLabel_none;
}

// The kind in an item's row is used directly as the label, so it may be a value for which
// getLibByType has no library; callers must check both the label and the library.
EPackageLabel BagMgr::GetLabelTypeByID(int itemid) const {
  if (itemid < NoIDMax) return EPackageLabel::EPackageLabel_none;
  if (const auto row = ConfigMgr::GetItemItemCfg(itemid)) return static_cast<EPackageLabel>(row->itemType);
  if (ConfigMgr::GetEquipEquipCfg(itemid)) return EPackageLabel::EPackageLabel_equip;
  Log::Error("Not Contain itemid ={0}", itemid);
  return EPackageLabel::EPackageLabel_none;
}

// Gives the live library, not a copy. Any other label is logged and gives null.
Ptr<BagLibrary> BagMgr::getLibByType(EPackageLabel bagLabel) const {
  switch (bagLabel) {
    case EPackageLabel::EPackageLabel_daily:
      return m_dayBagLibrary;
    case EPackageLabel::EPackageLabel_material:
      return m_bagCommonLibrary;
    case EPackageLabel::EPackageLabel_task:
      return m_taskBagLibrary;
    case EPackageLabel::EPackageLabel_equip:
      return m_equipLibrary;
    default:
      Log::Error("GetLibRes type error ={0}", static_cast<int>(bagLabel));
      return nullptr;
  }
}

// The new object is already in the library when it is returned, so the caller must fill it at
// once; until then it is an entry without a valid stack.
Ptr<BagItem> BagMgr::GetWillSetData(EPackageLabel bagLabel) {
  switch (bagLabel) {
    case EPackageLabel::EPackageLabel_daily:
    case EPackageLabel::EPackageLabel_material:
    case EPackageLabel::EPackageLabel_task:
      return getLibByType(bagLabel)->NewItemToEnd<BagCommonItem>();
    case EPackageLabel::EPackageLabel_equip:
      return m_equipLibrary->NewItemToEnd<EquipItem>();
    default:
      Log::Error("BagGetRes type error ={0}", static_cast<int>(bagLabel));
      return nullptr;
  }
}

// Capacity.

int BagMgr::maxGridCount() const {
  // The default stands until the server has sent the grid counts. After that, the size is the
  // basic grids plus the bought ones, for example 40 + 15 = 55.
  if (!mBagLabelInfo) return kDefaultGridCount;
  return mBagLabelInfo->init_all_grid() + mBagLabelInfo->expand_grid();
}

// Task items are not counted, in keeping with IsBagItem.
int BagMgr::curGridCount() const {
  return m_dayBagLibrary->GetItemCount() + m_bagCommonLibrary->GetItemCount() + m_equipLibrary->GetItemCount();
}

bool BagMgr::IsFull() const { return curGridCount() >= maxGridCount(); }

// The label is not used, because the three counted kinds share one space. The result is negative
// when more stacks are held than the current size allows.
int BagMgr::LeftGridInBag(EPackageLabel) const { return maxGridCount() - curGridCount(); }

bool BagMgr::IsFullInBag(int itemid, int num) const {
  // Task items and unknown ids take no grid, so for them the bag is never full.
  if (!IsBagItem(itemid)) return false;
  const EPackageLabel label = GetLabelTypeByID(itemid);
  if (label == EPackageLabel::EPackageLabel_none) return false;
  const Ptr<BagLibrary> library = getLibByType(label);
  if (!library) return false;
  // One free grid is enough for a no; only with none left do the existing stacks have to be looked
  // at.
  if (curGridCount() < maxGridCount()) return false;
  int64_t remaining = num;
  for (const Ptr<BagItem>& item : *library) {
    // An empty or emptied entry in the item's own library can take the new stack.
    if (!item || item->num == 0) return false;
    if (item->id() != itemid) continue;
    // Each stack of the item takes off the room it still has. For 30 new pieces and a stack of 80
    // with a limit of 99, 30 + 80 - 99 leaves 11; a second stack of 60 brings that to -28, so
    // everything fits. In 64 bits the sum cannot overflow.
    remaining += static_cast<int64_t>(item->num) - item->OverLap();
    if (remaining < 1) return false;
  }
  return true;
}

bool BagMgr::IsFullInBag(const List<int>& itemList, const List<int>& numList) const {
  // Starts from the free grids and charges one for each entry that its own stacks cannot take in.
  // With two grids free, three such entries end at -1 and the bag is full; two end at 0 and still
  // fit.
  int64_t free = LeftGridInBag();
  // The lists are read in pairs, up to the end of the shorter one.
  for (int index = 0; index < itemList.Count() && index < numList.Count(); ++index) {
    const int itemid = itemList[index];
    if (!IsBagItem(itemid)) continue;
    const EPackageLabel label = GetLabelTypeByID(itemid);
    const Ptr<BagLibrary> library = label == EPackageLabel::EPackageLabel_none ? nullptr : getLibByType(label);
    int64_t room = 0;
    if (library) {
      for (const Ptr<BagItem>& item : *library) {
        if (item && item->id() == itemid) room += static_cast<int64_t>(item->OverLap()) - item->num;
      }
    }
    if (room < numList[index]) --free;
  }
  return free < 0;
}

// Display objects.

Ptr<BagItem> BagMgr::NewBagItemFromId(int itemid, int num, ItemBindType bindMode) {
  // The id decides the class: below NoIDMax a currency, then the item table, then equipment. Each
  // class has its own cache, so a reused object is already of the right class.
  Ptr<BagItem> item;
  if (itemid < NoIDMax) {
    item = TakeFree(specialCacheList);
    if (!item) item = New<BagPlayerAttriItem>();
    // A place of 0 marks an object made only for display; a reused one may still carry an old
    // place.
    item->gid = 0;
    item->set_id(itemid);
    item->num = num;
  } else if (ConfigMgr::GetItemItemCfg(itemid)) {
    item = TakeFree(commonCacheList);
    if (!item) item = New<BagCommonItem>();
    item->gid = 0;
    item->set_id(itemid);
    item->num = num;
  } else if (ConfigMgr::GetEquipEquipCfg(itemid)) {
    Ptr<EquipItem> equipment = As<EquipItem>(TakeFree(equipCacheList));
    if (!equipment) equipment = New<EquipItem>();
    // Equipment holds more state than the few fields set here, so a reused piece is reset before
    // it gets its new id.
    equipment->Reset();
    equipment->gid = 0;
    equipment->set_id(itemid);
    equipment->num = num;
    item = equipment;
  } else {
    Log::Error("Not Contain itemid ={0}", itemid);
    return nullptr;
  }
  // These marks survive a change of id, so a reused object would otherwise show those of its
  // former item.
  item->isNew = false;
  item->isRecycle = false;
  switch (bindMode) {
    case ItemBindType::Bind:
      item->bind = true;
      break;
    case ItemBindType::All:
      // With All the object is shown as bound when the bag has a bound stack of the id that holds
      // pieces. OutBind falls to the default and gives an unbound one.
      item->bind = HasBindBagItem(itemid, true);
      break;
    default:
      item->bind = false;
      break;
  }
  return item;
}

Ptr<BagItem> BagMgr::NewBagItemFromId2(uint64_t itemid, int num, ItemBindType bindMode) {
  // Keeps the low 32 bits of the wide id and reads them as an int.
  return NewBagItemFromId(static_cast<int>(static_cast<uint32_t>(itemid)), num, bindMode);
}

void BagMgr::NewBagItemFromId(Ptr<BagItem>& item, int itemid, int num, ItemBindType bindMode) {
  // The old object goes into the cache while item still refers to it, so TakeFree passes it over
  // in the next line. The result is therefore a different object, and the old one becomes free
  // once item is overwritten.
  MoveToCache(item);
  item = NewBagItemFromId(itemid, num, bindMode);
}

Ptr<BagItem> BagMgr::NewBagItemAndNumFromId(int itemid, ItemBindType bindMode) {
  // Made with a count of 0 and filled in afterwards, because an unknown id gives null and has
  // nothing to count.
  const Ptr<BagItem> item = NewBagItemFromId(itemid, 0, bindMode);
  if (item) item->num = GetBagItemCount(itemid, bindMode);
  return item;
}

// The caller may keep its reference for a while; the object is not handed out again before that
// reference is gone. Null and other classes are ignored.
void BagMgr::MoveToCache(const Ptr<BagItem>& item) {
  if (As<BagPlayerAttriItem>(item)) {
    KeepFree(specialCacheList, item);
  } else if (As<BagCommonItem>(item)) {
    KeepFree(commonCacheList, item);
  } else if (As<EquipItem>(item)) {
    KeepFree(equipCacheList, item);
  }
}

void BagMgr::MoveToCache(List<Ptr<BagItem>>& items) {
  for (int index = items.Count() - 1; index >= 0; --index) MoveToCache(items[index]);
  // The list must let go of its references, or the cache would not be the only holder and could
  // not reuse the objects.
  items.Clear();
}

// Contents.

void BagMgr::RequestBagData() {
  // Each label is asked for by itself and answered by a message of its own, so GetBagDataRet
  // replaces one library at a time.
  for (const EPackageLabel label : {EPackageLabel::EPackageLabel_daily, EPackageLabel::EPackageLabel_equip,
                                    EPackageLabel::EPackageLabel_material, EPackageLabel::EPackageLabel_task}) {
    RequestTabData(label);
  }
}

void BagMgr::RequestTabData(EPackageLabel bagLabel) {
  ProtoBuf::PackageInfoReq request;
  request.set_package_label(static_cast<int>(bagLabel));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

namespace {

// A record that the bag can hold: a known item of the label's kind, with a place and a count that make sense.
bool IsSaneRecord(const ProtoBuf::ItemProtoInfo& record, EPackageLabel label) {
  // The label chooses the table, so an equipment id sent under another label is refused unless the
  // item table knows it too. This matters because the items read their row later and a missing one
  // throws.
  const int id = static_cast<int>(record.item_id());
  const bool known = label == EPackageLabel::EPackageLabel_equip ? static_cast<bool>(ConfigMgr::GetEquipEquipCfg(id))
                                                                 : static_cast<bool>(ConfigMgr::GetItemItemCfg(id));
  if (!known) {
    Log::Error("Not Contain itemid ={0}", record.item_id());
    return false;
  }
  // Place 0 is kept for display objects and so cannot be a real stack. A count of 0 is accepted,
  // since an update uses it to remove a stack.
  if (record.index() <= 0 || record.item_num() < 0) {
    Log::Error("item {0} at place {1} with {2} pieces is skipped", id, record.index(), record.item_num());
    return false;
  }
  return true;
}

template <class T>
void AddBagData(const ProtoBuf::PackageInfoRet& rspPack, BagLibrary& lib, EPackageLabel label) {
  // The message holds the label's whole contents, so the former ones go first. A message that is
  // then refused for its size leaves the library empty.
  lib.ClearAllToCache();
  if (rspPack.item_list().Count() > BagMgr::kMaxGridCount) {
    Log::Error("a package of {0} items is more than any bag holds", rspPack.item_list().Count());
    return;
  }
  for (const ProtoBuf::ItemProtoInfo& record : rspPack.item_list()) {
    // A bad record is skipped by itself and the others are still taken, in the server's order.
    if (IsSaneRecord(record, label)) lib.NewItemToEnd<T>()->InitNetData(record);
  }
}

}  // namespace

void BagMgr::GetBagDataRet(const ProtoBuf::PackageInfoRet& rspPack) {
  const auto label = static_cast<EPackageLabel>(rspPack.package_label());
  switch (label) {
    case EPackageLabel::EPackageLabel_equip:
      AddBagData<EquipItem>(rspPack, *m_equipLibrary, label);
      break;
    case EPackageLabel::EPackageLabel_material:
      AddBagData<BagCommonItem>(rspPack, *m_bagCommonLibrary, label);
      break;
    case EPackageLabel::EPackageLabel_task:
      AddBagData<BagCommonItem>(rspPack, *m_taskBagLibrary, label);
      if (isOpenlog) WriteTaskLog("task==");
      break;
    case EPackageLabel::EPackageLabel_daily:
      AddBagData<BagCommonItem>(rspPack, *m_dayBagLibrary, label);
      break;
    default:
      Log::Error("BagGetRes type error ={0}", rspPack.package_label());
      break;
  }
  // Runs once the library holds its new contents and before listeners hear of the change.
  TreasureMgr::Inst().SetTreasureFirst();
  Announce(BagRetnType::BagRet, rspPack);
}

void BagMgr::BagLabelInfoRetn(const ProtoBuf::PackageLabelInfoRet& rspPack) {
  // Added in 64 bits, so two large counts cannot wrap round into a size that looks valid. A
  // refused message leaves the earlier sizes in force.
  const int64_t grids = int64_t{rspPack.init_all_grid()} + rspPack.expand_grid();
  if (!IsGridCountSane(grids) || rspPack.init_all_grid() < 0) {
    Log::Error("a bag of {0} and {1} grids is ignored", rspPack.init_all_grid(), rspPack.expand_grid());
    return;
  }
  // Stored as a copy of its own, as BagExpandRet later changes the bought grids in it.
  mBagLabelInfo = New<ProtoBuf::PackageLabelInfoRet>(rspPack);
}

void BagMgr::BagUpdate(const ProtoBuf::PackageUpdateRet& rspPack) {
  // All records are applied before the gains are looked up, so a gain refers to the stack as it is
  // after the update. Its item is null when no library holds the id.
  for (const ProtoBuf::ItemProtoInfo& record : rspPack.item_list()) UpdateOneItem(record);
  List<Gain> gains;
  if (rspPack.has_item_tip()) {
    for (const ProtoBuf::ItemTipProto& tip : rspPack.item_tip().mut_tip()) {
      const int id = static_cast<int>(tip.item_id());
      gains.Add({id, static_cast<int>(tip.item_num()), GetBagItemFromID(id, ItemBindType::All)});
    }
  }
  Announce(BagRetnType::UpdateRet, std::move(gains));
}

void BagMgr::UpdateOneItem(const ProtoBuf::ItemProtoInfo& updateInfo) {
  const int id = static_cast<int>(updateInfo.item_id());
  const EPackageLabel label = GetLabelFromItemID(id);
  if (label == EPackageLabel::EPackageLabel_none) return;
  const Ptr<BagLibrary> library = getLibByType(label);
  // Everything that could refuse the record is tested before the first change, so a refused one
  // leaves the bag as it was.
  if (!library || !IsSaneRecord(updateInfo, label)) return;
  const auto gid = static_cast<uint32_t>(updateInfo.index());

  // A place holds one stack. One of another item there is gone, whichever label it was in; a window that still
  // holds it keeps the old item rather than seeing it turn into another.
  for (const auto& other : {m_dayBagLibrary, m_bagCommonLibrary, m_taskBagLibrary, m_equipLibrary}) {
    const Ptr<BagItem> stale = other->GetItemByGid(gid);
    if (stale && (other != library || stale->id() != id)) {
      // The count is cleared before the stack is let go, so whoever still holds the object sees an
      // emptied stack.
      stale->num = 0;
      other->RemoveToCache(stale);
    }
  }

  // Asked after the stale stack is gone and before the record is applied. Later the answer would
  // always be no, since the new stack would find itself.
  const bool newToBag = !StackWithPieces(*library, id);
  Ptr<BagItem> touched = library->GetItemByGid(gid);
  int oldCount = 0;
  if (touched) {
    oldCount = touched->num;
    if (updateInfo.item_num() != 0) {
      const auto equipment = As<EquipItem>(touched);
      // Read before InitNetData overwrites it. Going from 1 break to 2 is reported to ShareMgr,
      // going from 0 to 1 is not.
      const int oldBreaks = equipment ? equipment->breakNum : 0;
      touched->InitNetData(updateInfo);
      if (equipment && oldBreaks > 0 && equipment->breakNum > oldBreaks) ShareMgr::Inst().ShareRefine(equipment);
    } else {
      // A count of 0 is how the server removes a stack. The object is emptied first for the sake
      // of windows that still show it.
      touched->num = 0;
      library->RemoveToCache(touched);
    }
  } else if (updateInfo.item_num() != 0) {
    // The place was empty, so the stack is added at the end of its library.
    touched = GetWillSetData(label);
    touched->InitNetData(updateInfo);
    // Only items that take a grid get the new mark, so task items stay without it.
    touched->isNew = touched->IsBagItem();
    BagOperateDataMgr::Inst().AddTipsID(touched);
    BagOperateDataMgr::Inst().AddAreaTipsID(touched);
  }
  // Nothing was touched when the server removes a stack that was not held.
  if (!touched) return;
  if (oldCount < touched->num) BagOperateDataMgr::Inst().AddAreaTipsID(touched);
  if (newToBag) {
    // Runs only when the item had no pieces before. The stack is looked up again because the
    // record may have removed pieces rather than brought them.
    if (const Ptr<BagItem> found = StackWithPieces(*library, id)) {
      found->isNew = found->IsBagItem();
      const auto common = As<BagCommonItem>(found);
      // For this sub-type the cooldown starts on arrival; for other items it starts in BagUseRet.
      if (common && common->itemConfig()->subType == kCoolsOnArrival) cdLib->AddItem(id);
      BagOperateDataMgr::Inst().AddAreaTipsID(touched);
      ShareMgr::Inst().OnNewItemAdd(found);
    }
  }
  if (isOpenlog && library == m_taskBagLibrary) WriteTaskLog("update task==");
}

void BagMgr::OtherSystemAddItem(uint32_t gid, int itemid, int numAdd, bool isbind) {
  // Place 0 belongs to display objects, and several of them may share it, so it cannot name a
  // stack.
  if (gid == 0) {
    Log::Error("OtherSystemAddBagItem gid = 0");
    return;
  }
  const EPackageLabel label = GetLabelFromItemID(itemid);
  if (label == EPackageLabel::EPackageLabel_none) return;
  const Ptr<BagLibrary> library = getLibByType(label);
  if (!library) return;
  Ptr<BagItem> item = library->GetItemByGid(gid);
  if (!item) {
    item = GetWillSetData(label);
    // A new entry comes from the pool, so its count is set to 0 before numAdd is added. On a stack
    // already held the pieces are added up: 5 held and 3 added give 8.
    item->num = 0;
  }
  item->gid = gid;
  item->set_id(itemid);
  item->bind = isbind;
  item->num += numAdd;
  Announce(BagRetnType::UpdateRet);
}

void BagMgr::OtherSystemAddItem(const ProtoBuf::ItemProtoInfo& info, bool) {
  // Takes the same path as an update from the server, so here the record's count replaces the old
  // one instead of being added.
  UpdateOneItem(info);
  Announce(BagRetnType::UpdateRet);
}

void BagMgr::PackageDelNotify(const ProtoBuf::PackageDelRsp& rspPack) {
  if (rspPack.del_lst().IsEmpty()) return;
  // Only the first deleted id is named. A display object is enough, as it gives the name of an
  // item or of equipment alike, and it goes back to the cache after use.
  Ptr<BagItem> shown = NewBagItemFromId(static_cast<int>(rspPack.del_lst()[0]), 0, ItemBindType::OutBind);
  if (!shown) return;
  AlertMgr::Inst().ShowMsg(kMsgDeleted, shown->name());
  MoveToCache(shown);
}

void BagMgr::RecieveRecyclePackageData(const ProtoBuf::BuyBackUpdate& rsp) { SetRecyclePackageData(rsp.item_list()); }

void BagMgr::SetRecyclePackageData(const List<ProtoBuf::ItemProtoInfo>& itemList) {
  // Tested before the list is cleared, so a refused message keeps the former buy-back list.
  if (itemList.Count() > kMaxGridCount) {
    Log::Error("a buy-back list of {0} items is ignored", itemList.Count());
    return;
  }
  // The null places must go as well: new entries are added at the end and would otherwise stand
  // behind the empty ones. The loop at the end fills up to RecycleBagSize again, so three items
  // are followed by RecycleBagSize - 3 empty places.
  m_recycleBagLibrary->ClearAll();
  for (const ProtoBuf::ItemProtoInfo& record : itemList) {
    const int id = static_cast<int>(record.item_id());
    const EPackageLabel label = GetLabelTypeByID(id);
    // Currencies and unknown ids are left out and take no place in the list.
    if (label == EPackageLabel::EPackageLabel_none) continue;
    Ptr<BagItem> item;
    if (label == EPackageLabel::EPackageLabel_equip) {
      item = m_recycleBagLibrary->NewItemToEnd<EquipItem>();
    } else {
      item = m_recycleBagLibrary->NewItemToEnd<BagCommonItem>();
    }
    item->isRecycle = true;
    item->InitNetData(record);
  }
  while (m_recycleBagLibrary->GetItemCount() < RecycleBagSize) m_recycleBagLibrary->AddItem(nullptr);
}

void BagMgr::SetOpenTaskLog(bool open) {
  isOpenlog = open;
  // Writes the current contents at once, so that the later update lines have a state to be
  // compared with.
  if (open) WriteTaskLog("task==");
}

void BagMgr::WriteTaskLog(const char* title) const {
  std::string line = title;
  for (const Ptr<BagItem>& item : *m_taskBagLibrary) {
    if (item) line += Format("{0} g:{1} num:{2},", item->id(), item->gid, item->num);
  }
  Log::Error("{0}", line);
}

// Requests.

void BagMgr::RequestSort() { GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::PackageSortReq()); }

void BagMgr::RequestSellOne(uint32_t gid, int num) {
  ProtoBuf::ItemSellProto sale;
  sale.set_index(gid);
  sale.set_num(num);
  RequestSell({sale});
}

void BagMgr::RequestSellOneKey(const List<Ptr<BagItem>>& itemList) {
  if (itemList.IsEmpty()) {
    Log::Error("Nothing to sell at once");
    return;
  }
  List<ProtoBuf::ItemSellProto> sales;
  for (const Ptr<BagItem>& item : itemList) {
    // Only a stack that the bag still holds, that very object at its place: a list kept across updates may name a
    // place that another stack took since, even one of the same item.
    if (!item || item->num <= 0 || GetBagItemFromGID(item->gid) != item) continue;
    ProtoBuf::ItemSellProto sale;
    sale.set_index(item->gid);
    sale.set_num(item->num);
    sales.Add(sale);
  }
  // When each entry was passed over no empty request is sent.
  if (!sales.IsEmpty()) RequestSell(sales);
}

void BagMgr::RequestSell(const List<ProtoBuf::ItemSellProto>& list) {
  ProtoBuf::PackageSellReq request;
  request.sell() = list;
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void BagMgr::RequestUse(uint32_t gid, int num) { RequestUse(gid, num, nullptr); }

void BagMgr::RequestUse(uint32_t gid, int num, const ProtoBuf::ItemMarkPos& markpos) { RequestUse(gid, num, &markpos); }

// The two public forms meet here. Without a mark position the request goes out at once; with one
// it waits until MainBtnCallback reports that the progress is complete.
void BagMgr::RequestUse(uint32_t gid, int num, const ProtoBuf::ItemMarkPos* markpos) {
  // Equipment, currencies and empty places end here without a message, because only items of the
  // item table can be used this way.
  const auto item = As<BagCommonItem>(GetBagItemFromGID(gid));
  if (!item) return;
  const auto property = GameData::playerProperty();
  if (!property) return;
  const ItemItemConfig& row = *item->itemConfig();
  const std::vector<std::string> fields = FieldsOf(row.functionValue);

  if (row.functionType == kPotion) {
    const std::optional<int> restores = FieldAsInt(fields, 0);
    // An optional without a value equals neither number, so a potion whose first field cannot be
    // read goes on to the later checks.
    if (restores == kRestoresMana && property->GetAttr(PlayerAttr::P_MP) >= property->GetAttr(PlayerAttr::P_MAX_MP)) {
      return AlertMgr::Inst().ShowMsg(kMsgManaFull);
    }
    if (restores == kRestoresHealth && property->GetAttr(PlayerAttr::P_HP) >= property->GetAttr(PlayerAttr::P_MAX_HP)) {
      return AlertMgr::Inst().ShowMsg(kMsgHealthFull);
    }
  }
  if (item->CDProgress() > 0) return AlertMgr::Inst().ShowMsg(kMsgCoolingDown);
  // A negative level in the row is raised to 0 first; cast to unsigned as it is, it would become a
  // huge level that nobody reaches.
  if (property->level() < static_cast<uint32_t>(std::max(row.levelRequest, 0))) {
    return AlertMgr::Inst().ShowMsg(kMsgNeedsLevel);
  }

  ProtoBuf::PackageUseReq request;
  request.set_index(static_cast<int>(gid));
  request.set_num(num);
  ProtoBuf::UseItemArgProto& argument = request.mutable_arg();
  argument.mutable_cur_pos() = ToVector(property->position);
  if (row.functionType == kRandomTeleport) {
    // Checked before anything is changed, so a refusal leaves the team's following and the
    // automatic fight as they were.
    if (SceneMgr::Inst().IsDuplicate()) return AlertMgr::Inst().ShowMsg(kMsgNoTeleportHere);
    const Vec3 target = MapMgr::Inst().GetRandomWalkablePoint();
    if (UITeamMgr::Inst().isLeader()) UITeamMgr::Inst().CancelTeamLeaderFollow();
    AutoFightSetMgr::Inst().StopAutoFight();
    // Overwrites the player's own position set above: for this kind both positions are the random
    // target.
    argument.mutable_cur_pos() = ToVector(target);
    argument.mutable_target_pos() = ToVector(target);
  }
  if (row.functionType == kFirework) argument.set_str(FireworkMgr::Inst().GetFireworkContent());
  // BagUseRet takes nothing from the reply itself, so it learns from these two what was used and
  // how many. There is one pair, which describes the latest use.
  useitemid = item->id();
  useNum = num;

  if (!markpos) return SendUse(request);
  // The request and the chosen item are kept together. Holding a reference keeps that object
  // alive, so the later comparison by identity cannot be met by a new object at the same address.
  packUseReq = New<ProtoBuf::PackageUseReq>(request);
  m_markedItem = item;
  const auto prompt = New<MainBtnTipsParam>();
  prompt->callback = {this, &BagMgr::MainBtnCallback};
  prompt->btnType = MainBtnType::TranMaping;
  // The position travels with the prompt as a copy and comes back as the callback's obj, so the
  // caller's markpos need not outlive this call.
  prompt->paramObj = *markpos;
  PlayerAction::Stop_mapfind(true, true);
  MainTipsMgr::Inst().Show(prompt);
}

void BagMgr::MainBtnCallback(const Any& obj, MainBtnState index) {
  // Any state other than Complete leaves the waiting request where it is. Without a waiting
  // request there is nothing to send.
  if (index != MainBtnState::Complete || !packUseReq) return;
  // Both are taken out before the checks, so a second Complete sends nothing and a failed check
  // drops the request.
  const Ptr<ProtoBuf::PackageUseReq> request = std::exchange(packUseReq, nullptr);
  const Ptr<BagItem> chosen = std::exchange(m_markedItem, nullptr);
  // The progress takes a while; the item must still be the one the player chose.
  if (!chosen || GetBagItemFromGID(static_cast<uint32_t>(request->index())) != chosen) return;
  const auto markpos = As<ProtoBuf::ItemMarkPos>(obj);
  if (!markpos) return;
  // The use goes out first, then the star-soul message for the marked map; its position is added
  // only when the mark has one.
  SendUse(*request);
  ProtoBuf::StarSoulSendReq send;
  send.set_type(1);
  send.set_map_id(markpos->map_id());
  if (markpos->has_pos()) send.mutable_cur_pos() = markpos->pos();
  GameNetWork::Inst().SendDataToLogicServer(send);
}

void BagMgr::SendUse(const ProtoBuf::PackageUseReq& request) { GameNetWork::Inst().SendDataToLogicServer(request); }

void BagMgr::RequestPlayerDress(uint32_t gid, ProtoBuf::EEquipPos equipPos, int equipType) {
  ProtoBuf::PlayerEquipDressReq request;
  request.set_index(static_cast<int>(gid));
  request.set_pos(static_cast<int>(equipPos));
  // Callers count the sets from 1 and the protocol from 0: equipType 1 is sent as 0, which
  // PlayerEquipUndressRet reads as the ordinary equipment library.
  request.set_equip_type(equipType - 1);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void BagMgr::RequestEquipDressOneKey(const List<ProtoBuf::OneKeyDressProto>& dress) {
  if (dress.IsEmpty()) return;
  ProtoBuf::PlayerEquipOneKeyDressReq request;
  request.dress() = dress;
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void BagMgr::RequestEquipUndress(ProtoBuf::EEquipPos equipPos, int equipType) {
  ProtoBuf::PlayerEquipUndressReq request;
  request.set_equip_type(equipType - 1);
  request.set_pos(static_cast<int>(equipPos));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void BagMgr::RequestBagCool() { GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::PackageCoolReq()); }

void BagMgr::RequestMarkStarSoul(const Ptr<BagCommonItem>&, int itemidx, int posidx) {
  const auto map = ConfigMgr::GetMapMapCfg(SceneMgr::Inst().m_sceneID);
  // A scene without a map row is refused like a map that does not allow marking, and no request is
  // sent.
  if (!map || map->rndtrans != kMarkableMap) return AlertMgr::Inst().ShowMsg(kMsgCannotMarkHere);
  ProtoBuf::MarkStarSoulReq request;
  request.set_item_idx(itemidx);
  request.set_pos_idx(posidx);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void BagMgr::RequestIdentify(int pos) {
  ProtoBuf::EquipIdentifyReq request;
  request.set_index(pos);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void BagMgr::RequestRecycleItem(int index) {
  ProtoBuf::ReBuyBackReq request;
  request.set_item_idx(index);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void BagMgr::RequestDeleteGodEquip(int index, int gid) {
  ProtoBuf::DeleteGodEquip request;
  request.set_type(index);
  request.set_item_idx(gid);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

// Replies.

void BagMgr::BagSortRet(const ProtoBuf::PackageSortRet&) { Announce(BagRetnType::SortRet); }

void BagMgr::BagSellRet(const ProtoBuf::PackageSellRet&) { Announce(BagRetnType::SellRet); }

void BagMgr::BagUseRet(const ProtoBuf::PackageUseRet&) {
  // Ids start above 0, so 0 means that no use was sent yet; the listeners still hear of the reply.
  if (useitemid > 0) {
    cdLib->AddItem(useitemid);
    if (const auto row = ConfigMgr::GetItemItemCfg(useitemid)) {
      const std::vector<std::string> fields = FieldsOf(row->functionValue);
      // The first case that fits gives the message, so an item of function type 21 shows its own
      // even when its sub-type is 904. Items that fit none show nothing here.
      if (row->functionType == kFunction21) {
        AlertMgr::Inst().ShowMsg(kMsgUsedKind21);
      } else if (row->subType == kSubType904) {
        AlertMgr::Inst().ShowMsg(kMsgUsedSubType904);
      } else if (row->functionType == kTimedItem && fields.size() >= 2) {
        // The second field of a timed item is its length in hours, and -1 stands for forever.
        if (Trim(fields[1]) == "-1") {
          AlertMgr::Inst().ShowMsg(kMsgForever);
        } else {
          // Whole days are shown and the rest is dropped: 72 hours give 3 and 36 give 1. A field
          // that cannot be read shows as 0.
          const int hours = FieldAsInt(fields, 1).value_or(0);
          const std::string text = Utility::changeEnterString(Utility::getMsgContentFromId(kMsgForDays));
          AlertMgr::Inst().Show(AlertType::MSG, Utility::getContentFromString(text, hours / 24));
        }
      } else if (row->functionType == kFightCard && !fields.empty()) {
        AutoFightCardSetUIMgr::UpdateCardsUI();
        // The first field is the number of cards in one piece, so 3 pieces of 5 give 15. The
        // product is 64 bits wide and cannot overflow.
        const int64_t cards = int64_t{FieldAsInt(fields, 0).value_or(0)} * useNum;
        const std::string text = Utility::getMsgContentFromId(kMsgCardsAdded);
        AlertMgr::Inst().Show(AlertType::MSG, Utility::getContentFromString(text, row->name, cards));
      }
    }
  }
  Announce(BagRetnType::UseRet);
}

void BagMgr::BagExpandRet(const ProtoBuf::PackageUpdateExpandRet& rspPack) {
  // The new count is tested together with the basic grids, since maxGridCount returns the sum.
  // Before those are known, it is tested alone.
  const int64_t base = mBagLabelInfo ? mBagLabelInfo->init_all_grid() : 0;
  if (rspPack.expand_grid() < 0 || !IsGridCountSane(base + rspPack.expand_grid())) {
    Log::Error("an expansion to {0} grids is ignored", rspPack.expand_grid());
    return;
  }
  // The server sends the new total of bought grids and not the increase: after 10, a message with
  // 15 makes 15, not 25.
  if (mBagLabelInfo) mBagLabelInfo->set_expand_grid(rspPack.expand_grid());
  AlertMgr::Inst().ShowMsg(kMsgExpanded);
  Announce(BagRetnType::ExpandRet);
}

void BagMgr::PlayerEquipDressRet(const ProtoBuf::PlayerEquipDressRet& rspPack) {
  if (rspPack.has_item_info()) {
    const ProtoBuf::ItemProtoInfo& info = rspPack.item_info();
    const EPackageLabel label = GetLabelFromItemID(static_cast<int>(info.item_id()));
    const Ptr<BagLibrary> library = label == EPackageLabel::EPackageLabel_none ? nullptr : getLibByType(label);
    // The record names a place that must already hold a stack; unlike UpdateOneItem, this handler
    // adds none.
    const Ptr<BagItem> stack = library ? library->GetItemByGid(static_cast<uint32_t>(info.index())) : nullptr;
    if (!stack) return;
    stack->InitNetData(info);
    const auto equipment = As<EquipItem>(stack);
    if (!equipment) return;
    const auto property = GameData::playerProperty();
    const auto worn =
        property ? As<EquipItem>(property->equipLib->GetItemByGid(equipment->equipConfig()->position)) : nullptr;
    // The message about gems appears only when the worn piece has the same godSuit value and at
    // least one inlay that is not 0, as 0 is an empty socket.
    const bool keepsGems = worn && worn->godSuit() == equipment->godSuit() &&
                           worn->inlayList.Exists([](uint32_t gem) { return gem != 0; });
    if (keepsGems) AlertMgr::Inst().ShowMsg(kMsgGemsStay);
    Announce(BagRetnType::UpdateRet);
  }
  GameEvent::Inst().DispatchEvent(enumGameEvent::PlayerDressState, rspPack.equip_type());
}

void BagMgr::PlayerEquipUndressRet(const ProtoBuf::PlayerEquipUndressRet& rspPack) {
  const auto property = GameData::playerProperty();
  if (property) {
    // The reply counts the sets from 0, as the requests send them: 0 is the ordinary equipment,
    // anything else the second library.
    BagLibrary& wornLibrary = rspPack.equip_type() == 0 ? *property->equipLib : *property->GEquipLib;
    const auto worn = As<EquipItem>(wornLibrary.GetItemByGid(static_cast<uint32_t>(rspPack.pos())));
    if (worn && rspPack.dst_pos() > 0) {
      const auto gid = static_cast<uint32_t>(rspPack.dst_pos());
      // The place should be empty. If the bag still holds something there it is removed first, as
      // two stacks with one gid could not be told apart.
      if (const Ptr<BagItem> stale = GetBagItemFromGID(gid)) {
        Log::Error("taking off into place {0}, which item {1} holds", gid, stale->id());
        getLibByType(GetLabelFromItemID(stale->id()))->RemoveToCache(stale);
      }
      // The piece is copied into a new bag entry instead of being moved, so the worn library and
      // the bag do not share an object.
      const auto taken = Cast<EquipItem>(GetWillSetData(EPackageLabel::EPackageLabel_equip));
      taken->Init(*worn);
      // Must follow Init, which copies the worn piece's gid, its slot position, along with the
      // rest.
      taken->gid = gid;
      taken->isPlayerEquip = false;
      // Comes last, because Init reads from the worn piece and the pool may hand it out again
      // afterwards.
      wornLibrary.RemoveToCache(worn);
    } else if (worn) {
      Log::Error("taking off into place {0} is ignored", rspPack.dst_pos());
    }
  }
  // Sent even when nothing could be moved, so the windows are refreshed after each reply.
  GameEvent::Inst().DispatchEvent(enumGameEvent::PlayerDressState, rspPack.equip_type());
}

void BagMgr::PlayerEquipDressOneKeyRet(const ProtoBuf::PlayerEquipOneKeyDressRet& rspPack) {
  GameEvent::Inst().DispatchEvent(enumGameEvent::PlayerDressState, rspPack.equip_type());
}

void BagMgr::ResponseBagCool(const ProtoBuf::PackageCoolRsp& rspPack) { cdLib->InitNetData(rspPack.cool()); }

void BagMgr::MarkStarSoulRetn(const ProtoBuf::MarkStarSoulRsp&) { AlertMgr::Inst().ShowMsg(kMsgMarked); }

void BagMgr::ResponseIdentify(const ProtoBuf::EquipIdentifyRsp& rspPack) {
  // A code other than 0 is itself the id of the message to show.
  if (rspPack.retcode() != 0) return AlertMgr::Inst().ShowMsg(rspPack.retcode());
  AlertMgr::Inst().ShowMsg(kMsgIdentified);
  GameEvent::Inst().DispatchEvent(enumGameEvent::TipsAnimation);
}

void BagMgr::StarSoulNotify(const ProtoBuf::StarSoulNotify& rspPack) {
  // The map and the item are reported independently, so one notice can show two messages, one, or
  // none. A missing row gives an empty name instead of stopping the message.
  if (rspPack.map_id() != 0) {
    const auto map = ConfigMgr::GetMapMapCfg(static_cast<int>(rspPack.map_id()));
    AlertMgr::Inst().ShowMsg(kMsgSoulMap, map ? map->mapName : std::string());
  }
  if (rspPack.item_id() != 0) {
    const auto item = ConfigMgr::GetItemItemCfg(static_cast<int>(rspPack.item_id()));
    AlertMgr::Inst().ShowMsg(kMsgSoulItem, item ? item->name : std::string());
  }
}

void BagMgr::RecieveRecyclePackageUpdate(const ProtoBuf::ReBuyBackRsp& rsp) {
  // A refusal leaves the buy-back list unchanged and is not announced.
  if (Refused(rsp.retcode())) return;
  SetRecyclePackageData(rsp.item_list());
  Announce(BagRetnType::RecycleRet);
}

}  // namespace kelm
