// The description of one instance: name, title picture, level, text, entry text, recommended power against the
// player's own, the rewards, the bosses (a tap opens the boss window), the entries left and the gift for helping
// weaker players. The group panel, the tower panel, the guide and activity panels and window 104 all hold one; a
// layout may leave out the parts it does not want.
#pragma once

#include <string>

#include "base/Any.h"
#include "base/List.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagLibrary;
class BaseItemUi;
class InstanceGroupTimersUI;
class InstanceItem;
class ItemContainer;
class PicLoadUI;
class Sprite;
class sp2dUILabel;

class InstanceItemInfoUI : public Component {
 public:
  InstanceItemInfoUI();

  void Show(const Ptr<InstanceItem>& instance);
  // Pairs of monster id and model scale, all joined by ",".
  void ShowBoss(const std::string& bosses);
  void ShowGift(const Ptr<InstanceItem>& instance);
  void SelMonster(int index, const Any& data);

  Ref<sp2dUILabel> titleObj;
  Ref<Sprite> titleSprite;
  Ref<sp2dUILabel> levelObj;
  Ref<sp2dUILabel> descObj;
  Ref<PicLoadUI> picLoadObj;
  Ref<sp2dUILabel> entryObj;
  Ref<sp2dUILabel> comatObj;
  Ref<ItemContainer> rewardContainer;
  Ref<Node> rewardStrip;  // the rewards with their caption
  Ref<ItemContainer> monsterContainer;
  Ref<Node> bossParent;
  Ref<InstanceGroupTimersUI> groupTimersUI;
  Ref<Node> gift;
  Ref<sp2dUILabel> giftDesc;
  Ref<BaseItemUi> giftItem;

  Ptr<InstanceItem> m_data;
  List<std::string> bossList;

 private:
  const Ptr<BagLibrary> lib;
};

// One boss of the list: its head and name.
class InstanceMonsterItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void clickBtn_OnClick();

  Ref<Sprite> iconObj;
  Ref<sp2dUILabel> monsterNameObj;
};

}  // namespace kelm
