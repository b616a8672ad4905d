/*
 * Computes the auction fee, looking up the rate when none is given.
 */
#include "config/lookups/AuctionFee.h"

#include <algorithm>

#include "config/lookups/ConfigMgrEx.h"

namespace kelm::AuctionFee {

namespace {
constexpr int kRateWithoutRow = 10;
}  // namespace

uint32_t Percent() {
  return static_cast<uint32_t>(std::clamp(ConfigMgrEx::GetConstant(kRateRow, kRateWithoutRow), 0, 100));
}

uint64_t Of(uint64_t total) { return Of(total, Percent()); }

// For 259 at 10 percent: 20 from the hundreds, 5 from the rest, 25 in all.
uint64_t Of(uint64_t total, uint32_t percent) { return total / 100 * percent + total % 100 * percent / 100; }

}  // namespace kelm::AuctionFee
