// How much of each currency the player holds, and which sprite shows it.
#pragma once

#include <cstdint>
#include <string>
#include "features/trade/CurrencyType.h"

namespace kelm {

namespace CurrencyMgr {

uint64_t GetMoneyTypeNum(CurrencyType type);
// Empty for the coin, which has an icon for each of its parts. `add` asks for the variant whose name ends in "1".
std::string GetCurrencyIconByType(CurrencyType type, bool add = false);

}  // namespace CurrencyMgr

}  // namespace kelm
