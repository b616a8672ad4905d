// How much of each currency the player holds, which sprite shows it and what a few of them are called.
// Nothing is kept here: every answer is read from its source when it is asked for.
#pragma once

#include <cstdint>
#include <string>

#include "base/Object.h"
#include "ui/framework/currency/CurrencyType.h"

namespace kelm {

namespace CurrencyMgr {

enum class CoinRetnType { Runbusiness, Count };

// The argument of UI_Coin.
struct CoinRetnObj : Object {
  CoinRetnType type = CoinRetnType::Runbusiness;
};

// What the player holds of a currency that a feature keeps (the camp's figures, the trade road's coin). The feature
// installs it from its own file; until then that currency counts 0.
using Source = uint64_t (*)();
void SetSource(CurrencyType type, Source source);

// Where the player gets more of a currency (the mall's coin pouch for the coin, the purchase window for diamonds),
// installed by the feature that owns the place. OpenTopUp is false, and opens nothing, for a currency with none.
using TopUp = void (*)();
void SetTopUp(CurrencyType type, TopUp topUp);
bool OpenTopUp(CurrencyType type);

// 0 for a type that names no currency, and for experience, which is not spent.
uint64_t GetMoneyTypeNum(CurrencyType type);
uint64_t GetMoneyTypeNum(int32_t type);
// Empty for the coin, which has an icon for each of its parts. `add` asks for the variant whose name ends in "1".
std::string GetCurrencyIconByType(CurrencyType type, bool add = false);
std::string GetCurrencyIconByType(int32_t type, bool add = false);
// The coin and the two diamonds have names; any other currency is shown by its number.
std::string GetmoneyTypeName(CurrencyType type);

}  // namespace CurrencyMgr

}  // namespace kelm
