// The star soul window: the star soul items of the bag's daily page, grouped by the maps they mark, each with its
// uses and its cooldown; without any, where such items come from.
#pragma once

#include "base/List.h"
#include "features/emblems/starsoul/StarSoulItemData.h"
#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagCommonItem;
class BaseItemUi;
class Button;
class ListItemContainer;
class TreeItemContainer2;
class TreeTitleUI;
class sp2dFilledSprite;
class sp2dUILabel;

class StarSoulUI : public IWin {
 public:
  static constexpr int kMarkedStarSoul = 902;
  static constexpr int kPartyStarSoul = 903;

  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void closeBtn_OnClick();
  void ShowData();
  List<Any> childsDeg(int index);

  Ref<TreeItemContainer2> itemContainer;
  Ref<ListItemContainer> findItemContainer;
  Ref<Button> closeBtn;
  List<int> itemSourceList;  // the links of the first star soul row's sources
  StarSoulLib starSoulLib;

 protected:
  void Register() override;
  void UnRegister() override;

 private:
  void ItemChangeRes(const Any&) { ShowData(); }
};

// A group's title or one of its items.
class StarSoulItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void ShowMask();
  // The operations of a star soul item's tips: mark it, and use it.
  Any BaseTipsCallback();
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<TreeTitleUI> tileUI;
  Ref<TreeTitleUI> childUI;
  Ref<sp2dUILabel> noMapTitleObj;
  Ref<BaseItemUi> baseItemUI;
  Ref<sp2dFilledSprite> maskIcon;
  Ref<sp2dUILabel> leftTimes;

 private:
  void Update() override { ShowMask(); }

  Ptr<BagCommonItem> m_item;
};

}  // namespace kelm
