// The instance groups of the sandbox's rows, put into the instance manager as the entry's reply would: for tests of
// the instance windows before or without the server's list.
#pragma once

#include <initializer_list>

namespace kelm {

constexpr int kMineGroup = 7300301;    // alone, five entries a day
constexpr int kCryptGroup = 7300302;   // rooms of up to three
constexpr int kRoostGroup = 7300303;   // opens at level 40
constexpr int kQuarryGroup = 7300304;  // walked into, for the guide
constexpr int kMine = 7300201;
constexpr int kCrypt = 7300202;
constexpr int kCryptLord = 7300501;

void KnowInstanceGroups(std::initializer_list<int> groups = {kMineGroup, kCryptGroup, kRoostGroup, kQuarryGroup});

}  // namespace kelm
