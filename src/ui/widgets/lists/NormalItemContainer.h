// A few items that do not scroll: a cell for each, arranged by the UIGrid or UITable of their parent.
#pragma once

#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

class NormalItemContainer : public ItemContainer {
 public:
  void Show() override;
  Ref<BaseItem> getBaseItem(int index) override;
  void SetSelectItem(int index) override;

  // Binds the cell of that index, or else one more, and gives its node. Arranging is left to Show.
  Ref<Node> AddItem(const Any& itemData, int index);

  Ref<Node> m_ItemContainer;  // the parent of the cells
  Ref<Node> m_TemplateObj;

 protected:
  void OnCreated() override;

 private:
  Ref<BaseItem> newOneObj();
  void Arrange();

  // In the order of the children. Those past the ones in use are hidden, and wait for a longer list.
  List<Ref<BaseItem>> m_cells;
  int m_cellsInUse = 0;
};

}  // namespace kelm
