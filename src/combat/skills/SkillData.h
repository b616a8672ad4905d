// The main player's skills.
#pragma once

#include "config/Row.h"
#include "base/List.h"
#include "base/Object.h"
#include "protocol/Forward.h"

namespace kelm {

struct SkillSkillConfig;
struct SkillCellData {
  Row<SkillSkillConfig> config;
};

class SkillData : public Object {
 public:
  void SetSkillList(const List<SkillCell>& skills);
  Ptr<SkillCellData> GetSkillCellDataByIndex(int slot) const;
};

}  // namespace kelm
