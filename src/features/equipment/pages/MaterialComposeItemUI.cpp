/*
 * Adds a plus mark to the material cell and reports a tap to the container. The tap sends the data
 * of the last BindData, so binding has to come first.
 */
#include "features/equipment/pages/MaterialComposeItemUI.h"

#include "config/tables/Compose.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/materials/MaterialItem.h"

namespace kelm {

COMPONENT(MaterialComposeItemUI, MaterialItemUI, OPTIONAL(plusObj), HANDLERS(plusBtn_OnClick));

void MaterialComposeItemUI::BindData(const Any& data, int index) {
  bound = data;
  MaterialItemUI::BindData(data, index);
  const auto material = As<MaterialItem>(data);
  // The compose table decides: an id without a row there gets no plus, nor does data without a bag
  // item.
  const bool makeable =
      material && material->bagItem && ConfigMgr::GetComposeComposeCfg(material->bagItem->id()) != nullptr;
  if (plusObj) plusObj->SetActive(makeable);
}

void MaterialComposeItemUI::plusBtn_OnClick() {
  if (m_Container) m_Container->m_selIndexRes(m_Index, bound);
}

}  // namespace kelm
