// Where an item can be got: the item's places of origin from its row, each a link that takes the player there.
#pragma once

#include "base/List.h"
#include "base/Math.h"
#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagItem;
class ListItemContainer;
class Sprite;
class sp2dUILabel;
struct ItemItemSourceConfig;

class MaterialSourceUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void SetResources(List<ItemItemSourceConfig> sources);
  void SetLocalPos(float x, float y, float z);
  void CloseUI();

  const List<ItemItemSourceConfig>& Sources() const { return Params; }

 private:
  void HandlerSourceString(const BagItem& item);
  void SetInfo(const BagItem& item);

  Ref<Sprite> m_Quality;
  Ref<Sprite> m_Icon;
  Ref<sp2dUILabel> m_Name;
  Ref<sp2dUILabel> m_Desc;
  Ref<Node> m_Background;
  Ref<ListItemContainer> m_Container;
  List<ItemItemSourceConfig> Params;
  Vec3 ownPlace{0};  // where it stands among the windows, to go back to once a host has had it
};

// A cell of the sources: the description of its link.
class MaterialSourceItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void ClickEvent();

 private:
  void CloseRetn(bool done);

  Ref<sp2dUILabel> m_Desc;
  int m_link = 0;
};

}  // namespace kelm
