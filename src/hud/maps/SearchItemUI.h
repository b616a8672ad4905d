// A row of the map window's guide: a category heading, or one entry below it.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class SearchItemInfo;
class TreeTitleUI;
class navListItemUI;
class sp2dUILabel;

class SearchItemUI : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;

 private:
  Ref<TreeTitleUI> tileUI;
  Ref<sp2dUILabel> m_NameTxt;
  Ref<sp2dUILabel> m_NameTxt2;
  Ref<navListItemUI> listItemUI;
  Ptr<SearchItemInfo> item;
};

}  // namespace kelm
