/*
 * Matches a pool of cells, copied from one template, to the data on each Show: cells are bound in
 * order, made when the pool runs short and hidden when left over. m_cellsInUse parts the cells in
 * use from the spares behind them. Layout and selection follow once the items are bound.
 */
#include "ui/widgets/lists/NormalItemContainer.h"

#include "engine/scene/Registration.h"
#include "ui/widgets/layout/UIGrid.h"
#include "ui/widgets/layout/UITable.h"

namespace kelm {

COMPONENT(NormalItemContainer, ItemContainer, FIELDS(m_ItemContainer, m_TemplateObj));

void NormalItemContainer::OnCreated() { m_TemplateObj->SetActive(false); }

void NormalItemContainer::Show() {
  m_TemplateObj->SetActive(false);
  for (int i = 0; i < m_ItemDatas.Count(); ++i) AddItem(m_ItemDatas[i], i);
  // With 5 cells in use and 3 items, slots 4 and 3 are hidden; they stay in m_cells for reuse.
  while (m_cellsInUse > m_ItemDatas.Count()) {
    if (const Ref<BaseItem> spare = m_cells[--m_cellsInUse]) spare->SetActive(false);
  }
  Arrange();
  if (clickSelIndex != kNone) SetSelectItem(clickSelIndex);
}

Ref<Node> NormalItemContainer::AddItem(const Any& itemData, int index) {
  // An index past the cells in use takes the next slot, whatever its value: with 3 in use, index 7
  // gets slot 3.
  const int slot = index < m_cellsInUse ? index : m_cellsInUse++;
  if (slot >= m_cells.Count()) m_cells.Resize(slot + 1);
  if (!m_cells[slot]) m_cells[slot] = newOneObj();
  const Ref<BaseItem> cell = m_cells[slot];
  const Ref<Node> node = cell->GetNode();
  NameCell(*cell, index);
  if (itemData) node->SetActive(true);
  BindCell(cell, itemData, index);
  return node;
}

Ref<BaseItem> NormalItemContainer::newOneObj() { return MakeCell(m_TemplateObj, m_ItemContainer); }

void NormalItemContainer::Arrange() {
  if (const Ref<UIGrid> grid = m_ItemContainer->GetComponent<UIGrid>()) {
    grid->repositionNow();
    grid->Reposition();
  }
  if (const Ref<UITable> table = m_ItemContainer->GetComponent<UITable>()) table->Reposition();
}

Ref<BaseItem> NormalItemContainer::getBaseItem(int index) {
  return index < m_cellsInUse ? m_cells.GetOr(index) : nullptr;
}

void NormalItemContainer::SetSelectItem(int index) {
  if (HasData()) SelectAmongAll(index);
}

}  // namespace kelm
