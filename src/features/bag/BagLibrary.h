// An ordered list of items, with the lookups, counts and sorts that the bag and the features ask of it. A library
// holds its items by reference: the same object may stand in several libraries. Entries may be null (empty places).
#pragma once

#include <cstdint>

#include "base/List.h"
#include "base/Object.h"
#include "core/Log.h"
#include "core/collections/BaseLibrary.h"
#include "core/pools/CachePool.h"
#include "features/bag/BagItem.h"
#include "protocol/Forward.h"

namespace kelm {

class BagLibrary : public BaseLibrary<BagItem> {
 public:
  // Lookups: the list is scanned in order, and "first" is the lowest index.
  Ptr<BagItem> GetItemByGid(uint32_t gid) const;
  // For each gid in order, its first entry; gids without one are skipped.
  List<Ptr<BagItem>> GetItemsByGids(const List<uint32_t>& gids) const;
  // With All, a bound stack that has pieces comes first.
  Ptr<BagItem> GetItemById(int id, ItemBindType bindMode) const;
  List<Ptr<BagItem>> GetAllItemById(int id, ItemBindType bindMode) const;
  bool hasBindItem(int id, bool bind) const;
  // The lookups by the item table's columns expect items of the item table only.
  List<Ptr<BagItem>> GetAllItemBySubType(int minSubtype, int maxSubtype) const;
  List<Ptr<BagItem>> GetAllItemByFunctionType(int funcType) const;
  List<Ptr<BagItem>> GetAllGemItem(int subType1, int subType2) const;
  List<Ptr<BagItem>> GetAllGemItem(const List<int>& subTypes) const;
  // The bind mode is not applied.
  List<Ptr<BagItem>> GetAllGemItem(int subType, ItemBindType bindMode) const;
  // Gems that can still be composed upward.
  List<Ptr<BagItem>> GetAllNoMaxGemItem() const;
  // Pieces of `breakItemId` other than the one at `exptEquipGid`, strongest first.
  List<Ptr<BagItem>> GetRefineBreakEquip(int64_t exptEquipGid, int breakItemId) const;
  Ptr<BagItem> GetFirstNormalEquip() const;
  Ptr<BagItem> GetNormalEquip(uint32_t gid) const;
  Ptr<BagItem> GetFirstEquipByPos(EEquipPos pos) const;
  // Appends to `lib` the equipment of a position other than the piece at `gid`, then sorts it by fight power.
  void GetEquipByPos(BagLibrary& lib, int position, uint32_t gid) const;
  // The same for one profession, then sorted by refine level.
  void GetEquipByPosSortRefine(BagLibrary& lib, int position, int prof, uint32_t gid) const;
  // A new library of every entry, or of those that may go to the auction house.
  Ptr<BagLibrary> GetLibrary(bool isAuctionHouse) const;

  // Counts.
  int GetItemCountById(int id, ItemBindType bindMode) const;
  int GetSubTypeItemCount(int subType) const;
  // Entries that hold pieces.
  int GetItemGridCount() const;
  // Pieces of the suit of `equipid` that this library holds.
  int GetSuitCount(int equipid) const;
  static bool JudgeBindType(const BagItem& item, ItemBindType bindMode);

  // Membership: appends the entries of `library` that this one does not hold yet.
  void AddItemFromLibrary(const BagLibrary& library);
  // The same, leaving out white equipment.
  void AddItemEptWhiteFromLibrary(const BagLibrary& library);
  // Gives the items back to the pool for reuse. Something that still holds one keeps it; it is not handed out again.
  void ClearAllToCache();
  void RemoveToCache(const Ptr<BagItem>& item);

  // Sorts in place. The first three then split stacks above their OverLap into full stacks and a remainder.
  void SortEquip();
  void SortEquipRecyle();
  void SortItem();
  void SortEquipByComat();
  void SortEquipByRefine();
  // Splits each stack above its OverLap into copies: the remainder first, then full stacks.
  void TrimOverlap();

  // The entry at `index` as a T, to be filled; where there is none, or another kind, a pooled T at the end.
  template <std::derived_from<BagItem> T>
  Ptr<T> getItemAtIndexWillSetData(int index) {
    if (index < 0) {
      Log::Error("{0}getItemAtIndexWillSetData index<0", TypeName(typeid(T)));
      return nullptr;
    }
    if (const Ptr<T> item = As<T>(mList.GetOr(index))) return item;
    const Ptr<T> item = CachePool::GetDataFromPool<T>();
    AddItem(item);
    return item;
  }
  template <std::derived_from<BagItem> T>
  Ptr<T> NewItemToEnd() {
    return getItemAtIndexWillSetData<T>(GetItemCount());
  }
};

}  // namespace kelm
