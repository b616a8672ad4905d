// The guild window's hall: the guild's name, leader, level, power, members and notice, who is online, the funds with
// their warning line, and the buildings' levels. Which buttons a member sees follows the rights of the member's post.
#pragma once

#include <string>

#include "base/Any.h"
#include "engine/scene/Component.h"
#include "protocol/Forward.h"

namespace kelm {

class Button;
class GuildBadge;
class ListItemContainer;
class ProgressBar;
class TextInput;
class sp2dUILabel;

class GuildHall : public Component {
 public:
  // The operation panel opens no lower than this.
  static constexpr float kLowestOperatePanel = -115;

  void Init();
  void InitGuildInfo();
  void InitGuildManage();
  void Jurisdiction();
  void ShowGuildInfo();
  void ShowGuildManage();
  void Show();
  void Hide();

  // Handlers.
  void GuildInfoEvent();
  void GuildManageEvent();
  void MemberSelectEvent(int index, const Any& data);
  void MemberListEvent();
  void BackEvent();
  void UpgradeEvent();
  void SetupEvent();
  void ChangeNameEvent();
  void ChangeBadgeEvent();
  void GuildActivityEvent();
  void GuildWelfareEvent();
  void OnClickTotem();
  void LookMemberEvent();
  void MessageMemberEvent();
  void FriendEvent();
  void ShowOperatePanel(float x, float y);
  void HideOperatePanel();
  void ShowEditNoticePanel();
  // Starts the editor from the stored notice.
  void InitEditNoticePanel();
  void HideEditNoticePanel();
  void NoticeTextChange(const Ref<TextInput>& input);
  void ConfirmNoticeEvent();

  Ref<Node> GGuildInfo;
  Ref<Node> GGuildManage;
  Ref<Button> BGuildInfo;
  Ref<Button> BGuildManage;
  Ref<ListItemContainer> LIMember;
  Ref<sp2dUILabel> LOnlineNum;
  Ref<sp2dUILabel> LGuildName;
  Ref<sp2dUILabel> LMasterName;
  Ref<sp2dUILabel> LGuildNO;
  Ref<sp2dUILabel> LGuildLevel;
  Ref<sp2dUILabel> LGuildPower;
  Ref<sp2dUILabel> LGuildMemberNum;
  Ref<sp2dUILabel> LGuildNotice;
  Ref<sp2dUILabel> LNoticeRoom;  // how much of the notice's room is used
  Ref<GuildBadge> BGuildBadge;
  Ref<ProgressBar> PGuildCapital;
  Ref<ProgressBar> PWarnBar;
  Ref<sp2dUILabel> LGuildCapital;
  Ref<Node> LWarn;
  Ref<sp2dUILabel> LWarnValue;
  Ref<Node> WarnFlag;
  Ref<sp2dUILabel> LHallLevel;
  Ref<sp2dUILabel> LCoffersLevel;
  Ref<sp2dUILabel> LEscortLevel;
  Ref<sp2dUILabel> LShopLevel;
  Ref<sp2dUILabel> LWarehouseLevel;
  Ref<sp2dUILabel> LAltarLevel;
  Ref<sp2dUILabel> LCollegeLevel;
  Ref<sp2dUILabel> LMagicdoorLevel;
  Ref<sp2dUILabel> LGuildCost;
  Ref<Button> BEditNotice;
  Ref<Node> GEditNoticePanel;
  Ref<TextInput> TINotice;
  Ref<Button> BConfirm;
  Ref<Button> BLevelUp;
  Ref<Button> BSet;
  Ref<Button> BChangeName;
  Ref<Node> RedPointActivity;
  Ref<Node> RedPointWelfare;
  Ref<Node> RedPointApply;
  Ref<Node> VOperatePanel;
  Ref<Button> BFriend;
  Ref<Node> BFriendUnavailable;

  int CurrentMemberIndex = -1;
  std::string tempNoticeStr;  // the notice as the editor found it

 private:
  void checkBConfirmState(const std::string& text);
  // The online member at CurrentMemberIndex, or nothing.
  const ProtoBuf::UnionOnlineInfoProto* Touched() const;
};

}  // namespace kelm
