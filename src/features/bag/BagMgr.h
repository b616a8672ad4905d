// Holds the player's bag.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "features/bag/BagItem.h"
#include "protocol/Forward.h"

namespace kelm {

class BagCommonItem;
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
  // A star soul travels to the place.
  void RequestUse(uint32_t gid, int num, const ProtoBuf::ItemMarkPos& markpos);
  void RequestSellOne(uint32_t gid, int count);
  // Place 0 is a new one; n replaces the nth, counted from 1.
  void RequestMarkStarSoul(const Ptr<BagCommonItem>& bagItem, int itemidx, int posidx);
  // Kind 1 is ordinary equipment, 2 god equipment.
  void RequestPlayerDress(uint32_t gid, ProtoBuf::EEquipPos equipPos, int equipType);
  void RequestEquipUndress(ProtoBuf::EEquipPos equipPos, int equipType);
  void RequestIdentify(int pos);
  // Type 1 is in the bag, 2 in the warehouse, 3 worn.
  void RequestDeleteGodEquip(int index, int gid);
  bool IsBagItem(const Ptr<BagItem>& item) const;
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
  int GetBagItemCount(int id, ItemBindType bindMode = ItemBindType::All) const;
  int maxGridCount() const;
};

}  // namespace kelm
