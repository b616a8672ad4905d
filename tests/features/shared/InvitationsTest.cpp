// A team's way into an instance, seen by a member and by the leader: the question, the answers and their marks.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "engine/scene/Clock.h"
#include "features/shared/invites/InstanceInviteItemUI.h"
#include "features/shared/invites/InstanceInviteParam.h"
#include "protocol/Instances.h"
#include "protocol/Team.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using testing::UnorderedElementsAre;

constexpr int kBarrow = 7200201;       // open to a newcomer
constexpr int kFortCellars = 7200202;  // three players at most
constexpr uint64_t kTomas = 500005;
constexpr uint64_t kLina = 500007;

class InstanceInvitations : public InWorld {
 protected:
  uint64_t Self() const { return GameData::playerProperty()->id; }

  void Team(uint64_t leader) {
    WCUpdateTeamInfoNotify notice;
    TeamInfo& info = notice.mutable_teamInfo();
    info.set_id(7);
    info.set_leaderId(leader);
    for (const auto& [id, name] :
         {std::pair<uint64_t, std::string>{kTomas, "Tomas Reed"}, {kLina, "Lina Holt"}, {Self(), "Aldric"}}) {
      TeamMemberInfo& member = info.memberList().Emplace();
      member.set_playerId(id);
      member.set_name(name);
      member.set_online(true);
    }
    server.Push(notice);
    player.Settle();
  }

  // Each member's answer: 0 none yet, 1 yes, 2 no.
  void Answers(int tomas, int lina, int self) {
    Duplicate_InviteStateUpdate notice;
    for (const auto& [id, state] : {std::pair<uint64_t, int>{kTomas, tomas}, {kLina, lina}, {Self(), self}}) {
      DupInviteStateProto& answer = notice.mutable_state_lst().all_state().Emplace();
      answer.set_cid(id);
      answer.set_state(state);
    }
    server.Push(notice);
    player.Settle();
  }

  // The answers panel's cells: the name and the marks it shows, or "free".
  std::vector<std::string> Cells() {
    std::vector<std::string> cells;
    const Ref<Node> window = player.Find("InstanceInviteUI");
    for (const Ref<InstanceInviteItemUI>& cell : window->GetComponentsInChildren<InstanceInviteItemUI>()) {
      const Ref<Node> node = cell->GetNode();
      if (!node->IsActiveInHierarchy()) continue;
      if (!node->FindInTree("Filled")->IsActiveSelf()) {
        cells.push_back("free");
        continue;
      }
      std::string shown = node->FindInTree("nameObj")->GetComponent<sp2dUILabel>()->GetText();
      if (node->FindInTree("Free")->IsActiveSelf()) shown += " over a free place";
      for (const auto& [mark, name] :
           {std::pair{"leaderObj", "leader"}, {"acceptObj", "yes"}, {"delObj", "no"}, {"noReplyObj", "waiting"}}) {
        if (node->FindInTree(mark)->IsActiveSelf()) shown += std::string(" ") + name;
      }
      cells.push_back(shown);
    }
    return cells;
  }

  std::string SecondsLeft() {
    return player.Find("InstanceInviteUI")->FindInTree("SecondsLeft")->GetComponent<sp2dUILabel>()->GetText();
  }

  void Invited(int instance) {
    Duplicate_InviteNotify invitation;
    invitation.set_dupid(instance);
    invitation.set_name("Tomas Reed");
    server.Push(invitation);
    ASSERT_TRUE(player.Shows(WinID::InstanceInvite));
  }
};

// Opened with nothing to show, the window hears the instance's news without reading what it was not given.
TEST_F(InstanceInvitations, AWindowOpenedWithoutAnInvitationTakesTheNewsUnharmed) {
  Team(Self());
  player.Open(WinID::InstanceInvite);
  ASSERT_TRUE(player.Shows(WinID::InstanceInvite));
  Answers(1, 0, 0);
  EXPECT_FALSE(player.Sees("Waiting for the team"));
}

// A member sees the team's answers only once the server has taken the member's own; from then on each change shows.
TEST_F(InstanceInvitations, AMemberSeesTheAnswersAfterItsOwnAndEachChangeAfterThat) {
  Team(kTomas);
  Duplicate_InviteNotify invitation;
  invitation.set_dupid(kBarrow);
  invitation.set_name("Tomas Reed");
  server.Push(invitation);
  ASSERT_TRUE(player.Shows(WinID::InstanceInvite));
  Answers(1, 0, 0);
  EXPECT_TRUE(player.Sees("Tomas Reed invites you into Boarwood Barrow.")) << "the member has not answered yet";
  EXPECT_FALSE(player.Sees("Waiting for the team"));

  player.Tap("Accept");
  EXPECT_EQ(server.Expect<Duplicate_ReplyInviteReq>().reply(), 1);
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees("Waiting for the team"));
  EXPECT_THAT(Cells(), UnorderedElementsAre("Tomas Reed leader yes", "Lina Holt waiting", "Aldric waiting"));

  Answers(1, 2, 1);
  EXPECT_THAT(Cells(), UnorderedElementsAre("Tomas Reed leader yes", "Lina Holt no", "Aldric yes"));
}

// The leader's question turns to the answers when they come, and a free place is left for each missing member.
TEST_F(InstanceInvitations, TheLeaderSeesTheAnswersAsTheyCome) {
  Team(Self());
  const auto question = New<InstanceInviteParam>();
  question->instanceid = kFortCellars;
  question->areaid = 7200124;
  player.Open(WinID::InstanceInvite, question);
  ASSERT_TRUE(player.Sees("Invite your team into Fort Cellars?"));

  Duplicate_InviteStateUpdate notice;
  DupInviteStateProto& mine = notice.mutable_state_lst().all_state().Emplace();
  mine.set_cid(Self());
  mine.set_state(1);
  DupInviteStateProto& lina = notice.mutable_state_lst().all_state().Emplace();
  lina.set_cid(kLina);
  server.Push(notice);
  player.Settle();
  EXPECT_TRUE(player.Sees("Waiting for the team"));
  EXPECT_THAT(Cells(), UnorderedElementsAre("Aldric leader yes", "Lina Holt waiting", "free"));

  // The leader is never waited for, whatever the answer says.
  Duplicate_InviteStateUpdate again;
  again.mutable_state_lst().all_state().Emplace().set_cid(Self());
  again.mutable_state_lst().all_state().Emplace().set_cid(kLina);
  server.Push(again);
  player.Settle();
  EXPECT_THAT(Cells(), UnorderedElementsAre("Aldric leader", "Lina Holt waiting", "free"));
}

// A member's count-down runs on under the answers: the window goes ten seconds after the invitation came.
TEST_F(InstanceInvitations, AMembersCountDownRunsOnUnderTheAnswers) {
  Team(kTomas);
  Invited(kBarrow);
  RunSeconds(3.5f);
  player.Tap("Accept");
  server.Settle();
  RunSeconds(1);
  EXPECT_TRUE(player.Sees("Waiting for the team"));
  EXPECT_EQ(SecondsLeft(), "6");
  RunSeconds(4.8f);
  EXPECT_TRUE(player.Shows(WinID::InstanceInvite));
  EXPECT_EQ(SecondsLeft(), "1");
  RunSeconds(0.7f);
  EXPECT_FALSE(player.Shows(WinID::InstanceInvite));
}

// The leader's count-down starts at ten with each invitation the server takes, and runs a second at a time.
TEST_F(InstanceInvitations, TheLeadersCountDownStartsAgainWithEachInvitationTaken) {
  Team(Self());
  const auto question = New<InstanceInviteParam>();
  question->instanceid = kFortCellars;
  question->areaid = 7200124;
  player.Open(WinID::InstanceInvite, question);
  player.Tap("Not now");
  EXPECT_FALSE(player.Shows(WinID::InstanceInvite));
  EXPECT_EQ(server.Unexpected<Duplicate_InviteReq>(), 0) << "not asked, not sent";
  player.Open(WinID::InstanceInvite, question);
  server.Mute<Duplicate_InviteReq>();
  player.Tap("Invite");
  server.Expect<Duplicate_InviteReq>();
  EXPECT_TRUE(player.Shows(WinID::InstanceInvite)) << "the question waits for the server";
  server.Reply(Duplicate_InviteRsp());
  RunFrames(1);
  EXPECT_EQ(SecondsLeft(), "10");
  RunSeconds(3.5f);
  EXPECT_EQ(SecondsLeft(), "7");
  server.Reply(Duplicate_InviteRsp());
  RunFrames(1);
  EXPECT_EQ(SecondsLeft(), "10");
  RunSeconds(9.5f);
  EXPECT_EQ(SecondsLeft(), "1");
  EXPECT_TRUE(player.Shows(WinID::InstanceInvite));
  RunSeconds(0.7f);
  EXPECT_FALSE(player.Shows(WinID::InstanceInvite));
}

// An instance the player may not enter yet is not accepted: the player is told, and the count-down goes on.
TEST_F(InstanceInvitations, AnInstanceNotOpenToThePlayerIsNotAccepted) {
  ConfigMgr::Inst().DuplicateDuplicate.Put(
      {.duplicateID = 7299021, .duplicateName = "The Deep Vault", .levelLimit = 99, .playerAmountTopLimit = 3});
  Team(kTomas);
  Invited(7299021);
  EXPECT_TRUE(player.Sees("Tomas Reed invites you into The Deep Vault."));
  player.Tap("Accept");
  EXPECT_EQ(player.Alert(), "That instance is not open to you yet.");
  EXPECT_EQ(server.Unexpected<Duplicate_ReplyInviteReq>(), 0);
  RunSeconds(10.5f);
  EXPECT_FALSE(player.Shows(WinID::InstanceInvite));
}

// A refused invitation closes its window, and the window takes with it the mark of a map change still waiting, so the
// next change goes at once.
TEST_F(InstanceInvitations, ClosingTheWindowClearsAWaitingMapChange) {
  Team(kTomas);
  Invited(kBarrow);
  SceneMgr::Inst().sendCMDTime = Clock::RealTime();
  ASSERT_TRUE(SceneMgr::Inst().hasSendCMD());
  player.Tap("Refuse");
  EXPECT_FALSE(player.Shows(WinID::InstanceInvite));
  EXPECT_FALSE(SceneMgr::Inst().hasSendCMD());
}

}  // namespace
}  // namespace kelm
