// How much of each currency the player holds, and which sprite shows it.
#pragma once

#include <cstdint>
#include <string>
#include "base/Object.h"
#include "features/trade/CurrencyType.h"

namespace kelm {

namespace CurrencyMgr {

// The argument of UI_Coin.
struct CurrencyChange : Object {
  int type = 0;
};

uint64_t GetMoneyTypeNum(CurrencyType type);
// Empty for the coin, which has an icon for each of its parts. `add` asks for the variant whose name ends in "1".
std::string GetCurrencyIconByType(CurrencyType type, bool add = false);

}  // namespace CurrencyMgr

}  // namespace kelm
