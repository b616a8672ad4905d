/*
 * Shows the buttons that LifeSkillMgr lists for the given type and makes index 0 the chosen one,
 * setting the container's index before its items.
 */
#include "features/lifeskills/windows/ManufacturingButtonControl.h"

#include "engine/scene/Registration.h"
#include "features/lifeskills/GuildRefinement.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

COMPONENT(ManufacturingButtonControl, Component, FIELDS(container));

void ManufacturingButtonControl::BindData(int type) {
  container->clickSelIndex = 0;
  container->ShowNewItems(LifeSkillMgr::Inst().GetButtonItemInfo(type), 0);
}

}  // namespace kelm
