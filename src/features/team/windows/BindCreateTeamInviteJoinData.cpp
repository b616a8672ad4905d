/*
 * Turns nearby players, friends or online guild members into rows of players to invite. The three
 * fills share one path: clear the common record list, add a record for each source entry that
 * passes that source's filter, then hand the rows to the container. Nothing is requested here, so
 * a fill shows only what the client already holds.
 */
#include "features/team/windows/BindCreateTeamInviteJoinData.h"

#include "core/events/GameEvent.h"
#include "engine/scene/Registration.h"
#include "features/guild/GuildData.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialLibrary.h"
#include "features/social/SocialMgr.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Property.h"

namespace kelm {

COMPONENT(BindCreateTeamInviteJoinData, Component, FIELDS(container));

// Searches by cid before adding, so a source that names a player twice yields one row, filled with
// the later data. The fills clear the list first, so a match can only come from the same fill.
Ptr<InstanceCharInfoItem> BindCreateTeamInviteJoinData::RecordOf(uint64_t cid) {
  for (const Ptr<InstanceCharInfoItem>& record : *inviteInfoLib) {
    if (record->cid == cid) return record;
  }
  const Ptr<InstanceCharInfoItem> record = inviteInfoLib->NewItemToEnd();
  record->cid = cid;
  return record;
}

void BindCreateTeamInviteJoinData::ShowCandidates() {
  List<Ptr<InstanceCharInfoItem>> rows;
  for (const Ptr<InstanceCharInfoItem>& record : *inviteInfoLib) rows.Add(record);
  // A selection index kept from the previous rows would point at a different candidate.
  container->clickSelIndex = -1;
  container->ShowNewItems(rows);
}

void BindCreateTeamInviteJoinData::BindDataNearBy() {
  inviteInfoLib->ClearAllToCache();
  for (const Ref<Actor>& actor : ActorMgr::Inst().GetActorList(enumSceneSpriteType::REMOTEPLAYER)) {
    // Team id 0 means no team; players with any other id are left out.
    if (!actor || actor->GetProperty()->GetAttr(PlayerAttr::P_TEAM_ID) != 0) continue;
    const Ptr<InstanceCharInfoItem> record = RecordOf(actor->GetActorId());
    record->InitNetData(*actor);
    record->isTeamInvited = false;
  }
  ShowCandidates();
}

void BindCreateTeamInviteJoinData::BindDataFriend() {
  inviteInfoLib->ClearAllToCache();
  for (const Ptr<SocialItem>& friendItem : *SocialMgr::Inst().FriendLibrary()) {
    if (friendItem->onTeam || !friendItem->online) continue;
    const Ptr<InstanceCharInfoItem> record = RecordOf(friendItem->actorID);
    record->InitNetData(*friendItem);
    record->isTeamInvited = false;
  }
  ShowCandidates();
}

void BindCreateTeamInviteJoinData::BindDataUnion() {
  inviteInfoLib->ClearAllToCache();
  // Without a stored reply the loop is skipped and the list is shown empty; GuildCallback fills it
  // once the online members are updated.
  if (const Ptr<Union_OnlineMemberRsp> known = GuildData::Instance().UnionOnlineMemberData()) {
    const uint64_t self = GameData::playerProperty()->id;
    const uint32_t camp = GameData::playerProperty()->campID();
    for (const UnionOnlineInfoProto& member : known->online().online_lst()) {
      // Unlike the other two sources, this one keeps members who are in another team; only the
      // player and the player's own team are left out.
      if (member.cid() == self || UITeamMgr::Inst().isTeamMember(member.cid())) continue;
      const Ptr<InstanceCharInfoItem> record = RecordOf(member.cid());
      record->InitNetData(member);
      // The camp comes from the player, not from the member entry. It is set after InitNetData, so
      // it stands whatever that call wrote.
      record->campid = camp;
      record->set_isOnline(true);
      record->isTeamInvited = false;
    }
  }
  ShowCandidates();
}

void BindCreateTeamInviteJoinData::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UIGuildEvent, {this, &BindCreateTeamInviteJoinData::GuildCallback});
}

void BindCreateTeamInviteJoinData::GuildCallback(const Any& notice) {
  const auto guild = As<GuildData::GuildUIEvent>(notice);
  if (guild && guild->EventType == GuildData::GuildUIEventType::OnlineMemUpdate) BindDataUnion();
}

}  // namespace kelm
