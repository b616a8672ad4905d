/*
 * Ranks attribute rows for display through the attribute table and sums their fight value for a
 * profession.
 */
#include "features/equipment/AttriData.h"

#include "base/Checked.h"
#include "config/lookups/FightPower.h"
#include "config/tables/Attribute.h"
#include "core/Log.h"
#include "core/utility/Attributes.h"

namespace kelm {
namespace {

// The type number goes through two conversions to reach the table's key.
Row<AttributeAttributeConfig> RowOf(const AttriData& row) {
  return ConfigMgr::GetAttributeAttributeCfg(Utility::GetAttrIdByConfigId(Utility::GetAttrIdById(row.type)));
}

}  // namespace

int EquipAttriCmp::operator()(const Ptr<AttriData>& a, const Ptr<AttriData>& b) const {
  const auto first = RowOf(*a);
  if (!first) {
    Log::Error("Bad attribute {0}", a->type);
    return 0;
  }
  const auto second = RowOf(*b);
  if (!second) {
    Log::Error("Bad attribute {0}", b->type);
    return 0;
  }
  return Utility::SortAttribute(first, second);
}

int Utility::GetComat(const List<Ptr<AttriData>>& rows, int profession) {
  if (profession == 0) {
    Log::Error("GetComat vocation error = {0}", profession);
    return 0;
  }
  // The sum stays a float until the end, so fractions add up across rows: two rows worth 1.5 each
  // give 3, not 2.
  float sum = 0;
  for (const Ptr<AttriData>& row : rows)
    sum += GetComatOfAttribute(row->type, static_cast<float>(row->nowValue), profession);
  return TruncateToInt(sum);
}

}  // namespace kelm
