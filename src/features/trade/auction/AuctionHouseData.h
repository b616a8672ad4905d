// The auction house's fixed tables and its way in: the categories and the filter type each asks the server for, the
// level choices with their labels, the category of an item, the time left of a listing, and one UIAuctionEvent for
// each auction reply. It keeps no listings: the server holds them, and the open views read each reply as it comes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Any.h"
#include "base/Dict.h"
#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class BagItem;

// A main category is followed by its sub-categories, and each group ends with a marker that is never shown.
enum class CategoriesType {
  武器 = 0,
  大剑,
  法杖,
  匕首,
  弓箭,
  手杖,
  WEAPONCOUNT,
  防具 = 7,
  衣服,
  披风,
  靴子,
  ARMORCOUNT,
  首饰 = 12,
  项链,
  戒指,
  手镯,
  护符,
  JEWELRYCOUNT,
  药水 = 18,
  生命药水,
  魔力药水,
  POTIONCOUNT,
  副业 = 22,
  采药产物,
  挖矿产物,
  垂钓产物,
  狩猎产物,
  AVOCATIONCOUNT,
  打造 = 28,
  加工产物,
  装备卷轴,
  MAKECOUNT,
  养成 = 32,
  属性宝石,
  精炼材料,
  神格材料,
  DEVELOPCOUNT,
  其他 = 37,
  OTHERCOUNT,
  我的关注 = 39,
  MINECOUNT,
  NONE = 41,
};

class AuctionHouseData : public ISingleton<AuctionHouseData> {
 public:
  // Which reply an event carries.
  enum class AuctionNetDataType {
    SearchResult,
    BuyResult,
    SellResult,
    MySellListResult,
    OffShelvesResult,
    OtherSellListResult,
    AddFocusResult,
    RemoveFocusResult,
    PriceResult,
  };
  // The choices of the search panel, in the order of the request's own.
  enum class AuctionSearchType { 全部, 战士装备, 法师装备, 刺客装备, 射手装备, 牧师装备, 养成, 副业, 药水, 其他 };
  enum class QualityType { 全部, 白色, 绿色, 蓝色, 紫色, 金色, 红色 };

  // The payload of UIAuctionEvent; a new one for every reply. Data holds the reply message of that kind.
  struct AuctionNetData : Object {
    AuctionNetDataType DataType = AuctionNetDataType::SearchResult;
    Any Data;
  };

  // Level 0 stands for every level.
  static constexpr std::array<uint32_t, 8> SearchLevel{0, 1, 10, 20, 30, 40, 50, 60};
  static constexpr std::array<uint32_t, 11> SearchLevelSingular{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // The labels of those choices, read from the interface texts on first use.
  static const std::array<std::string, 8>& LevelBtnTxt();
  static const std::array<std::string, 11>& LevelBtnTxtSingular();
  // The goods row last clicked in the goods list in front; a view that receives a new list sets it back to 0.
  static inline int CurrentGoodsIndex = 0;

  AuctionHouseData();
  static AuctionHouseData& Instance();

  // At that item's category, or on no category for an id below 1.
  void OpenAuction(int itemId);
  // Opens the sale side with that item chosen.
  void JumpToSell(const Ptr<BagItem>& item);

  // The item table is asked first; an id of neither table is `其他`.
  static CategoriesType TransType(int id);
  // The filter type of the request for a category (a value of AuctioneerFilterItemReq::FilterType); 0 for NONE and
  // for the markers, which have none.
  int32_t FilterOf(CategoriesType category) const;

  // The time base of the time-left texts: when the last goods list arrived.
  void InitTime();
  // Two-digit hours and minutes of what is left of `secondsLeft`, counted from InitTime.
  std::string GetLeftTimeHM(uint32_t secondsLeft) const;

  // The labels of the number pad: "," between groups. Empty gives 0; anything but digits throws.
  static uint32_t TextToUInt(std::string_view text);
  static uint64_t TextToUInt64(std::string_view text);

  void DispatchSearchResult(const ProtoBuf::AuctioneerSearchItemRsp& reply);
  void DispatchAuctioneerBuyItemRsp(const ProtoBuf::AuctioneerBuyItemRsp& reply);
  void DispatchAuctioneerSaleItemRsp(const ProtoBuf::AuctioneerSaleItemRsp& reply);
  void DispatchAuctioneerMysaleItemListRsp(const ProtoBuf::AuctioneerMysaleItemListRsp& reply);
  void DispatchAuctioneerSoldOutRsp(const ProtoBuf::AuctioneerSoldOutRsp& reply);
  void DispatchAuctioneerSamItemListRsp(const ProtoBuf::AuctioneerSamItemListRsp& reply);
  void DispatchAuctioneerAddFocusIdRsp(const ProtoBuf::AuctioneerAddFocusIdRsp& reply);
  void DispatchAuctioneerDeleteFocusIdRsp(const ProtoBuf::AuctioneerDeleteFocusIdRsp& reply);
  void DispatchAuctioneerPriceRsp(const ProtoBuf::AuctioneerItemPriceRsp& reply);

  // Category to filter type, as FilterOf reads it.
  Dict<CategoriesType, int32_t> CateDict;
  uint32_t InitServerSec = 0;

 private:
  void Dispatch(AuctionNetDataType type, Any reply);
};

}  // namespace kelm
