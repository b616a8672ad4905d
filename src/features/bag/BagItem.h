// The base of every item: a stack in the bag, or one made only to be shown.
//
// One object may stand in several libraries, views and windows at once, and is compared by identity. Make one with
// `MakeBagItem<T>` (or a pool), never by constructing a subclass with an id: the id setter reaches the subclass.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "base/Object.h"
#include "base/Ptr.h"
#include "protocol/Forward.h"

namespace kelm {

// The bind filter of every lookup. As a filter `OutBind` is `All`; an item made from an id with it is unbound.
enum class ItemBindType { NoBind, Bind, All, OutBind };

class BagItem : public Object {
 public:
  // The label kind of equipment, as `type` gives it.
  static constexpr int kEquipType = 4;

  virtual int id() const;
  // Stores the id, then lets the subclass read its rows (InitDataByConfig).
  virtual void set_id(int id);
  virtual int level() const;
  virtual void set_level(int level);
  // The price of one piece at the shop.
  virtual int sellprice() const;
  virtual std::string icon() const = 0;
  virtual std::string desc() const = 0;
  virtual std::string name() const = 0;
  // The package label kind; kEquipType is equipment.
  virtual int type() const = 0;
  // The most pieces one grid of the bag holds. 0 means no limit.
  virtual int OverLap() const;
  virtual int Quality() const = 0;
  // May go to the auction house.
  virtual bool isMarket() const;
  // May be sold to the shop.
  virtual bool isCanSell() const;
  // 1: cannot be given; 2: only whole stacks are given.
  virtual int isGift() const;
  virtual int giveCostType() const;
  virtual int giveCostNum() const;

  // Takes what the server says of one stack.
  virtual void InitNetData(const ProtoBuf::ItemProtoInfo& info);
  // Reads the rows of the id; a subclass keeps what it needs of them.
  virtual void InitDataByConfig();
  // Copies the stack: place, id, count, binding and price. The new mark, the buy-back mark and the level stay.
  virtual void Init(const BagItem& item);
  // A new object of the same class holding the same stack, or nothing for a class that cannot be copied.
  virtual Ptr<BagItem> Clone() const;
  virtual void CopyFrom(const BagItem& item);

  bool IsEquipItem() const;
  // Takes a grid of the bag: equipment does, and items of the item table other than task items.
  bool IsBagItem() const;
  // Ordinary equipment that has been identified.
  bool IsNormalIdentifyEquipItem() const;
  // The profession that it is for, or 0.
  int Vocation() const;

  int ID = 0;
  // The place in the server's container; 0 for an object made only to be shown.
  uint32_t gid = 0;
  // 0 marks an emptied stack.
  int num = 0;
  bool bind = false;
  // Set when the stack arrives; the bag cell shows a mark and clears it.
  bool isNew = false;
  // The object stands in the buy-back list.
  bool isRecycle = false;
  // The server's average purchase price.
  int buyAvePrice = 0;

 private:
  int m_level = 0;
};

// A new item of class T holding `num` pieces of `id` at place `gid`.
template <std::derived_from<BagItem> T>
Ptr<T> MakeBagItem(int id, int num, uint32_t gid = 0) {
  Ptr<T> item = New<T>();
  item->set_id(id);
  item->gid = gid;
  item->num = num;
  return item;
}

}  // namespace kelm
