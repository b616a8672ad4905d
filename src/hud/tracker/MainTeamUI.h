// The tracker's team tab: the other members of the team, or of the instance, with the buttons to make, find and
// follow a team.
#pragma once

#include "base/Any.h"
#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace kelm {

class InstanceCharInfoLibrary;
class ItemContainer;
class sp2dUILabel;

class MainTeamUI : public Component {
 public:
  // Whether the team function has been unlocked.
  static bool IsTeamOpen();

  void Show();
  void ShowTeamInfo(const Ptr<InstanceCharInfoLibrary>& members);
  void ShowAutoMatch();
  void SetFollow();
  int ListedCount() const;

  void OnclickCreateTeam();
  void OnclickFindTeam();
  void OnclickCancelAutoMatch();
  void OnclickLeaderTeamFollow();
  void OnclickLeaderCancelTeamFollow();
  void OnclickMemberTeamFollow();
  void OnclickMemberCancelTeamFollow();

  Ref<sp2dUILabel> teamCountText;  // written by the tracker

 private:
  void OnShown() override;
  void InstanceRetn(const Any& change);
  void RoomRetn(const Any& change);
  void TeamRetn(const Any& change);

  Ref<ItemContainer> teamListObj;
  Ref<Node> noTeamObj;
  Ref<Node> haveTeamObj;
  Ref<sp2dUILabel> matchText;
  Ref<Node> gotoMatchText;
  Ref<Node> leaderTeamFollowObj;
  Ref<Node> memberFollowObj;
  Ref<Node> M_teamFollowBtnObj;
  Ref<Node> M_cancelTeamFollowBtnObj;
  Ref<Node> cancelAutoMatchObj;
};

}  // namespace kelm
