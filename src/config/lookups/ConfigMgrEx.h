// Lookups that go by something other than a table's key, or that stand in for a missing row. Each search gives the
// first match in file order, or no row.
#pragma once

#include <string>
#include <string_view>

#include "config/Row.h"

namespace kelm {

struct BoxSonConfig;
struct EmblemZuhe_shengjiConfig;
struct EquipGemlimtConfig;
struct ItemItemConfig;
struct MapMapConfig;
struct RechargeRechargeConfig;
struct RoleBornConfig;

namespace ConfigMgrEx {

// The value of a constant row, or `fallback` where the table has none.
int GetConstant(int id, int fallback = 0);

Row<RoleBornConfig> GetBornConfig(int profession, int gender);

// What a box holds for such a player.
Row<BoxSonConfig> GetBoxSonEx(int boxId, int profession, int sex, int level);

Row<EmblemZuhe_shengjiConfig> GetEmblemZuhe_shengjiConfig(int suitType, int suitLv);

Row<EquipGemlimtConfig> GetEquipGrade(int wearLevel);
Row<EquipGemlimtConfig> GetGemGrade(int gemLevel);
// The percentage of its value that a gem keeps at that difference of grades; 0 when the table has none.
int GetEquipGemGradeRatio(int difference);
// The thousandths of each base attribute that one strengthen level of its slot adds to a piece of that quality and
// wear level; 0 when no strengthen row is of them, and such a piece gains nothing by strengthening.
int GetStrengthenGain(int quality, int wearLevel);
bool IsRuneItem(const Row<ItemItemConfig>& item);

// The map's extent, raised to a power of two from 64 to 8192.
int GetMapWidth(const Row<MapMapConfig>& map);
int GetMapHeight(const Row<MapMapConfig>& map);
int GetMapOrignConfigLen(const Row<MapMapConfig>& map);

// From a product to its code on this build's channel, and back.
std::string GetChannelPoint(const Row<RechargeRechargeConfig>& product);
Row<RechargeRechargeConfig> GetChannelConfig(std::string_view code);

}  // namespace ConfigMgrEx
}  // namespace kelm
