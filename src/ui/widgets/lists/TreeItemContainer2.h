// A list of nodes in which the open node is followed by its children. One kind of cell shows both.
//
//   m_Tree->treeNodeChildsDeg = {this, [this](int node) { return Boxed(m_groups[node]->members); }};
//   m_Tree->ShowNewItems(m_groups, 0);   // opens node 0 and selects its first child
#pragma once

#include "ui/widgets/lists/ListItemContainer.h"

namespace kelm {

using GetTreeNodeChilds = Delegate<List<Any>(int index)>;

class TreeItemContainer2 : public ListItemContainer {
 public:
  using ListItemContainer::BindData;
  // Takes the nodes and opens the one that clickSelIndex names. From then on, clickSelIndex is a row.
  void BindData(List<Any> nodes) override;
  // Makes the rows, which are m_ItemDatas, with that node open or closed.
  void BindData(int index, bool isShowChild);

  void SelItem(const Ref<BaseItem>& baseItem, int row) override;
  void ClickSelItem(const Ref<sp2dUIGridViewCell>& cell) override;

  // The node, or the child, that a row shows; kNone if it shows the other kind.
  int TreeNodeIndex(int row) const;
  int TreeChildIndex(int row) const;
  int OpenNode() const { return treeNodeSelIndex; }
  // Whether that node shows its children.
  bool hasSelectItem() const { return nodeClickNum % 2 == 0; }

  List<Any> m_ItemDatasOrign;  // the nodes
  GetTreeNodeChilds treeNodeChildsDeg;
  int clickChildSelIndex = kNone;  // the row to select when a node opens, in place of its first child

 protected:
  void ShowChanged(List<Any> nodes) override;

 private:
  int ChildCount() const { return m_ItemDatas.Count() - m_ItemDatasOrign.Count(); }
  void ClickNode(int node);
  void ClickChild(const Ref<BaseItem>& child);

  bool isFirstClickTree = true;
  int treeNodeSelIndex = 0;
  int nodeClickNum = 0;
};

}  // namespace kelm
