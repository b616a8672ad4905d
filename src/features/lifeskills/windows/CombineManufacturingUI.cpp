/*
 * Fills a list with the life-skill buttons each time it is shown and keeps the chosen type in
 * currentType.
 */
#include "features/lifeskills/windows/CombineManufacturingUI.h"

#include "engine/scene/Registration.h"
#include "features/lifeskills/GuildRefinement.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

COMPONENT(ManufacturingMakeSkill, Component);
COMPONENT(CombineManufacturingUI, Component, FIELDS(container, makeSkill));

void CombineManufacturingUI::OnShown() {
  currentType = 1;
  container->clickSelIndex = 0;
  // Removing the handler first keeps it subscribed once, however often the component is shown.
  container->m_selIndexRes -= {this, &CombineManufacturingUI::SelIndex};
  container->m_selIndexRes += {this, &CombineManufacturingUI::SelIndex};
  container->ShowNewItems(LifeSkillMgr::Inst().GetButtonItemInfo(static_cast<int>(ManufacturingType::LifeSkill)), 0);
  WhileShown::Of(this).Listen(enumGameEvent::MakeSkillUpgrade, {this, &CombineManufacturingUI::RefreshData});
}

// List positions count from 0 and types from 1, so the first button is type 1.
void CombineManufacturingUI::SelIndex(int index, const Any&) { currentType = index + 1; }

// The chosen type stays as it is.
void CombineManufacturingUI::RefreshData(const Any&) {}

}  // namespace kelm
