/*
 * Opens a gap in a column of nodes and puts the selected node's content into it. A selection in
 * the node list reaches SelIndexRes, which first moves the nodes and then places and fills the
 * content list.
 */
#include "ui/widgets/lists/TreeItemContainer.h"

#include "base/Checked.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/lists/NormalItemContainer.h"

namespace kelm {

COMPONENT(TreeItemContainer, Component,
          FIELDS(listItemContainer, contentItemContainer, spaceSize, cellSize, contentSpaceSize));

int TreeItemContainer::contentSize() const {
  return TruncateToInt(contentItemContainer->gridView()->VisibleAreaLength() + contentSpaceSize);
}

void TreeItemContainer::BindData(List<Any> itemDatas) {
  // The node list selects this index when shown, which opens the first node.
  listItemContainer->clickSelIndex = 0;
  listItemContainer->BindData(std::move(itemDatas));
}

void TreeItemContainer::Show() {
  // Cleared so that repeated calls do not add the handler twice; this drops other listeners too.
  // It must be connected before the list is shown, as that already selects.
  listItemContainer->m_selIndexRes.Clear();
  listItemContainer->m_selIndexRes += {this, &TreeItemContainer::SelIndexRes};
  listItemContainer->Show();
}

void TreeItemContainer::SelIndexRes(int index, const Any& data) {
  ShowItemPos(index);
  ShowContent(index, data);
}

void TreeItemContainer::ShowItemPos(int index) {
  const int gap = 2 * contentSpaceSize + contentSize();
  for (int i = 0; i < listItemContainer->m_ItemDatas.Count(); ++i) {
    const Ref<BaseItem> node = listItemContainer->getBaseItem(i);
    // With oneCellSize() 60, a gap of 340 and index 1, node 1 lies at -60 and node 2 at -(120 +
    // 340) = -460.
    const int down = i * oneCellSize() + (i > index ? gap : 0);
    if (node) node->GetNode()->SetLocalPosition({0, -down, -1});
  }
}

void TreeItemContainer::ShowContent(int index, const Any& data) {
  contentItemContainer->GetNode()->SetLocalY(-(index + 1) * oneCellSize() - contentSpaceSize);
  if (!TreeSelShowContentRes) return;
  contentItemContainer->BindData(TreeSelShowContentRes(index, data));
  contentItemContainer->Show();
}

}  // namespace kelm
