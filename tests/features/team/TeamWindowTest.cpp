#include <gmock/gmock.h>

#include "engine/toolkit/sprites/Sprite.h"
#include "features/team/CreateTeamIwinParam.h"
#include "features/team/InstanceCharInfoItem.h"
#include "features/team/UITeamMgr.h"
#include "features/team/windows/BindCreateTeamInviteJoinData.h"
#include "features/team/windows/CreateTeamMainUI.h"
#include "features/team/windows/UICreateTeamInviteJoinUI.h"
#include "features/team/windows/UICreateTeamMemberInfoItem.h"
#include "protocol/Arena.h"
#include "protocol/Attributes.h"
#include "protocol/Team.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

using testing::HasSubstr;

Ptr<CreateTeamIwinParam> TeamInfoTab() {
  const auto param = New<CreateTeamIwinParam>();
  param->m_Type = 1;
  return param;
}

class WithATeam : public InWorld {
 protected:
  WithATeam() {
    UITeamMgr::Inst().RequestCreateTeam();
    server.Settle();
    Await("the team", [] { return UITeamMgr::Inst().isHaveTeam; });
  }

  int ShownInviteButtons() {
    int shown = 0;
    for (int slot = 0; slot < 5; ++slot) shown += player.CanTap("InviteSlot" + std::to_string(slot)) ? 1 : 0;
    return shown;
  }

  SandboxWorld& world = SandboxWorld::Of(server);
  SandboxPeople& people = SandboxPeople::Of(server);
};

TEST_F(WithATeam, TheLeaderSeesHisToolsTheTargetAndAnInviteButtonOnEachFreePlace) {
  player.Open(WinID::CreateTeam, TeamInfoTab());
  EXPECT_TRUE(player.CanTap("Set target"));
  EXPECT_TRUE(player.CanTap("Applicants"));
  EXPECT_EQ(ShownInviteButtons(), 4);
  player.Shot("team-window");
}

TEST_F(WithATeam, LeavingAsksFirstAndOnlyOkSends) {
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("Leave");
  EXPECT_THAT(player.Alert(), HasSubstr("Leave the team?"));
  player.Tap("Cancel");
  EXPECT_EQ(server.Unexpected<CWQuitTeamReq>(), 0);
  player.Tap("Leave").Tap("OK");
  server.Expect<CWQuitTeamReq>();
}

TEST_F(WithATeam, AnApplicantsCardLiesBelowTheTabs) {
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "teamapply", {"Ada Brook"}), 0u);
  server.Settle();
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("Applicants");
  ASSERT_TRUE(player.CanTap("Agree"));
  player.Shot("team-applicants");
  float cardTop = -kInfinity;
  for (const Ref<Sprite>& sprite : player.Find("Applicant")->GetComponentsInChildren<Sprite>()) {
    cardTop = std::max(cardTop, sprite->WorldBounds().Max().y);
  }
  for (const char* tab : {"TeamInfoTab", "RequestTab"}) {
    EXPECT_LE(cardTop, player.Find(tab)->GetComponentInChildren<Sprite>()->WorldBounds().Min().y) << tab;
  }
  // The emptied list keeps its place, and must not cover the way back to the members.
  player.Tap("Agree");
  server.Expect<CWJoinTeamEchoReq>();
  player.Tap("TeamInfoTab");
  EXPECT_TRUE(player.CanTap("Set target"));
}

TEST_F(WithATeam, TheNearbyTabListsPlayersWithoutATeamAndRefusesThoseOutOfTheRange) {
  const SandboxPerson& lina = people.Get("Lina Holt");
  world.AddPlayer(lina.name, lina.profession, lina.sex, world.PlayerPosition() + Vec3(2, 0, 0), lina.id,
                  [](SandboxCreature& bot) { bot.level = 1; });
  Await("Lina", [&] { return bool(ActorMgr::Inst().FindActor(lina.id)); });
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("InviteSlot1");
  EXPECT_TRUE(player.Sees("Lina Holt"));
  player.Shot("team-invite-panel");
  UITeamMgr::Inst().minLevel = 20;
  player.Tap("InviteCandidate");
  EXPECT_THAT(player.Alert(), HasSubstr("outside the team's level range"));
  EXPECT_EQ(server.Unexpected<CWInviteJoinReq>(), 0);
  UITeamMgr::Inst().minLevel = 1;
  RunSeconds(3);
  player.Tap("InviteCandidate");
  EXPECT_EQ(server.Expect<CWInviteJoinReq>().playerId(), lina.id);
  const auto panel = player.Window<CreateTeamMainUI>(WinID::CreateTeam)
                         ->GetNode()
                         ->GetComponentInChildren<BindCreateTeamInviteJoinData>();
  bool invited = false;
  for (const auto& record : *panel->Candidates()) invited |= record->cid == lina.id && record->isTeamInvited;
  EXPECT_TRUE(invited);

  player.Tap("Guild");
  EXPECT_THAT(player.Alert(), HasSubstr("Join a guild first"));
  EXPECT_EQ(player.Window<CreateTeamMainUI>(WinID::CreateTeam)
                ->GetNode()
                ->GetComponentInChildren<UICreateTeamInviteJoinUI>()
                ->ShownTab(),
            UICreateTeamInviteJoinUI::NearBy);
}

TEST_F(WithATeam, AChangeOfHitPointsAloneKeepsTheMembersFigures) {
  player.Open(WinID::CreateTeam, TeamInfoTab());
  const auto rows = player.Window<CreateTeamMainUI>(WinID::CreateTeam)
                        ->GetNode()
                        ->GetComponentsInChildren<UICreateTeamMemberInfoItem>();
  ASSERT_FALSE(rows.IsEmpty());
  const Ref<UICreateTeamMemberInfoItem> row = rows.First();
  const int before = row->ModelIndex();
  ASSERT_NE(before, -1);
  WCMemberHpUpdateNotify tick;
  tick.set_memberId(GameData::playerProperty()->id);
  server.Push(tick);
  EXPECT_EQ(row->ModelIndex(), before);
}

class WithoutATeam : public InWorld {};

TEST_F(WithoutATeam, TheTeamWindowShowsThePlayerAndMakesATeam) {
  player.Open(WinID::Team);
  EXPECT_TRUE(player.Sees("Aldric"));
  player.Shot("no-team");
  player.Tap("Make a team");
  server.Expect<CWCreateTeamReq>();
}

// Received invitations.

Room_NotifyRecvInvite RoomInvitation(uint32_t room) {
  Room_NotifyRecvInvite notice;
  notice.mutable_room().set_room_id(room);
  notice.mutable_room().set_dup_id(150110011);
  notice.mutable_owner().set_cid(500001);
  notice.mutable_owner().set_name("Ada Brook");
  notice.mutable_owner().set_level(12);
  return notice;
}

TEST_F(WithoutATeam, ARoomInvitationShowsItsSecondsAndARefusalClosesTheEmptiedWindow) {
  server.Push(RoomInvitation(3));
  player.Open(WinID::RecvRoomInvite);
  EXPECT_TRUE(player.Sees("Ada Brook"));
  EXPECT_TRUE(player.Sees("Refuse (30)"));
  player.Shot("invitations");
  RunSeconds(2);
  EXPECT_TRUE(player.Sees("Refuse (28)"));
  player.Tap("RefuseCounted");
  const Room_ReplyInviteReq answer = server.Expect<Room_ReplyInviteReq>();
  EXPECT_EQ(answer.reply(), 2);
  server.Settle();
  EXPECT_TRUE(RunUntil([this] { return !player.Shows(WinID::RecvRoomInvite); }, 3));
}

SWEEP_WINDOW(RecvRoomInvite) {
  server.Push(RoomInvitation(4));
  return nullptr;
}

SWEEP_WINDOW(CreateTeam) {
  UITeamMgr::Inst().RequestCreateTeam();
  server.Settle();
  return TeamInfoTab();
}

}  // namespace
}  // namespace kelm
