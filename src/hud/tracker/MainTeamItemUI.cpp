/*
 * Fills a team member's cell from the bound record and turns selection into a target. BindData
 * keeps the record in mItem, and both ways of selecting look the actor up by its cid at that
 * moment, because a member's actor need not be present. The button checks the distance first and
 * answers a failure with a message, while the list's own selection has no distance check and stays
 * silent.
 */
#include "hud/tracker/MainTeamItemUI.h"

#include "base/Format.h"
#include "combat/autofight/FightHelper.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/RemotePlayer.h"
#include "world/actors/RoleVocation.h"

namespace kelm {

COMPONENT(MainTeamItemUI, BaseItem,
          FIELDS(nameObj, lvObj, leaderObj, vocationSelObj, hpObj, noOnlineObj, dieObj, selectBtn),
          OPTIONAL(gensuiObj));

namespace {

constexpr int kMsgOutOfReach = 100604;

}  // namespace

void MainTeamItemUI::OnStarted() { selectBtn->clicked += {this, &MainTeamItemUI::OnSelectButton}; }

void MainTeamItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto member = As<InstanceCharInfoItem>(data);
  // Replaced even by null, so that a cell bound to something else no longer selects its former
  // member.
  mItem = member;
  if (!member) return;
  nameObj->SetText(member->name);
  lvObj->SetText(ToText(member->level));
  leaderObj->SetActive(member->isLeader);
  vocationSelObj->SetSprite(
      UIUtility::GetHeadStringByVocation(static_cast<RoleVocation>(member->vocation), member->sex, true));
  // A maximum of 0 gives an empty bar instead of a division by zero; 150 of 600 gives 0.25.
  hpObj->SetValue(member->maxhp > 0 ? static_cast<float>(member->hp) / static_cast<float>(member->maxhp) : 0);
  noOnlineObj->SetActive(!member->isOnline());
  // An offline member gets the offline mark alone, even if recorded as dead.
  dieObj->SetActive(member->isOnline() && member->isDie());
  if (gensuiObj) gensuiObj->SetActive(!member->isLeader && member->isFollow());
}

void MainTeamItemUI::OnSelectButton() {
  if (!mItem) return;
  // The other members are remote players.
  const Ref<Actor> actor = ActorMgr::Inst().FindActor<RemotePlayer>(mItem->cid);
  const Ref<Player> self = GameData::player();
  // The target's radius extends the reach: were the limit 30, a target of radius 2 could still be
  // picked at 32. A missing actor or player ends in the same message as too great a distance.
  if (actor && self &&
      glm::distance(actor->GetPosition(), self->GetPosition()) <= FightHelper::SelectLimit + actor->GetRadius()) {
    actor->Selected(false);
  } else {
    AlertMgr::Inst().ShowMsg(kMsgOutOfReach);
  }
}

void MainTeamItemUI::SetSelected() {
  BaseItem::SetSelected();
  if (!mItem) return;
  if (const Ref<Actor> actor = ActorMgr::Inst().FindActor(mItem->cid)) actor->Selected(true);
}

}  // namespace kelm
