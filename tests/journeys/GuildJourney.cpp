// The guild from a player's side: finding a guild in the list, paging and searching it, applying and the refusals of
// camp and level, founding a guild with and without the charter, the hall with its online members and notice, the
// way to the Guildhold, leaving, invitations, and the hall straight away after a new login.
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/bag/BagMgr.h"
#include "features/guild/GuildBadge.h"
#include "features/guild/GuildData.h"
#include "features/guild/UnionInviteItem.h"
#include "features/guild/windows/GuildCreate.h"
#include "features/guild/windows/GuildHall.h"
#include "features/guild/windows/GuildList.h"
#include "features/guild/windows/GuildListItem.h"
#include "features/guild/windows/UIGuild.h"
#include "protocol/Attributes.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "protocol/Social.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "tests/support/Pictures.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kCharter = 180115031;

class GuildTrip : public LoggingIn {
 protected:
  GuildTrip() : LoggingIn(LoginScene::Skipped) {
    Role().JoinCamp(1);
    Role().SetAttribute(PlayerAttr::P_LEVEL, 30);
    EnterWorld();
    server.ForgetRequests();
  }

  void OpenFromTheMainScreen() {
    if (!player.Find("CharacterMenu")) player.Tap("Portrait");
    player.Tap("Guild");
    server.Settle();
    player.Settle();
  }
  void Gm(const std::string& verb, const List<std::string>& args) {
    GmVerbs::Run(server, *server.Peer(), verb, args);
    server.Settle();
    player.Settle();
  }
  Ref<UIGuild> Window() { return player.Window<UIGuild>(WinID::Guild); }
  Ref<GuildList> List() { return Window()->VGuildList; }
  Ref<GuildHall> Hall() { return Window()->VGuildHall; }
  // The cell of the guild of that name on the shown page.
  Ref<GuildListItem> Cell(std::string_view name) {
    const auto& page = GuildData::Inst().UnionListPageData->lst().union_lst();
    const int place = page.FindIndex([&](const UnionProto& guild) { return guild.name() == name; });
    if (place < 0) Fail("no guild {} on the page", name);
    return List()->LIGuild->CellAt<GuildListItem>(place);
  }
  void Choose(std::string_view name) { player.Tap(Cell(name)->GetNode()); }
  void Act(std::string_view what) {
    player.Tap(what);
    server.Settle();
    player.Settle();
  }
};

JOURNEY(GuildTrip, GuildFoundInTheListAppliedToAndRefused) {
  OpenFromTheMainScreen();
  ASSERT_TRUE(player.Shows(WinID::Guild));
  EXPECT_TRUE(List()->IsShown());
  EXPECT_EQ(List()->LPage->GetText(), "1/2");
  EXPECT_TRUE(List()->BJoin->IsShown());
  EXPECT_TRUE(List()->BOneKeyJoin->IsShown());
  EXPECT_TRUE(List()->BCreate->IsShown());
  EXPECT_FALSE(List()->BContact->IsShown());
  EXPECT_TRUE(player.Sees("Choose a guild to read its notice."));
  player.Shot("guild-list");

  Choose("Riverwatch");
  EXPECT_TRUE(player.Sees("We keep the fords"));
  EXPECT_FALSE(List()->LNoticeDefault->IsShown());

  // The next page, and back.
  Act(">");
  EXPECT_EQ(List()->LPage->GetText(), "2/2");
  server.ForgetRequests();
  Act(">");
  EXPECT_EQ(server.Unexpected<Union_ListReq>(), 0);

  // A search lists what matches; nonsense lists nothing and says so.
  player.Type("LInput", "ow");
  Act("Search");
  EXPECT_EQ(server.Expect<Union_QueryReq>().union_name(), "ow");
  EXPECT_TRUE(player.Sees("Greenhollow"));
  EXPECT_FALSE(player.Sees("Iron Oath"));
  player.Type("LInput", "zzqx");
  Act("Search");
  EXPECT_THAT(player.Alert(), HasSubstr("No guild goes by that name."));
  EXPECT_EQ(List()->LIGuild->m_ItemDatas.Count(), 0);

  // Applying to a guild that waits for its officers marks it applied.
  player.Type("LInput", "");
  Act("Search");
  Choose("Riverwatch");
  Act("Apply");
  EXPECT_THAT(player.Alert(), HasSubstr("Your application has been sent."));
  EXPECT_TRUE(Cell("Riverwatch")->LFlag->IsActiveSelf());
  EXPECT_FALSE(Cell("Greenhollow")->LFlag->IsActiveSelf());
  player.Shot("guild-list-applied");

  // The other camp's guild, and one above the player's level, are refused here and nothing is sent.
  server.ForgetRequests();
  Choose("Iron Oath");
  Act("Apply");
  EXPECT_THAT(player.Alert(), HasSubstr("That guild is of the other camp."));
  Choose("Emberfall");
  Act("Apply");
  EXPECT_THAT(player.Alert(), HasSubstr("Your level is too low for this."));
  EXPECT_EQ(server.Unexpected<Union_JoinReq>(), 0);
  EXPECT_EQ(GameData::playerProperty()->unionID(), 0u);
}

JOURNEY(GuildTrip, GuildFoundedWithTheCharterAndItsNotice) {
  OpenFromTheMainScreen();
  Act("New guild");
  ASSERT_TRUE(Window()->VGuildCreate->IsShown());
  EXPECT_EQ(Window()->VGuildCreate->LPrice->GetText(), "[FF0000]1[-]");
  player.Shot("guild-create");

  // Too short a name is refused here; without the charter the server refuses, and the mall is offered.
  player.Type("LName", "ab");
  Act("Found");
  EXPECT_THAT(player.Alert(), HasSubstr("A guild's name needs at least two letters more."));
  player.Type("LName", "Oakheart");
  player.Tap(Window()->VGuildCreate->LIGuildIcon->getBaseItem(7)->GetNode());
  EXPECT_EQ(GuildData::Inst().ISelectedBadge, 7);
  Act("Found");
  const auto refused = server.Expect<Union_CreateReq>();
  EXPECT_EQ(refused.icon_id(), 7);
  EXPECT_THAT(player.Alert(), HasSubstr("You have no"));
  EXPECT_FALSE(GuildData::Inst().IsInGuild());
  player.Tap("Cancel");
  player.Settle();

  // With the charter the hall opens on the new guild, led by the player.
  Gm("additem", {std::to_string(kCharter), "1"});
  Act("New guild");
  EXPECT_EQ(Window()->VGuildCreate->LPrice->GetText(), "1");
  player.Type("LName", "Oakheart");
  player.Tap(Window()->VGuildCreate->LIGuildIcon->getBaseItem(7)->GetNode());
  Act("Found");
  ASSERT_TRUE(Hall()->IsShown());
  EXPECT_EQ(Hall()->LGuildName->GetText(), "Oakheart");
  EXPECT_EQ(Hall()->LGuildLevel->GetText(), "1");
  EXPECT_EQ(Hall()->LMasterName->GetText(), std::string(kRoleName));
  EXPECT_EQ(Hall()->LGuildMemberNum->GetText(), "1/20");
  EXPECT_EQ(GuildData::Inst().UnionHallData()->info().icon_id(), 7);
  EXPECT_EQ(Hall()->LGuildNO->GetText(), ToText(GuildData::Inst().UnionSyncData()->union_id()));
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kCharter), 0);
  EXPECT_TRUE(Hall()->BLevelUp->IsShown());
  EXPECT_NE(GameData::playerProperty()->unionID(), 0u);
  player.Shot("guild-hall");

  // The notice: saving wakes only for a changed text, a blank one is refused, and the saved one shows.
  Act("Edit");
  ASSERT_TRUE(Hall()->GEditNoticePanel->IsActiveInHierarchy());
  EXPECT_FALSE(Hall()->BConfirm->IsClickable());
  player.Type("TINotice", "   ");
  EXPECT_TRUE(Hall()->BConfirm->IsClickable());
  Act("Save");
  EXPECT_THAT(player.Alert(), HasSubstr("Write something first."));
  EXPECT_EQ(server.Unexpected<Union_EditNoticeReq>(), 0);
  player.Type("TINotice", "Oaks grow slowly, so do we");
  Act("Save");
  EXPECT_EQ(server.Expect<Union_EditNoticeReq>().notice(), "Oaks grow slowly, so do we");
  EXPECT_FALSE(Hall()->GEditNoticePanel->IsActiveInHierarchy());
  EXPECT_EQ(Hall()->LGuildNotice->GetText(), "Oaks grow slowly, so do we");

  // An applicant who arrives lights the guild's red point on the main screen.
  player.Close(WinID::Guild);
  Gm("guildapply", {"Ada Brook"});
  EXPECT_TRUE(GuildData::Inst().ApplyRedPoint);
  EXPECT_TRUE(GuildData::Inst().RedPointFlagGuild());

  // The leader may not simply leave: the refusal shows and the guild stays.
  GuildData::Inst().UnionQuitReq();
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("The leader cannot leave"));
  EXPECT_TRUE(GuildData::Inst().IsInGuild());
}

JOURNEY(GuildTrip, GuildJoinedItsHallTheGuildholdALoginAndLeaving) {
  OpenFromTheMainScreen();
  Choose("Greenhollow");
  Act("Apply");
  ASSERT_TRUE(Hall()->IsShown());
  EXPECT_EQ(Hall()->LGuildName->GetText(), "Greenhollow");
  EXPECT_EQ(Hall()->LOnlineNum->GetText(), "2");
  EXPECT_TRUE(player.Sees("Pell Harrow"));

  // A member without a post sees no officer's button, and the notice's editor does not open.
  EXPECT_FALSE(Hall()->BLevelUp->IsShown());
  EXPECT_FALSE(Hall()->BSet->IsShown());
  EXPECT_FALSE(Hall()->BChangeName->IsShown());
  EXPECT_FALSE(Hall()->BEditNotice->IsClickable());
  player.Shot("guild-hall-member");

  // Touching another member offers to befriend them.
  const auto& online = GuildData::Inst().UnionHallData()->online().online_lst();
  const int pell = online.FindIndex([](const UnionOnlineInfoProto& member) { return member.name() == "Pell Harrow"; });
  ASSERT_GE(pell, 0);
  player.Tap(Hall()->LIMember->getBaseItem(pell)->GetNode());
  ASSERT_TRUE(Hall()->VOperatePanel->IsActiveSelf());
  server.ForgetRequests();
  Act("Befriend");
  EXPECT_EQ(server.Expect<CWApplyRelationReq>().playerId(), online[pell].cid());

  // The way to the Guildhold closes the window and walks there.
  Act("To the Guildhold");
  EXPECT_FALSE(player.Shows(WinID::Guild));
  EXPECT_EQ(MapFindCross::Inst().targetMapId, GuildData::GuildMapId);
  Await("the Guildhold", [] { return SceneMgr::Inst().m_sceneID == GuildData::GuildMapId && IsInWorld(); });
  LetTimePass(2);
  player.Settle().Shot("guild-guildhold");

  // An invitation from another guild lights the chat box's shortcut.
  Gm("guildinvite", {"Riverwatch"});
  ASSERT_EQ(GuildData::Inst().UnionInviteLib()->Count(), 1);
  const auto invitation = GuildData::Inst().UnionInviteLib()->GetItemAtIndex(0)->memInfo;
  EXPECT_EQ(invitation->invite_name(), "Lina Holt");
  EXPECT_EQ(invitation->invite_union_name(), "Riverwatch");
  LetTimePass(0.5f);
  EXPECT_TRUE(player.Find("Invitations"));

  // After a new login the guild button goes straight to the hall.
  EnterAgainAs(Role());
  server.ForgetRequests();
  OpenFromTheMainScreen();
  server.Expect<Union_HallReq>();
  ASSERT_TRUE(Hall()->IsShown());

  // Leaving closes the window and clears the membership.
  GuildData::Inst().UnionQuitReq();
  server.Settle();
  player.Settle();
  EXPECT_FALSE(GuildData::Inst().IsInGuild());
  EXPECT_FALSE(player.Shows(WinID::Guild));
  EXPECT_EQ(GameData::playerProperty()->unionID(), 0u);
  OpenFromTheMainScreen();
  EXPECT_TRUE(List()->IsShown());
}

}  // namespace
}  // namespace kelm
