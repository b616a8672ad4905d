/*
 * Fills a summon's record from its skill-summon row and reads its speed under the monsters'
 * attribute number.
 */
#include "world/actors/SummonProperty.h"

#include "config/tables/Skill.h"
#include "core/Log.h"
#include "protocol/Attributes.h"

namespace kelm {

Any SummonProperty::getConfig() const { return Ptr<SkillSummonConfig>(config()); }

void SummonProperty::SetConfigId(int rowId) {
  set_config(ConfigMgr::GetSkillSummonCfg(rowId));
  if (!config()) Log::Error("No summon row {0}", rowId);
}

bool SummonProperty::OnSetConfig(const Row<SkillSummonConfig>& row) {
  // If the base turns the row down, body and name stay as they were.
  if (!ActorProperty::OnSetConfig(row)) return false;
  resBody = row->summonResources;
  name = row->summonName;
  return true;
}

uint32_t SummonProperty::uspeed() const { return GetAttr(MonsterAttr::M_MSPEED); }

}  // namespace kelm
