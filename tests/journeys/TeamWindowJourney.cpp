// The player's own team in its window: made from the no-team window, a bot invited from the nearby tab, invitations
// of a team and a room answered in one window, and the team left again.
#include <gmock/gmock.h>

#include "features/shared/invites/InstanceInviteParam.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Arena.h"
#include "protocol/Instances.h"
#include "protocol/Team.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

using testing::HasSubstr;

class TeamJourney : public InWorld {
 protected:
  SandboxWorld& world = SandboxWorld::Of(server);
  SandboxPeople& people = SandboxPeople::Of(server);
};

JOURNEY(TeamJourney, TeamWindowMadeABotInvitedAndLeft) {
  // Without a team the tracker's team tab offers to make one.
  player.Tap("TeamTab");
  if (!player.Shows(WinID::Team)) player.Tap("TeamTab");
  ASSERT_TRUE(player.Shows(WinID::Team));
  player.Shot("team-1-no-team");
  player.Tap("Make a team");
  server.Expect<CWCreateTeamReq>();
  server.Settle();
  ASSERT_TRUE(UITeamMgr::Inst().isHaveTeam);

  // A new team opens its window; later, with a team, the tab opens it: the leader, the target line, four free places.
  ASSERT_TRUE(player.Shows(WinID::CreateTeam));
  player.Close(WinID::CreateTeam);
  if (player.Shows(WinID::Team)) player.Close(WinID::Team);
  player.Tap("TeamTab");
  if (!player.Shows(WinID::CreateTeam)) player.Tap("TeamTab");
  ASSERT_TRUE(player.Shows(WinID::CreateTeam));
  EXPECT_TRUE(player.Sees("Levels 1 to 100"));
  EXPECT_TRUE(player.CanTap("InviteSlot1"));
  EXPECT_FALSE(player.CanTap("InviteSlot0"));
  player.Shot("team-2-window");

  // A bot nearby without a team, invited from a free place; those who lead teams of their own are not offered.
  const SandboxPerson& ada = people.Get("Ada Brook");
  Await("Ada", [&] { return bool(ActorMgr::Inst().FindActor(ada.id)); });
  player.Tap("InviteSlot2");
  EXPECT_TRUE(player.Sees("Ada Brook"));
  EXPECT_FALSE(player.Sees("Lina Holt"));
  player.Shot("team-3-invite");
  player.Tap("InviteCandidate");
  EXPECT_EQ(server.Expect<CWInviteJoinReq>().playerId(), ada.id);
  server.Settle();
  player.Tap("InvitePanel/Close");

  // Leaving asks first.
  player.Tap("Leave");
  EXPECT_THAT(player.Alert(), HasSubstr("Leave the team?"));
  player.Tap("OK");
  server.Expect<CWQuitTeamReq>();
  server.Settle();
  EXPECT_FALSE(UITeamMgr::Inst().isHaveTeam);
}

JOURNEY(TeamJourney, TeamAndRoomInvitationsAnsweredInOneWindow) {
  const SandboxPerson& ada = people.Get("Ada Brook");
  const SandboxPerson& tomas = people.Get("Tomas Reed");
  WCInviteJoinNotify team;
  team.mutable_inviterInfo().set_playerId(tomas.id);
  team.mutable_inviterInfo().set_name(tomas.name);
  team.mutable_inviterInfo().set_level(tomas.level);
  team.mutable_inviterInfo().set_teamId(7);
  server.Push(team);
  RunSeconds(2);
  Room_NotifyRecvInvite room;
  room.mutable_room().set_room_id(3);
  room.mutable_room().set_dup_id(150110011);
  room.mutable_owner().set_cid(ada.id);
  room.mutable_owner().set_name(ada.name);
  server.Push(room);

  player.Tap("Invitations");
  ASSERT_TRUE(player.Shows(WinID::RecvRoomInvite));
  EXPECT_TRUE(player.Sees("Tomas Reed"));
  EXPECT_TRUE(player.Sees("Ada Brook"));
  // The older, the team's, comes first and open.
  EXPECT_TRUE(player.Sees("No target"));
  player.Shot("team-4-invitations");
  player.Tap("AcceptInvite");
  const CWInviteJoinEchoReq answer = server.Expect<CWInviteJoinEchoReq>();
  EXPECT_EQ(answer.echoList().playerId(), tomas.id);
  EXPECT_EQ(answer.echoList().result(), 1u);
  EXPECT_FALSE(player.Shows(WinID::RecvRoomInvite));
}

JOURNEY(TeamJourney, InstanceTeamInvitationAskedAnsweredAndCounted) {
  constexpr int kFortCellars = 7200202;
  constexpr int kCellarsDoor = 7200124;
  UITeamMgr::Inst().RequestCreateTeam();
  server.Settle();
  player.Close(WinID::CreateTeam);
  const auto question = New<InstanceInviteParam>();
  question->instanceid = kFortCellars;
  question->areaid = kCellarsDoor;
  player.Open(WinID::InstanceInvite, question);
  EXPECT_TRUE(player.Sees("Invite your team into Fort Cellars?"));
  player.Shot("team-5-instance-question");

  server.Mute<Duplicate_InviteReq>();
  player.Tap("Invite");
  const Duplicate_InviteReq asked = server.Expect<Duplicate_InviteReq>();
  EXPECT_EQ(asked.dupid(), static_cast<uint32_t>(kFortCellars));
  EXPECT_EQ(asked.area_id(), static_cast<uint32_t>(kCellarsDoor));
  server.Reply(Duplicate_InviteRsp());
  ASSERT_TRUE(player.Shows(WinID::InstanceInvite));
  EXPECT_TRUE(player.Sees("Waiting for the team"));
  EXPECT_TRUE(player.Sees("10"));

  Duplicate_InviteStateUpdate answers;
  DupInviteStateProto& mine = answers.mutable_state_lst().all_state().Emplace();
  mine.set_cid(GameData::playerProperty()->id);
  mine.set_state(1);
  server.Push(answers);
  EXPECT_TRUE(player.Sees("Aldric"));
  player.Shot("team-6-instance-answers");
  RunSeconds(10.5f);
  EXPECT_FALSE(player.Shows(WinID::InstanceInvite));
}

}  // namespace
}  // namespace kelm
