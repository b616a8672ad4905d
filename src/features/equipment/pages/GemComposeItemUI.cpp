/*
 * Builds the operations that a cell's tip offers and carries the put-in choice back to the list.
 * GetOpParam hands OpRetn over as the callback, and OpRetn passes the cell's index and item to the
 * container's m_selIndexRes. The mark follows the selection, but a closing tip also puts it out.
 */
#include "features/equipment/pages/GemComposeItemUI.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/ItemOpType.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

COMPONENT(GemComposeItemUI, BaseItemUi, FIELDS(selectedObj));

void GemComposeItemUI::OnShown() {
  BaseItemUi::OnShown();
  WhileShown::Of(this).Listen(TipsMgr::Inst().CloseItemRetn, {this, &GemComposeItemUI::TipClosed});
}

Any GemComposeItemUI::GetOpParam() {
  const Ptr<ItemOpParam> operations = New<ItemOpParam>();
  const auto item = As<BagCommonItem>(mItem);
  // Putting in is offered just for an item with a compose config. The source operation is added
  // either way, so the list is not empty.
  if (item && item->composeConfig()) operations->opList.Add(ItemOpType::Op_In);
  operations->opList.Add(ItemOpType::Op_Source);
  operations->param = mItem;
  operations->opRetn = {this, &GemComposeItemUI::OpRetn};
  if (mItem && mItem->IsEquipItem()) {
    operations->openCompare = true;
    operations->bagOpen = false;
  }
  return operations;
}

void GemComposeItemUI::OpRetn(ItemOpType operation, const Any&) {
  if (operation == ItemOpType::Op_In && m_Container) m_Container->m_selIndexRes(m_Index, mItem);
}

void GemComposeItemUI::SetSelected() {
  BaseItemUi::SetSelected();
  selectedObj->SetActive(true);
}

void GemComposeItemUI::SetUnSelected() {
  BaseItemUi::SetUnSelected();
  selectedObj->SetActive(false);
}

// Hides the mark alone. SetUnSelected is not run, so what the base keeps about the selection stays
// as it was.
void GemComposeItemUI::TipClosed(const Any&) { selectedObj->SetActive(false); }

}  // namespace kelm
