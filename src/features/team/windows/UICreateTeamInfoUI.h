// The team info tab of the create-team window: the members with their figures, the target and level range, matching,
// following, leaving, recruiting in chat, the helper gift, and the ways to the invitation and target panels.
#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"

namespace kelm {

class BaseItemUi;
class BtnTipsParam;
class Button;
class InstanceGroupTimersUI;
class ItemContainer;
class UICreateTeamInviteJoinUI;
class UICreateTeamSetTargetUI;
class sp2dUILabel;
enum class AlertReturnType;

class UICreateTeamInfoUI : public Component {
 public:
  // The last recruiting lines of the guild and of the group channel, in server seconds, for every window.
  static inline uint32_t lastSocityTime = 0;
  static inline uint32_t lastTeamTime = 0;

  void InitData();
  void SetEnable(bool enable);
  void Show();
  void SetAutoMatch();
  void SetTeamObject();
  void UpdateInfoTeam();
  void SetinviteJoinBtnsGo(int lastMember);
  void ShowGift();

  void OnclickOutTeam();
  void OnclickTeamFollow();
  void OnclickCancelTeamFollow();
  void OnclickInviteTeam1();
  void OnclickInviteTeam2();
  void OnclickInviteTeam3();
  void OnclickInviteTeam4();
  void OnclickCallOut();
  void CallOutBtn(int row);
  void OnclickSetTeamTarget();
  void OnclickAutoMatch();
  void OnclickCancelAutoMatch();

 protected:
  void OnShown() override;

 private:
  void InviteTeamShowTips();
  void UITeamEventCall(const Any& notice);
  void OnLeaveAnswered(AlertReturnType answer);

  Ref<UICreateTeamInviteJoinUI> inviteUI;
  Ref<UICreateTeamSetTargetUI> setTargetUI;
  Ref<ItemContainer> normalContainer;
  Ref<Node> matchTeamObj;
  Ref<Node> cancekMathcTeamObj;
  Ref<Node> goSubObj;
  Ref<Button> followBtn;
  Ref<Button> stopFollowBtn;
  Ref<sp2dUILabel> teamObjcet_Text;
  Ref<sp2dUILabel> teamLevel_Text;
  List<Ref<Node>> inviteJoinBtns;
  Ref<InstanceGroupTimersUI> groupTimersUI;
  Ref<BaseItemUi> gift;
  Ptr<BtnTipsParam> m_param;
};

}  // namespace kelm
