// Rows whose fight values are easy to work by hand, for the equipment tests.
//
// Attribute-table rows 9 to 12 are worth 2, 3, 0.5 and 1 a point to every profession. The weapon's base attribute
// is row 9 (the player's attribute 11), at 100; its two extras are rows 9 and 10 at 20 and 30, which enter a fight
// value as rows 11 and 12.
#pragma once

#include "features/equipment/EquipItem.h"
#include "protocol/Forward.h"

namespace kelm::EquipmentRows {

inline constexpr int kWeapon = 190900001;
inline constexpr int kGodWeapon = 190900002;
inline constexpr int kRing = 190900006;
inline constexpr int kGem = 170900001;
inline constexpr int kHighGem = 170900002;
inline constexpr int kWarrior = 1;
inline constexpr int kStrengthenPerLevel = 55;

void Put();
// The main player, a warrior of level 30, wears `id` in slot 1, whose strengthen level is `slotLevel`.
Ptr<EquipItem> Wear(int id, int slotLevel);
ProtoBuf::ItemProtoInfo Record(int id, int gid);

}  // namespace kelm::EquipmentRows
