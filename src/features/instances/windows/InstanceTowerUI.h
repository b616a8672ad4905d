// The tower panel of the instance window: the floor the player stands at with the floors around it, the player's
// and the server's best floors, and the way in.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class InstanceEnter;
class InstanceGroupItem;
class InstanceGroupTimersUI;
class InstanceItem;
class InstanceItemInfoUI;
class ItemContainer;
class PicLoadUI;
class UITable;
class sp2dUILabel;

class InstanceTowerUI : public Component {
 public:
  InstanceTowerUI();

  void Show(const Ptr<InstanceGroupItem>& tower);
  void AutoChallengeRetn(const Any& change);
  void enterBtn_OnClick();
  void closeBtn_OnClick();
  void autoBtn_OnClick();

  Ref<InstanceItemInfoUI> infoObj;
  Ref<InstanceGroupTimersUI> groupTimersObj;
  Ref<ItemContainer> instanceItemContainer;
  Ref<sp2dUILabel> maxObj;
  Ref<UITable> maxTableObj;
  Ref<sp2dUILabel> maxTitleObj;
  Ref<Node> noMaxObj;
  Ref<sp2dUILabel> srvMaxObj;
  Ref<sp2dUILabel> srvPlayerObj;
  Ref<UITable> srvTableObj;
  Ref<Node> climbBtn;
  Ref<Node> climbedObj;

  Ptr<InstanceGroupItem> mItem;
  Ptr<InstanceItem> mData;

 private:
  void OnShown() override;
  void OnHidden() override;

  const Ptr<InstanceEnter> instanceEnter;
};

// One floor: its picture and name, and which of the states it is in (0 locked, 1 current, 2 passed).
class InstanceTowerItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;

  Ref<PicLoadUI> iconObj;
  Ref<sp2dUILabel> nameObj;
  List<Ref<Node>> stateObjs;
  Ref<Node> curPassObj;
};

}  // namespace kelm
