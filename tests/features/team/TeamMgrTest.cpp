/*
 * Plays a sandbox server against the client's team manager and checks what comes out: the
 * manager's own state, the UI_Team_Event notices it raises, the texts the player sees and the
 * requests that reach the server. The fixture records the notices, and its HaveTeam pushes a team
 * of three and then empties the records, so a test starts counting from its own steps. From there
 * a test pushes protocol messages or calls a Request method, lets seconds or frames pass where
 * timing matters, and reads the results. The manager is a singleton, so state carries over between
 * the steps and loop passes of a test; several loops rely on that, others clear it on purpose.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "combat/autofight/FightHelper.h"
#include "config/tables/Monster.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "engine/render/Camera.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/team/CreateTeamIwinParam.h"
#include "features/team/TeamFollowMgr.h"
#include "features/team/UITeamMgr.h"
#include "hud/prompts/MainTipsMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Common.h"
#include "protocol/Forge.h"
#include "protocol/Instances.h"
#include "protocol/Team.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/features/team/TeamWindow.h"
#include "tests/support/InWorld.h"
#include "ui/framework/alerts/AlertTypes.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/GameData.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

using Code = UITeamMgr::TeamRetnType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Builds a member record as the server would send it. The join time matters because members are
// listed by it after the leader. Level 20 and profession 2 are fixed here and show up again as
// "Lina (Magician, level 20)" in the table of answers, so changing them changes the text expected
// there.
TeamMemberInfo Member(uint64_t id, std::string name, uint32_t joined = 1, bool online = true) {
  TeamMemberInfo info;
  info.set_playerId(id);
  info.set_name(std::move(name));
  info.set_level(20);
  info.set_profession(2);
  info.set_joinTime(joined);
  info.set_online(online);
  return info;
}

// Listens to the team's events for the whole test. The two records fill in the order of the events
// but cannot be paired by index: an event without an int payload adds its code to raised and
// nothing to objs.
class TeamMgr : public InWorld {
 protected:
  TeamMgr() {
    GameEvent::Inst().AddEventListener(enumGameEvent::UI_Team_Event, [this](const Any& change) {
      if (const auto notice = As<UITeamMgr::TeamRetnObj>(change)) {
        raised.Add(notice->m_Type);
        // Payloads of another type are dropped here, so a test that needs one, such as the
        // TeamMemPosRsp of the member positions, adds a listener of its own.
        if (const auto flag = As<int>(notice->obj)) objs.Add(*flag);
      }
    });
  }

  uint64_t Self() const { return GameData::playerProperty()->id; }

  // A team of the player and two others, led by `leader`.
  void HaveTeam(uint64_t leader) {
    WCUpdateTeamInfoNotify notice;
    TeamInfo& info = notice.mutable_teamInfo();
    info.set_id(7);
    info.set_leaderId(leader);
    // The join times run against the order of the list, so the sorting is visible: with Tomas
    // leading, the result is Tomas, Lina (1), the player (3). A team led by the player comes out
    // as the player, Lina, Tomas.
    info.memberList().Add(Member(Self(), "Me", 3));
    info.memberList().Add(Member(kTomas, "Tomas", 2));
    info.memberList().Add(Member(kLina, "Lina", 1));
    server.Push(notice);
    // Settling comes before the clearing, so that events the push still sets off are not counted
    // as the test's own. The alert is not cleared, which lets a test read the welcome after this
    // returns.
    player.Settle();
    raised.Clear();
    objs.Clear();
  }

  // False both when no prompt is up, where the pointer is null, and when the prompt shown is of
  // another kind.
  static bool CallShown() {
    const Ptr<MainBtnTipsParam>& shown = MainTipsMgr::Inst().mainBtnTipsParam();
    return shown && shown->btnType == MainBtnType::ResponseTeam;
  }

  List<uint64_t> Order() const { return team.TeamInfoLib()->MemberIds(); }

  static constexpr uint64_t kTomas = 500005;  // of the people who stand nowhere near
  static constexpr uint64_t kLina = 500007;
  UITeamMgr& team = UITeamMgr::Inst();
  List<Code> raised;
  List<int> objs;
};

TEST_F(TeamMgr, CreatingATeamMakesThePlayerItsLeader) {
  team.RequestCreateTeam();
  server.Expect<CWCreateTeamReq>();
  // Nothing is pushed by hand in this test: the sandbox answers the request itself. The server
  // settles first so that its answer is out, then the client so that it has taken it in.
  server.Settle();
  player.Settle();
  ClaimTeamWindow();
  EXPECT_TRUE(team.isHaveTeam);
  EXPECT_TRUE(team.isLeader());
  EXPECT_THAT(Order(), ElementsAre(Self()));
  EXPECT_THAT(player.Alert(), HasSubstr("You made a team"));
}

// The server's notice of the new team is enough for the player's requests to be about it: its leader, asking to
// follow, is told that he leads.
TEST_F(TeamMgr, TheNoticeOfANewTeamAloneMakesItThePlayersTeam) {
  WCCreateTeamNotify made;
  TeamInfo& info = made.mutable_teamInfo();
  info.set_id(7);
  info.set_leaderId(Self());
  info.memberList().Add(Member(Self(), "Me"));
  server.Push(made);
  player.Settle();
  ClaimTeamWindow();
  // The request serves as a probe. Without a team it would send nothing, and with another leader
  // there would be no such alert, so the text proves that the notice alone set both the team and
  // its leader.
  team.RequestTeamEnsureFollow(true);
  EXPECT_THAT(player.Alert(), HasSubstr("The leader leads"));
}

// A member who does not lead opens the team window without the applicants' tab, which is the leader's.
TEST_F(TeamMgr, AMemberOpensTheTeamWindowWithoutTheApplicantsTab) {
  WCUpdateTeamInfoNotify notice;
  TeamInfo& info = notice.mutable_teamInfo();
  info.set_id(7);
  info.set_leaderId(kTomas);
  info.set_teamObject(350100011);
  TeamMemberInfo me = Member(Self(), "Me", 3);
  // Member() fixes the profession at 2, so the player's real profession and sex are written over
  // it to keep the record in line with its own property.
  me.set_profession(GameData::playerProperty()->prof());
  me.set_sex(GameData::playerProperty()->sex());
  info.memberList().Add(me);
  TeamMemberInfo tomas = Member(kTomas, "Tomas", 2);
  tomas.set_sex(1);
  info.memberList().Add(tomas);
  server.Push(notice);
  player.Settle();
  const auto param = New<CreateTeamIwinParam>();
  param->m_Type = 1;
  player.Open(WinID::CreateTeam, param);
  // This has to hold before the next check means anything: in a window that never opened, the tab
  // could not be tapped either.
  EXPECT_TRUE(player.Shows(WinID::CreateTeam));
  EXPECT_FALSE(player.CanTap("Applicants"));
}

// Members who joined in the same second keep the order the server lists them in, after the leader; the team's own
// matching follows the server's word.
TEST_F(TeamMgr, MembersOfOneSecondKeepTheServersOrderAndTheTeamItsMatching) {
  // The passes swap the player and Lina, who share join time 4. A tie broken by id or by name
  // would give the same order twice and so fail one pass. Tomas has the latest time, 9, and can
  // stand first only because he leads.
  for (const bool selfFirst : {true, false}) {
    SCOPED_TRACE(selfFirst);
    WCUpdateTeamInfoNotify notice;
    TeamInfo& info = notice.mutable_teamInfo();
    info.set_id(7);
    info.set_leaderId(kTomas);
    info.set_isAuto(selfFirst);
    info.set_minLv(selfFirst ? 3 : 10);
    info.set_maxLv(selfFirst ? 9 : 30);
    info.memberList().Add(Member(kTomas, "Tomas", 9));
    info.memberList().Add(selfFirst ? Member(Self(), "Me", 4) : Member(kLina, "Lina", 4));
    info.memberList().Add(selfFirst ? Member(kLina, "Lina", 4) : Member(Self(), "Me", 4));
    server.Push(notice);
    player.Settle();
    EXPECT_THAT(Order(), selfFirst ? ElementsAre(kTomas, Self(), kLina) : ElementsAre(kTomas, kLina, Self()));
    EXPECT_EQ(team.IsAutoMatchTeam(), selfFirst);
    EXPECT_EQ(std::pair(team.minLevel, team.maxLevel), selfFirst ? std::pair(3, 9) : std::pair(10, 30)) << "its levels";
    // A team notice does not remove members it finds already listed, so without this the second
    // pass would start from the first one's records instead of an empty list.
    team.TeamInfoLib()->ClearAllToCache();
  }
}

TEST_F(TeamMgr, TheQueryOfTheTeamSettlesWhetherThereIsOne) {
  // Starts from the wrong value on purpose, so that the answer has something to change.
  team.isHaveTeam = true;
  server.Push(ServerToClientCmd::CENTER_TO_CLIENT_QUERY_TEAM_INFO, WithReturnCode<CWQueryTeamInfoRsp>(ERetCode(1705)));
  EXPECT_FALSE(team.isHaveTeam) << "1705 means no team, and is not shown";
  EXPECT_EQ(player.Alert(), "");
  EXPECT_THAT(raised, ElementsAre(Code::InitTeamInfo));
}

// 803 for a new team of the player's own says nothing; for somebody else's it welcomes the player.
TEST_F(TeamMgr, JoiningSomebodysTeamIsAnnouncedAndMembersAreSortedLeaderFirst) {
  HaveTeam(kTomas);
  EXPECT_TRUE(team.isHaveTeam);
  EXPECT_THAT(player.Alert(), HasSubstr("You joined the team"));
  EXPECT_THAT(Order(), ElementsAre(kTomas, kLina, Self())) << "the leader, then by the time they joined";

  // A notice that lists fewer members removes nobody; they leave by their own notices.
  WCUpdateTeamInfoNotify fewer;
  fewer.mutable_teamInfo().set_id(7);
  fewer.mutable_teamInfo().set_leaderId(kTomas);
  fewer.mutable_teamInfo().memberList().Add(Member(Self(), "Me", 3));
  server.Push(fewer);
  EXPECT_EQ(Order().Count(), 3);

  WCMemberQuitNotify quit;
  quit.set_playerId(kLina);
  server.Push(quit);
  EXPECT_THAT(Order(), ElementsAre(kTomas, Self()));
  // The quit notice carries only an id, so the name in this text has to be read from Lina's record
  // before that record is removed.
  EXPECT_THAT(player.Alert(), HasSubstr("Lina left the team"));
}

// The same notice serves for any member removed; with the player's own id it ends the team and
// resets its id and target. ExitTeam stays reserved for leaving of one's own accord, as the next
// test shows, so a listener cannot count on it to learn that the team is gone.
TEST_F(TeamMgr, BeingRemovedEndsTheTeamButStillRaisesTheMembersCode) {
  HaveTeam(kTomas);
  WCDeleteNotify removed;
  removed.set_playerId(Self());
  server.Push(removed);
  EXPECT_FALSE(team.isHaveTeam);
  EXPECT_EQ(team.TeamId, 0u);
  EXPECT_EQ(team.TeamObjectId, UITeamMgr::kNoTarget);
  EXPECT_TRUE(raised.Contains(Code::UpdateInfoTeam));
  EXPECT_FALSE(raised.Contains(Code::ExitTeam));
}

// The answer to leaving carries the query's message, and still reaches its own entry point.
TEST_F(TeamMgr, LeavingTellsTheMembersTheApplicantsAndThenTheLeaving) {
  HaveTeam(kTomas);
  server.Push(ServerToClientCmd::CENTER_TO_CLIENT_QUIT_TEAM, CWQueryTeamInfoRsp());
  EXPECT_FALSE(team.isHaveTeam);
  EXPECT_THAT(player.Alert(), HasSubstr("You left the team."));
  ASSERT_TRUE(raised.Contains(Code::ExitTeam));
  // The order counts here: the codes for members and applicants come first, so whoever acts on
  // ExitTeam finds both lists already up to date.
  EXPECT_EQ(raised.Last(), Code::ExitTeam);
  EXPECT_TRUE(raised.Contains(Code::UpdateRequestTeam));
  // InitTeamInfo is what the answer to the query raises. Its absence shows that the command, and
  // not the type of the message, picks the handler.
  EXPECT_FALSE(raised.Contains(Code::InitTeamInfo));
}

TEST_F(TeamMgr, StatusNoticesChangeOnlyWhatTheyName) {
  HaveTeam(Self());
  // Fetched once and read after each notice, so the notices have to change this record in place;
  // replacing it in the list would leave the checks looking at a stale one.
  const auto tomas = team.TeamInfoLib()->GetItemByID(kTomas);
  struct Case {
    uint32_t status;
    bool online, follows, automatic;
  };
  // In this order each row changes one thing of the row before.
  const List<Case> cases = {{2, false, false, false}, {1, true, false, false}, {3, true, true, false},
                            {5, true, true, true},    {7, true, true, true},   {6, true, true, false},
                            {4, true, false, false}};
  WCMemberStatusNotify notice;
  notice.set_playerId(kTomas);
  // Nothing is reset between rows, so their order is part of the test. After 5 Tomas follows and
  // matches; 7 is expected to leave the same three values yet still raise a redraw; 6 then clears
  // the matching alone, and 4 the following.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    raised.Clear();
    notice.set_status(c.status);
    server.Push(notice);
    EXPECT_EQ(tomas->isOnline(), c.online);
    EXPECT_EQ(tomas->isFollow(), c.follows);
    EXPECT_EQ(tomas->isAuto, c.automatic);
    EXPECT_THAT(raised, ElementsAre(Code::UpdateInfoTeam));
    EXPECT_FALSE(TeamFollowMgr::Inst().Followers().Contains(kTomas)) << "Tomas is not in view";
  }

  // The notice still carries the last row's status, 4, but for an id outside the team. Hit points
  // of an unknown member add a record, as a later test shows; a status does not.
  notice.set_playerId(999);
  raised.Clear();
  server.Push(notice);
  EXPECT_TRUE(raised.IsEmpty()) << "a stranger's status raises nothing";
}

// Each answer tells the player, in its own words, what came of it.
TEST_F(TeamMgr, EachAnswerTellsThePlayerWhatCameOfIt) {
  struct Case {
    const char* what;
    // The leader to set the team up with before the answer comes; 0 asks for a player without a
    // team.
    uint64_t leader;
    std::function<void()> answer;
    std::string said;
  };
  // The message is captured by value: the rows are built first and run later in the loop, and two
  // rows may share one message.
  const auto push = [this](const auto& message) { return [this, message] { server.Push(message); }; };
  const auto refused = [this](ServerToClientCmd command, auto reply, int code) {
    // mutable, because the code is written into the captured copy of the reply. The command is
    // passed along since the reply alone does not always tell which request it answers:
    // CWQueryTeamInfoRsp serves both the query and the leaving.
    return [this, command, reply, code]() mutable {
      reply.set_ret(code);
      server.Push(command, reply);
    };
  };
  WCChangeLeaderNotify toMe;
  toMe.set_leaderId(Self());
  WCChangeLeaderNotify toLina;
  toLina.set_leaderId(kLina);
  WCInviteJoinEchoNotify turnedDown;
  turnedDown.set_name("Bram");
  turnedDown.set_result(0);
  // Used by two rows with different outcomes. With a team at hand it reads "You joined the team.";
  // without one the same message means that the team is gone.
  CWInviteJoinEchoRsp accepted;
  accepted.mutable_echoList().set_result(1);
  WCJoinTeamEchoNotify applicationRefused;
  applicationRefused.set_name("Bram");
  WCDeleteNotify linaRemoved;
  linaRemoved.set_playerId(kLina);
  WCDeleteNotify meRemoved;
  meRemoved.set_playerId(Self());
  WCTeamEnsureFollowNotify elsewhere;
  elsewhere.set_charId(Self());
  elsewhere.set_isFollow(false);
  elsewhere.set_isSameScene(false);
  WCApplyJoinNotify applicant;
  applicant.mutable_applicant() = Member(kLina, "Lina");
  const List<Case> cases = {
      {"the lead passes to the player", kTomas, push(toMe), "You lead the team now."},
      {"the lead passes to another", kTomas, push(toLina), "Lina leads the team now."},
      {"an application out of range", 0,
       refused(ServerToClientCmd::CENTER_TO_CLIENT_APPLY_JOIN, WCApplyJoinRsp(), 1703),
       "Your level is outside that team's range."},
      {"an application sent", 0, push(WCApplyJoinRsp()), "Application sent."},
      {"an invitation of one in a team", Self(),
       refused(ServerToClientCmd::CENTER_TO_CLIENT_INVITE_JOIN, WCInviteJoinRsp(), 1715),
       "They are in a team already."},
      {"an invitation turned down", Self(), push(turnedDown), "Bram turned down your invitation."},
      {"an invitation accepted", kTomas, push(accepted), "You joined the team."},
      {"an invitation accepted too late", 0, push(accepted), "You accepted, but the team is gone."},
      {"matching asked twice", 0, refused(ServerToClientCmd::CENTER_TO_CLIENT_AUTO_MATCH, WCAutoMatchRsp(), 1718),
       "Not so fast. Try again in a moment."},
      {"an application turned down", 0, push(applicationRefused), "Bram turned down your application."},
      {"another member removed", Self(), push(linaRemoved), "Lina left the team."},
      {"the player removed", kTomas, push(meRemoved), "You were removed from the team."},
      {"the leader on another map", kTomas, push(elsewhere), "Your leader is on another map."},
      {"an applicant", Self(), push(applicant), "Lina (Magician, level 20) asks to join your team."},
      {"the call to follow", Self(), [this] { team.RequestTeamFollow(); }, "You asked the team to follow you."},
      {"the leader calls following off", Self(),
       [this] {
         team.RequestCancelTeamFollow(true);
         server.Expect<CWCancelFollowReq>();
         server.Reply(WCCancelFollowRsp());
       },
       "The team no longer follows you."},
      {"a refusal of the server", Self(),
       refused(ServerToClientCmd::CENTER_TO_CLIENT_QUERY_TEAM_INFO, CWQueryTeamInfoRsp(), 1706),
       "Only the leader can do that."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.leader != 0) {
      // Pushing the team again over a standing one also repairs it: Lina, removed by one row, is
      // back on the list for the next.
      HaveTeam(c.leader);
    } else if (team.isHaveTeam) {
      WCDeleteNotify out;
      out.set_playerId(Self());
      server.Push(out);
    }
    // The wait stands after the set-up, not before it, so that messages of the set-up fade too.
    // For a row without a team that can be "You were removed from the team."
    RunSeconds(2);  // what the last row said has faded
    c.answer();
    EXPECT_THAT(player.Texts(WinID::Msg), Contains(HasSubstr(c.said)));
  }
  // The last row refused the query with 1706, which keeps the team, unlike 1705, which means there
  // is none. The flag is then cleared by hand so that the plain answer below has something to set.
  EXPECT_TRUE(team.isHaveTeam) << "a refused query leaves the team as it was";
  team.isHaveTeam = false;
  server.Push(ServerToClientCmd::CENTER_TO_CLIENT_QUERY_TEAM_INFO, CWQueryTeamInfoRsp());
  EXPECT_TRUE(team.isHaveTeam) << "the query finds the team";
}

// The leader's list of applicants as the server gives it, and emptied at the leader's asking.
TEST_F(TeamMgr, TheApplicantsAreTheServersListUntilTheLeaderClearsIt) {
  HaveTeam(Self());
  // This applicant comes by a notice of his own, before the list. He is missing from the expected
  // ids below, which shows that the server's list replaces what was there and is not merged into
  // it.
  WCApplyJoinNotify early;
  early.mutable_applicant() = Member(4242, "Early");
  server.Push(early);
  WCTeamApplyListRsp list;
  list.applyList().Add(Member(kLina, "Lina"));
  list.applyList().Add(Member(kTomas, "Tomas"));
  raised.Clear();
  server.Push(list);
  EXPECT_THAT(team.RequestTeamInfoLib()->MemberIds(), ElementsAre(kLina, kTomas));
  EXPECT_THAT(raised, ElementsAre(Code::UpdateRequestTeam));
  raised.Clear();
  server.Push(CWClearTeamApplyListRsp());
  EXPECT_EQ(team.RequestTeamInfoLib()->GetItemCount(), 0);
  EXPECT_THAT(raised, ElementsAre(Code::UpdateRequestTeam));
}

// One notice with two members has to raise one event, not one for each, with the int 1 as its
// payload. A listener can use that mark to redraw the bars alone.
TEST_F(TeamMgr, HitPointsOfSeveralMembersAreOneRedrawMarkedAsHitPointsOnly) {
  HaveTeam(Self());
  WCMemberAttrUpdateToMeNotify notice;
  for (const uint64_t id : {kTomas, kLina}) {
    WCMemberHpUpdateNotify& each = notice.notifys().Emplace();
    each.set_memberId(id);
    Attr& hp = each.attrChange().Emplace();
    hp.set_AttrNum(static_cast<uint32_t>(PlayerAttr::P_HP));
    // Zero hit points are what makes isDie() true below; nothing else in the notice says that the
    // member is dead.
    hp.set_Attrvalue(0);
  }
  server.Push(notice);
  EXPECT_THAT(raised, ElementsAre(Code::UpdateInfoTeam));
  EXPECT_THAT(objs, ElementsAre(1));
  EXPECT_TRUE(team.TeamInfoLib()->GetItemByID(kLina)->isDie());

  // A notice for a member the client does not know yet adds it.
  WCMemberHpUpdateNotify stranger;
  // The notice has no attributes at all, so the id alone is enough for a record to be made.
  stranger.set_memberId(4242);
  server.Push(stranger);
  EXPECT_TRUE(team.TeamInfoLib()->GetItemByID(4242));
}

TEST_F(TeamMgr, AnApplicantAlreadyListedIsRefreshedWithoutASecondRedPoint) {
  HaveTeam(Self());
  WCApplyJoinNotify notice;
  notice.mutable_applicant() = Member(kLina, "Lina");
  server.Push(notice);
  EXPECT_TRUE(team.isShowRed());
  // Counted from the clearing in HaveTeam, so both belong to the first application. The same
  // notice again must raise the list's code and nothing else, though the alert still names her.
  EXPECT_EQ(std::count(raised.begin(), raised.end(), Code::UpdateTeamRed), 2);
  raised.Clear();
  server.Push(notice);
  EXPECT_THAT(raised, ElementsAre(Code::UpdateRequestTeam));
  EXPECT_THAT(player.Alert(), HasSubstr("Lina"));
  EXPECT_EQ(team.RequestTeamInfoLib()->GetItemCount(), 1);

  // The server takes the application back: it leaves the list.
  WCDeleteApplyMember withdrawn;
  withdrawn.set_charId(kLina);
  server.Push(withdrawn);
  EXPECT_EQ(team.RequestTeamInfoLib()->GetItemCount(), 0);
}

// The tracker hears nothing while a window covers it, so it looks again when it comes back.
TEST_F(TeamMgr, AnApplicationThatCameUnderAWindowShowsItsRedPointOnceTheTrackerIsBack) {
  HaveTeam(Self());
  player.Open(WinID::Package);
  // Checked before the application is pushed: if the tracker were in sight it could hear the event
  // directly, and the test would no longer cover its look on coming back.
  ASSERT_FALSE(player.Find("TeamRed")) << "the bag covers the tracker";
  WCApplyJoinNotify notice;
  notice.mutable_applicant() = Member(kLina, "Lina");
  server.Push(notice);
  player.Close(WinID::Package);
  ASSERT_TRUE(player.Find("TeamRed"));
  // Finding the node is not enough, since it may be there but hidden; it has to be active together
  // with its parents.
  EXPECT_TRUE(player.Find("TeamRed")->FindInTree("Dot")->IsActiveInHierarchy());
}

// A change of the team drops an escort from the player's target, since whose escort it is may have changed with it.
TEST_F(TeamMgr, AChangeOfTheTeamDropsAnEscortFromTheTargetAndKeepsAnyOtherMonster) {
  constexpr int kBoar = 150100001;
  constexpr int kEscortLike = 10;
  SandboxWorld& world = SandboxWorld::Of(server);
  for (const int parentType : {kEscortLike, 1}) {
    SCOPED_TRACE(parentType);
    // The two monsters stand on opposite sides of the player, 3 to the right or left, so the
    // second does not land on the first, which is still there.
    const float side = parentType == kEscortLike ? 3 : -3;
    const uint64_t id = world.AddMonster(kBoar, world.PlayerPosition() + Vec3(side, 0, 0))->id;
    ASSERT_TRUE(RunUntil([id] { return bool(ActorMgr::Inst().FindActor(id)); }));
    const Ref<Actor> monster = ActorMgr::Inst().FindActor(id);
    const Ptr<MonsterProperty> record = monster->GetProperty<MonsterProperty>();
    // The row is copied, changed and given back as a new one. Writing through config() instead
    // could change the row for whatever else reads it, while this way just this monster gets the
    // new parentType.
    MonsterMonsterConfig row = *record->config();
    row.parentType = parentType;
    record->set_config(New<MonsterMonsterConfig>(row));
    GameEvent::Inst().DispatchEvent(enumGameEvent::UISelectedActorEvent, id);  // as the fight's own search selects
    ASSERT_TRUE(RunUntil([id] { return GameData::player()->CurrentSelectedActorId == id; }));
    HaveTeam(kTomas);
    // Parent type 10 counts as an escort and the selection falls back to 0; with type 1 the
    // monster stays selected through the same change of the team.
    EXPECT_EQ(GameData::player()->CurrentSelectedActorId, parentType == kEscortLike ? 0 : id);
    ClaimTeamWindow();
  }
}

TEST_F(TeamMgr, RequestsCarryWhatTheServerNeeds) {
  // One method, two messages: (3, 5) goes out as a query of the team list, while (1, 2) goes out
  // as CWQueryOtherTeamReq with the arguments as type and subType.
  team.RequestQueryOtherTeam(3, 5);
  server.Expect<CWQueryTeamListReq>();
  team.RequestQueryOtherTeam(1, 2);
  const auto query = server.Expect<CWQueryOtherTeamReq>();
  EXPECT_EQ(query.type(), 1u);
  EXPECT_EQ(query.subType(), 2u);

  HaveTeam(Self());
  team.RequestTeamSetting(10, 60, UITeamMgr::kUnsetTarget);
  const auto setting = server.Expect<CWTeamSettingReq>();
  // kUnsetTarget exists for the client alone, so the server is sent kNoTarget in its place, while
  // the manager holds on to the pending value.
  EXPECT_EQ(setting.teamObject(), static_cast<uint32_t>(UITeamMgr::kNoTarget));
  // The reply is empty, so the target and the range 10 to 60 checked next can only come from what
  // was asked for, not from the answer.
  server.Reply<WCTeamSettingRsp>();
  EXPECT_EQ(team.TeamObjectId, UITeamMgr::kUnsetTarget) << "the pending target is kept";
  EXPECT_EQ(team.minLevel, 10);
  EXPECT_EQ(team.maxLevel, 60);

  team.RequestApplyList();
  server.Expect(ClientToServerCmd::CLIENT_TO_CENTER_APPLY_LIST);
  team.RequestClearApplyList();
  server.Expect(ClientToServerCmd::CLIENT_TO_CENTER_CLEAR_APPLY_LIST);
}

TEST_F(TeamMgr, InvitingWithoutATeamMakesOneFirstAndAFullTeamInvitesNobody) {
  team.RequestInviteJoin(kLina, 0);
  server.Expect<CWCreateTeamReq>();
  EXPECT_EQ(server.Expect<CWInviteJoinReq>().playerId(), kLina);
  server.Settle();
  player.Settle();
  ClaimTeamWindow();
  // Four entries put straight into the list make at least five with the player, which the manager
  // takes as full. The invitation must then end in the alert, before a request is sent.
  for (uint64_t id = 1; id <= 4; ++id) team.TeamInfoLib()->NewItemToEnd()->cid = 9000 + id;
  GameData::playerProperty()->SetAttr(PlayerAttr::P_TEAM_ID, 7);
  team.RequestInviteJoin(kTomas, 0);
  EXPECT_THAT(player.Alert(), HasSubstr("Your team is full"));
  EXPECT_EQ(server.Unexpected<CWInviteJoinReq>(), 0);
}

TEST_F(TeamMgr, MatchingAloneChangesTheTargetButOpensNothing) {
  team.RequestAutoMatch(true, 350100011);
  server.Expect<WCAutoMatchReq>();
  WCAutoMatchRsp reply;
  reply.set_isAutoMatch(1);
  server.Reply(reply);
  EXPECT_TRUE(team.IsAutoMatchTeam());
  // The reply carries only the matching flag, so the target has to be the one given with the
  // request.
  EXPECT_EQ(team.TeamObjectId, 350100011);
  EXPECT_FALSE(raised.Contains(Code::CreateTeam));
  EXPECT_FALSE(IsBusy()) << "the busy indicator closes on every answer";
}

// The sandbox answers with the places of the members who are online.
TEST_F(TeamMgr, TheServerTellsWhereTheMembersOnlineStand) {
  HaveTeam(Self());
  List<uint64_t> told;
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_Team_Event, [&told](const Any& change) {
    const auto notice = As<UITeamMgr::TeamRetnObj>(change);
    if (!notice || notice->m_Type != Code::UpdateTeamPos) return;
    if (const auto answer = As<TeamMemPosRsp>(notice->obj)) told = answer->charId_lst();
  });
  team.RequestOtherTeamPos();
  server.Settle();
  player.Settle();
  // Compared without regard to order, since the sandbox may list the members as it likes. The
  // player is online too but is not among them.
  EXPECT_THAT(told, testing::UnorderedElementsAre(kLina, kTomas));
}

TEST_F(TeamMgr, PositionsAreAskedOnlyForMembersOutOfView) {
  team.RequestOtherTeamPos();
  EXPECT_EQ(server.Unexpected<TeamMemPosReq>(), 0) << "no team";
  HaveTeam(Self());
  // The sandbox would answer this request by itself, as the test before shows. Muted, it leaves
  // the answers below to the test.
  server.Mute<TeamMemPosReq>();
  team.RequestOtherTeamPos();
  // Lina stands first because she joined first, although her id is the higher one. The player is
  // left out of the question.
  EXPECT_THAT(server.Expect<TeamMemPosReq>().charId_lst(), ElementsAre(kLina, kTomas));
  // The answer goes to the map with the positions, and only while it is told.
  List<uint64_t> told;
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_Team_Event, [&told](const Any& change) {
    const auto notice = As<UITeamMgr::TeamRetnObj>(change);
    if (!notice || notice->m_Type != Code::UpdateTeamPos) return;
    if (const auto answer = As<TeamMemPosRsp>(notice->obj)) told = answer->charId_lst();
  });
  TeamMemPosRsp positions;
  // The two lists run in parallel: the first id belongs to the first position, so one must not be
  // filled without the other.
  positions.charId_lst().Add(kLina);
  positions.pos_lst().Add(ActorStatic::ToVector3PB({4, 0, 4}));
  server.Push(positions);
  EXPECT_THAT(told, ElementsAre(kLina));
  raised.Clear();
  server.Push(TeamMemPosRsp());
  EXPECT_FALSE(raised.Contains(Code::UpdateTeamPos)) << "an answer that names nobody";
  // Lina leaves the list and Tomas is put into the world next to the player, so no member is left
  // whose place the client cannot see for itself. The frames that follow give his actor time to
  // appear before the question is asked again.
  team.TeamInfoLib()->mList.RemoveIf([](const auto& member) { return member->cid == kLina; });
  SandboxWorld::Of(server).AddPlayer("Tomas", 2, 1, SandboxWorld::Of(server).PlayerPosition(), kTomas);
  server.Settle();
  RunFrames(8);
  team.RequestOtherTeamPos();
  EXPECT_EQ(server.Unexpected<TeamMemPosReq>(), 0) << "everybody is in view";

  TeamMemPosRsp refused;
  refused.set_ret(1706);
  // The refusal names a member on purpose. An empty answer is dropped as well, so without him the
  // check could not tell which of the two reasons held the event back.
  refused.charId_lst().Add(kTomas);
  server.Push(refused);
  EXPECT_FALSE(raised.Contains(Code::UpdateTeamPos)) << "a refusal reaches no listener";
  player.Settle();
}

// Joining a team by the server's news closes the windows of the teamless, wherever they lie, and drops the
// invitations to other teams.
TEST_F(TeamMgr, JoiningATeamClosesTheTeamlessWindowsAndDropsTheInvitations) {
  player.Open(WinID::Team);
  WCInviteJoinNotify invitation;
  invitation.mutable_inviterInfo() = Member(kLina, "Lina");
  server.Push(invitation);
  // Makes sure that there is an invitation to drop; otherwise the zero at the end would prove
  // nothing.
  ASSERT_EQ(team.TeamInviteLib()->Count(), 1);
  HaveTeam(kTomas);
  EXPECT_FALSE(player.Shows(WinID::Team));
  EXPECT_EQ(team.TeamInviteLib()->Count(), 0);
}

// A member who joins is shown online, whatever the server's record of him says.
TEST_F(TeamMgr, AMemberWhoJoinsIsOnline) {
  HaveTeam(Self());
  WCJoinTeamNotify joined;
  joined.joinList().Add(Member(4242, "Bram", 4, false));
  server.Push(joined);
  const auto bram = team.TeamInfoLib()->GetItemByID(4242);
  ASSERT_TRUE(bram);
  EXPECT_TRUE(bram->isOnline());
}

// The applicants that the leader asked the server for light no red point, also in a team made after another.
TEST_F(TeamMgr, TheListOfApplicantsAskedForLightsNoRedPoint) {
  // The first round ends with the red point lit. The second finds out whether that, or anything
  // else remembered about the first team's applicants, leaks into the next team.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "the first team" : "a team after another");
    HaveTeam(Self());
    WCTeamApplyListRsp list;
    list.applyList().Add(Member(kLina, "Lina"));
    server.Push(list);
    EXPECT_FALSE(team.isShowRed());
    WCApplyJoinNotify applicant;
    applicant.mutable_applicant() = Member(kTomas, "Tomas");
    server.Push(applicant);
    EXPECT_TRUE(team.isShowRed()) << "a new application does";
    WCDeleteNotify left;
    left.set_playerId(Self());
    server.Push(left);
    ASSERT_FALSE(team.isHaveTeam);
  }
}

// A new connection or a new login starts without the team, its invitations and the teams found before.
TEST_F(TeamMgr, ANewConnectionForgetsTheTeam) {
  for (const bool relogin : {false, true}) {
    SCOPED_TRACE(relogin ? "a new login" : "a new connection");
    HaveTeam(kTomas);
    // Set after HaveTeam, because a team notice brings a level range of its own and would write
    // over these values.
    team.minLevel = 20;
    team.maxLevel = 40;
    CWQueryTeamListRsp found;
    found.teamList().Emplace().set_id(3);
    server.Push(ServerToClientCmd::CENTER_TO_CLIENT_QUERY_TEAM_LIST, found);
    WCInviteJoinNotify invitation;  // after the list, which drops the invitations
    invitation.mutable_inviterInfo() = Member(kLina, "Lina");
    server.Push(invitation);
    ASSERT_EQ(team.TeamInviteLib()->Count(), 1);
    ASSERT_EQ(team.OtherTeamInfoLib()->GetItemCount(), 1);
    if (relogin) {
      team.ReLogin();
    } else {
      team.ReConnect();
    }
    player.Settle();
    EXPECT_FALSE(team.isHaveTeam);
    EXPECT_EQ(team.TeamInfoLib()->GetItemCount(), 0);
    EXPECT_EQ(team.TeamInviteLib()->Count(), 0);
    EXPECT_EQ(team.OtherTeamInfoLib()->GetItemCount(), 0);
    EXPECT_EQ(team.LeaderId, 0u);
    // With 20 to 40 set above, a new connection keeps both numbers and a new login puts both at 0.
    // The rest of the team's state goes in either case.
    EXPECT_EQ(team.minLevel, relogin ? 0 : 20) << "a new login forgets the range too";
    EXPECT_EQ(team.maxLevel, relogin ? 0 : 40);
  }
}

// A second call to gather replaces the first, whose time-out must not close the new prompt.
TEST_F(TeamMgr, ASecondCallKeepsItsPromptForItsOwnHalfMinute) {
  HaveTeam(kTomas);
  WCCallMembers call;
  call.set_mapId(100001);
  call.set_leader_id(kTomas);
  server.Push(call);
  // The second call comes at 20 s. At 35 s the first call's 30 s are over and the second is 15 s
  // old; at 49.5 s it is 29.5 s old and still up; at 50.5 s it is past its half minute and gone.
  RunSeconds(20);
  server.Push(call);
  RunSeconds(15);
  EXPECT_TRUE(CallShown()) << "the first call's time-out closed the second";
  RunSeconds(14.5f);
  EXPECT_TRUE(CallShown()) << "the second's half minute is not over";
  RunSeconds(1);
  EXPECT_FALSE(CallShown());

  server.Push(call);
  // The first argument is empty, so the leader named in the request has to come from the call that
  // the manager remembers.
  team.MainBtnCallback({}, MainBtnState::Complete);
  const auto answer = server.Expect<StarSoulSendReq>();
  EXPECT_EQ(answer.type(), 2u);
  EXPECT_EQ(answer.leader_id(), kTomas);
}

// Tapping the leader's call ends the player's own fighting, also when the way to the leader is broken off.
TEST_F(TeamMgr, TappingTheLeadersCallEndsAutoFightEvenIfBrokenOff) {
  HaveTeam(kTomas);
  WCCallMembers call;
  call.set_mapId(100001);
  call.set_leader_id(kTomas);
  server.Push(call);
  player.Settle();
  ASSERT_TRUE(CallShown());
  const Ref<Player> hero = GameData::player();
  FightHelper::Inst().CurrentAFM = FightHelper::AutoFightMode::Intelligence;  // the player's own Auto
  hero->set_AutoFight(true);
  player.Settle();
  ASSERT_TRUE(hero->AutoFight());
  player.Tap("Prompt");
  EXPECT_FALSE(hero->AutoFight());
  // Breaking off is the other way for the prompt's errand to end. Unlike Complete it sends no
  // request, and the second look at AutoFight makes sure that it does not start the fighting again
  // either.
  MainTipsMgr::Inst().Break();
  player.Settle();
  EXPECT_FALSE(hero->AutoFight());
  EXPECT_EQ(server.Unexpected<StarSoulSendReq>(), 0) << "broken off, nobody is sent";
}

// A server that keeps saying "again" is asked at most once a second.
TEST_F(TeamMgr, AskingAgainForTheLeadersPlaceIsThrottled) {
  server.Mute<CWLeaderPosInfoReq>();
  WCLeaderPosInfoRsp again;
  again.set_ret(1);
  again.set_again(true);
  // The first "again" is answered at once. The other four fall within the same second and shrink
  // to one request put off until it is over, hence 1 now and 2 after 1.1 s. The server is muted
  // and says nothing more, so the count then stays at 2.
  for (int i = 0; i < 5; ++i) server.Push(again);
  EXPECT_EQ(server.Unexpected<CWLeaderPosInfoReq>(), 1);
  RunSeconds(1.1f);
  EXPECT_EQ(server.Unexpected<CWLeaderPosInfoReq>(), 2) << "the last \"again\" is not lost, only put off";
  RunSeconds(3);
  EXPECT_EQ(server.Unexpected<CWLeaderPosInfoReq>(), 2);
  EXPECT_EQ(player.Alert(), "") << "asking again shows nothing";
}

TEST_F(TeamMgr, TheLeadersPlaceOnAnotherMapEndsFollowing) {
  HaveTeam(kTomas);
  // Following is switched on first, so that the answer has something to end.
  team.set_isFollow(true);
  WCLeaderPosInfoRsp elsewhere;
  elsewhere.set_sceneId(100002);
  server.Push(elsewhere);
  EXPECT_FALSE(team.isFollow());
  EXPECT_THAT(player.Alert(), HasSubstr("another map"));
}

// On this map the player walks to its leader and stops 2.5 short for each member listed before it; the camera keeps
// its own bearing on the way.
// The leader calling the following off ends the walk towards him where the player stands.
TEST_F(TeamMgr, FollowingCalledOffEndsTheWalkToTheLeader) {
  HaveTeam(kTomas);
  const Ref<Player> self = GameData::player();
  const Vec3 leader = self->GetPosition() + Vec3(0, 0, 14);
  WCLeaderPosInfoRsp here;
  here.set_sceneId(static_cast<uint32_t>(SceneMgr::Inst().m_sceneID));
  here.mutable_dstPos().set_x(leader.x);
  here.mutable_dstPos().set_y(leader.y);
  here.mutable_dstPos().set_z(leader.z);
  server.Push(here);
  RunSeconds(1);
  // Nobody asked to follow in this test: the leader's place on the player's own map is enough to
  // start both the following and the walk.
  ASSERT_TRUE(team.isFollow());
  WCCancelFollowNotify off;
  off.set_leaderId(kTomas);
  server.Push(off);
  player.Settle();
  EXPECT_FALSE(team.isFollow());
  const Vec3 stopped = self->GetPosition();
  RunSeconds(2);
  EXPECT_LT(Distance(self->GetPosition(), stopped), 0.1f) << "the walk ends with the following";
  // A walk left to finish would end 5 from the leader, 2.5 for each of the two members listed
  // before the player. Being more than 6 away shows that it was cut short and not simply over.
  EXPECT_GT(Distance(self->GetPosition(), leader), 6);
}

TEST_F(TeamMgr, TheLeadersPlaceOnThisMapWalksThePlayerThere) {
  HaveTeam(kTomas);  // Tomas, Lina, then the player
  const Ref<Player> self = GameData::player();
  const Vec3 leader = self->GetPosition() + Vec3(0, 0, 14);
  const auto eye = [] { return DeltaAngle(0, SceneCameraMgr::Inst().camera()->GetNode()->Euler().y); };
  const float bearing = eye();
  WCLeaderPosInfoRsp here;
  here.set_sceneId(static_cast<uint32_t>(SceneMgr::Inst().m_sceneID));
  here.mutable_dstPos().set_x(leader.x);
  here.mutable_dstPos().set_y(leader.y);
  here.mutable_dstPos().set_z(leader.z);
  server.Push(here);
  EXPECT_TRUE(team.isFollow());
  EXPECT_TRUE(team.TeamInfoLib()->GetItemByID(Self())->isFollow());
  RunSeconds(8);
  // Tomas and Lina are listed before the player, so it stops 2 times 2.5, that is 5, short of the
  // leader. The way is about 9 long, and the 8 seconds have to be enough for it.
  EXPECT_NEAR(Distance(self->GetPosition(), leader), 5, 0.3);
  EXPECT_NEAR(eye(), bearing, 1);
}

TEST_F(TeamMgr, AStoppedFollowerAsksForTheLeaderOnlyFromTwentyAway) {
  HaveTeam(kTomas);
  team.set_isFollow(true);
  SandboxWorld& world = SandboxWorld::Of(server);
  const auto leader = world.AddPlayer("Tomas", 2, 1, world.PlayerPosition() + Vec3(19, 0, 0), kTomas);
  server.Settle();
  RunFrames(8);
  team.MoveStopLeader();
  EXPECT_EQ(server.Unexpected<CWLeaderPosInfoReq>(), 0);
  // From 19 to 20.5 away, so the two calls lie on either side of the limit of 20. The 5 seconds
  // give the leader time to walk there before the distance is measured again.
  world.Walk(leader, world.PlayerPosition() + Vec3(20.5f, 0, 0));
  RunSeconds(5);
  team.MoveStopLeader();
  server.Expect<CWLeaderPosInfoReq>();
}

// The leader going offline ends following for the whole team; another member only for itself.
TEST_F(TeamMgr, TheLeaderGoingOfflineEndsEverybodysFollowing) {
  HaveTeam(kTomas);
  // The loop includes the player's own record, and through it the manager's flag, which the last
  // check reads.
  for (const auto& member : *team.TeamInfoLib()) member->set_isFollow(true);
  team.TeamInfoLib()->GetItemByID(kLina)->set_isOnline(false);
  // Lina's going offline must not touch the others, so Tomas still follows here. Only then does
  // he, as the leader, go offline and take everybody's following with him.
  EXPECT_TRUE(team.TeamInfoLib()->GetItemByID(kTomas)->isFollow());
  team.TeamInfoLib()->GetItemByID(kTomas)->set_isOnline(false);
  for (const auto& member : *team.TeamInfoLib()) EXPECT_FALSE(member->isFollow()) << member->name;
  EXPECT_FALSE(team.isFollow());
}

// The player's own record reaches the manager's flag; being online is written last.
TEST_F(TeamMgr, FillingThePlayersOwnRecordSetsAndThenClearsItsFollowing) {
  HaveTeam(kTomas);
  TeamMemberInfo own = Member(Self(), "Me");
  own.set_isFollow(1);
  InstanceCharInfoItem record;
  record.InitNetData(own);
  EXPECT_TRUE(team.isFollow());
  // The record still says that it follows. Since being online is written after that, going offline
  // has the last word; the other way round the following would be switched on again.
  own.set_online(false);
  record.InitNetData(own);
  EXPECT_FALSE(team.isFollow());

  DupCharProto instanceMember;
  // The same player id in a record of another origin: what decides is which kind of message filled
  // the record, not whose it is.
  instanceMember.set_cid(Self());
  InstanceCharInfoItem other;
  other.InitNetData(instanceMember);
  other.set_isFollow(true);
  EXPECT_FALSE(team.isFollow()) << "an instance's record is not the team's";
}

TEST_F(TeamMgr, FollowingIsNotAskedTwiceNorByTheLeader) {
  team.RequestTeamEnsureFollow(true);
  EXPECT_EQ(server.Unexpected<CWTeamEnsureFollowReq>(), 0) << "no team";
  HaveTeam(Self());
  team.RequestTeamEnsureFollow(true);
  EXPECT_THAT(player.Alert(), HasSubstr("The leader leads"));
  EXPECT_EQ(server.Unexpected<CWTeamEnsureFollowReq>(), 0);

  WCCancelFollowNotify stranger;
  stranger.set_leaderId(kLina);
  server.Push(stranger);
  // HaveTeam emptied the record, so this also covers the refused request above: neither the alert
  // nor the stranger's notice may raise a team event.
  EXPECT_TRUE(raised.IsEmpty()) << "a notice of another leader is ignored";
}

TEST_F(TeamMgr, TheFollowInvitationLapsesAfterHalfAMinute) {
  HaveTeam(kTomas);
  WCTeamFollowNotify notice;
  notice.set_leaderId(kLina);
  server.Push(notice);
  EXPECT_FALSE(team.nowInviteItem()) << "Lina does not lead";
  notice.set_leaderId(kTomas);
  server.Push(notice);
  EXPECT_TRUE(team.nowInviteItem());
  EXPECT_TRUE(raised.Contains(Code::InviteNotify));
  // The two waits enclose the limit: at 29 s the invitation stands, at 30.2 s it is gone.
  RunSeconds(29);
  EXPECT_TRUE(team.nowInviteItem()) << "half a minute is not over";
  RunSeconds(1.2f);
  EXPECT_FALSE(team.nowInviteItem());
}

// The leader's call to follow comes neither to the leader himself nor to a member who follows already.
TEST_F(TeamMgr, TheCallToFollowComesOnlyToAMemberWhoDoesNotFollow) {
  WCTeamFollowNotify call;
  call.set_leaderId(Self());
  HaveTeam(Self());
  server.Push(call);
  EXPECT_FALSE(team.nowInviteItem()) << "the leader";

  HaveTeam(kTomas);
  call.set_leaderId(kTomas);
  team.set_isFollow(true);
  server.Push(call);
  EXPECT_FALSE(team.nowInviteItem()) << "a follower";
  // The very same message is pushed again after only this flag has changed, so the flag must have
  // been what held the call back.
  team.set_isFollow(false);
  server.Push(call);
  EXPECT_TRUE(team.nowInviteItem());
}

// A new leader starts the team afresh: its matching ends, and so does the player's following.
TEST_F(TeamMgr, ANewLeaderEndsTheMatchingAndTheFollowing) {
  HaveTeam(kTomas);
  team.set_IsAutoMatchTeam(true);
  team.set_isFollow(true);
  // Cleared after the two setters, so that the matching code found below can only come from the
  // change of leader.
  raised.Clear();
  WCChangeLeaderNotify toLina;
  toLina.set_leaderId(kLina);
  server.Push(toLina);
  EXPECT_FALSE(team.IsAutoMatchTeam());
  EXPECT_FALSE(team.isFollow());
  EXPECT_TRUE(raised.Contains(Code::UpdateAutoMatch));
}

// The answer to no longer following clears the player's own card and its steering as well as the manager's flag.
TEST_F(TeamMgr, TheAnswerToStopFollowingClearsThePlayersOwnRecord) {
  HaveTeam(kTomas);
  const auto own = team.TeamInfoLib()->GetItemByID(Self());
  // Setting the player's own record also sets the manager's flag, which the assertion confirms.
  // The answer then has three places to clear: the record, the flag and the state that lets
  // relayed moves steer the player.
  own->set_isFollow(true);
  ASSERT_TRUE(team.isFollow());
  server.Push(WCTeamEnsureFollowRsp());
  EXPECT_FALSE(own->isFollow());
  EXPECT_FALSE(team.isFollow());
  EXPECT_FALSE(TeamFollowMgr::Inst().IsFollow()) << "relayed moves no longer steer the player";
}

// No alert of the game asks this yet: its answer follows or stops following.
TEST_F(TeamMgr, TheFollowAlertsAnswerFollowsOrStops) {
  HaveTeam(kTomas);
  team.OnTeamFollowAlertCallback(AlertReturnType::OK);
  EXPECT_TRUE(server.Expect<CWTeamEnsureFollowReq>().isFollow());
  // Set by hand, as the test does not wait for the server to answer the first request. Cancelling
  // then has a following to end, and the closing check allows one request for each answer.
  team.set_isFollow(true);
  team.OnTeamFollowAlertCallback(AlertReturnType::CANCEL);
  EXPECT_FALSE(server.Expect<CWTeamEnsureFollowReq>().isFollow());
  EXPECT_EQ(server.Unexpected<CWTeamEnsureFollowReq>(), 0);
}

}  // namespace
}  // namespace kelm
