/*
 * Fills one character record from whichever network message or game object is at hand, through a
 * set of InitNetData overloads. Plain fields are copied directly, while online, death and follow
 * changes mostly pass through the setters, because those carry side effects. A setter for a team
 * record tells TeamFollowMgr and UITeamMgr, and it reads cid, isTeamItem and isLeader to do so. A
 * filler therefore has to write these three before it calls a setter.
 */
#include "features/shared/members/InstanceCharInfoItem.h"

#include "core/Log.h"
#include "features/social/SocialItem.h"
#include "features/team/TeamFollowMgr.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Common.h"
#include "protocol/Guild.h"
#include "protocol/Instances.h"
#include "protocol/Records.h"
#include "protocol/Team.h"
#include "world/actors/Actor.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

namespace {

// The player's property has to exist before this is called, since the id is read through it
// without a check.
uint64_t OwnId() { return GameData::playerProperty()->id; }

}  // namespace

void InstanceCharInfoItem::set_isOnline(bool online) {
  _isOnline = online;
  if (online) return;
  // The leader test comes after the member's own following has ended, so a leader's loss clears
  // the personal state first and the team's second.
  set_isFollow(false);
  if (isTeamItem && isLeader) UITeamMgr::Inst().CancelTeamFollow();
}

void InstanceCharInfoItem::set_isDie(bool dead) {
  _isDie = dead;
  if (!dead) return;
  set_isFollow(false);
  if (isTeamItem && isLeader) UITeamMgr::Inst().CancelTeamFollow();
}

void InstanceCharInfoItem::set_isFollow(bool follow) {
  _isFollow = follow;
  if (!isTeamItem) return;
  // The state is filed under cid, so cid must already name the new character when a pooled record
  // is refilled.
  TeamFollowMgr::Inst().SetFollowState(cid, follow ? 1 : 0);
  if (cid == OwnId()) UITeamMgr::Inst().set_isFollow(follow);
}

void InstanceCharInfoItem::InitNetData(const UnionOnlineInfoProto& member) {
  cid = member.cid();
  name = member.name();
  comat = member.fight();
  level = member.level();
  vocation = member.prof();
  sex = member.sex();
  _isOnline = true;
  isTeamItem = false;
  campid = GameData::playerProperty()->campID();
}

void InstanceCharInfoItem::InitNetData(const DupCharProto& member) {
  cid = member.cid();
  name = member.name();
  vocation = member.prof();
  sex = member.sex();
  Log::Info("{0} InitNetData leader_falg={1}", name, member.leader_falg());
  isLeader = member.leader_falg() == 1;
  isLeave = false;
  isTeamItem = false;
  set_isOnline(true);
  set_isDie(false);
  // Written directly because this is not a team record, so there is no follow manager to tell.
  _isFollow = false;
}

// The record takes its own copy, so the message may go away afterwards.
void InstanceCharInfoItem::InitNetData(const CharFacadeProto& look) { facade = New<CharFacadeProto>(look); }

void InstanceCharInfoItem::InitNetData(const DupCharLevProto& change) { level = static_cast<int>(change.level()); }

// Health alone does not decide death here: an instance reports that through DupCharDieProto,
// unlike the attribute list below.
void InstanceCharInfoItem::InitNetData(const DupCharHpProto& change) {
  hp = static_cast<int>(change.hp());
  maxhp = static_cast<int>(change.max_hp());
}

void InstanceCharInfoItem::InitNetData(const DupCharDieProto& change) { set_isDie(change.die_flag() == 1); }

void InstanceCharInfoItem::InitNetData(const DupCharOnlineProto& change) { set_isOnline(change.online_flag() == 1); }

void InstanceCharInfoItem::InitNetData(const TeamMemberInfo& member) {
  isTeamItem = true;
  // A record taken again from the pool still wears the look of the one it held before.
  if (cid != member.playerId()) facade = nullptr;
  cid = member.playerId();
  level = static_cast<int>(member.level());
  name = member.name();
  sex = static_cast<int>(member.sex());
  vocation = static_cast<int>(member.profession());
  if (member.has_facade()) facade = New<CharFacadeProto>(member.facade());
  isAuto = false;
  // Leadership is worked out against LeaderId, so UITeamMgr must know the current leader before
  // its members are filled in.
  isLeader = member.playerId() == UITeamMgr::Inst().LeaderId;
  set_isFollow(member.isFollow() == 1);
  joinTime = member.joinTime();
  campid = member.campId();
  comat = member.fightPower();
  // Comes after set_isFollow on purpose: a member sent as following but offline is reported as 1
  // and then as 0. In the other order the stale follow flag would win.
  set_isOnline(member.online());
}

void InstanceCharInfoItem::InitNetData(const Actor& actor) {
  const Ptr<Property>& property = actor.GetProperty();
  cid = property->id;
  level = static_cast<int>(property->level());
  name = property->name;
  sex = static_cast<int>(property->sex());
  vocation = static_cast<int>(property->prof());
  campid = property->campID();
  isTeamItem = false;
  set_isOnline(true);
  comat = property->GetAttr(PlayerAttr::P_FIGHT_POWER);
}

void InstanceCharInfoItem::InitNetData(const SocialItem& friendItem) {
  cid = friendItem.actorID;
  level = static_cast<int>(friendItem.level);
  name = friendItem.name;
  sex = friendItem.sex;
  vocation = friendItem.vocation;
  isTeamItem = false;
  comat = static_cast<uint32_t>(friendItem.fightForce);
  campid = static_cast<uint32_t>(friendItem.campID);
  _isOnline = friendItem.online;
}

// Changes apply in order, so the last one for an attribute stands. Health also decides death: a
// value of 0 marks the character dead and ends following, and 350 marks it alive again. Attributes
// not listed are skipped.
void InstanceCharInfoItem::InitNetData(const List<Attr>& changes) {
  for (const Attr& change : changes) {
    switch (static_cast<PlayerAttr>(change.AttrNum())) {
      case PlayerAttr::P_HP:
        hp = static_cast<int>(change.Attrvalue());
        set_isDie(change.Attrvalue() == 0);
        break;
      case PlayerAttr::P_MAX_HP:
        maxhp = static_cast<int>(change.Attrvalue());
        break;
      case PlayerAttr::P_LEVEL:
        level = static_cast<int>(change.Attrvalue());
        break;
      default:
        break;
    }
  }
}

void InstanceCharInfoItem::InitNetData(const WCMemberHpUpdateNotify& notice) {
  // The id and the team mark go in before the changes, because a health of 0 among them ends
  // following under this cid.
  cid = notice.memberId();
  isTeamItem = true;
  InitNetData(notice.attrChange());
}

// The pointer is borrowed: it stays good while the record keeps this facade, and the bare look is
// one shared static object.
const CharFacadeProto* InstanceCharInfoItem::FigureLook() const {
  static const CharFacadeProto kBare;
  if (facade) return facade.Get();
  return cid == OwnId() ? nullptr : &kBare;
}

// Health and camp are not read from the player, so hp, maxhp and campid stay at 0.
Ptr<InstanceCharInfoItem> InstanceCharInfoItem::GetPlayerCharItem() {
  const Ptr<PlayerProperty> player = GameData::playerProperty();
  auto item = New<InstanceCharInfoItem>();
  item->cid = player->id;
  item->name = player->name;
  item->comat = player->GetAttr(PlayerAttr::P_FIGHT_POWER);
  item->vocation = static_cast<int>(player->prof());
  item->sex = static_cast<int>(player->sex());
  item->level = static_cast<int>(player->level());
  return item;
}

}  // namespace kelm
