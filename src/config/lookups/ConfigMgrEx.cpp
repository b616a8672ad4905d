/*
 * Searches the config tables by conditions other than the key and derives values from the rows
 * found. Most searches walk the rows in file order through FirstWhere, so where several rows
 * match, their order in the file decides. Functions that return a number turn a missing row into a
 * fallback, while those that take a row handle use it untested and throw if the row is missing.
 */
#include "config/lookups/ConfigMgrEx.h"

#include <algorithm>
#include <bit>

#include "config/tables/Box.h"
#include "config/tables/Constant.h"
#include "config/tables/Emblem.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Map.h"
#include "config/tables/Recharge.h"
#include "config/tables/Role.h"
#include "core/GlobalSettings.h"

namespace kelm::ConfigMgrEx {
namespace {

constexpr int kAnyone = -1;
constexpr int kFirstRuneSubType = 51;
constexpr int kLastRuneSubType = 90;
constexpr int kSmallestMapPicture = 64;
constexpr int kLargestMapPicture = 8192;

bool Suits(const BoxDropSonConfig& son, int profession, int sex, int level) {
  // Each condition is waived by -1 on its own, and both level bounds are inclusive: minlv 10 with
  // maxlv -1 suits level 10 and everything above.
  return (son.profession == kAnyone || son.profession == profession) && (son.Sex == kAnyone || son.Sex == sex) &&
         (son.minlv == kAnyone || son.minlv <= level) && (son.maxlv == kAnyone || son.maxlv >= level);
}

int PictureSize(int extent) {
  // The clamp comes first, so that a negative extent never reaches the unsigned conversion. 30
  // gives 64, 1000 gives 1024, 1025 gives 2048 and 9000 gives 8192.
  return static_cast<int>(std::bit_ceil<unsigned>(std::clamp(extent, kSmallestMapPicture, kLargestMapPicture)));
}

bool IsOwnChannel(const RechargeRechargeChannelConfig& channel) { return channel.id == GlobalSettings::platformType; }

RowMap<EquipGemlimtConfig> GemLimits() { return ConfigMgr::Inst().EquipGemlimt.configs(); }

}  // namespace

int GetConstant(int id, int fallback) {
  // The fallback stands in for a missing row only; a row that holds 0 gives 0.
  const Row<ConstantConstantConfig> row = ConfigMgr::GetConstantConstantCfg(id);
  return row ? row->constantdata : fallback;
}

Row<RoleBornConfig> GetBornConfig(int profession, int gender) {
  return ConfigMgr::Inst().RoleBorn.configs().FirstWhere(
      [&](const auto& row) { return row.professionID == profession && row.gender == gender; });
}

Row<BoxSonConfig> GetBoxSonEx(int boxId, int profession, int sex, int level) {
  const auto box = ConfigMgr::GetBoxDropCfg(boxId);
  if (!box) return nullptr;
  for (const auto& son : box->Son) {
    // The first suitable entry settles the result. If its Id has no row, the search does not go on
    // to later entries.
    if (Suits(son, profession, sex, level)) return ConfigMgr::GetBoxSonCfg(son.Id);
  }
  return nullptr;
}

Row<EmblemZuhe_shengjiConfig> GetEmblemZuhe_shengjiConfig(int suitType, int suitLv) {
  return ConfigMgr::Inst().EmblemZuhe_shengji.configs().FirstWhere(
      [&](const auto& row) { return row.suitType == suitType && row.suitLv == suitLv; });
}

Row<EquipGemlimtConfig> GetEquipGrade(int wearLevel) {
  return GemLimits().FirstWhere(
      [&](const auto& row) { return row.equipMinLv <= wearLevel && wearLevel <= row.equipMaxLv; });
}

Row<EquipGemlimtConfig> GetGemGrade(int gemLevel) {
  return GemLimits().FirstWhere([&](const auto& row) { return row.gemMinLv <= gemLevel && gemLevel <= row.gemMaxLv; });
}

int GetEquipGemGradeRatio(int difference) {
  const auto limit = GemLimits().FirstWhere([&](const auto& row) { return row.differenceValue == difference; });
  // A 0 can mean either a missing row or a row whose coefficient is 0.
  return limit ? limit->coefficient : 0;
}

int GetStrengthenGain(int quality, int wearLevel) {
  const auto row = ConfigMgr::Inst().EquipStrengthen.configs().FirstWhere(
      [&](const EquipStrengthenConfig& r) { return r.quality == quality && r.wearLevel == wearLevel; });
  return row ? row->streng_value : 0;
}

bool IsRuneItem(const Row<ItemItemConfig>& item) {
  return item->subType >= kFirstRuneSubType && item->subType <= kLastRuneSubType;
}

int GetMapWidth(const Row<MapMapConfig>& map) { return PictureSize(map->mapWide); }

int GetMapHeight(const Row<MapMapConfig>& map) { return PictureSize(map->mapHeight); }

// Unlike the width and height above, this is the longer side as configured, neither clamped nor
// rounded.
int GetMapOrignConfigLen(const Row<MapMapConfig>& map) { return std::max(map->mapWide, map->mapHeight); }

std::string GetChannelPoint(const Row<RechargeRechargeConfig>& product) {
  const int own = product->channel.FindIndex(IsOwnChannel);
  // A product without an entry for this channel falls back to its default code.
  return own < 0 ? product->defaultPoint : product->channel[own].point;
}

Row<RechargeRechargeConfig> GetChannelConfig(std::string_view code) {
  // Channel and code must match in the same entry, so another channel's code is not accepted. The
  // default code matches on every channel, even for a product that has its own code here.
  const auto hasCode = [&](const auto& channel) { return IsOwnChannel(channel) && channel.point == code; };
  return ConfigMgr::Inst().RechargeRecharge.configs().FirstWhere(
      [&](const auto& row) { return row.defaultPoint == code || row.channel.Exists(hasCode); });
}

}  // namespace kelm::ConfigMgrEx
