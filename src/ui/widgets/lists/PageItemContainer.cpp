/*
 * Spreads items over a fixed number of slots and rebinds those slots when the page turns. With
 * isLoadAll, startIndex moves through the data; without it, a turn stores curPage and leaves the
 * rest to LoadPageData, which does nothing unless overridden. ShowData counts the pages, writes
 * the label, fills either the fixed cells or the template copies, and then lays out the grid.
 */
#include "ui/widgets/lists/PageItemContainer.h"

#include "base/Checked.h"
#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "ui/widgets/layout/UIGrid.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(PageItemContainer, ItemContainer, FIELDS(m_FaceMaxCount),
          OPTIONAL(m_LeftObj, m_RightObj, m_ToBeginObj, m_ToEndObj, m_TxtObj, m_Items, m_TemplateObjs,
                   m_ItemContainer));

void PageItemContainer::OnCreated() {
  const auto wire = [this](const Ref<Node>& node, void (PageItemContainer::*click)()) {
    if (node) node->GetComponent<Button>()->clicked += {this, click};
  };
  wire(m_LeftObj, &PageItemContainer::LeftBtnClick);
  wire(m_RightObj, &PageItemContainer::RightBtnClick);
  wire(m_ToBeginObj, &PageItemContainer::toBeginObjClick);
  wire(m_ToEndObj, &PageItemContainer::toEndObjClick);
  for (const Ref<Node>& cellTemplate : m_TemplateObjs) cellTemplate->SetActive(false);
}

void PageItemContainer::Show() {
  startIndex = 0;
  curPage = 0;
  ShowData(0);
  // With kNone this selects no slot, and unselects them all.
  SetSelectItem(clickSelIndex);
}

Ref<BaseItem> PageItemContainer::getBaseItem(int slot) {
  const Ref<BaseItem> fixed = m_Items.GetOr(slot);
  return fixed ? fixed : m_slots.GetOr(slot).cell;
}

void PageItemContainer::SetSelectItem(int slot) { SelectAmongAll(slot); }

void PageItemContainer::ClickCell(const Ref<BaseItem>& cell) {
  // m_Index counts through the whole data but selection goes by slot: with startIndex 20, item 23
  // is slot 3. A cell without data is not selected.
  if (cell->m_Data) SetSelectItem(cell->m_Index - startIndex);
}

void PageItemContainer::LeftBtnClick() {
  if (curPage > 0) TurnTo(curPage - 1);
}

void PageItemContainer::RightBtnClick() {
  // Pages count from 0, so with maxPage 3 the last one is page 2.
  if (curPage + 1 < maxPage) TurnTo(curPage + 1);
}

void PageItemContainer::toBeginObjClick() {
  if (!isLoadAll) {
    LoadPageData(0);
  } else if (curPage > 0) {
    TurnTo(0);
  }
}

void PageItemContainer::toEndObjClick() {
  if (!isLoadAll) {
    // kLastPage is a marker and not a page number, so it bypasses TurnTo, which would store it in
    // curPage.
    LoadPageData(kLastPage);
  } else if (curPage + 1 < maxPage) {
    TurnTo(maxPage - 1);
  }
}

void PageItemContainer::TurnTo(int page) {
  curPage = page;
  if (!isLoadAll) {
    // The data holds just the current page in this mode, so startIndex and the slots are left as
    // they are.
    LoadPageData(page);
    return;
  }
  startIndex = page * SlotsPerPage();
  ShowData(startIndex);
}

void PageItemContainer::LoadPageData(int /*index*/) {}

int PageItemContainer::getTemplateObjIndex(int index, const Any& data) { return getIndex(index, data); }

int PageItemContainer::SlotsPerPage() const { return m_Items.IsEmpty() ? m_FaceMaxCount : m_Items.Count(); }

void PageItemContainer::ShowData(int start) {
  // Rounds up, and an empty list still has one page: with 10 slots, 21 items give (21 + 9) / 10 =
  // 3, while 0 items give 0, which is raised to 1. The number of slots must not be zero.
  maxPage = std::max(Divide(m_ItemDatas.Count() + SlotsPerPage() - 1, SlotsPerPage()), 1);
  if (m_TxtObj) m_TxtObj->GetComponent<sp2dUILabel>()->SetText(Format("{0}/{1}", curPage + 1, maxPage));
  if (m_Items.IsEmpty()) {
    ShowTemplateData(start);
  } else {
    ShowFixedData(start);
  }
  if (const Ref<UIGrid> grid = m_ItemContainer ? m_ItemContainer->GetComponent<UIGrid>() : nullptr) {
    grid->Reposition();
    grid->repositionNow();
  }
}

void PageItemContainer::ShowFixedData(int start) {
  for (int slot = 0; slot < m_Items.Count(); ++slot) {
    const Any item = m_ItemDatas.GetOr(start + slot);
    if (item) m_Items[slot]->SetActive(true);
    // Past the end of the data the slot number stands in for the index: with 10 slots, 23 items
    // and start 20, slot 2 gets index 22 but slot 3 gets index 3.
    BindCell(m_Items[slot], item, m_ItemDatas.HasIndex(start + slot) ? start + slot : slot);
  }
}

void PageItemContainer::ShowTemplateData(int start) {
  for (const Ref<Node>& cellTemplate : m_TemplateObjs) cellTemplate->SetActive(false);
  // Hidden up front, as AddItem activates just the cells that have an item; a short last page
  // would otherwise keep cells of the page before.
  for (const Slot& slot : m_slots) {
    if (slot.cell) slot.cell->SetActive(false);
  }
  // The slots never shrink. If m_FaceMaxCount is lowered, the surplus cells stay hidden.
  if (m_slots.Count() < m_FaceMaxCount) m_slots.Resize(m_FaceMaxCount);
  for (int slot = 0; slot < m_FaceMaxCount; ++slot) {
    const Any item = m_ItemDatas.GetOr(start + slot);
    AddItem(item, getTemplateObjIndex(start + slot, item), start + slot, slot);
  }
}

void PageItemContainer::AddItem(const Any& itemData, int templateIndex, int dataIndex, int slot) {
  // A copy, because the slot is overwritten below while the old cell is still needed for its place
  // among the children. A cell is reused only while its slot keeps the same template.
  const Slot old = m_slots[slot];
  if (!old.cell || old.templateIndex != templateIndex) {
    const Ref<BaseItem> made = MakeCell(m_TemplateObjs[templateIndex], m_ItemContainer);
    m_slots[slot] = {made, templateIndex};
    if (old.cell) {
      // The layout goes by the order of the children.
      made->GetNode()->SetSiblingIndex(old.cell->GetNode()->SiblingIndex());
      old.cell->GetNode()->Destroy();
    }
  }
  const Ref<BaseItem> cell = m_slots[slot].cell;
  NameCell(*cell, slot);
  if (itemData) cell->SetActive(true);
  BindCell(cell, itemData, dataIndex);
}

}  // namespace kelm
