// The cells of rooms: a row of the room list with its slots, a slot of that row (a tap on a free one joins the room,
// after leaving the player's team), and a slot of the room panel (a tap opens the member menu).
#pragma once

#include "base/Any.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BtnTipsParam;
class Button;
class InstanceRoomMemInfoUI;
class InstanceRoomPwdUI;
class ItemContainer;
class RoomItem;
class RoomMemberItem;
enum class AlertReturnType;

class InstanceRoomListItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

  Ref<Node> lockObj;
  Ref<ItemContainer> memContainer;
};

class InstanceRoomListMemItemUI : public BaseItem {
 public:
  static constexpr int kIdle = -1;
  static constexpr int kJoinAfterTeam = 1;

  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void bgBtn_OnClick();
  void TeamCallback(const Any& change);

  Ref<InstanceRoomMemInfoUI> memInfoUI;
  Ref<Button> bgBtn;
  Ref<InstanceRoomPwdUI> pwdUI;

  Ptr<RoomMemberItem> mItem;
  int type = kIdle;

 private:
  void OnShown() override;
  void OnLeaveTeamAnswered(AlertReturnType answer);
  void Join();
  void JoinWith(const List<int32_t>& digits);
};

class InstanceRoomMemberItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void bgBtn_OnClick();

  Ref<InstanceRoomMemInfoUI> memInfoUI;
  Ref<Button> bgBtn;

  Ptr<RoomMemberItem> mItem;

 private:
  void MenuRetn(int index);

  Ptr<BtnTipsParam> m_param;
};

// Layout only: a room list, and a member row that does nothing when tapped.
class InstanceRoomListUI : public Component {
 public:
  Ref<ItemContainer> roomContainer;
};

class InstanceRoomDetailItemUI : public BaseItem {};

}  // namespace kelm
