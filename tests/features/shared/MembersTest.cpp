// The lists of players that teams, instances and invitations share.
#include <gmock/gmock.h>

#include "config/tables/Map.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "features/shared/invites/InstanceRoomRecvInviteUI.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/social/SocialItem.h"
#include "features/team/CreateTeamIwinParam.h"
#include "features/team/UITeamMgr.h"
#include "features/team/windows/BindCreateTeamInviteJoinData.h"
#include "features/team/windows/CreateTeamMainUI.h"
#include "hud/tracker/BindTaskAndTeamData.h"
#include "hud/tracker/MainTeamItemUI.h"
#include "protocol/Common.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "protocol/Instances.h"
#include "protocol/Team.h"
#include "tests/features/team/TeamWindow.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InWorld.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

// A member is found by its own character id, and the first one marked as leader leads.
TEST(Members, AreFoundByTheirOwnIdAndTheLeaderByItsMark) {
  InstanceCharInfoLibrary members;
  for (const uint64_t cid : {11u, 12u, 13u}) {
    const auto member = New<InstanceCharInfoItem>();
    member->cid = cid;
    member->isLeader = cid == 12;
    members.mList.Add(member);
  }
  ASSERT_TRUE(members.GetItemByID(13));
  EXPECT_EQ(members.GetItemByID(13)->cid, 13u);
  EXPECT_FALSE(members.GetItemByID(14));
  EXPECT_EQ(members.GetLeader()->cid, 12u);
  EXPECT_EQ(members.MemberIds(), (List<uint64_t>{11, 12, 13}));
}

// A friend offered for an invitation comes with its figures, and a member who goes offline follows no more.
TEST(Members, AFriendComesWithItsFiguresAndAnOfflineMemberStopsFollowing) {
  SocialItem friendItem;
  friendItem.actorID = 31;
  friendItem.name = "Ada Brook";
  friendItem.level = 24;
  friendItem.fightForce = 5120;
  friendItem.campID = 2;
  friendItem.online = true;
  InstanceCharInfoItem member;
  member.InitNetData(friendItem);
  EXPECT_EQ(member.cid, 31u);
  EXPECT_EQ(member.name, "Ada Brook");
  EXPECT_EQ(member.level, 24);
  EXPECT_EQ(member.comat, 5120u);
  EXPECT_EQ(member.campid, 2u);
  EXPECT_TRUE(member.isOnline());

  member.set_isFollow(true);
  member.set_isOnline(false);
  EXPECT_FALSE(member.isOnline());
  EXPECT_FALSE(member.isFollow());
}

// A team member's record carries its camp and whether it is online, as the team's news says.
TEST(Members, ATeamMemberCarriesItsCampAndWhetherItIsOnline) {
  for (const bool online : {true, false}) {
    TeamMemberInfo info;
    info.set_playerId(41);
    info.set_name("Lina Holt");
    info.set_campId(2);
    info.set_online(online);
    InstanceCharInfoItem member;
    member.InitNetData(info);
    EXPECT_EQ(member.campid, 2u) << online;
    EXPECT_EQ(member.isOnline(), online);
  }
}

constexpr uint64_t kTomas = 500005;
constexpr uint64_t kLina = 500007;

class MembersInWorld : public InWorld {
 protected:
  // The tracker's team rows: each member's name and the marks it wears.
  std::vector<std::string> TrackerRows() {
    ClaimTeamWindow();
    BindTaskAndTeamData::setSelectIndex(BindTaskAndTeamData::kTeamTab);
    player.Settle();
    std::vector<std::string> rows;
    for (const Ref<MainTeamItemUI>& cell :
         player.Find("Tracker/m_ContentTeam")->GetComponentsInChildren<MainTeamItemUI>()) {
      const Ref<Node> row = cell->GetNode();
      std::string shown = row->RequireChild("nameObj")->GetComponent<sp2dUILabel>()->GetText();
      for (const char* mark : {"noOnlineObj", "dieObj", "gensuiObj"}) {
        if (row->RequireChild(mark)->IsActiveSelf()) shown += std::string(", ") + mark;
      }
      rows.push_back(shown);
    }
    return rows;
  }

  // The tracker's row of that member: its level and the share of its hit points.
  std::pair<std::string, float> LevelAndHitPoints(std::string_view name) {
    TrackerRows();
    for (const Ref<MainTeamItemUI>& cell :
         player.Find("Tracker/m_ContentTeam")->GetComponentsInChildren<MainTeamItemUI>()) {
      const Ref<Node> row = cell->GetNode();
      if (row->RequireChild("nameObj")->GetComponent<sp2dUILabel>()->GetText() != name) continue;
      return {row->RequireChild("lvObj")->GetComponent<sp2dUILabel>()->GetText(),
              row->RequireChild("hpObj")->GetComponent<ProgressBar>()->Value()};
    }
    ADD_FAILURE() << name << " has no row";
    return {};
  }

  static TeamMemberInfo Member(uint64_t id, std::string name, bool follows, bool online = true) {
    TeamMemberInfo info;
    info.set_playerId(id);
    info.set_name(std::move(name));
    info.set_level(20);
    info.set_online(online);
    info.set_isFollow(follows ? 1 : 0);
    return info;
  }

  // The player's team, led by Tomas; `self` says whether the player follows him.
  void InTomasTeam(bool linaFollows, bool linaOnline, bool self) {
    WCUpdateTeamInfoNotify notice;
    TeamInfo& info = notice.mutable_teamInfo();
    info.set_id(7);
    info.set_leaderId(kTomas);
    info.memberList().Add(Member(kTomas, "Tomas Reed", false));
    info.memberList().Add(Member(kLina, "Lina Holt", linaFollows, linaOnline));
    info.memberList().Add(Member(GameData::playerProperty()->id, "Aldric", self));
    server.Push(notice);
    player.Settle();
  }
};

// The team's notice says who follows the leader and who is away; the tracker marks them, and the player's own
// following turns the follow button into the one that stops it.
TEST_F(MembersInWorld, TheTeamsNoticeSaysWhoFollowsAndWhoIsAway) {
  InTomasTeam(true, true, true);
  EXPECT_THAT(TrackerRows(), testing::UnorderedElementsAre("Tomas Reed", "Lina Holt, gensuiObj"));
  EXPECT_TRUE(UITeamMgr::Inst().isFollow());
  EXPECT_TRUE(player.Find("M_cancelTeamFollowBtnObj")->IsActiveInHierarchy());

  InTomasTeam(false, false, false);
  EXPECT_THAT(TrackerRows(), testing::UnorderedElementsAre("Tomas Reed", "Lina Holt, noOnlineObj"));
  EXPECT_FALSE(UITeamMgr::Inst().isFollow());
  EXPECT_TRUE(player.Find("M_teamFollowBtnObj")->IsActiveInHierarchy());
}

// Without a team, the tracker lists the others of the instance: each arrives online and alive, whatever its record
// held before, and goes offline by its own notice.
TEST_F(MembersInWorld, TheOthersOfAnInstanceArriveOnlineAndAlive) {
  SceneMgr::Inst().mapConfig->mapInitScript = "DuplicateScene";
  const auto arrive = [&] {
    Duplicate_NotifyCharRsp members;
    for (const auto& [id, name] : {std::pair<uint64_t, std::string>{kLina, "Lina Holt"}, {kTomas, "Tomas Reed"}}) {
      DupCharProto& member = members.mutable_char_info().all_char().Emplace();
      member.set_cid(id);
      member.set_name(name);
    }
    server.Push(members);
  };
  arrive();
  EXPECT_THAT(TrackerRows(), testing::UnorderedElementsAre("Lina Holt", "Tomas Reed"));

  Duplicate_NotifyCharOnlineRsp away;
  DupCharOnlineProto& gone = away.mutable_char_online().all_online().Emplace();
  gone.set_cid(kLina);
  gone.set_online_flag(0);
  server.Push(away);
  Duplicate_NotifyCharDieRsp fallen;
  DupCharDieProto& died = fallen.mutable_char_die().all_die().Emplace();
  died.set_cid(kTomas);
  died.set_die_flag(1);
  server.Push(fallen);
  EXPECT_THAT(TrackerRows(), testing::UnorderedElementsAre("Lina Holt, noOnlineObj", "Tomas Reed, dieObj"));

  arrive();
  EXPECT_THAT(TrackerRows(), testing::UnorderedElementsAre("Lina Holt", "Tomas Reed"));
}

// A member's level and hit points follow the team's notices of its attributes; at no hit points it has fallen.
TEST_F(MembersInWorld, ATeamMembersRowFollowsItsLevelAndHitPoints) {
  InTomasTeam(false, true, false);
  WCMemberHpUpdateNotify change;
  change.set_memberId(kLina);
  for (const auto& [attr, value] :
       {std::pair{PlayerAttr::P_HP, 50u}, {PlayerAttr::P_MAX_HP, 200u}, {PlayerAttr::P_LEVEL, 31u}}) {
    Attr& entry = change.attrChange().Emplace();
    entry.set_AttrNum(static_cast<uint32_t>(attr));
    entry.set_Attrvalue(value);
  }
  server.Push(change);
  EXPECT_EQ(LevelAndHitPoints("Lina Holt"), std::pair(std::string("31"), 0.25f));
  change.attrChange().Clear();
  Attr& fallen = change.attrChange().Emplace();
  fallen.set_AttrNum(static_cast<uint32_t>(PlayerAttr::P_HP));
  fallen.set_Attrvalue(0);
  server.Push(change);
  EXPECT_THAT(TrackerRows(), testing::UnorderedElementsAre("Tomas Reed", "Lina Holt, dieObj"));
  EXPECT_EQ(LevelAndHitPoints("Lina Holt"), std::pair(std::string("31"), 0.0f));
}

// A fallen member follows no more; when the leader falls or goes offline, nobody follows, the player included.
TEST_F(MembersInWorld, WhenTheLeaderFallsOrGoesOfflineNobodyFollows) {
  InTomasTeam(true, true, true);
  const auto hitPoints = [&](uint64_t id, uint32_t value) {
    WCMemberHpUpdateNotify change;
    change.set_memberId(id);
    Attr& hp = change.attrChange().Emplace();
    hp.set_AttrNum(static_cast<uint32_t>(PlayerAttr::P_HP));
    hp.set_Attrvalue(value);
    server.Push(change);
  };
  hitPoints(kLina, 0);
  EXPECT_THAT(TrackerRows(), testing::UnorderedElementsAre("Tomas Reed", "Lina Holt, dieObj"));
  EXPECT_TRUE(UITeamMgr::Inst().isFollow()) << "another member's fall leaves the player following";

  hitPoints(kLina, 80);
  InTomasTeam(true, true, true);
  hitPoints(kTomas, 0);
  EXPECT_THAT(TrackerRows(), testing::UnorderedElementsAre("Tomas Reed, dieObj", "Lina Holt"));
  EXPECT_FALSE(UITeamMgr::Inst().isFollow());

  // A leader who goes offline is followed no more either; another member's going leaves the others following.
  hitPoints(kTomas, 80);
  InTomasTeam(true, true, true);
  WCMemberStatusNotify away;
  away.set_playerId(kLina);
  away.set_status(2);
  server.Push(away);
  EXPECT_THAT(TrackerRows(), testing::UnorderedElementsAre("Tomas Reed", "Lina Holt, noOnlineObj"));
  EXPECT_TRUE(UITeamMgr::Inst().isFollow());
  away.set_playerId(kTomas);
  server.Push(away);
  EXPECT_THAT(TrackerRows(), testing::UnorderedElementsAre("Tomas Reed, noOnlineObj", "Lina Holt, noOnlineObj"));
  EXPECT_FALSE(UITeamMgr::Inst().isFollow());
}

// The guild tab of the team's invitation panel offers the guild's members who are online, with their figures, and
// neither the player nor a member of the team.
TEST_F(MembersInWorld, TheGuildsOnlineMembersAreOfferedForTheTeamWithTheirFigures) {
  UITeamMgr::Inst().RequestCreateTeam();
  server.Settle();
  Await("the team", [] { return UITeamMgr::Inst().isHaveTeam; });
  GameData::playerProperty()->set_unionID(1001);
  const auto teamTab = New<CreateTeamIwinParam>();
  teamTab->m_Type = 1;
  player.Open(WinID::CreateTeam, teamTab).Tap("InviteSlot1");
  server.Mute<Union_OnlineMemberReq>();
  player.Tap("Guild");
  server.Expect<Union_OnlineMemberReq>();
  Union_OnlineMemberRsp online;
  for (const auto& [id, name] :
       {std::pair<uint64_t, std::string>{kLina, "Lina Holt"}, {GameData::playerProperty()->id, "Aldric"}}) {
    UnionOnlineInfoProto& member = online.mutable_online().online_lst().Emplace();
    member.set_cid(id);
    member.set_name(name);
    member.set_level(27);
    member.set_fight(3170);
    member.set_prof(2);
    member.set_sex(1);
  }
  server.Reply(online);
  player.Settle();
  const auto panel = player.Window<CreateTeamMainUI>(WinID::CreateTeam)
                         ->GetNode()
                         ->GetComponentInChildren<BindCreateTeamInviteJoinData>();
  ASSERT_EQ(panel->Candidates()->mList.Count(), 1) << "the player is not offered";
  const Ptr<InstanceCharInfoItem> lina = panel->Candidates()->GetItemByID(kLina);
  ASSERT_TRUE(lina);
  EXPECT_EQ(lina->name, "Lina Holt");
  EXPECT_EQ(lina->level, 27);
  EXPECT_EQ(lina->vocation, 2);
  EXPECT_EQ(lina->sex, 1);
  EXPECT_TRUE(lina->isOnline());
  EXPECT_EQ(lina->campid, GameData::playerProperty()->campID());
  EXPECT_TRUE(player.Sees("Lina Holt"));
  EXPECT_TRUE(player.Sees("3170"));
}

// In an instance without a team, the server's notices of levels and hit points reach the others' rows.
TEST_F(MembersInWorld, AnInstancesNoticesCarryTheOthersLevelsAndHitPoints) {
  SceneMgr::Inst().mapConfig->mapInitScript = "DuplicateScene";
  Duplicate_NotifyCharRsp members;
  DupCharProto& lina = members.mutable_char_info().all_char().Emplace();
  lina.set_cid(kLina);
  lina.set_name("Lina Holt");
  server.Push(members);
  Duplicate_NotifyCharLevRsp level;
  DupCharLevProto& grown = level.mutable_char_lev().all_lev().Emplace();
  grown.set_cid(kLina);
  grown.set_level(23);
  server.Push(level);
  Duplicate_NotifyCharHpRsp hitPoints;
  DupCharHpProto& hurt = hitPoints.mutable_char_hp().all_hp().Emplace();
  hurt.set_cid(kLina);
  hurt.set_hp(30);
  hurt.set_max_hp(120);
  server.Push(hitPoints);
  EXPECT_EQ(LevelAndHitPoints("Lina Holt"), std::pair(std::string("23"), 0.25f));
}

// The leader's call to follow lasts half a minute in the invitations window; refused, it goes at once, saying so.
TEST_F(MembersInWorld, TheLeadersCallToFollowLeavesTheInvitationsWhenItLapsesOrIsRefused) {
  InTomasTeam(false, true, false);
  WCTeamFollowNotify call;
  call.set_leaderId(kTomas);
  server.Push(call);
  player.Open(WinID::RecvRoomInvite);
  ASSERT_TRUE(player.Sees("Your leader asks you to follow."));
  RunSeconds(29);
  EXPECT_TRUE(player.Sees("Your leader asks you to follow."));
  RunSeconds(1.5f);
  EXPECT_FALSE(player.Sees("Your leader asks you to follow."));
  EXPECT_TRUE(player.Sees("No invitations"));

  server.Push(call);
  ASSERT_TRUE(player.Sees("Your leader asks you to follow."));
  player.Tap("RefuseCounted");
  EXPECT_EQ(player.Alert(), "You did not follow.");
  EXPECT_FALSE(player.Sees("Your leader asks you to follow."));
  EXPECT_EQ(server.Unexpected<CWTeamEnsureFollowReq>(), 0) << "a refusal is not sent";

  // Accepted, it asks the server to follow and closes the window.
  server.Push(call);
  player.Open(WinID::RecvRoomInvite);
  player.Tap("AcceptInvite");
  EXPECT_TRUE(server.Expect<CWTeamEnsureFollowReq>().isFollow());
  EXPECT_FALSE(player.Shows(WinID::RecvRoomInvite));
  EXPECT_FALSE(UITeamMgr::Inst().nowInviteItem()) << "the call is answered";
}

// A member first heard of by its hit points is a member of the team all the same: the server's word that it follows
// reaches the following, here the player's own.
TEST_F(MembersInWorld, AMemberFirstHeardOfByItsHitPointsFollowsAsTheServerSays) {
  WCMemberHpUpdateNotify hitPoints;
  hitPoints.set_memberId(GameData::playerProperty()->id);
  server.Push(hitPoints);
  WCTeamEnsureFollowNotify follows;
  follows.set_charId(GameData::playerProperty()->id);
  follows.set_isFollow(true);
  follows.set_isSameScene(true);
  server.Push(follows);
  player.Settle();
  EXPECT_EQ(player.Alert(), "You follow your leader.");
  EXPECT_TRUE(UITeamMgr::Inst().isFollow());
}

}  // namespace
}  // namespace kelm
