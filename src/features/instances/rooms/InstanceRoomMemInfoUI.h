// The look of one room slot, taken or empty or beyond the instance's limit, which the slot cells of the room list and
// of the room panel share.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class RoomMemberItem;
class Sprite;
class sp2dUILabel;

class InstanceRoomMemInfoUI : public Component {
 public:
  static constexpr int kTaken = 0;
  static constexpr int kEmpty = 1;
  static constexpr int kForbidden = 2;

  void Show(const Ptr<RoomMemberItem>& member);

  List<Ref<Node>> stateObjs;
  Ref<sp2dUILabel> nameObj;
  Ref<Node> masterObj;
  Ref<sp2dUILabel> lvObj;
  Ref<Sprite> vocationObj;
  Ref<Sprite> iconObj;
  Ref<Node> modelPosObj;

  Ptr<RoomMemberItem> mItem;
  int modelIndex = -1;

 private:
  void OnHidden() override;
  void FreeModel();
};

}  // namespace kelm
