/*
 * Binds one applicant's texts and figure to a card and passes the leader's consent on to
 * UITeamMgr. Each BindData drops the former figure before making a new one, so a card holds at
 * most one slot. Hiding gives the slot back, and the figure returns with the next BindData.
 */
#include "features/team/windows/UICreateTeamRequestInfoItem.h"

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/team/UITeamMgr.h"
#include "ui/framework/models/ModelPosInfo.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {
namespace {

constexpr float kApplicantScale = 1.171875f;

}  // namespace

COMPONENT(UICreateTeamRequestInfoItem, BaseItem,
          FIELDS(agreeObj, textureGridObj, sName, level, profIcon, comatObj, main, topMaskObj, bottomMaskObj),
          HANDLERS(OnclickAgree));

void UICreateTeamRequestInfoItem::ReleaseModel() {
  if (modelIndex != -1) UIModelToTextureMgr::Inst().RemoveByIndex(modelIndex);
  // Back to -1, so that a second call, as when a hidden card is bound again, removes nothing.
  modelIndex = -1;
}

void UICreateTeamRequestInfoItem::BindData(const Any& data, int index) {
  // Comes before the test for an applicant, so a card that turns into an empty row does not keep
  // the former applicant's figure.
  ReleaseModel();
  memberInfo = As<InstanceCharInfoItem>(data);
  main->SetActive(bool(memberInfo));
  if (memberInfo) {
    sName->SetText(memberInfo->name);
    level->SetText(ToText(memberInfo->level));
    comatObj->SetText(ToText(memberInfo->comat));
    UIUtility::SetCommonIcon(profIcon, UIUtility::GetIconByRoleVocation(memberInfo->vocation));
    agreeObj->SetActive(UITeamMgr::Inst().isLeader());
    ModelPlacement placement;
    placement.parent = textureGridObj;
    placement.modelScale = kApplicantScale;
    placement.rotationy = 180;
    // The list places the card after binding it, so the corners are followed rather than read now.
    placement.topRightMark = topMaskObj;
    placement.bottomLeftMark = bottomMaskObj;
    modelIndex =
        UIModelToTextureMgr::Inst().ShowPlayer(memberInfo->FigureLook(), static_cast<uint32_t>(memberInfo->sex),
                                               static_cast<uint32_t>(memberInfo->vocation), placement);
  }
  BaseItem::BindData(data, index);
}

void UICreateTeamRequestInfoItem::OnHidden() {
  ReleaseModel();
  BaseItem::OnHidden();
}

void UICreateTeamRequestInfoItem::OnclickAgree() {
  // The applicant goes into the first list and the second stays empty; a padding row has no
  // memberInfo and sends nothing.
  if (memberInfo) UITeamMgr::Inst().RequestJoinTeamEcho({memberInfo->cid}, {});
}

}  // namespace kelm
