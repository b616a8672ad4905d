// Items of the sandbox's tables that many tests hand to the bag.
#pragma once

#include <cstdint>

#include "protocol/Forward.h"

namespace kelm {
class TestServer;
}

namespace kelm::BagRows {

inline constexpr int kMilitiaSword = 190101001;
// Better than the militia's sword, for the same profession.
inline constexpr int kIronSword = 190201001;
inline constexpr int kBronzeBlade = 190601001;
inline constexpr int kWardensCoat = 190601003;

// The forge's gems, runes and materials, and the ore that a new hero carries.
inline constexpr int kIronOre = 180102001;
inline constexpr int kRuby = 181601001;
inline constexpr int kRuby2 = 181601002;
inline constexpr int kRuby3 = 181601003;
inline constexpr int kGarnet = 181601004;
inline constexpr int kScrap = 181601010;
inline constexpr int kSeerStone = 181601011;
inline constexpr int kBronzeIngot = 181601012;
inline constexpr int kSteelBar = 181601013;
inline constexpr int kEdgeRune = 181601021;
inline constexpr int kWallRune = 181601023;

// An identified iron sword as the server sends it, with one base attribute: attack (the player's attribute 11).
ProtoBuf::ItemProtoInfo IronSword(uint32_t attack, int refineLevel = 0);

// Puts that many of an item in the sandbox's bag, as a shop or a drop would, bound to the role or not, and lets the
// server's updates go out; false when the bag has no room for them.
bool Stock(TestServer& server, uint32_t item, int count, bool bound = false);

}  // namespace kelm::BagRows
