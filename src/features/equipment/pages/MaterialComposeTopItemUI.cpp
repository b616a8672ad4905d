/*
 * Draws one link by handing its data on to a nested item cell, and passes a selection on to the
 * container.
 */
#include "features/equipment/pages/MaterialComposeTopItemUI.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

COMPONENT(MaterialComposeTopItemUI, BaseItem, FIELDS(itemUi, selObj, arrowObj));

// A tap on the link chooses it, so its item's own slot does not answer.
void MaterialComposeTopItemUI::OnCreated() {
  BaseItem::OnCreated();
  if (itemUi->backBtn) itemUi->backBtn->SetClickable(false);
}

void MaterialComposeTopItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  itemUi->BindData(data);
  // Of three links, index 2 is the last (2 >= 3 - 1) and gets no arrow. A link outside a container
  // counts as last too.
  const bool last = !m_Container || index >= m_Container->m_ItemDatas.Count() - 1;
  arrowObj->SetActive(!last);
}

void MaterialComposeTopItemUI::SetSelected() {
  BaseItem::SetSelected();
  selObj->SetActive(true);
  // Sent from the selection itself and not from a tap, so selecting a link from code reaches the
  // listener as well.
  if (m_Container) m_Container->m_selIndexRes(m_Index, m_Data);
}

void MaterialComposeTopItemUI::SetUnSelected() {
  BaseItem::SetUnSelected();
  selObj->SetActive(false);
}

}  // namespace kelm
