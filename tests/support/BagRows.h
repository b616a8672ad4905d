// Items of the sandbox's tables that many tests hand to the bag, and ways to make stacks and server records of them.
#pragma once

#include <cstdint>

#include "features/bag/BagCommonItem.h"
#include "protocol/Records.h"

namespace kelm {
class TestServer;
}

namespace kelm::BagRows {

inline constexpr int kMilitiaSword = 190101001;  // a warrior's weapon
inline constexpr int kRing = 190101003;
inline constexpr int kBow = 190104001;  // a hunter's weapon
// Better than the militia's sword, for the same profession.
inline constexpr int kIronSword = 190201001;
inline constexpr int kBronzeBlade = 190601001;
inline constexpr int kWardensCoat = 190601003;

// The forge's gems, runes and materials, and the ore that a new hero carries.
inline constexpr int kIronOre = 180102001;    // material, quality 1
inline constexpr int kMoonpetal = 180102002;  // material, quality 2
inline constexpr int kCrystal = 180102003;    // material, not tradable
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

// Draughts, a broth, the bag's expansion, a quest item, and an id that no table has.
inline constexpr int kHealing = 180101001;  // daily, 99 a stack, cools alone for 3 s
inline constexpr int kMana = 180101002;
inline constexpr int kBroth = 180101003;  // cools with its group 7 for 10 s, needs level 5
inline constexpr int kExpansion = 180109001;
inline constexpr int kPelt = 180103001;     // quest item
inline constexpr int kUnknown = 180199999;  // in no table

// A stack of an item of the item table.
Ptr<BagCommonItem> Stack(int id, int num, uint32_t gid = 0, bool bound = false);
// What the server says of a stack.
ProtoBuf::ItemProtoInfo Record(int id, int num, int gid, bool bound = false);

// An identified iron sword as the server sends it, with one base attribute: attack (the player's attribute 11).
ProtoBuf::ItemProtoInfo IronSword(uint32_t attack, int refineLevel = 0);

// Puts that many of an item in the sandbox's bag, as a shop or a drop would, bound to the role or not, and lets the
// server's updates go out; false when the bag has no room for them.
bool Stock(TestServer& server, uint32_t item, int count, bool bound = false);

}  // namespace kelm::BagRows
