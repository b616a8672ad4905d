/*
 * Scans, counts, sorts and splits a list of shared item references. The lookups hand out the very
 * objects held, so a change made through a result shows in each library that holds the object.
 * Lookups by a column of the item table go through RowOf and need BagCommonItem entries, while the
 * lookups by equipment position test the class and pass over other kinds. Three of the sorts end
 * in TrimOverlap, which may put copies in place of large stacks; the others keep the entries as
 * they are.
 */
#include "features/bag/BagLibrary.h"

#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagItemComparers.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"

namespace kelm {

namespace {

// The sub-types of gems.
constexpr int kFirstGemSubType = 21;
// Both ends belong to the range: 21 and 50 are gems, 20 and 51 are not.
constexpr int kLastGemSubType = 50;
// Equipment of this quality or lower is white.
constexpr int kWhiteQuality = 1;

// For entries of the item table only, and not for an empty place; the callers filter out null
// first.
const ItemItemConfig& RowOf(const Ptr<BagItem>& item) { return *Cast<BagCommonItem>(item)->itemConfig(); }

template <class Test>
List<Ptr<BagItem>> Select(const List<Ptr<BagItem>>& items, Test test) {
  // Null entries are dropped before the test runs, so a test may use the item without checking it.
  return items.Where([&](const Ptr<BagItem>& item) { return item && test(item); });
}

// Gives an item back to the pool of its own class; one of another class is only let go.
void ReturnToPool(const Ptr<BagItem>& item) {
  if (const auto common = As<BagCommonItem>(item)) return CachePool::RemoveToPool(common);
  if (const auto equipment = As<EquipItem>(item)) return CachePool::RemoveToPool(equipment);
  if (item) item->Recycle();
}

}  // namespace

// A bound stack passes each mode but NoBind, and an unbound one each mode but Bind. All and
// OutBind therefore let both through.
bool BagLibrary::JudgeBindType(const BagItem& item, ItemBindType bindMode) {
  if (bindMode != ItemBindType::NoBind && item.bind) return true;
  return !item.bind && bindMode != ItemBindType::Bind;
}

Ptr<BagItem> BagLibrary::GetItemByGid(uint32_t gid) const {
  return mList.Find([&](const Ptr<BagItem>& item) { return item && item->gid == gid; });
}

List<Ptr<BagItem>> BagLibrary::GetItemsByGids(const List<uint32_t>& gids) const {
  List<Ptr<BagItem>> found;
  for (const uint32_t gid : gids) {
    // A gid that is listed twice gives its item twice; the result follows the order of the gids,
    // not of the list.
    if (const Ptr<BagItem> item = GetItemByGid(gid)) found.Add(item);
  }
  return found;
}

bool BagLibrary::hasBindItem(int id, bool bind) const {
  return mList.Exists(
      [&](const Ptr<BagItem>& item) { return item && item->id() == id && item->num >= 1 && item->bind == bind; });
}

Ptr<BagItem> BagLibrary::GetItemById(int id, ItemBindType bindMode) const {
  // All is narrowed to Bind as soon as one bound stack of the id has pieces, so bound pieces are
  // offered before unbound ones that stand earlier in the list. Otherwise All stays and the first
  // entry of either kind is taken.
  if (bindMode == ItemBindType::All && hasBindItem(id, true)) bindMode = ItemBindType::Bind;
  return mList.Find(
      [&](const Ptr<BagItem>& item) { return item && item->id() == id && JudgeBindType(*item, bindMode); });
}

List<Ptr<BagItem>> BagLibrary::GetAllItemById(int id, ItemBindType bindMode) const {
  return Select(mList, [&](const Ptr<BagItem>& item) { return item->id() == id && JudgeBindType(*item, bindMode); });
}

List<Ptr<BagItem>> BagLibrary::GetAllItemBySubType(int minSubtype, int maxSubtype) const {
  return Select(mList, [&](const Ptr<BagItem>& item) {
    const int subType = RowOf(item).subType;
    return subType >= minSubtype && subType <= maxSubtype;
  });
}

List<Ptr<BagItem>> BagLibrary::GetAllItemByFunctionType(int funcType) const {
  return Select(mList, [&](const Ptr<BagItem>& item) { return RowOf(item).functionType == funcType; });
}

List<Ptr<BagItem>> BagLibrary::GetAllGemItem(int subType1, int subType2) const {
  return GetAllItemBySubType(subType1, subType2);
}

List<Ptr<BagItem>> BagLibrary::GetAllGemItem(const List<int>& subTypes) const {
  return Select(mList, [&](const Ptr<BagItem>& item) { return subTypes.Contains(RowOf(item).subType); });
}

List<Ptr<BagItem>> BagLibrary::GetAllGemItem(int subType, ItemBindType) const {
  return GetAllItemBySubType(subType, subType);
}

List<Ptr<BagItem>> BagLibrary::GetAllNoMaxGemItem() const {
  return Select(mList, [&](const Ptr<BagItem>& item) {
    const int subType = RowOf(item).subType;
    return subType >= kFirstGemSubType && subType <= kLastGemSubType &&
           Cast<BagCommonItem>(item)->NextLevelItemId() != 0;
  });
}

Ptr<BagItem> BagLibrary::GetFirstNormalEquip() const {
  return mList.Find([](const Ptr<BagItem>& item) { return item && item->IsNormalIdentifyEquipItem(); });
}

Ptr<BagItem> BagLibrary::GetNormalEquip(uint32_t gid) const {
  return mList.Find(
      [&](const Ptr<BagItem>& item) { return item && item->gid == gid && item->IsNormalIdentifyEquipItem(); });
}

List<Ptr<BagItem>> BagLibrary::GetRefineBreakEquip(int64_t exptEquipGid, int breakItemId) const {
  // The gid is widened to 64 bits for the comparison, so an exptEquipGid of -1 equals no place and
  // leaves nothing out.
  List<Ptr<BagItem>> found =
      Select(mList, [&](const Ptr<BagItem>& item) { return item->id() == breakItemId && item->gid != exptEquipGid; });
  found.Sort(EquipComatCmp());
  return found;
}

Ptr<BagItem> BagLibrary::GetFirstEquipByPos(ProtoBuf::EEquipPos pos) const {
  return mList.Find([&](const Ptr<BagItem>& item) {
    const auto equipment = As<EquipItem>(item);
    // Compares equipSlotPos, not the row's position that the two functions below use, and passes
    // over pieces that are not identified.
    return equipment && equipment->equipSlotPos() == static_cast<int>(pos) && equipment->identified;
  });
}

void BagLibrary::GetEquipByPos(BagLibrary& lib, int position, uint32_t gid) const {
  for (const Ptr<BagItem>& item : mList) {
    const auto equipment = As<EquipItem>(item);
    if (equipment && equipment->equipConfig()->position == position && equipment->gid != gid) lib.AddItem(item);
  }
  // Sorts the whole of lib, including what the caller had put there before, so lib must hold
  // equipment only.
  lib.SortEquipByComat();
}

void BagLibrary::GetEquipByPosSortRefine(BagLibrary& lib, int position, int prof, uint32_t gid) const {
  for (const Ptr<BagItem>& item : mList) {
    const auto equipment = As<EquipItem>(item);
    if (!equipment || equipment->gid == gid) continue;
    const auto row = equipment->equipConfig();
    if (row->position == position && row->profession == prof) lib.AddItem(item);
  }
  lib.SortEquipByRefine();
}

Ptr<BagLibrary> BagLibrary::GetLibrary(bool isAuctionHouse) const {
  const auto library = New<BagLibrary>();
  for (const Ptr<BagItem>& item : mList) {
    // The full copy keeps the empty places; the auction copy drops them together with items that
    // cannot be traded.
    if (!isAuctionHouse || (item && item->isMarket())) library->AddItem(item);
  }
  return library;
}

int BagLibrary::GetItemCountById(int id, ItemBindType bindMode) const {
  int count = 0;
  for (const Ptr<BagItem>& item : mList) {
    if (item && item->id() == id && JudgeBindType(*item, bindMode)) count += item->num;
  }
  return count;
}

int BagLibrary::GetSubTypeItemCount(int subType) const {
  int count = 0;
  for (const Ptr<BagItem>& item : mList) {
    // The count is tested before the row, so an emptied entry is passed over without a look at the
    // table.
    if (item && item->num > 0 && RowOf(item).subType == subType) count += item->num;
  }
  return count;
}

int BagLibrary::GetItemGridCount() const {
  int count = 0;
  for (const Ptr<BagItem>& item : mList) {
    if (item && item->num != 0) ++count;
  }
  return count;
}

int BagLibrary::GetSuitCount(int equipid) const {
  // The piece asked about must itself be in this library, or the answer is 0.
  const Ptr<BagItem> equipment = GetItemById(equipid, ItemBindType::All);
  if (!equipment) return 0;
  const auto row = ConfigMgr::GetEquipEquipCfg(equipment->id());
  const auto suit = row ? ConfigMgr::GetEquipSuitCfg(row->suitId) : nullptr;
  if (!suit) return 0;
  int count = 0;
  for (const int member : suit->equipId) {
    // Counts members of the suit, not pieces: with three copies of one member and one of another
    // the answer is 2. A 0 in the row's list is an unused field.
    if (member != 0 && GetItemById(member, ItemBindType::All)) ++count;
  }
  return count;
}

void BagLibrary::AddItemFromLibrary(const BagLibrary& library) {
  for (const Ptr<BagItem>& item : library.mList) {
    // Compares by identity, so two objects that describe the same stack would both be added.
    if (!mList.Contains(item)) AddItem(item);
  }
}

void BagLibrary::AddItemEptWhiteFromLibrary(const BagLibrary& library) {
  for (const Ptr<BagItem>& item : library.mList) {
    if (!As<EquipItem>(item) || mList.Contains(item)) continue;
    const auto row = ConfigMgr::GetEquipEquipCfg(item->id());
    if (row && row->quality > kWhiteQuality) AddItem(item);
  }
}

void BagLibrary::ClearAllToCache() {
  while (!mList.IsEmpty()) ReturnToPool(mList.RemoveLast());
}

void BagLibrary::RemoveToCache(const Ptr<BagItem>& item) {
  // Only an item that was really in the list goes to the pool; a second call with the same item
  // does nothing.
  if (mList.Remove(item)) ReturnToPool(item);
}

void BagLibrary::SortItem() {
  mList.Sort(ItemCmp());
  // Splitting comes after sorting, so the parts of a stack stand together at the place where the
  // whole stack was sorted.
  TrimOverlap();
}

void BagLibrary::SortEquip() {
  mList.Sort(EquipCmp());
  TrimOverlap();
}

void BagLibrary::SortEquipRecyle() {
  mList.Sort(EquipRecyleCmp());
  TrimOverlap();
}

void BagLibrary::SortEquipByComat() { mList.Sort(EquipComatCmp()); }

void BagLibrary::SortEquipByRefine() { mList.Sort(EquipRefineCmp()); }

void BagLibrary::TrimOverlap() {
  List<Ptr<BagItem>> trimmed;
  for (const Ptr<BagItem>& item : mList) {
    const int limit = item ? item->OverLap() : 0;
    if (!item || item->num <= limit) {
      trimmed.Add(item);
      continue;
    }
    // The pieces go into copies because the original may stand in other libraries, which must keep
    // its full count.
    const Ptr<BagItem> first = item->Clone();
    if (!first) {
      trimmed.Add(item);
      continue;
    }
    // A limit of 0 means no limit, so the copy keeps the whole count; this also keeps 0 out of the
    // division below.
    if (limit <= 0) {
      trimmed.Add(first);
      continue;
    }
    // Stops a huge count with a small limit from creating a flood of objects; the stack then stays
    // whole.
    if (item->num / limit > BagMgr::kMaxGridCount) {
      Log::Error("item {0} has {1} pieces, more than any bag holds", item->id(), item->num);
      trimmed.Add(item);
      continue;
    }
    const int remainder = item->num % limit;
    // With 250 pieces and a limit of 99 the first copy takes 52 and the loop adds two of 99. With
    // 198 the remainder is 0, so the first copy takes 99 and the loop adds one more.
    first->num = remainder != 0 ? remainder : limit;
    trimmed.Add(first);
    // What is left is a multiple of the limit, so the loop ends at exactly 0.
    for (int rest = item->num - first->num; rest > 0; rest -= limit) {
      const Ptr<BagItem> full = item->Clone();
      full->num = limit;
      trimmed.Add(full);
    }
  }
  mList = std::move(trimmed);
}

}  // namespace kelm
