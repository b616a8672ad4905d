// One achievement in the page's list: its icon, title and condition, what it gives, and the button of its state.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class AchievementInfoItem;
class CurrencyItemUI;
class ItemContainer;
class Sprite;
class UITable;
class sp2dUILabel;

class BindAchievementItemData : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void OnclickCollect();
  void OnclickGoTo();
  void CloseRetn(bool closed);

  Ref<Sprite> icon;
  Ref<sp2dUILabel> sName;
  Ref<sp2dUILabel> condictionDesc;
  Ref<sp2dUILabel> achievementDia;
  Ref<Node> achievementDiaObj;
  Ref<CurrencyItemUI> achievementGold;
  Ref<Node> achievementGoldObj;
  Ref<sp2dUILabel> achievementEXP;
  Ref<Node> achievementEXPObj;
  Ref<sp2dUILabel> bindDiamonNum;
  Ref<Node> bindDiamonObj;
  Ref<sp2dUILabel> diamondNum;
  Ref<Node> diamondObj;
  Ref<UITable> grid;
  Ref<ItemContainer> container;
  Ref<Node> collectObj;
  Ref<Node> unCollectObj;
  Ref<Node> goToObj;
  Ref<Node> active;
  Ptr<AchievementInfoItem> m_data;

  // The condition as the cell writes it.
  static std::string ConditionText(const AchievementInfoItem& achievement);
};

}  // namespace kelm
