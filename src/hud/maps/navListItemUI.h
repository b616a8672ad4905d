// An entry of the map window's guide, which sends the player to its NPC or monster.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class NavListItemData;
class sp2dUILabel;

class navListItemUI : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void navBtn_OnClick();
  void Selected();
  void UnSelected();

 private:
  Ref<sp2dUILabel> name;
  Ref<Node> selObj;
  Ref<Node> unselObj;
  Ptr<NavListItemData> m_navItemData;
};

}  // namespace kelm
