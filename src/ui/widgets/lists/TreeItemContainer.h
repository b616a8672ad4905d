// A column of nodes, with a scrolling list of the selected node's content let in below that node.
#pragma once

#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

class ListItemContainer;
class NormalItemContainer;

using TreeSelShowContent = Delegate<List<Any>(int index, const Any& obj)>;

class TreeItemContainer : public Component {
 public:
  // Takes the nodes. Show opens the first.
  void BindData(List<Any> itemDatas);
  void Show();

  void SelIndexRes(int index, const Any& data);
  void ShowItemPos(int index);
  void ShowContent(int index, const Any& data);

  int oneCellSize() const { return spaceSize + cellSize; }
  int contentSize() const;

  Ref<NormalItemContainer> listItemContainer;
  Ref<ListItemContainer> contentItemContainer;
  int spaceSize = 0;
  int cellSize = 0;
  int contentSpaceSize = 20;
  TreeSelShowContent TreeSelShowContentRes;
};

}  // namespace kelm
