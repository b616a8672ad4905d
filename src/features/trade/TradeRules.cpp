/*
 * Answers shop questions from the player's holdings, an offer's limits and the config tables as
 * they are at the call, keeping no state of its own. Prices and counts come in signed and holdings
 * are unsigned, so negative totals are clamped to 0 before a comparison.
 */
#include "features/trade/TradeRules.h"

#include <algorithm>
#include <limits>

#include "base/Checked.h"
#include "config/tables/Mall.h"
#include "features/trade/MallInfoItem.h"
#include "protocol/Attributes.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

int TradeRules::PageGroupOf(int mallType) {
  const auto page = ConfigMgr::GetMallMalltypeCfg(mallType);
  return page ? page->groupType : 0;
}

int TradeRules::Affordable(uint64_t held, int64_t unitPrice) {
  // This also keeps the division below from a zero divisor. Holding 1000 at a price of 300 gives
  // 3.
  if (unitPrice <= 0) return 0;
  return static_cast<int>(
      std::min<uint64_t>(held / static_cast<uint64_t>(unitPrice), std::numeric_limits<int32_t>::max()));
}

TradeRules::Limit TradeRules::Refusing(MallInfoItem& offer, int64_t count) {
  if (offer.levelLimit()) return Limit::Level;
  if (offer.vipLimit()) return Limit::Vip;
  // Compared as signed 64-bit values; the amount left matters only if one of the two limits below
  // applies.
  const bool tooMany = static_cast<int64_t>(offer.amount) < count;
  if (tooMany && offer.limitBuyAmount()) return Limit::BuyLimit;
  if (tooMany && offer.limitGoodsAmount()) return Limit::Stock;
  return Limit::None;
}

bool TradeRules::Holds(CurrencyType currency, int64_t total) {
  return CurrencyMgr::GetMoneyTypeNum(currency) >= static_cast<uint64_t>(std::max<int64_t>(total, 0));
}

bool TradeRules::Holds(PlayerAttr attribute, int64_t total) {
  // Only the coin is kept in 64 bits; the other holdings are 32-bit attributes.
  const auto& player = *GameData::playerProperty();
  const uint64_t held = attribute == PlayerAttr::P_GOLD ? player.GetAttr64(attribute) : player.GetAttr(attribute);
  return held >= static_cast<uint64_t>(std::max<int64_t>(total, 0));
}

bool TradeRules::HoldsDiamonds(int64_t total) {
  const uint64_t held =
      CurrencyMgr::GetMoneyTypeNum(CurrencyType::Diamond) + CurrencyMgr::GetMoneyTypeNum(CurrencyType::BindDiamond);
  return held >= static_cast<uint64_t>(std::max<int64_t>(total, 0));
}

std::optional<int64_t> TradeRules::DiamondsForShortfall(int64_t total) {
  // With a total of 100, 60 bound diamonds and a rate of 10, 40 are lacking. 500 diamonds cover
  // 50, so the answer is 400; 390 cover only 39, so it is nothing.
  const int64_t shortfall = total - static_cast<int64_t>(CurrencyMgr::GetMoneyTypeNum(CurrencyType::BindDiamond));
  if (shortfall <= 0) return 0;
  const auto rate = static_cast<uint64_t>(UIUtility::GetMallConstantConfig(kBoundDiamondRate));
  if (static_cast<uint64_t>(shortfall) > Divide(CurrencyMgr::GetMoneyTypeNum(CurrencyType::Diamond), rate)) {
    return std::nullopt;
  }
  return static_cast<int64_t>(rate) * shortfall;
}

uint64_t TradeRules::BoundDiamondsPayable() {
  const auto rate = static_cast<uint64_t>(UIUtility::GetMallConstantConfig(kBoundDiamondRate));
  // Divides just as DiamondsForShortfall does, so the two agree: 60 bound diamonds and 500
  // diamonds at a rate of 10 give 110, and 111 would be refused there.
  return CurrencyMgr::GetMoneyTypeNum(CurrencyType::BindDiamond) +
         Divide(CurrencyMgr::GetMoneyTypeNum(CurrencyType::Diamond), rate);
}

}  // namespace kelm
