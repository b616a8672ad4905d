// One skill at one level, as the skill window shows it. Every answer is read afresh from the skill table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Object.h"
#include "config/Row.h"

namespace kelm {

struct SkillSkillConfig;

class SkillItemData : public Object {
 public:
  SkillItemData(uint32_t skillId, int level) : id(skillId), curLevel(level) {}

  Row<SkillSkillConfig> skillConfig() const;
  std::string skillName() const;
  std::string desciption() const;
  std::string icon() const;
  float cd() const;  // Seconds.

  int nextLevel() const;
  int maxLevel() const;
  int openLockLevel() const;
  // The player's level and the gold that the next level asks for. Nothing where the table's list is too short.
  std::optional<int> upLevel() const;
  std::optional<int> loseGold() const;
  // What a cast costs.
  int curLoseHp() const;
  int nextLoseHp() const;

  bool isUnLock() const;
  bool isUp() const;
  bool isMax() const;
  bool isMoreGold() const;

  uint32_t id;
  int curLevel;
  bool isEquipSkill = false;

 private:
  int CostAt(int level) const;
};

}  // namespace kelm
