// The body of the instance window: where the group list window goes, and what shows the chosen group.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class InstanceActivityMultiListUI;
class InstanceGroupItem;
class InstanceGroupParam;
class InstanceGroupShowItemUI;
class InstanceTowerUI;
enum class EnterType;

class InstanceGroupMultiUI : public Component {
 public:
  InstanceGroupMultiUI();

  void ShowInstanceGroup(EnterType type);
  void SelGroupRetn(const Ptr<InstanceGroupItem>& group);
  // The room lists of the group shown, from its multi-player button.
  void ShowRooms();

  Ref<Node> groupPosObj;
  Ref<InstanceGroupShowItemUI> groupShowItemUI;
  Ref<InstanceTowerUI> towerUI;
  Ref<InstanceActivityMultiListUI> roomsUI;
  Ref<Node> oneActivityTitle;
  Ref<Node> multiActivityTitle;

  int groupID = 0;
  bool isInRoom = false;
  int instanceID = 0;  // the instance of the player's room, when isInRoom

 private:
  const Ptr<InstanceGroupParam> param;
};

}  // namespace kelm
