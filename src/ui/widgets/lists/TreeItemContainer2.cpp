/*
 * Flattens the nodes and the open node's children into one list of rows for the base list to show.
 * treeNodeSelIndex tells after which node the children stand, and TreeNodeIndex and TreeChildIndex
 * lead from a row back to a node or child. Clicking a node rebuilds the rows, while clicking a
 * child just changes how cells look. An even nodeClickNum means that the children are shown.
 */
#include "ui/widgets/lists/TreeItemContainer2.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(TreeItemContainer2, ListItemContainer, FIELDS(clickChildSelIndex));

void TreeItemContainer2::BindData(List<Any> nodes) {
  m_ItemDatasOrign = std::move(nodes);
  nodeClickNum = 0;
  BindData(clickSelIndex, true);
}

void TreeItemContainer2::BindData(int index, bool isShowChild) {
  treeNodeSelIndex = index;
  // With kNone, the children come before all nodes. Other indices that name no node leave them no place.
  const bool hasPlace = index == kNone || m_ItemDatasOrign.HasIndex(index);
  const List<Any> children = isShowChild && hasPlace ? treeNodeChildsDeg(index) : List<Any>();
  List<Any> rows = m_ItemDatasOrign;
  // With nodes A, B, C, index 1 and children x, y, the rows become A, B, x, y, C, and x is row 2.
  for (int i = 0; i < children.Count(); ++i) rows.Insert(index + 1 + i, children[i]);
  ListItemContainer::BindData(std::move(rows));

  if (children.IsEmpty()) {
    // Not kNone, at which SelItem would leave the cells untouched.
    clickSelIndex = kNoneYet;
  } else {
    clickSelIndex = clickChildSelIndex >= 1 ? clickChildSelIndex : index + 1;
  }
}

void TreeItemContainer2::ShowChanged(List<Any> nodes) {
  // Read first, because BindData overwrites clickSelIndex. It is put back only if that row still
  // shows a child.
  const int selectedRow = clickSelIndex;
  m_ItemDatasOrign = std::move(nodes);
  BindData(treeNodeSelIndex, hasSelectItem());
  if (TreeChildIndex(selectedRow) != kNone) clickSelIndex = selectedRow;
  ShowInPlace();
}

int TreeItemContainer2::TreeNodeIndex(int row) const {
  if (row <= treeNodeSelIndex) return row;
  // With node 1 open and two children, rows 2 and 3 give kNone, and row 4 gives node 2.
  return TreeChildIndex(row) != kNone ? kNone : row - ChildCount();
}

int TreeItemContainer2::TreeChildIndex(int row) const {
  const int child = row - treeNodeSelIndex - 1;
  return child >= 0 && child < ChildCount() ? child : kNone;
}

// While a node is open, both its own row and that of the chosen child are selected.
void TreeItemContainer2::SelItem(const Ref<BaseItem>& baseItem, int row) {
  if (clickSelIndex == kNone) return;
  const bool isChosenChild = row == clickSelIndex;
  if (!hasSelectItem() || (!isChosenChild && row != treeNodeSelIndex)) {
    baseItem->SetUnSelected();
  } else if (std::exchange(isChosenChild ? isFirstClickEnter : isFirstClickTree, false)) {
    // The test lowers the flag as it reads it, so a cell bound again later just takes the selected
    // look.
    baseItem->ClickSelItem();
  } else {
    baseItem->SetSelected();
  }
}

void TreeItemContainer2::ClickSelItem(const Ref<sp2dUIGridViewCell>& cell) {
  isFirstClickTree = false;
  const Ref<BaseItem> item = Cast<BaseItem>(cell);
  if (!item->IsCanSelected()) return;
  const int node = TreeNodeIndex(item->m_Index);
  if (node == kNone) {
    ClickChild(item);
  } else if (item->m_Index != clickSelIndex) {
    ClickNode(node);
  }
}

void TreeItemContainer2::ClickNode(int node) {
  // Counted before hasSelectItem is read below: a second click on the open node gives 1 and closes
  // it, a third gives 2 and reopens it, and another node starts at 0, open.
  nodeClickNum = node == treeNodeSelIndex ? nodeClickNum + 1 : 0;
  BindData(node, hasSelectItem());
  Show();
}

void TreeItemContainer2::ClickChild(const Ref<BaseItem>& child) {
  const int row = child->m_Index;
  const Ref<TreeItemContainer2> self = this;
  if (hasSelectItem()) {
    child->ClickSelItem();
  } else {
    child->SetUnSelected();
  }
  // The click may have destroyed this list, after which its members must not be touched.
  if (!self) return;
  clickSelIndex = row;
  for (const Ref<BaseItem>& other : GetAllShow()) {
    if (other && other->m_Index != row && other->m_Index != treeNodeSelIndex) other->SetUnSelected();
  }
}

}  // namespace kelm
