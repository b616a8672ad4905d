// A scrolling list whose cells each have their own size, as the lines of a chat do. It remembers no selection.
#pragma once

#include "ui/widgets/lists/GridItemContainer.h"

namespace kelm {

class TableItemContainer;

using TableItemSizeDelegate = Delegate<Vec2(Ref<TableItemContainer> table, int index)>;

class TableItemContainer : public GridItemContainer {
 public:
  void Show() override;
  // Not supported: logs an error.
  Ref<BaseItem> getBaseItem(int index) override;
  void ClickCell(const Ref<BaseItem>& cell) override;

  TableItemSizeDelegate tableItemSizeDelegate;
  bool isClearAllOnDisable = true;

 protected:
  void OnCreated() override;
  void OnHidden() override;

 private:
  Vec2 GridViewCellSizeDelegate(const Ref<sp2dUIGridView>& view, int row, int col);
  Ref<sp2dUIGridViewCell> GridCellForIndex(const Ref<sp2dUIGridView>& view, int row, int col);
  void GridCellInitForIndex(const Ref<sp2dUIGridView>& view, const Ref<sp2dUIGridViewCell>& cell, int row, int col);
  void cellClickedDelegate(const Ref<sp2dUIGridView>& view, const Ref<sp2dUIGridViewCell>& cell);
};

}  // namespace kelm
