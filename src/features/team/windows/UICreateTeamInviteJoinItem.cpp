/*
 * Shows one candidate and sends the invitation when the button is tapped. BindData keeps the
 * candidate in info, which OnclickInvite reads later, and the invited mark is stored in that item
 * rather than in the row. A row bound without a candidate has no info, and its tap does nothing.
 */
#include "features/team/windows/UICreateTeamInviteJoinItem.h"

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/RoleVocation.h"

namespace kelm {
namespace {

constexpr int kMsgOutOfRange = 100599;

}  // namespace

COMPONENT(UICreateTeamInviteJoinItem, BaseItem, FIELDS(headIcon, profIcon, sName, level, fight, inviteBtn),
          HANDLERS(OnclickInvite));

void UICreateTeamInviteJoinItem::BindData(const Any& data, int index) {
  info = As<InstanceCharInfoItem>(data);
  if (info) {
    UIUtility::SetCommonIcon(
        headIcon, UIUtility::GetHeadStringByVocation(static_cast<RoleVocation>(info->vocation), info->sex, true),
        !info->isOnline());
    UIUtility::SetCommonIcon(profIcon, UIUtility::GetIconByRoleVocation(info->vocation));
    sName->SetText(info->name);
    level->SetText(ToText(info->level));
    fight->SetText(ToText(info->comat));
    // The second argument greys the button and the third lets it be tapped, so an invited
    // candidate gets true and false.
    UIUtility::SetUIItemState(inviteBtn, info->isTeamInvited, !info->isTeamInvited);
  }
  BaseItem::BindData(data, index);
}

void UICreateTeamInviteJoinItem::OnclickInvite() {
  if (!info) return;
  UITeamMgr& team = UITeamMgr::Inst();
  // The range is the team's: without a team there is none yet, and the invitation makes the team first.
  const bool inATeam = GameData::playerProperty()->GetAttr(PlayerAttr::P_TEAM_ID) != 0;
  // Both ends count as inside: with a range of 30 to 50, levels 30 and 50 pass, while 29 and 51
  // get the message.
  if (inATeam && (info->level < team.minLevel || info->level > team.maxLevel))
    return AlertMgr::Inst().ShowMsg(kMsgOutOfRange);
  team.RequestInviteJoin(info->cid, static_cast<int>(info->campid));
  // Marked at once, without waiting for an answer, so that binding the same item again keeps the
  // button grey.
  info->isTeamInvited = true;
  UIUtility::SetUIItemState(inviteBtn, true, false);
}

}  // namespace kelm
