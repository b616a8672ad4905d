// The sandbox's Gifts pages, by the ids of their rows, as the Gifts window's tests and journeys open them.
#pragma once

namespace kelm::WelfarePageIds {

constexpr int kDaily = 690102005;
constexpr int kSevenDay = 690102004;
constexpr int kOnline = 690102003;
constexpr int kGrowthFund = 690102007;
constexpr int kWorldMaster = 690101016;
constexpr int kGiftCode = 690101018;
constexpr int kExpBack = 690101019;
constexpr int kVow = 690104024;
constexpr int kLottery = 690101017;
constexpr int kReservations = 690103023;

}  // namespace kelm::WelfarePageIds
