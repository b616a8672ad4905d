// The sandbox's items, as the bag's tests name them, and ways to make stacks and server records of them.
#pragma once

#include <cstdint>

#include "features/bag/BagCommonItem.h"
#include "protocol/Records.h"

namespace kelm::BagRows {

inline constexpr int kHealing = 180101001;  // daily, 99 a stack, cools alone for 3 s
inline constexpr int kMana = 180101002;
inline constexpr int kBroth = 180101003;  // cools with its group 7 for 10 s, needs level 5
inline constexpr int kExpansion = 180109001;
inline constexpr int kOre = 180102001;        // material, quality 1
inline constexpr int kMoonpetal = 180102002;  // material, quality 2
inline constexpr int kCrystal = 180102003;    // material, not tradable
inline constexpr int kPelt = 180103001;       // quest item
inline constexpr int kSword = 190101001;      // a warrior's weapon
inline constexpr int kRing = 190101003;
inline constexpr int kBow = 190104001;      // a hunter's weapon
inline constexpr int kUnknown = 180199999;  // in no table

// A stack of an item of the item table.
Ptr<BagCommonItem> Stack(int id, int num, uint32_t gid = 0, bool bound = false);
// What the server says of a stack.
ProtoBuf::ItemProtoInfo Record(int id, int num, int gid, bool bound = false);

}  // namespace kelm::BagRows
