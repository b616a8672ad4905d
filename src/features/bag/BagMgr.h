// Holds the player's bag.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "features/bag/BagItem.h"

namespace kelm {

class BagLibrary;

class BagMgr : public ISingleton<BagMgr> {
 public:
  enum class BagRetnType {
    BagRet = 1,
    ExpandRet,
    SortRet,
    SellRet,
    UseRet,
    UpdateRet,
    RecycleRet,
    BagGift = 9,
    Firework
  };
  // The argument of BagDataChange.
  struct BagRetnObj : Object {
    BagRetnType type = BagRetnType::BagRet;
  };

  Ptr<BagLibrary> EquipLibrary() const;
  void RequestSellOneKey(const List<Ptr<BagItem>>& itemList);
  void RequestUse(uint32_t gid, int count);
  List<Ptr<BagItem>> GetAutoFightActiveItems() const;
  Ptr<BagItem> GetBagItemFromID(int id, ItemBindType bindType) const;
  void RequestBagData();
  void RequestBagCool();
  // Logs the quest items, now and at each change.
  void SetOpenTaskLog(bool open);
  Ptr<BagItem> NewBagItemFromId(int id, int count, ItemBindType bindType);
  // Takes the items back, and empties the list.
  void MoveToCache(List<Ptr<BagItem>>& items);
  bool IsFullInBag(int id, int count) const;
  bool IsFull() const;
  int GetBagItemCount(int id) const;
  // Every label's items, in one list.
  Ptr<BagLibrary> AllBagLibrary() const;
};

}  // namespace kelm
