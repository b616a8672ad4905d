// The multi-player list of an activity group: its instances, the room list of the chosen one, and the buttons that
// make a room, join one by chance or refresh the list; in a room, the room panel in place of the list.
#pragma once

#include <cstdint>

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class InstanceGroupItem;
class InstanceGroupTimersUI;
class InstanceItem;
class InstanceRoomPwdUI;
class InstanceRoomUI;
class ItemContainer;
class Sprite;
enum class AlertReturnType;

class InstanceActivityMultiListUI : public Component {
 public:
  static constexpr int kNoStep = -1;
  static constexpr int kCreateAfterTeam = 1;
  static constexpr int kAutoJoinAfterTeam = 2;

  void Show(const Ptr<InstanceGroupItem>& group, int instanceId, bool isInRoom);
  void SelInstanceRetn(int index, const Any& data);
  void ShowRoom();
  void ShowRoomDetailMember();
  void ClearRoom();
  void RoomCallback(const Any& change);
  void TeamCallback(const Any& change);

  void createBtn_OnClick();
  void autoEnterBtn_OnClick();
  void refreshBtn_OnClick();
  void closeBtn_OnClick();
  void createRoom();
  void autoEnter();

  Ref<ItemContainer> instanceItemContainer;
  Ref<Sprite> nameObj;
  Ref<ItemContainer> roomList;
  Ref<Node> noRoomListObj;
  Ref<InstanceGroupTimersUI> groupTimersUI;
  Ref<InstanceRoomUI> memUI;
  Ref<InstanceRoomPwdUI> pwdUI;

  uint32_t autoEnterTime = 0;  // game seconds of the last automatic join
  int type = kNoStep;          // what to do once the player has left the team
  Ptr<InstanceItem> m_data;
  Ptr<InstanceGroupItem> m_groupdata;
  int lastInstanceID = 0;
  bool mIsInRoom = false;

 private:
  void OnStarted() override;
  void OnShown() override;
  void OnHidden() override;
  void AskToLeaveTeam(int step);
  void OnLeaveTeamAnswered(AlertReturnType answer);
  void OnPasswordAnswered(AlertReturnType answer);
  void CreateWith(const List<int32_t>& digits);
  void NothingOnClose() {}

  int askedStep = kNoStep;
};

}  // namespace kelm
