// The chosen group beside the group list: its first instance through the information panel, its enter buttons
// (alone or with others) and the way to a team.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class InstanceEnter;
class InstanceGroupItem;
class InstanceItem;
class InstanceItemInfoUI;

class InstanceGroupShowItemUI : public Component {
 public:
  InstanceGroupShowItemUI();

  void Show(const Ptr<InstanceGroupItem>& group);
  void oneGoBtn_OnClick();
  void multiGoBtn_OnClick();
  void teamBtn_OnClick();
  void closeBtn_OnClick();

  // The team step of a group's instance, which the guide's detail panel shares.
  static void PlayInTeam(const Ptr<InstanceItem>& instance);

  Ref<InstanceItemInfoUI> itemInfoUI;
  Ref<Node> multiObj;
  Ref<Node> oneObj;

  Ptr<InstanceItem> mData;
  Ptr<InstanceGroupItem> mGroupData;

 private:
  void OnShown() override;
  void OnHidden() override;

  const Ptr<InstanceEnter> instanceEnter;
};

}  // namespace kelm
