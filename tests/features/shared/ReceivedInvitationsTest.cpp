// The window of every invitation received and not yet answered: rooms, teams, guilds and the leader's call to follow.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "engine/scene/Clock.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildData.h"
#include "features/guild/UnionInviteItem.h"
#include "features/instances/rooms/RoomInviteItem.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/settings/SettingData.h"
#include "features/shared/invites/InstanceRoomRecvInviteItemUI.h"
#include "features/shared/invites/InstanceRoomRecvInviteUI.h"
#include "features/team/FollowInviteItem.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Arena.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "protocol/Team.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class ReceivedInvitations : public InWorld {
 protected:
  static Room_NotifyRecvInvite Room(uint32_t room, std::string owner = "Ada Brook") {
    Room_NotifyRecvInvite notice;
    notice.mutable_room().set_room_id(room);
    notice.mutable_room().set_dup_id(7300202);
    notice.mutable_owner().set_cid(500001);
    notice.mutable_owner().set_name(std::move(owner));
    notice.mutable_owner().set_level(12);
    return notice;
  }

  // In Tomas's team, whose leader calls the player to follow him.
  void CalledToFollow() {
    WCUpdateTeamInfoNotify team;
    team.mutable_teamInfo().set_id(7);
    team.mutable_teamInfo().set_leaderId(500002);
    for (const uint64_t id : {uint64_t{500002}, GameData::playerProperty()->id}) {
      TeamMemberInfo& member = team.mutable_teamInfo().memberList().Emplace();
      member.set_playerId(id);
      member.set_online(true);
    }
    server.Push(team);
    WCTeamFollowNotify call;
    call.set_leaderId(500002);
    server.Push(call);
  }

  static WCInviteJoinNotify Team() {
    WCInviteJoinNotify notice;
    notice.mutable_inviterInfo().set_playerId(500002);
    notice.mutable_inviterInfo().set_name("Tomas Reed");
    notice.mutable_inviterInfo().set_teamId(7);
    return notice;
  }

  static UnionNotifyInivteRsp Guild(int level) {
    UnionNotifyInivteRsp notice;
    UnionInviteProto& invite = notice.mutable_new_invite();
    invite.set_invite_cid(500007);
    invite.set_invite_name("Lina Holt");
    invite.set_level(18);
    invite.set_fight(2400);
    invite.set_invite_union_name("Riverwatch");
    invite.set_invite_union_id(1001);
    invite.set_invite_union_lev(level);
    invite.set_invite_time(Clock::UtcNow().UnixSeconds());
    return notice;
  }

  List<Ref<InstanceRoomRecvInviteItemUI>> Rows() {
    return player.Window<InstanceRoomRecvInviteUI>(WinID::RecvRoomInvite)
        ->GetNode()
        ->GetComponentsInChildren<InstanceRoomRecvInviteItemUI>();
  }

  // Each row as "inviter kind icon", in the window's order.
  std::vector<std::string> Folds() {
    std::vector<std::string> rows;
    for (const auto& row : Rows()) {
      const Ref<Node> node = row->GetNode();
      std::string shown = node->FindInTree("Inviter")->GetComponentInChildren<sp2dUILabel>()->GetText();
      for (const char* kind : {"RoomKind", "TeamKind", "GuildKind", "FollowKind"}) {
        if (node->FindInTree(kind)->IsActiveSelf()) shown += std::string(" ") + kind;
      }
      rows.push_back(shown + " " + node->FindInTree("Fold")->GetComponentInChildren<Sprite>()->SpriteName());
    }
    return rows;
  }

  std::vector<std::string> OpenTexts() {
    std::vector<std::string> shown;
    for (const auto& row : Rows()) {
      if (!row->GetNode()->FindInTree("Open")->IsActiveSelf()) continue;
      for (const auto& label : row->GetNode()->GetComponentsInChildren<sp2dUILabel>())
        shown.push_back(label->GetText());
    }
    return shown;
  }
};

// A guild's invitation names the guild with its level, has an hour to run and so no count-down, and its acceptance
// asks to join that guild.
TEST_F(ReceivedInvitations, AGuildInvitationNamesItsGuildAndAcceptingAsksToJoinIt) {
  server.Push(Guild(2));
  player.Open(WinID::RecvRoomInvite);
  EXPECT_THAT(OpenTexts(), IsSupersetOf({"Lina Holt", "18", "2400", "Riverwatch(level 2)"}));
  EXPECT_THAT(OpenTexts(), Not(Contains(testing::AnyOf("Needs level", "For", "Password")))) << "a guild is no room";
  EXPECT_THAT(Folds(), ElementsAre("Lina Holt GuildKind zudui_gongh2"));
  EXPECT_TRUE(player.CanTap("Refuse"));
  EXPECT_FALSE(player.CanTap("RefuseCounted"));

  // The same inviter again, from a grown guild: the row follows at once, folded as a new invitation.
  server.Push(Guild(3));
  RunSeconds(0.3f);
  EXPECT_THAT(Folds(), ElementsAre("Lina Holt GuildKind zudui_gongh1"));
  EXPECT_EQ(Rows()[0]->GetNode()->FindInTree("GuildName")->GetComponent<sp2dUILabel>()->GetText(),
            "Riverwatch(level 3)");

  player.Tap("AcceptInvite");
  EXPECT_THAT(server.Expect<Union_JoinReq>().union_id(), ElementsAre(1001u));
  EXPECT_FALSE(player.Shows(WinID::RecvRoomInvite));
}

// Refused, a guild's invitation is forgotten without a word to the server, and the emptied window closes.
TEST_F(ReceivedInvitations, ARefusedGuildInvitationIsForgottenAndTheEmptiedWindowCloses) {
  server.Push(Guild(2));
  player.Open(WinID::RecvRoomInvite);
  player.Tap("Refuse");
  EXPECT_EQ(GuildData::Instance().UnionInviteLib()->Count(), 0);
  EXPECT_EQ(server.Unexpected<Union_JoinReq>(), 0);
  EXPECT_TRUE(RunUntil([this] { return !player.Shows(WinID::RecvRoomInvite); }, 1.5f));
}

// A refusal carries what the server needs to find the invitation: the room's instance, number and digits, or the
// inviter and the team.
TEST_F(ReceivedInvitations, ARefusalNamesTheRoomOrTheTeamItRefuses) {
  Room_NotifyRecvInvite locked = Room(3);
  for (const int digit : {3, 0, 7}) locked.mutable_room().pwd().Add(digit);
  server.Push(locked);
  player.Open(WinID::RecvRoomInvite);
  player.Tap("RefuseCounted");
  const Room_ReplyInviteReq room = server.Expect<Room_ReplyInviteReq>();
  EXPECT_EQ(room.reply(), 2u);
  EXPECT_EQ(room.dup_id(), 7300202u);
  EXPECT_EQ(room.room_id(), 3u);
  EXPECT_THAT(room.pwd(), ElementsAre(3, 0, 7));
  server.Settle();
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::RecvRoomInvite)) << "the server's answer empties the window at once";

  server.Push(Team());
  player.Open(WinID::RecvRoomInvite);
  player.Tap("RefuseCounted");
  const CWInviteJoinEchoReq team = server.Expect<CWInviteJoinEchoReq>();
  EXPECT_EQ(team.echoList().playerId(), 500002u);
  EXPECT_EQ(team.echoList().teamId(), 7u);
  EXPECT_EQ(team.echoList().result(), 0u);
}

// Each opening unfolds the oldest invitation alone, whatever the player unfolded before; the fold's icon tells the
// kind and whether the row is open.
TEST_F(ReceivedInvitations, EachOpeningUnfoldsTheOldestAlone) {
  server.Push(Team());
  RunSeconds(2);
  server.Push(Room(3));
  player.Open(WinID::RecvRoomInvite);
  EXPECT_THAT(Folds(), ElementsAre("Tomas Reed TeamKind zudui_qiz2", "Ada Brook RoomKind zudui_fangj1"));
  // The unfolded card pushes the next row down below itself.
  const auto cardOf = [](const Ref<InstanceRoomRecvInviteItemUI>& row, const char* part) {
    return row->GetNode()->FindInTree(part)->GetComponentInChildren<Sprite>()->WorldBounds();
  };
  EXPECT_LE(cardOf(Rows()[1], "Folded").Max().y, cardOf(Rows()[0], "Open").Min().y);
  player.Tap(Rows()[1]->GetNode()->FindInTree("Fold"));
  EXPECT_THAT(Folds(), ElementsAre("Tomas Reed TeamKind zudui_qiz2", "Ada Brook RoomKind zudui_fangj2"));
  player.Tap(Rows()[0]->GetNode()->FindInTree("Fold"));
  EXPECT_THAT(Folds(), ElementsAre("Tomas Reed TeamKind zudui_qiz1", "Ada Brook RoomKind zudui_fangj2"));
  EXPECT_LE(cardOf(Rows()[1], "Open").Max().y, cardOf(Rows()[0], "Folded").Min().y) << "and a folded one lets it up";
  EXPECT_GT(cardOf(Rows()[1], "Open").Max().y, cardOf(Rows()[0], "Open").Min().y);

  player.Close(WinID::RecvRoomInvite);
  player.Open(WinID::RecvRoomInvite);
  EXPECT_THAT(Folds(), ElementsAre("Tomas Reed TeamKind zudui_qiz2", "Ada Brook RoomKind zudui_fangj1"));
}

// Accepted, a room's invitation sends the player to the Room Keeper and leaves the list; the window closes.
TEST_F(ReceivedInvitations, AnAcceptedRoomSendsThePlayerToTheRoomKeeper) {
  ConfigMgr::GetDuplicateDuplicateCfg(7300202)->levelLimit = 15;
  server.Push(Room(3));
  player.Open(WinID::RecvRoomInvite);
  EXPECT_THAT(OpenTexts(), IsSupersetOf({"Ada Brook", "Sunken Crypt", "Needs level", "15", "None"}));
  EXPECT_THAT(OpenTexts(), Not(Contains("No target chosen yet")));
  player.Tap("AcceptInvite");
  EXPECT_FALSE(player.Shows(WinID::RecvRoomInvite));
  EXPECT_TRUE(RoomMgr::Inst().isInAuto);
  EXPECT_EQ(RoomMgr::Inst().InviteLib()->Count(), 0);
  EXPECT_EQ(server.Unexpected<Room_ReplyInviteReq>(), 0) << "the answer waits for the walk's end";
}

// A team's invitation lapses after half a minute and leaves the open window by itself.
TEST_F(ReceivedInvitations, ATeamsInvitationLapsesAfterHalfAMinute) {
  server.Push(Team());
  player.Open(WinID::RecvRoomInvite);
  RunSeconds(29);
  EXPECT_TRUE(player.Sees("Refuse (1)"));
  RunSeconds(1.5f);
  EXPECT_FALSE(player.Sees("Tomas Reed"));
  EXPECT_TRUE(player.Sees("No invitations"));
  EXPECT_TRUE(player.Shows(WinID::RecvRoomInvite)) << "a lapse is no refusal";
}

// A refusal whose answer came only after the window closed leaves nothing behind: opened again with no invitation
// left, the window stays and says so.
TEST_F(ReceivedInvitations, ARefusalAnsweredAfterTheWindowClosedLeavesTheNextOpeningAlone) {
  server.Push(Team());
  player.Open(WinID::RecvRoomInvite);
  server.Mute<CWInviteJoinEchoReq>();
  player.Tap("RefuseCounted");
  server.Expect<CWInviteJoinEchoReq>();
  player.Close(WinID::RecvRoomInvite);
  RunSeconds(31);
  player.Open(WinID::RecvRoomInvite);
  EXPECT_TRUE(player.Shows(WinID::RecvRoomInvite));
  EXPECT_TRUE(player.Sees("No invitations"));
}

// Refusing all lets the leader's call to follow go too; the window's own button closes it.
TEST_F(ReceivedInvitations, RefusingAllLetsTheCallToFollowGo) {
  CalledToFollow();
  player.Open(WinID::RecvRoomInvite);
  ASSERT_TRUE(player.Sees("Your leader asks you to follow."));
  EXPECT_THAT(Folds(), ElementsAre(" FollowKind zudui_qiz2"));
  EXPECT_THAT(OpenTexts(), Contains(testing::StartsWith("Accept, and you walk behind your leader")));
  EXPECT_THAT(OpenTexts(), Not(Contains(testing::AnyOf("Level", "Fight power", "For", "Needs level"))))
      << "a call to follow names no inviter and no goal";
  EXPECT_FALSE(Rows()[0]->GetNode()->FindInTree("Inviter")->IsActiveSelf()) << "nor a head";
  player.Tap("Refuse all");
  EXPECT_FALSE(UITeamMgr::Inst().nowInviteItem());
  EXPECT_EQ(server.Unexpected<CWTeamEnsureFollowReq>(), 0);
  player.Settle();
  EXPECT_FALSE(player.Sees("Your leader asks you to follow."));
  player.Tap("Close");
  EXPECT_FALSE(player.Shows(WinID::RecvRoomInvite));
}

// Refusing the call to follow when it is the only invitation empties the window, which then closes.
TEST_F(ReceivedInvitations, RefusingTheOnlyCallToFollowClosesTheWindow) {
  CalledToFollow();
  player.Open(WinID::RecvRoomInvite);
  ASSERT_TRUE(player.Sees("Your leader asks you to follow."));
  player.Tap("RefuseCounted");
  EXPECT_FALSE(UITeamMgr::Inst().nowInviteItem());
  EXPECT_EQ(player.Alert(), "You did not follow.");
  EXPECT_TRUE(RunUntil([this] { return !player.Shows(WinID::RecvRoomInvite); }, 1.5f));
}

// Turning on the refusal of room invitations drops the rooms from the open window at once.
TEST_F(ReceivedInvitations, TheRefusalSettingEmptiesTheOpenWindowOfItsKind) {
  server.Push(Team());
  server.Push(Room(3));
  player.Open(WinID::RecvRoomInvite);
  ASSERT_EQ(Rows().Count(), 2);
  SettingData::Inst().refuseHouse = true;
  RunSeconds(0.3f);
  EXPECT_THAT(Folds(), ElementsAre(testing::StartsWith("Tomas Reed")));
  SettingData::Inst().refuseHouse = false;
}

}  // namespace
}  // namespace kelm
