/*
 * Answers what the skill window asks about one skill by combining its id and current level with
 * the skill's table row. Per-level values stand in comma-separated lists, which are split and
 * parsed on each call. The checks on level and gold also read the main player's properties, so
 * both the row and the player must exist.
 */
#include "combat/skills/SkillItemData.h"

#include "base/Text.h"
#include "config/tables/Skill.h"
#include "core/utility/Formulas.h"
#include "core/utility/Texts.h"
#include "protocol/Attributes.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

// The index counts from 0: in "1,5,10" index 1 gives 5, while -1 or 3 gives nothing.
std::optional<int> Entry(const std::string& list, int index) {
  const auto entries = Split(list, ',');
  if (index < 0 || index >= std::ssize(entries)) return std::nullopt;
  return ParseInt(entries[index]);
}

int PlayerLevel() { return GameData::playerProperty()->level(); }

}  // namespace

Row<SkillSkillConfig> SkillItemData::skillConfig() const { return ConfigMgr::GetSkillSkillCfg(id); }

std::string SkillItemData::skillName() const { return skillConfig()->name; }

std::string SkillItemData::desciption() const { return skillConfig()->desc; }

std::string SkillItemData::icon() const { return skillConfig()->icon; }

float SkillItemData::cd() const { return skillConfig()->cd / 1000.0f; }

int SkillItemData::nextLevel() const { return curLevel + 1; }

int SkillItemData::maxLevel() const { return skillConfig()->skillMaxLevel; }

int SkillItemData::openLockLevel() const { return Entry(skillConfig()->minLevel, 0).value_or(0); }

// Entry n of the list is what level n + 1 asks for, so curLevel itself is the index of the next
// level. A skill of type 0 uses the first entry at every level.
std::optional<int> SkillItemData::upLevel() const {
  const auto row = skillConfig();
  return Entry(row->minLevel, row->skillType != 0 ? curLevel : 0);
}

// The first price is for leaving level 1. At level 0 the index is -1 and there is no price.
std::optional<int> SkillItemData::loseGold() const { return Entry(skillConfig()->upgradeCost, curLevel - 1); }

int SkillItemData::curLoseHp() const { return CostAt(curLevel); }

int SkillItemData::nextLoseHp() const { return CostAt(nextLevel()); }

int SkillItemData::CostAt(int level) const {
  return Utility::ToInt(Utility::GetSkillDescription(skillConfig()->costValue, {level}));
}

bool SkillItemData::isUnLock() const { return PlayerLevel() >= openLockLevel(); }

bool SkillItemData::isUp() const {
  const auto needed = upLevel();
  return curLevel < maxLevel() && needed && PlayerLevel() >= *needed;
}

bool SkillItemData::isMax() const { return curLevel == maxLevel(); }

bool SkillItemData::isMoreGold() const {
  const auto price = loseGold();
  return price && static_cast<uint64_t>(*price) < GameData::playerProperty()->GetAttr64(PlayerAttr::P_GOLD);
}

}  // namespace kelm
