// A team from the player's side: made on the main screen's team panel, found by target and joined, matched for,
// followed as a member and led with a member following, and a leader's call to gather answered.
#include <gmock/gmock.h>

#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/team/TeamFollowMgr.h"
#include "features/team/TeamObjectDataLibrary.h"
#include "features/team/UITeamMgr.h"
#include "features/team/windows/UIFindTeamRequestItemUI.h"
#include "hud/prompts/MainTipsMgr.h"
#include "hud/tracker/BindTaskAndTeamData.h"
#include "protocol/Forge.h"
#include "protocol/Team.h"
#include "protocol/World.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/features/team/TeamWindow.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/effects/UIAutoEffectMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using testing::HasSubstr;

// The scene the leading journey must end in, compared with SceneMgr's m_sceneID after the walk to
// kTeleporter.
constexpr int kField = 100002;
// Walking the hero to this point is what makes the client ask for the scene change.
const Vec3 kTeleporter{106, 0, 60};

class TeamTrip : public InWorld {
 protected:
  // Picks the tracker's tab by index instead of by a tap, then settles so that the tab's buttons
  // are there for the taps that follow.
  void ShowTeamTab() {
    BindTaskAndTeamData::setSelectIndex(BindTaskAndTeamData::kTeamTab);
    player.Settle();
  }

  // Runs a game master verb as the connected player; 0 means it was accepted. The server settles
  // before the player, so that what the verb pushes has left the server when the client handles
  // it. A failed ASSERT returns from this helper alone, not from the journey that called it.
  void Bot(const std::string& verb, const List<std::string>& args = {}) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), verb, args), 0u) << verb;
    server.Settle();
    player.Settle();
  }

  // A row of the target tree or of the teams, by what it is bound to.
  template <class T>
  Ref<Node> Row(std::string_view list, const std::function<bool(const T&)>& wanted) {
    // One index serves both the bound data and the row drawn for it, so the two must stay in the
    // same order. Data of another type casts to null and is passed over, which lets a list hold
    // mixed rows.
    const auto container = player.Find(list)->GetComponent<ListItemContainer>();
    for (int i = 0; i < container->m_ItemDatas.Count(); ++i) {
      const auto data = As<T>(container->m_ItemDatas[i]);
      if (data && wanted(*data)) return container->getBaseItem(i)->GetNode();
    }
    // Null when no row fits, so callers assert on the result before they use it.
    return nullptr;
  }

  // Carries a request through to a reply that comes late: the first settling delivers the request,
  // the 1.5 seconds let the other person's delay run out, and the second settling brings the
  // answer to the client. Checks on joining or following belong after this call.
  void Answer() {
    server.Settle();
    player.Settle();
    RunSeconds(1.5f);
    server.Settle();
    player.Settle();
  }

  // People are looked up by name, so the journeys carry no id numbers of their own.
  uint64_t Id(const std::string& name) { return SandboxPeople::Of(server).Get(name).id; }

  UITeamMgr& team = UITeamMgr::Inst();
};

JOURNEY(TeamTrip, TeamMadeFromTheMainScreen) {
  ShowTeamTab();
  EXPECT_TRUE(player.Sees("No team yet"));
  player.Tap("MakeTeam");
  // The request is checked first and the server settled afterwards; the team exists on the client
  // only once the reply has been handled.
  server.Expect<CWCreateTeamReq>();
  server.Settle();
  player.Settle();
  ClaimTeamWindow();
  EXPECT_THAT(player.Alert(), HasSubstr("You made a team"));
  EXPECT_TRUE(team.isLeader());
  EXPECT_TRUE(player.Find("leaderFlag")->IsActiveInHierarchy());
  // The leader counts as one of the five.
  EXPECT_TRUE(player.Sees("1/5"));
  player.Shot("team-1-made");
  // Alone, the leader has nobody to lead.
  player.Open(WinID::CreateTeam).Tap("Follow");
  server.Expect<CWTeamFollowReq>();
  server.Settle();
  EXPECT_EQ(player.Alert(), "Nobody in your team can follow you yet.");
}

JOURNEY(TeamTrip, TeamFoundByTargetAndJoined) {
  ShowTeamTab();
  player.Tap("FindTeam");
  ASSERT_TRUE(player.Shows(WinID::FindTeam));
  // A reference, not a copy: the counts below read the library's list again after each query has
  // refilled it.
  const auto& teams = team.OtherTeamInfoLib()->mList;
  // All teams lists the people's three teams, whatever their targets.
  player.Tap("All teams");
  server.Expect<CWQueryTeamListReq>();
  server.Settle();
  player.Settle();
  EXPECT_EQ(teams.Count(), 3);
  player.Tap("Dungeons");
  player.Tap("Fort Cellars");
  // A single target is asked for with a different message from the one that lists all teams.
  server.Expect<CWQueryOtherTeamReq>();
  server.Settle();
  player.Settle();
  // Fatal, because the next lines index into the list.
  ASSERT_EQ(teams.Count(), 3);
  EXPECT_EQ(teams[0]->memberList().Count(), 5) << "teams of five first";
  EXPECT_EQ(teams[1]->name(), "Lina Holt") << "the others by level";
  player.Shot("team-2-find");

  // Lina stands alone: her row has three places to apply on.
  const Ref<Node> lina =
      Row<OtherTeamInfo>("Teams/container", [](const OtherTeamInfo& other) { return other.name() == "Lina Holt"; });
  ASSERT_TRUE(lina);
  const auto places = lina->RequireChild("Places")->GetComponent<ItemContainer>();
  player.Tap(places->getBaseItem(1)->GetNode()->RequireChild("Apply"));
  // The application names the team's leader and not the place that was tapped.
  EXPECT_EQ(server.Expect<CWApplyJoinReq>().playerId(), Id("Lina Holt"));
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("Application sent"));
  // Applying on one place changes the whole row: place 1 was tapped, yet place 3 shows the mark
  // too, and place 1 has lost its button.
  EXPECT_TRUE(places->getBaseItem(3)->GetNode()->RequireChild("Applied")->IsActiveInHierarchy());
  EXPECT_FALSE(places->getBaseItem(1)->GetNode()->RequireChild("Apply")->IsActiveInHierarchy());
  player.Shot("team-2-applied");

  // A moment later she takes the player in.
  RunSeconds(1.5f);
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("You joined the team"));
  EXPECT_FALSE(player.Shows(WinID::FindTeam));
  EXPECT_EQ(team.LeaderId, Id("Lina Holt"));
  EXPECT_TRUE(player.Sees("Lina Holt"));
  // Her health bar in the tracker is full.
  const auto member = team.TeamInfoLib()->GetItemByID(Id("Lina Holt"));
  ASSERT_TRUE(member);
  // Without this check an unfilled member would pass the next one, as 0 equals 0.
  EXPECT_GT(member->maxhp, 0);
  EXPECT_EQ(member->hp, member->maxhp);
  player.Shot("team-2-joined");
}

JOURNEY(TeamTrip, TeamMatchedForATarget) {
  ShowTeamTab();
  player.Tap("FindTeam");
  player.Tap("All teams");
  EXPECT_FALSE(player.CanTap("StartMatching")) << "all teams cannot be matched";
  player.Tap("Field bosses");
  player.Tap("Old Tusk");
  player.Tap("StartMatching");
  // Here the button can be tapped and the refusal comes as a message, whereas with all teams
  // chosen it cannot be tapped at all.
  EXPECT_THAT(player.Alert(), HasSubstr("cannot be matched"));

  player.Tap("Dungeons");
  player.Tap("Fort Cellars");
  // With the sandbox's own answer held back, the busy state between request and reply can be seen;
  // the test sends the reply itself further down.
  server.Mute<WCAutoMatchReq>();
  player.Tap("StartMatching");
  server.Expect<WCAutoMatchReq>();
  EXPECT_TRUE(IsBusy());
  WCAutoMatchRsp matching;
  matching.set_isAutoMatch(1);
  server.Reply(matching);
  EXPECT_FALSE(IsBusy());
  EXPECT_TRUE(player.Find("StopMatching")->IsActiveInHierarchy());
  EXPECT_FALSE(player.Find("StartMatching"));
  player.Shot("team-3-matching");
  player.Tap("StopMatching");
  // Stopping uses the same message as starting, with the flag at 0.
  EXPECT_EQ(server.Expect<WCAutoMatchReq>().isAutoMatch(), 0u);
}

JOURNEY(TeamTrip, TeamFollowedAsAMember) {
  Bot("teaminvite", {"Lina Holt"});
  ASSERT_EQ(team.TeamInviteLib()->Count(), 1);
  const auto invitation = team.TeamInviteLib()->GetInviteItem(Id("Lina Holt"));
  // The 1 accepts. The team's id comes from the invitation itself, since the player has no team
  // yet to read it from.
  team.RequestInviteJoinEcho(Id("Lina Holt"), 1, invitation->memInfo->teamId());
  server.Expect<CWInviteJoinEchoReq>();
  Answer();
  ASSERT_TRUE(team.isHaveTeam);
  EXPECT_THAT(player.Alert(), HasSubstr("You joined the team"));
  ShowTeamTab();

  // Taken before following starts, so the distance measured later is the way the player was led.
  const Vec3 start = GameData::player()->GetPosition();
  player.Tap("M_teamFollowBtnObj");
  // One message serves both directions: true here to follow, false below to stop.
  EXPECT_TRUE(server.Expect<CWTeamEnsureFollowReq>().isFollow());
  server.Settle();
  player.Settle();
  EXPECT_TRUE(team.isFollow());
  EXPECT_THAT(player.Alert(), HasSubstr("You follow your leader"));
  EXPECT_TRUE(UIAutoEffectMgr::Inst().Contain(UIAutoEffectMgr::AutoType::Follow));
  player.Shot("team-4-following");

  // The leader walks on, and the relayed move takes the player along without its own reports.
  RunSeconds(1.5f);
  server.Settle();
  EXPECT_TRUE(TeamFollowMgr::Inst().IsInTeamMemFollow());
  RunSeconds(4);
  // The test gives the player no order to walk, so more than 4 units from the start must come from
  // following the leader.
  EXPECT_GT(Distance(GameData::player()->GetPosition(), start), 4);
  player.Shot("team-4-led");

  player.Tap("M_cancelTeamFollowBtnObj");
  EXPECT_FALSE(server.Expect<CWTeamEnsureFollowReq>().isFollow());
  EXPECT_THAT(player.Alert(), HasSubstr("no longer follow"));
  server.Settle();
  player.Settle();
  EXPECT_FALSE(UIAutoEffectMgr::Inst().Contain(UIAutoEffectMgr::AutoType::Follow));
}

JOURNEY(TeamTrip, TeamLedWithAMemberFollowing) {
  // Made through the manager, as the panel's own button is covered by the first journey.
  team.RequestCreateTeam();
  server.Settle();
  player.Settle();
  ClaimTeamWindow();
  team.RequestInviteJoin(Id("Ada Brook"), 0);
  Answer();
  ASSERT_TRUE(team.isTeamMember(Id("Ada Brook")));
  ShowTeamTab();
  player.Tap("CallToFollow");
  server.Expect<CWTeamFollowReq>();
  // With a member in the team the same request brings this notice instead of the refusal a lone
  // leader gets.
  EXPECT_THAT(player.Alert(), HasSubstr("asked the team to follow"));
  Answer();
  ASSERT_TRUE(TeamFollowMgr::Inst().Followers().Contains(Id("Ada Brook")));

  // The follower trails one behind; far behind, it hurries.
  const Ref<Player> hero = GameData::player();
  const Ref<Actor> ada = ActorMgr::Inst().FindActor(Id("Ada Brook"));
  ASSERT_TRUE(ada);
  // Drops the requests recorded so far, so that the TeamMove counted below comes from this walk.
  server.ForgetRequests();
  // The target is 14 units off, enough to leave the follower well behind; after six seconds she
  // must be within 3 units again.
  ASSERT_TRUE(ActorMoveMgr::Inst().Map_Search(hero->GetPosition() + Vec3(14, 0, 0), hero));
  RunSeconds(6);
  EXPECT_GE(server.Unexpected<TeamMove>(), 1);
  EXPECT_LT(Distance(ada->GetPosition(), hero->GetPosition()), 3);
  player.Shot("team-5-trailing");

  // A scene change takes both.
  ASSERT_TRUE(ActorMoveMgr::Inst().Map_Search(kTeleporter, hero));
  const auto transfer = server.Expect<TeamTransSceneReq>(ClientToServerCmd::CLIENT_TO_LOGIC_TEAM_TRANS);
  // ElementsAre checks the order as well as the ids, so the leader's id must come first.
  EXPECT_THAT(transfer.cid(), testing::ElementsAre(GameData::playerProperty()->id, Id("Ada Brook")))
      << "the leader, then its followers";
  // Both conditions are needed: the scene's id must have changed and the player must have entered
  // the world.
  ASSERT_TRUE(RunUntil([] { return SceneMgr::Inst().m_sceneID == kField && IsInWorld(); }, 40));
  // Looked up afresh, because the actor held in ada belongs to the scene just left; she may appear
  // later than the hero.
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ActorMgr::Inst().FindActor(Id("Ada Brook"))); }, 10));
  player.Shot("team-5-field");
}

JOURNEY(TeamTrip, TeamCalledToGather) {
  Bot("teaminvite", {"Tomas Reed"});
  team.RequestInviteJoinEcho(Id("Tomas Reed"), 1,
                             team.TeamInviteLib()->GetInviteItem(Id("Tomas Reed"))->memInfo->teamId());
  Answer();
  ASSERT_TRUE(team.isHaveTeam);
  Bot("teamcall");
  const Ptr<MainBtnTipsParam>& prompt = MainTipsMgr::Inst().mainBtnTipsParam();
  ASSERT_TRUE(prompt);
  EXPECT_EQ(prompt->btnType, MainBtnType::ResponseTeam);
  player.Shot("team-6-called");
  player.Tap("Prompt");
  RunSeconds(2.5f);
  // The call is answered with a StarSoulSendReq of type 2, looked for once the 2.5 seconds after
  // the tap have passed.
  EXPECT_EQ(server.Expect<StarSoulSendReq>().type(), 2u);
  EXPECT_FALSE(MainTipsMgr::Inst().mainBtnTipsParam()) << "answered, the prompt is gone";
}

}  // namespace
}  // namespace kelm
