/*
 * Picks boss ids out of comma lists in an instance row, leaving out zeros, repeats and pieces that
 * are no number.
 */
#include "config/lookups/InstanceGoal.h"

#include "base/Text.h"
#include "config/tables/Duplicate.h"

namespace kelm {
namespace {

// The numbers at every second place of a comma list, from `first` on.
List<int> EverySecond(std::string_view text, size_t first) {
  List<int> ids;
  const std::vector<std::string> parts = Split(text, ',');
  // With `first` 2, "1,Defeat,501,and,502" gives 501 and 502.
  for (size_t i = first; i < parts.size(); i += 2) {
    if (const auto id = ParseInt(Trim(parts[i])); id && *id != 0 && !ids.Contains(*id)) ids.Add(*id);
  }
  return ids;
}

}  // namespace

List<int> InstanceGoal::NamedBosses(const DuplicateDuplicateConfig& row) {
  return EverySecond(row.duplicateConditionType, 2);
}

List<int> InstanceGoal::ShownBosses(const DuplicateDuplicateConfig& row) { return EverySecond(row.bossDesc, 0); }

List<int> InstanceGoal::BossesToDefeat(const DuplicateDuplicateConfig& row) {
  List<int> named = NamedBosses(row);
  // The parsed ids decide, so a goal text without a usable number also falls back.
  return named.IsEmpty() ? ShownBosses(row) : named;
}

}  // namespace kelm
