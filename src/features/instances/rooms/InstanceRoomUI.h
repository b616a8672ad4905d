// The room panel: the room's instance, its password, the five slots, the master's buttons and the start count-down.
// Hiding it while still in the room leaves the room.
#pragma once

#include <cstdint>

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class Button;
class InstanceGroupItem;
class InstanceInfoParam;
class InstanceItem;
class InstanceRoomBeginUI;
class InstanceRoomInviteUI;
class InstanceRoomPwdUI;
class ItemContainer;
class RoomItem;
class Sprite;
class sp2dUILabel;
enum class AlertReturnType;

class InstanceRoomUI : public Component {
 public:
  InstanceRoomUI();

  void Show(const Ptr<RoomItem>& room, const Ptr<InstanceGroupItem>& group, const Ptr<InstanceItem>& instance);
  // Draws the room again.
  void Show();
  void RoomCallback(const Any& change);

  void helpBtn_OnClick();
  void setPwdBtn_OnClick();
  void cancelPwdBtn_OnClick();
  void inviteBtn_OnClick();
  void broadcastBtn_OnClick();
  void beginBtn_OnClick();
  void closeBtn_OnClick();

  Ref<sp2dUILabel> lockObj;
  Ref<sp2dUILabel> instanceLvObj;
  Ref<Sprite> titleObj;
  Ref<ItemContainer> memListObj;
  Ref<Node> btnContainer;
  Ref<Button> setPwdBtn;
  Ref<Button> cancelPwdBtn;
  Ref<InstanceRoomPwdUI> pwdUI;
  Ref<InstanceRoomInviteUI> inviteUI;
  Ref<InstanceRoomBeginUI> beginUI;
  Ref<Node> infoPosObj;

  Ptr<RoomItem> mItem;
  Ptr<InstanceItem> mInstanceItem;
  bool isRequestLeave = false;
  // Server seconds of the last broadcast and of the last password change; they outlast a hiding.
  uint32_t leftTimeBrocast = 0;
  uint32_t leftTimePwd = 0;

 private:
  void OnShown() override;
  void OnHidden() override;
  void SetPwd(const List<int32_t>& digits);
  void OnLeaveAnswered(AlertReturnType answer);
  // Shows the wait before the password may change again, where it is not over.
  bool PwdWaitOver();

  const Ptr<InstanceInfoParam> infoParam;
};

}  // namespace kelm
