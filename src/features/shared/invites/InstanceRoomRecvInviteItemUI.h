// One received invitation, of a room, a team, a guild or a leader's call to follow: who sends it, what it is for, and
// accept and refuse, with the seconds left on the refuse button. A row folds open to show more.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class FollowInviteItem;
class InviteItem;
class RoomInviteItem;
class Sprite;
class TeamInviteItem;
class TimeUnit;
class UnionInviteItem;
class sp2dUILabel;

class InstanceRoomRecvInviteItemUI : public BaseItem {
 public:
  static constexpr Vec2 normalVec{200, 86};
  static constexpr Vec2 openVec{200, 249};

  void BindData(const Any& data, int index) override;
  void ShowIcon();
  void ShowRefuseText();
  void topBtn_OnClick();
  void acceptBtn_OnClick();
  void refuseBtn_OnClick();

  bool isNormal() const;
  void set_isNormal(bool collapsed);

 protected:
  void OnHidden() override;

 private:
  Ptr<InviteItem> Invitation() const;

  Ptr<RoomInviteItem> mItem;
  Ptr<TeamInviteItem> mTeamItem;
  Ptr<UnionInviteItem> mUnionItem;
  Ptr<FollowInviteItem> mFollowItem;
  Ref<TimeUnit> m_refuseTimer;

  Ref<Node> roomObj;
  Ref<Node> teamObj;
  Ref<Node> unionObj;
  Ref<Node> unionTitleObj;
  Ref<Node> followObj;
  Ref<Node> followTitleObj;
  Ref<Node> roleObj;
  Ref<sp2dUILabel> nameObj;
  Ref<sp2dUILabel> lvObj;
  Ref<Sprite> iconObj;
  Ref<sp2dUILabel> comatObj;
  Ref<sp2dUILabel> professionObj;
  Ref<sp2dUILabel> instanceNameObj;
  Ref<sp2dUILabel> instanceLvObj;
  Ref<Node> noTargetObj;
  Ref<sp2dUILabel> pwdObj;
  Ref<Node> noPwdObj;
  Ref<sp2dUILabel> unionNameObj;
  Ref<Node> normalObj;
  Ref<Node> openObj;
  Ref<Sprite> topIconObj;
  Ref<Button> refuseBtn;
  Ref<sp2dUILabel> txtRefuseObj;
  Ref<Button> normalRefuseBtn;
};

}  // namespace kelm
