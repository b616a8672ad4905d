// Items of the sandbox's tables that many tests hand to the bag.
#pragma once

#include <cstdint>

#include "protocol/Forward.h"

namespace kelm::BagRows {

inline constexpr int kMilitiaSword = 190101001;
// Better than the militia's sword, for the same profession.
inline constexpr int kIronSword = 190201001;

// An identified iron sword as the server sends it, with one base attribute: attack (the player's attribute 11).
ProtoBuf::ItemProtoInfo IronSword(uint32_t attack, int refineLevel = 0);

}  // namespace kelm::BagRows
