/*
 * Looks up the config row whose id is the area's t as a number, and takes the icon, the name and
 * the link from it; OnClick relies on the row that BindData kept.
 */
#include "features/emblems/strengthen/StrengthenReliveItem.h"

#include "config/ConfigMgr.h"
#include "config/tables/Strong.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/emblems/StrengthenTipMgr.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(StrengthenReliveItem, BaseItem, FIELDS(icon, desc), HANDLERS(OnClick));

void StrengthenReliveItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto area = As<StrengthenTipMgr::EvalData>(data);
  // Reset when the data is no area, so that a click cannot open the link of an earlier binding.
  cc = area ? ConfigMgr::GetStrongStrongLinkCfg(static_cast<int>(area->t)) : nullptr;
  if (!cc) return;
  UIUtility::SetCommonIcon(icon, cc->icon);
  desc->SetText(cc->name);
}

// The advice stays open behind the feature.
void StrengthenReliveItem::OnClick() {
  if (cc) NpcMultiFunction::OpenLink(cc->link);
}

}  // namespace kelm
