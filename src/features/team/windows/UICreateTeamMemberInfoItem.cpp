/*
 * Keeps one member's texts and one rendered figure in step with the bound data, and offers a menu
 * of actions on the member. The figure occupies a slot of UIModelToTextureMgr, known by
 * modelIndex, with -1 for none; ShowActor takes a slot and ReleaseModel gives it back. OnHidden
 * releases it, and OnShown makes it again for the member still bound. A tap builds the menu in
 * bgBtn_OnClick, and the answer comes back as a row number to BtnRetn.
 */
#include "features/team/windows/UICreateTeamMemberInfoItem.h"

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/social/SocialEnums.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialLibrary.h"
#include "features/social/SocialMgr.h"
#include "features/social/query/QueryWinParam.h"
#include "features/team/UITeamMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/models/ModelPosInfo.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/framework/tips/BtnTipsUi.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr int kMsgWhisper = 100325;
constexpr int kMsgDetails = 100324;
constexpr int kMsgAddFriend = 100326;
constexpr int kMsgHandOver = 100349;
constexpr int kMsgRemove = 100350;

// The values are the positions of the menu rows built in bgBtn_OnClick, so both must keep the same
// order.
enum MenuRow { Whisper, Details, AddFriend, HandOver, Remove };

constexpr Vec3 kMenuOffset{1, 1, 1};

// An entry in the friend library is not enough: its socialType has to be Friend too. An unknown id
// counts as no friend.
bool IsFriend(uint64_t id) {
  const Ptr<SocialItem> known = SocialMgr::Inst().FriendLibrary()->GetItemById(id);
  return known && known->socialType == SocialInteractType::Friend;
}

}  // namespace

COMPONENT(UICreateTeamMemberInfoItem, BaseItem, FIELDS(leaderObj, textureGridObj, sName, level, comat, profIcon, bgBtn),
          HANDLERS(bgBtn_OnClick));

void UICreateTeamMemberInfoItem::BindData(const Any& data, int index) {
  const Ptr<InstanceCharInfoItem> before = memberInfo;
  // The look is taken from shownLook and not from before, since the same item may be bound again
  // with its facade replaced; before would then show the new facade and the change would go
  // unseen.
  const Ptr<CharFacadeProto> lookBefore = shownLook;
  memberInfo = As<InstanceCharInfoItem>(data);
  if (memberInfo) {
    // isHaveTeam is asked as well, so the mark stays off for a player without a team, whatever
    // LeaderId holds.
    leaderObj->SetActive(memberInfo->cid == UITeamMgr::Inst().LeaderId && UITeamMgr::Inst().isHaveTeam);
    sName->SetText(memberInfo->name);
    level->SetText(ToText(memberInfo->level));
    comat->SetText(ToText(memberInfo->comat));
    UIUtility::SetCommonIcon(profIcon, UIUtility::GetIconByRoleVocation(memberInfo->vocation));
    // The member's figure is made again only for another member or new looks, not for each change of hit points.
    const bool sameFigure =
        modelIndex != -1 && before && before->cid == memberInfo->cid && lookBefore == memberInfo->facade;
    if (!sameFigure) ShowActor();
  }
  BaseItem::BindData(data, index);
}

void UICreateTeamMemberInfoItem::ReleaseModel() {
  if (modelIndex != -1) UIModelToTextureMgr::Inst().RemoveByIndex(modelIndex);
  modelIndex = -1;
}

void UICreateTeamMemberInfoItem::ShowActor() {
  // Gives up the former slot before taking another, or its index would be lost and the figure
  // could no longer be removed.
  ReleaseModel();
  if (!memberInfo) return;
  ModelPlacement placement;
  placement.parent = textureGridObj;
  placement.modelScale = 1;
  placement.rotationy = 180;
  shownLook = memberInfo->facade;
  modelIndex = UIModelToTextureMgr::Inst().ShowPlayer(memberInfo->FigureLook(), static_cast<uint32_t>(memberInfo->sex),
                                                      static_cast<uint32_t>(memberInfo->vocation), placement);
}

void UICreateTeamMemberInfoItem::OnShown() {
  BaseItem::OnShown();
  if (memberInfo) ShowActor();
}

void UICreateTeamMemberInfoItem::OnHidden() {
  ReleaseModel();
  BaseItem::OnHidden();
}

void UICreateTeamMemberInfoItem::bgBtn_OnClick() {
  if (!memberInfo || memberInfo->cid == GameData::playerProperty()->id) return;
  const auto menu = New<BtnTipsParam>();
  menu->opRetn = {this, &UICreateTeamMemberInfoItem::BtnRetn};
  menu->opList = {Utility::getMsgContentFromId(kMsgWhisper), Utility::getMsgContentFromId(kMsgDetails),
                  Utility::getMsgContentFromId(kMsgAddFriend)};
  // Runs parallel to opList, one entry for each row. For a leader tapping an offline friend it
  // ends as false, false, true, true, false: adding and handing over are grey.
  menu->grayList = {false, false, IsFriend(memberInfo->cid)};
  if (UITeamMgr::Inst().isLeader()) {
    menu->opList.Add(Utility::getMsgContentFromId(kMsgHandOver));
    menu->grayList.Add(!memberInfo->isOnline());
    menu->opList.Add(Utility::getMsgContentFromId(kMsgRemove));
    menu->grayList.Add(false);
  }
  TipsMgr::Inst().ShowTips(enumTipsType::BtnTips, GetNode()->Position(), kMenuOffset, ETipsShowAlign::Auto, memberInfo,
                           menu);
}

void UICreateTeamMemberInfoItem::BtnRetn(int row) {
  if (!memberInfo) return;
  switch (row) {
    case Whisper:
      SocialMgr::Inst().OpenSocial(memberInfo->cid, memberInfo->name);
      break;
    case Details: {
      const auto query = New<QueryWinParam>();
      query->m_Type = 1;
      query->cid = memberInfo->cid;
      query->userName = memberInfo->name;
      UIMgr::Inst().Open(WinID::Query, query);
      break;
    }
    case AddFriend:
      SocialMgr::Inst().ApplyRelationRequest(memberInfo->cid, SocialGroupType::Friend, "");
      break;
    case HandOver:
      UITeamMgr::Inst().RequestTransferTeam(memberInfo->cid);
      break;
    case Remove:
      UITeamMgr::Inst().RequestDeleteMember(memberInfo->cid);
      break;
    default:
      break;
  }
}

}  // namespace kelm
