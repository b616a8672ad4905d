// The auction house's fee on a sale: the rate of the constants' row, in percent, taken of the sale's total with the
// fraction dropped, so that the house never takes more than its rate. The sale panels show it and the house takes it.
#pragma once

#include <cstdint>

namespace kelm::AuctionFee {

inline constexpr int kRateRow = 130100058;

// The rate in percent: the row's, kept within 0 and 100; 10 without the row.
uint32_t Percent();
// The fee on a sale of `total`, in the sale's own unit (copper or diamonds).
uint64_t Of(uint64_t total);
// `percent` of `total`, the fraction dropped, exactly: the product that could leave 64 bits is never formed.
uint64_t Of(uint64_t total, uint32_t percent);

}  // namespace kelm::AuctionFee
