// The rules that every shop buys by, written once: the kinds of mall page, the rates that the mall's constants give,
// how many pieces a purse pays for, which of an offer's limits refuses a count, and whether the purse pays a total.
// Each panel keeps its own messages; these only answer. The auction's fee is `AuctionFee`, which the house takes too.
#pragma once

#include <cstdint>
#include <optional>

#include "protocol/Forward.h"

namespace kelm {

class MallInfoItem;
enum class CurrencyType;

namespace TradeRules {

// The kinds of mall page: the `groupType` of a MallMalltype row.
enum PageGroup : int {
  kMainMall = 1,
  // A page whose data lists only the offers that are open; 4 and 5 are listed so too.
  kListedOnly = 2,
  kNpcMall = 3,
  kSocietyBuy = 4,
  kSocietySell = 5,
  kRideCards = 8,
  kWelfare = 9,
};

// Rows of the mall's constants.
constexpr int kBoundDiamondRate = 130100029;  // diamonds that stand in for one missing bound diamond

// A fashion owned for good has this time left.
constexpr int kOwnedForGood = -10000;
// A mount card's duration that makes the mount the player's for good.
constexpr int kPermanentCard = -1;

// The kind of the page of that mall type; 0 without a row.
int PageGroupOf(int mallType);

// The pieces that `held` pays for at `unitPrice` each: none at a price of 0 or less, and never more than an int32.
int Affordable(uint64_t held, int64_t unitPrice);

// The first of an offer's limits that refuses `count` pieces, in the order that the panels check them.
enum class Limit { None, Level, Vip, BuyLimit, Stock };
Limit Refusing(MallInfoItem& offer, int64_t count);

// Whether the purse holds `total` of a currency, or of the attribute that counts one; a total of 0 or less is always
// held.
bool Holds(CurrencyType currency, int64_t total);
bool Holds(PlayerAttr attribute, int64_t total);
// Whether the diamonds of both kinds together make `total`, for a price that either kind may pay.
bool HoldsDiamonds(int64_t total);

// A total in bound diamonds: the diamonds that must make up what the bound diamonds lack (0 when they suffice), or
// nothing when the diamonds do not suffice either.
std::optional<int64_t> DiamondsForShortfall(int64_t total);
// The largest total in bound diamonds that the purse pays: its bound diamonds, and as many more as its diamonds make
// up at the rate that `DiamondsForShortfall` charges.
uint64_t BoundDiamondsPayable();

}  // namespace TradeRules

}  // namespace kelm
