#include "ui/widgets/lists/ItemContainer.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/InputManager.h"

namespace kelm {

COMPONENT(ItemContainer, Component, FIELDS(isReset, selIndex, clickSelIndex, select));

void ItemContainer::BindData(List<Any> itemDatas) {
  m_ItemDatas = std::move(itemDatas);
  m_bound = true;
}

void ItemContainer::BindData(List<Any> itemDatas, int index) {
  m_Index = index;
  BindData(std::move(itemDatas));
}

void ItemContainer::ShowChanged(List<Any> items) {
  isReset = false;
  BindData(std::move(items));
  Show();
}

// Scrolling to an item, unlike isReset, keeps the cells that are already made.
void ItemContainer::ShowNew(List<Any> items, int selected) {
  isReset = false;
  selIndex = items.HasIndex(selected) ? selected : 0;
  clickSelIndex = selected;
  BindData(std::move(items));
  Show();
}

void ItemContainer::SetSelectItem(int /*index*/) {}

void ItemContainer::ClickCell(const Ref<BaseItem>& cell) { SetSelectItem(cell->m_Index); }

void ItemContainer::OnDestroyed() {
  m_ItemDatas.Clear();
  m_bound = false;
  m_Index = kNone;
  m_selIndexRes.Clear();
}

void ItemContainer::BindCell(const Ref<BaseItem>& cell, Any data, int index) {
  cell->m_Container = this;
  // A reused cell given another entry stands for something else under the finger.
  if (!(cell->m_Data == data)) InputManager::Replaced(cell->OwnNode());
  Guarded("list cell", [&] { cell->BindData(data, index); });
}

void ItemContainer::NameCell(const Component& cell, int number) {
  cell.GetNode()->SetName("item" + std::to_string(number));
}

Ref<BaseItem> ItemContainer::MakeCell(const Ref<Node>& cellTemplate, const Ref<Node>& parent) {
  if (!cellTemplate->GetComponent<BaseItem>()) Fail("The cell template {} has no BaseItem", cellTemplate->Path());
  const Ref<Node> node = cellTemplate->Instantiate(parent);
  node->SetLocal(kZero, node->LocalRotation(), kOne);
  node->SetActive(true);
  return node->GetComponent<BaseItem>();
}

void ItemContainer::SelectAmongAll(int index) {
  if (const Ref<BaseItem> chosen = getBaseItem(index); chosen && !chosen->IsCanSelected()) return;
  for (int i = 0; i < m_ItemDatas.Count(); ++i) {
    const Ref<BaseItem> cell = getBaseItem(i);
    if (!cell) continue;
    if (i == index) {
      cell->SetSelected();
    } else {
      cell->SetUnSelected();
    }
  }
  if (clickSelIndex != kNone) clickSelIndex = index;
}

}  // namespace kelm
