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
  // The list again with the group chosen last and its panel, and its room lists when they were up: what a plain
  // reopening of the window shows. The list alone when no group was chosen.
  void ShowLastView(EnterType type);
  // The list with the group of the player's room (instanceID) chosen and its room panel, when the window was opened
  // for the room; the list alone when the room's instance has no group.
  void ShowRoomView(EnterType type);
  // The list with the group asked for (groupID) marked and its panel shown, as the guide's way to a dungeon of this
  // window opens it; the list alone when that group is not in it.
  void ShowGroupView(EnterType type);

  Ref<Node> groupPosObj;
  Ref<InstanceGroupShowItemUI> groupShowItemUI;
  Ref<InstanceTowerUI> towerUI;
  Ref<InstanceActivityMultiListUI> roomsUI;
  Ref<Node> oneActivityTitle;
  Ref<Node> multiActivityTitle;
  // What the empty side says until a group is chosen.
  Ref<Node> chooseHint;

  int groupID = 0;
  bool isInRoom = false;
  int instanceID = 0;  // the instance of the player's room, when isInRoom

 private:
  const Ptr<InstanceGroupParam> param;
  Ptr<InstanceGroupItem> lastGroup;  // chosen in the list, for the window's next plain opening
  bool roomsShown = false;           // its room lists were up
};

}  // namespace kelm
