/*
 * Reports a balance of 0 for every type of currency.
 */
#include "features/trade/CurrencyMgr.h"

namespace kelm {

uint64_t CurrencyMgr::GetMoneyTypeNum(CurrencyType) { return 0; }

}  // namespace kelm
