// Before a team enters a multi-player instance: the leader's question whether to invite the members, a member's
// received invitation with a count-down, and the members' answers.
#pragma once

#include "base/List.h"
#include "features/shared/invites/InstanceInviteParam.h"
#include "ui/framework/IWin.h"

namespace kelm {

class Button;
class InstanceInviteItem;
class ItemContainer;
class TimeUnit;
class sp2dUILabel;

class InstanceInviteUI : public IWin {
 public:
  // The count-down of a received invitation and of the answers.
  static constexpr int kSeconds = 10;

  void Open(const Ptr<IWinParam>& winParam) override;
  void Register() override;
  void UnRegister() override;

  void inviteConfirmBtn_OnClick();
  void inviteCancelBtn_OnClick();
  void replyConfirmBtn_OnClick();
  void replyCancelBtn_OnClick();

  int LeftTime() const { return leftTime; }

 private:
  void Show();
  void TimeShow();
  void StartCountDown();
  void InstanceRetn(const Any& notice);

  Ref<ItemContainer> itemContainer;
  Ref<sp2dUILabel> timeObj;
  Ref<sp2dUILabel> cancelTimeObj;
  Ref<sp2dUILabel> inviteObj;
  Ref<sp2dUILabel> replyInviteObj;
  Ref<Button> inviteConfirmBtn;
  Ref<Button> inviteCancelBtn;
  Ref<Button> replyConfirmBtn;
  Ref<Button> replyCancelBtn;
  List<Ref<Node>> objs;

  bool isReply = false;
  Ptr<InstanceInviteParam> param;
  List<Ptr<InstanceInviteItem>> list;
  int leftTime = 0;
  Ref<TimeUnit> m_timer;
};

}  // namespace kelm
