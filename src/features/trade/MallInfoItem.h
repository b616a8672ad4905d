// One offer of a shop built on the mall tables: its row of the mall table, read afresh on every access, joined with
// what the server last said of it.
#pragma once

#include <cstdint>
#include <string>

#include "base/Ptr.h"
#include "config/Row.h"
#include "protocol/Forward.h"

namespace kelm {

class BagItem;
struct EquipEquipConfig;
struct ItemItemConfig;
struct MallMallConfig;

class MallInfoItem : public Object {
 public:
  using InCrowdHeap = void;
  // Takes the row's id and forgets the server's state; an offer with a sale time starts closed.
  void InitConfigData(const Row<MallMallConfig>& row);
  // Page data (651) and page refreshes (656).
  void InitNetData(const MallProtoInfo& info);
  // A change notification (653).
  void InitNetData(const Mall_Chang_Notify& notify);
  // The time reply (654).
  void InitNetData(const Mall_GetTimeRsp& reply);

  Row<MallMallConfig> config() const;
  int itemID() const;
  int mallType() const;
  int moneyType() const;
  std::string moneyIcon() const;
  Row<ItemItemConfig> itemConfig() const;
  Row<EquipEquipConfig> equipConfig() const;
  // True unless only the equipment table knows the item.
  bool isItem() const;
  std::string icon() const;
  std::string name() const;
  std::string desc() const;
  int Quality() const;
  std::string descriptionFun() const;

  // The shown unit price before the discount: the row's until a shop sets its own.
  int price();
  void set_price(int value);
  std::string sPrice();
  float discount() const;
  bool isDiscount() const;
  std::string sDiscount() const;
  // The unit price after the discount, rounded up to a whole unit.
  int totalPrice();
  std::string sTotalPrice();

  int configClose() const;
  int priority() const;
  int shipmentsQuantity() const;
  bool limitBuyAmount() const;
  bool limitRefreshTime() const;
  bool limitGoodsAmount() const;
  bool limitGoodsRefreshTime() const;
  bool openTimeConfig() const;
  // Neither a purchase nor a stock limit: a count is capped by the item's stack.
  bool isUseStackLimit() const;
  int stackLimit() const;
  // True when the player's VIP level is below the offer's.
  bool vipLimit() const;
  // True when the player's level is outside the offer's range.
  bool levelLimit() const;
  // The item that shows the offer in slots, made on first read.
  Ptr<BagItem> bagItem();

  // What a page's reply sets comes first, so that taking in a long page touches one cache line of each offer.
  int id = 0;  // its mall id
  // What is left to buy under the offer's limits.
  uint32_t amount = 0;
  // 1 hides the offer; change notifications also send 2.
  int isClose = 0;
  uint32_t buyPrice = 0;
  uint32_t sellPrice = 0;
  bool soldOut = false;
  bool hasRefresh = false;
  // Seconds to the next refresh of the amounts, and of the sale still to run, as the server last sent them.
  uint64_t time = 0;
  uint64_t openTime = 0;
  int showPrice = -1;

 private:
  Ptr<BagItem> mItem;
};

// The order of fashion offers: the player's own profession first, then by profession.
class MallItemCmp {
 public:
  static int Compare(const Ptr<MallInfoItem>& x, const Ptr<MallInfoItem>& y);
};

}  // namespace kelm
