#include "ui/widgets/lists/BaseItem.h"

#include "engine/scene/Registration.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

COMPONENT(BaseItem, sp2dUIGridViewCell, HANDLERS(SelectCell));

void BaseItem::BindData(const Any& data) { m_Data = data; }

void BaseItem::BindData(const Any& data, int index) {
  m_Index = index;
  m_Data = data;
  ShowSelectedMark(false);
  BindData(data);
}

void BaseItem::SetBlankItem() { SetActive(false); }

void BaseItem::UpdateDataView() {}

void BaseItem::UpdateByContainer(int /*d*/) {}

void BaseItem::SetSelected() {
  ShowSelectedMark(true);
  const Ref<ItemContainer> container = m_Container;
  if (!container) return;
  // A copy, because a listener may show the list anew and so rebind this cell.
  container->m_selIndexRes(m_Index, Any(m_Data));
  if (container && Ref(this)) container->select(this);
}

void BaseItem::SetUnSelected() { ShowSelectedMark(false); }

void BaseItem::ClickSelItem() { SetSelected(); }

void BaseItem::FirstSelectItem() { ClickSelItem(); }

bool BaseItem::IsCanSelected() { return true; }

void BaseItem::SelectCell() {
  if (m_Container) m_Container->ClickCell(this);
}

void BaseItem::ShowSelectedMark(bool shown) {
  if (const Ref<Node> mark = FindChild("SelectedMark")) mark->SetActive(shown);
}

}  // namespace kelm
