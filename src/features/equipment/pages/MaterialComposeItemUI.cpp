#include "features/equipment/pages/MaterialComposeItemUI.h"

#include "config/tables/Compose.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagItem.h"
#include "features/bag/windows/materials/MaterialItem.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

COMPONENT(MaterialComposeItemUI, MaterialItemUI, FIELDS(plusBtn), OPTIONAL(plusObj), HANDLERS(plusBtn_OnClick));

void MaterialComposeItemUI::BindData(const Any& data, int index) {
  bound = data;
  MaterialItemUI::BindData(data, index);
  const auto material = As<MaterialItem>(data);
  const bool makeable =
      material && material->bagItem && ConfigMgr::GetComposeComposeCfg(material->bagItem->id()) != nullptr;
  // The button goes with its mark: a material that cannot be made shows its sources from its own tip.
  if (plusObj) plusObj->SetActive(makeable);
  plusBtn->GetNode()->SetActive(makeable);
}

void MaterialComposeItemUI::plusBtn_OnClick() {
  if (m_Container) m_Container->m_selIndexRes(m_Index, bound);
}

}  // namespace kelm
