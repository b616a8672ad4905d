/*
 * Serves the auction house with shared lookups: categories to server filters, item ids to
 * categories, level labels, the time left of a listing, and pad text to numbers. It also opens the
 * window, and passes server replies on by wrapping each with its type into a UIAuctionEvent.
 * InitTime has to be called when listings arrive, since GetLeftTimeHM counts from that moment. The
 * labels are read from the config once, so the config must be loaded before the instance is first
 * made.
 */
#include "features/trade/auction/AuctionHouseData.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/lookups/Texts.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Msg.h"
#include "config/tables/Ui.h"
#include "core/events/GameEvent.h"
#include "features/guides/Unlocks.h"
#include "features/trade/auction/AuctionSellView.h"
#include "features/trade/windows/WinMallParam.h"
#include "protocol/Attributes.h"
#include "protocol/Trade.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

using C = CategoriesType;
using F = ProtoBuf::AuctioneerFilterItemReq::FilterType;

constexpr int kMsgLeftTime = 100537;  // "{0}:{1}", hours and minutes

// The constructor copies these pairs into CateDict; a category left out here would make FilterOf
// return 0.
constexpr std::pair<C, F> kFilters[] = {
    {C::NONE, F::NONE},
    {C::武器, F::en_Big_Equip},
    {C::大剑, F::DaJian},
    {C::法杖, F::FaZhang},
    {C::匕首, F::BiShou},
    {C::弓箭, F::GongJian},
    {C::手杖, F::ShouZhang},
    {C::防具, F::en_Big_Defend},
    {C::衣服, F::YiFu},
    {C::披风, F::PiFeng},
    {C::靴子, F::XueZi},
    {C::首饰, F::en_Big_Jewelry},
    {C::项链, F::XiangLian},
    {C::戒指, F::JieZi},
    {C::手镯, F::ShouZhuo},
    {C::护符, F::HuFu},
    {C::药水, F::en_Big_YaoShui},
    {C::生命药水, F::HpYaoShui},
    {C::魔力药水, F::MpYaoShui},
    {C::副业, F::en_Big_ByWork},
    {C::采药产物, F::YaoCai},
    {C::挖矿产物, F::KuanShi},
    {C::垂钓产物, F::Fish},
    {C::狩猎产物, F::PiMao},
    {C::打造, F::en_Big_Forge},
    {C::加工产物, F::BuffYaoShui},
    {C::装备卷轴, F::EquipZhiTu},
    {C::养成, F::en_Big_YangCheng},
    {C::属性宝石, F::BaoShi},
    {C::精炼材料, F::JingLianCaiLiao},
    {C::神格材料, F::QiangHuaCaiLiao},
    {C::其他, F::en_Big_Other},
    {C::我的关注, F::en_Big_GuanZhu},
};

// Rows of the interface texts behind each level choice.
constexpr std::array<int, 8> kLevelKeys{1, 2, 3, 4, 5, 6, 7, 8};
// Keys 1, 2 and 3 are shared with the bands, so a change to those texts shows in both lists. The
// order must be that of SearchLevelSingular, which is read at the same index.
constexpr std::array<int, 11> kLevelKeysSingular{1, 2, 9, 10, 11, 12, 13, 14, 15, 16, 3};

std::string LevelLabel(int key) {
  const auto row = ConfigMgr::GetUiAuctionHouseUICfg(key);
  return row ? row->notesContent : "";
}

template <size_t N>
std::array<std::string, N> Labels(const std::array<int, N>& keys) {
  std::array<std::string, N> labels;
  for (size_t i = 0; i < N; ++i) labels[i] = LevelLabel(keys[i]);
  return labels;
}

// Single sub types and closed ranges are tried in turn: 30 gives 属性宝石, 151 gives 精炼材料. Whatever
// fits none of them, such as 3, becomes 其他.
C ItemCategory(int subType) {
  if (subType == 1) return C::生命药水;
  if (subType == 2) return C::魔力药水;
  if (subType >= 21 && subType <= 50) return C::属性宝石;
  if (subType >= 101 && subType <= 150) return C::神格材料;
  if (subType >= 151 && subType <= 500) return C::精炼材料;
  if (subType >= 501 && subType <= 550) return C::装备卷轴;
  if (subType == 551) return C::采药产物;
  if (subType == 552) return C::挖矿产物;
  if (subType == 553) return C::垂钓产物;
  if (subType == 554) return C::狩猎产物;
  if (subType >= 556 && subType <= 559) return C::加工产物;
  return C::其他;
}

C EquipmentCategory(int position, int profession) {
  constexpr int kWeapon = 1;
  // The five weapon categories must follow each other in the enum in profession order: profession
  // 3 gives the value of 大剑 plus 2. A weapon with a profession outside 1 to 5 ends as 其他.
  if (position == kWeapon && profession >= 1 && profession <= 5) {
    return static_cast<C>(static_cast<int>(C::大剑) + profession - 1);
  }
  switch (position) {
    case 2:
      return C::衣服;
    case 3:
      return C::披风;
    case 4:
      return C::靴子;
    case 5:
      return C::项链;
    case 6:
      return C::戒指;
    case 7:
      return C::手镯;
    case 8:
      return C::护符;
    default:
      return C::其他;
  }
}

template <class T>
T ParseGrouped(std::string_view text) {
  // An untouched field is empty and counts as 0.
  if (text.empty()) return 0;
  // Grouping commas go first, so 1,250 reads as 1250. The range check then stops the final cast
  // from cutting a number: 4294967296 as uint32_t throws instead of turning into 0.
  const std::string digits = ReplaceAll(text, ",", "");
  const std::optional<uint64_t> number = ParseUInt64(digits);
  if (!number || *number > std::numeric_limits<T>::max()) {
    throw std::invalid_argument(Format("not a number of the pad: {0}", text));
  }
  return static_cast<T>(*number);
}

}  // namespace

const std::array<std::string, 8>& AuctionHouseData::LevelBtnTxt() {
  // Built on the first call and kept, so callers may hold the reference.
  static const std::array<std::string, 8> labels = Labels(kLevelKeys);
  return labels;
}

const std::array<std::string, 11>& AuctionHouseData::LevelBtnTxtSingular() {
  static const std::array<std::string, 11> labels = Labels(kLevelKeysSingular);
  return labels;
}

AuctionHouseData::AuctionHouseData() {
  for (const auto& [category, filter] : kFilters) CateDict.Set(category, static_cast<int32_t>(filter));
  // Called for their effect: both label sets are built now instead of when a panel first asks.
  LevelBtnTxt();
  LevelBtnTxtSingular();
}

AuctionHouseData& AuctionHouseData::Instance() { return Inst(); }

void AuctionHouseData::OpenAuction(int itemId) {
  if (!Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_AUCTIONEER)) return;
  Ptr<IWinParam> param;
  // An id below 1 opens the window with a null parameter.
  if (itemId >= 1) {
    const auto mall = New<WinMallParam>();
    mall->m_ItemId = itemId;
    param = mall;
  }
  UIMgr::Inst().Open(WinID::AuctionHouse, param);
}

void AuctionHouseData::JumpToSell(const Ptr<BagItem>& item) {
  if (!Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_AUCTIONEER)) return;
  // Set only past the unlock check, so a locked auction house leaves no item waiting, and before
  // Open, so the item is in place when the window opens.
  AuctionSellView::AutoSellItem = item;
  UIMgr::Inst().Open(WinID::AuctionHouse, New<WinMallParam>());
}

CategoriesType AuctionHouseData::TransType(int id) {
  // The item table wins if an id is in both tables; an id in neither falls to 其他.
  if (const auto item = ConfigMgr::GetItemItemCfg(id)) return ItemCategory(item->subType);
  if (const auto equipment = ConfigMgr::GetEquipEquipCfg(id)) {
    return EquipmentCategory(equipment->position, equipment->profession);
  }
  return C::其他;
}

int32_t AuctionHouseData::FilterOf(CategoriesType category) const { return CateDict.GetOr(category, 0); }

void AuctionHouseData::InitTime() { InitServerSec = GameData::Inst().CurTime(); }

std::string AuctionHouseData::GetLeftTimeHM(uint32_t secondsLeft) const {
  const uint32_t now = GameData::Inst().CurTime();
  // Both differences stop at 0, as unsigned subtraction would wrap to a huge time. With
  // InitServerSec 1000, now 1600 and secondsLeft 6000, 600 have passed and 5400 remain, which the
  // fallback pattern shows as 01:30.
  const uint32_t elapsed = now > InitServerSec ? now - InitServerSec : 0;
  const uint32_t left = secondsLeft > elapsed ? secondsLeft - elapsed : 0;
  const auto row = ConfigMgr::GetMsgMsgCfg(kMsgLeftTime);
  const std::string pattern = row ? row->content : "{0}:{1}";
  return Format(pattern, Format("{0:D2}", left / 3600 % 24), Format("{0:D2}", left / 60 % 60));
}

uint32_t AuctionHouseData::TextToUInt(std::string_view text) { return ParseGrouped<uint32_t>(text); }

uint64_t AuctionHouseData::TextToUInt64(std::string_view text) { return ParseGrouped<uint64_t>(text); }

// Receivers choose their cast by DataType, so the type must name the message put in Data; the
// methods below fix each pair.
void AuctionHouseData::Dispatch(AuctionNetDataType type, Any reply) {
  const auto data = New<AuctionNetData>();
  data->DataType = type;
  data->Data = std::move(reply);
  GameEvent::Inst().DispatchEvent(enumGameEvent::UIAuctionEvent, data);
}

void AuctionHouseData::DispatchSearchResult(const ProtoBuf::AuctioneerSearchItemRsp& reply) {
  Dispatch(AuctionNetDataType::SearchResult, reply);
}

void AuctionHouseData::DispatchAuctioneerBuyItemRsp(const ProtoBuf::AuctioneerBuyItemRsp& reply) {
  Dispatch(AuctionNetDataType::BuyResult, reply);
}

void AuctionHouseData::DispatchAuctioneerSaleItemRsp(const ProtoBuf::AuctioneerSaleItemRsp& reply) {
  Dispatch(AuctionNetDataType::SellResult, reply);
}

void AuctionHouseData::DispatchAuctioneerMysaleItemListRsp(const ProtoBuf::AuctioneerMysaleItemListRsp& reply) {
  Dispatch(AuctionNetDataType::MySellListResult, reply);
}

void AuctionHouseData::DispatchAuctioneerSoldOutRsp(const ProtoBuf::AuctioneerSoldOutRsp& reply) {
  Dispatch(AuctionNetDataType::OffShelvesResult, reply);
}

void AuctionHouseData::DispatchAuctioneerSamItemListRsp(const ProtoBuf::AuctioneerSamItemListRsp& reply) {
  Dispatch(AuctionNetDataType::OtherSellListResult, reply);
}

void AuctionHouseData::DispatchAuctioneerAddFocusIdRsp(const ProtoBuf::AuctioneerAddFocusIdRsp& reply) {
  Dispatch(AuctionNetDataType::AddFocusResult, reply);
}

void AuctionHouseData::DispatchAuctioneerDeleteFocusIdRsp(const ProtoBuf::AuctioneerDeleteFocusIdRsp& reply) {
  Dispatch(AuctionNetDataType::RemoveFocusResult, reply);
}

void AuctionHouseData::DispatchAuctioneerPriceRsp(const ProtoBuf::AuctioneerItemPriceRsp& reply) {
  Dispatch(AuctionNetDataType::PriceResult, reply);
}

}  // namespace kelm
