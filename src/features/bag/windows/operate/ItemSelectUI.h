// A pop-up that offers a few items to choose one from, with the chosen one's name and description.
#pragma once

#include "base/List.h"
#include "ui/framework/IWin.h"
#include "ui/framework/items/CommonItemUi.h"

namespace kelm {

class BagItem;
class ListItemContainer;
class Sprite;
class sp2dUILabel;

class ItemSelectParam : public IWinParam {
 public:
  Ref<Node> parent;
  List<Ptr<BagItem>> list;
  Delegate<void(const Ptr<BagItem>&)> callback;
  bool isCloseUI = false;  // Close once the choice is confirmed.
};

class ItemSelectUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void SelectIndexRes(int index, const Any& item);
  void Onclick();
  void OncloseUI();

  Ptr<BagItem> Current() const { return m_current; }

 private:
  Ref<ListItemContainer> m_Container;
  Ref<sp2dUILabel> m_Name;
  Ref<sp2dUILabel> m_Desc;
  Ref<Sprite> m_Background;
  Ref<Node> m_Content;
  Ptr<ItemSelectParam> m_param;
  Ptr<BagItem> m_current;
};

// A cell of the choice: icon, quality, name and count, grey when none is held.
class ItemSelectItemUI : public CommonItemUi {
 public:
  using CommonItemUi::BindData;
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;

 private:
  Ref<Sprite> m_Quality;
  Ref<sp2dUILabel> m_Name;
  Ref<sp2dUILabel> m_Count;
  Ref<Node> m_Selected;
  Ptr<BagItem> m_item;
};

}  // namespace kelm
