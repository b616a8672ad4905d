/*
 * Draws one row of the boss list: the bound InstanceBossKillItem gives the monster id, and the
 * monster table gives the name.
 */
#include "features/instances/scene/InstanceBossItemUI.h"

#include "config/tables/Monster.h"
#include "engine/scene/Registration.h"
#include "features/instances/scene/InstnaceBossKillLib.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"

namespace kelm {

COMPONENT(InstanceBossItemUI, BaseItem, FIELDS(descObj));

void InstanceBossItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto boss = As<InstanceBossKillItem>(data);
  if (!boss) return;
  const auto monster = ConfigMgr::GetMonsterMonsterCfg(boss->bossId);
  if (!monster) return;
  // State 1 is a dead boss; any other state, including the 0 of an unreported one, keeps the
  // LittleTitle colour.
  const TextType colour = boss->state == 1 ? TextType::NoCondition : TextType::LittleTitle;
  descObj->SetText(UIUtility::setTextColor(monster->monsterName, colour));
}

}  // namespace kelm
