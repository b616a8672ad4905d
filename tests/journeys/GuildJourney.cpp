// The guild from a player's side: finding a guild in the list, paging and searching it, applying and the refusals of
// camp and level, founding a guild with and without the charter, the hall with its online members and notice, the
// way to the Guildhold, leaving, invitations, and the hall straight away after a new login.
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>
#include <source_location>

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Guild.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/chat/ChannelType.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/guild/GuildBadge.h"
#include "features/guild/GuildData.h"
#include "features/guild/UnionInviteItem.h"
#include "features/guild/windows/GuildChangeBadge.h"
#include "features/guild/windows/GuildCoup.h"
#include "features/guild/windows/GuildCreate.h"
#include "features/guild/windows/GuildDissolveDialog.h"
#include "features/guild/windows/GuildGuide.h"
#include "features/guild/windows/GuildHall.h"
#include "features/guild/windows/GuildList.h"
#include "features/guild/windows/GuildListItem.h"
#include "features/guild/windows/GuildSetup.h"
#include "features/guild/windows/GuildTransferDialog.h"
#include "features/guild/windows/GuildUpgrade.h"
#include "features/guild/windows/GuildUpgradeItem.h"
#include "features/guild/windows/UIGuild.h"
#include "features/guild/windows/members/GMLPManagementOpPanel.h"
#include "features/guild/windows/members/GuildApplyListItem.h"
#include "features/guild/windows/members/GuildApplyListPanel.h"
#include "features/guild/windows/members/GuildMemberListItem.h"
#include "features/guild/windows/members/GuildMemberListPanel.h"
#include "features/guild/windows/members/GuildMemberListView.h"
#include "features/guild/windows/supplies/GuildSuppliesMime.h"
#include "features/guild/windows/supplies/GuildSuppliesPresent.h"
#include "features/guild/windows/supplies/GuildSuppliesPresentDialog.h"
#include "features/guild/windows/supplies/GuildSuppliesPresentRank.h"
#include "features/guild/windows/supplies/GuildSuppliesReceive.h"
#include "features/guild/windows/supplies/UIGuildSupplies.h"
#include "hud/entries/MainUIGuildRedPoint.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "protocol/Social.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxGuildOfRole.h"
#include "sandbox/server/SandboxGuildRoster.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "tests/support/Pictures.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/SToggleButtonGroup.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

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

  // The next page, and back: the choice and its notice stay behind.
  Act(">");
  EXPECT_EQ(List()->LPage->GetText(), "2/2");
  EXPECT_FALSE(player.Sees("We keep the fords"));
  server.ForgetRequests();
  Act("Apply");
  EXPECT_EQ(server.Unexpected<Union_JoinReq>(), 0);
  server.ForgetRequests();
  Act(">");
  EXPECT_EQ(server.Unexpected<Union_ListReq>(), 0);
  Act("<");
  EXPECT_EQ(server.Expect<Union_ListReq>().page_index(), 1);
  EXPECT_EQ(List()->LPage->GetText(), "1/2");
  Act("<");
  EXPECT_EQ(server.Unexpected<Union_ListReq>(), 0);

  // A search lists what matches; nonsense lists nothing and says so.
  player.Type("LInput", "ow");
  Act("Search");
  EXPECT_EQ(server.Expect<Union_QueryReq>().union_name(), "ow");
  EXPECT_TRUE(player.Sees("Greenhollow"));
  EXPECT_FALSE(player.Sees("Iron Oath"));
  // A part of the name finds it in any case.
  for (const std::string_view part : {"river", "RIVERWATCH", "rWat"}) {
    player.Type("LInput", part);
    Act("Search");
    EXPECT_TRUE(player.Sees("Riverwatch")) << part;
    EXPECT_FALSE(player.Sees("Greenhollow")) << part;
  }
  // What a search finds is paged too, and the pages ask again for the same name.
  player.Type("LInput", "a");
  Act("Search");
  EXPECT_EQ(List()->LPage->GetText(), "1/2");
  server.ForgetRequests();
  Act(">");
  const auto second = server.Expect<Union_QueryReq>();
  EXPECT_EQ(second.union_name(), "a");
  EXPECT_EQ(second.page_index(), 2);
  EXPECT_EQ(List()->LPage->GetText(), "2/2");
  EXPECT_TRUE(player.Sees("Saltreach"));
  EXPECT_FALSE(player.Sees("Riverwatch"));
  Act("<");
  EXPECT_EQ(server.Expect<Union_QueryReq>().page_index(), 1);
  EXPECT_TRUE(player.Sees("Riverwatch"));
  player.Type("LInput", "zzqx");
  Act("Search");
  EXPECT_THAT(player.Alert(), HasSubstr("No guild goes by that name."));
  EXPECT_EQ(List()->LIGuild->m_ItemDatas.Count(), 0);

  // Applying to a guild that waits for its officers marks it applied; its join level is the player's.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 10);
  server.Settle();
  player.Settle();
  player.Type("LInput", "");
  Act("Search");
  // The whole list again, paged as the whole list.
  server.ForgetRequests();
  Act(">");
  EXPECT_EQ(server.Expect<Union_ListReq>().page_index(), 2);
  EXPECT_EQ(server.Unexpected<Union_QueryReq>(), 0);
  Act("<");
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

  // What only a member may ask, asked by a role in no guild (a window left open after leaving, say), is refused.
  const auto refused = [&](const auto& request, std::string_view what) {
    ASSERT_TRUE(RunUntil([&] { return !player.Shows(WinID::Msg); })) << what;
    GameNetWork::Inst().SendDataToLogicServer(request);
    server.Settle();
    player.Settle();
    EXPECT_THAT(player.Alert(), HasSubstr("You are in no guild.")) << what;
  };
  refused(Union_StartCoupReq(), "a coup");
  refused(Union_RspCoupReq(), "an answer to a coup");
  Union_RobRedReq grab;
  grab.set_red_type(1);
  refused(grab, "a grab");
  Union_PersonalSendReq send;
  send.set_supply_id(171300002);
  refused(send, "an envelope");
  Union_SetConditionReq conditions;
  conditions.set_level(10);
  conditions.set_type(1);
  refused(conditions, "the join conditions");
  Union_PassApplyReq pass;
  pass.index().Add(1);
  refused(pass, "passing an applicant");
  refused(Union_ClearApplyReq(), "rejecting the applicants");
  Union_AppointReq appoint;
  appoint.set_appoint_cid(1);
  appoint.set_duty(3);
  refused(appoint, "an appointment");
  Union_RelieveReq relieve;
  relieve.set_relieve_cid(1);
  refused(relieve, "a relief");
  Union_KickReq kick;
  kick.set_kick_cid(1);
  refused(kick, "an expulsion");
  Union_TransReq handOver;
  handOver.set_trans_cid(1);
  refused(handOver, "a hand-over");
  Union_UpgradeReq upgrade;
  upgrade.set_type(1);
  refused(upgrade, "an upgrade");
  Union_ChangeIconReq badge;
  badge.set_icon_id(3);
  refused(badge, "a badge");
  refused(Union_CoupInfoReq(), "the coup");
  refused(Union_RedInfoReq(), "the envelopes");
  refused(Union_PersonalRedInfoReq(), "the records");
  refused(Union_RichRankInfoReq(), "the rich rank");
  EXPECT_EQ(GameData::playerProperty()->unionID(), 0u);
  // The other guild features find no guild either, and nothing to spend.
  EXPECT_FALSE(SandboxGuildRoster::OfPlayingRole(server));
  EXPECT_EQ(SandboxGuildOfRole::Id(server), 0u);
  EXPECT_EQ(SandboxGuildOfRole::Duty(server), 0);
  EXPECT_EQ(SandboxGuildOfRole::Money(server), 0u);
  EXPECT_FALSE(SandboxGuildOfRole::AddMoney(server, 100));
  refused(Union_QuitReq(), "leaving");
  refused(Union_DismissReq(), "a dissolution");
  refused(Union_HallReq(), "the hall");
  Union_EditNoticeReq notice;
  notice.set_notice("Hello");
  refused(notice, "a notice");
  refused(Union_MemberListReq(), "the members");
  refused(Union_OnlineMemberReq(), "the online members");
  refused(Union_ApplyListReq(), "the applicants");
  EXPECT_FALSE(GuildData::Inst().UnionOnlineMemberData());
  EXPECT_EQ(GameData::playerProperty()->unionID(), 0u);

  // What the list and the founding panel would not send, sent all the same, the server refuses with its reason.
  const auto answered = [&](const auto& request, std::string_view text) {
    ASSERT_TRUE(RunUntil([&] { return !player.Shows(WinID::Msg); })) << text;
    GameNetWork::Inst().SendDataToLogicServer(request);
    server.Settle();
    player.Settle();
    EXPECT_THAT(player.Alert(), HasSubstr(text));
  };
  const auto join = [](uint32_t id) {
    Union_JoinReq request;
    request.union_id().Add(id);
    return request;
  };
  const auto found = [](std::string_view name, int icon, std::string_view notice = "") {
    Union_CreateReq request;
    request.set_name(std::string(name));
    request.set_icon_id(icon);
    request.set_notice(std::string(notice));
    return request;
  };
  answered(join(999), "That guild no longer exists.");
  answered(join(1002), "That guild is of the other camp.");         // Iron Oath
  answered(join(1003), "level is too low");                         // Emberfall, from level 60
  answered(join(1001), "You have applied to that guild already.");  // Riverwatch
  answered(found("Oakheartsgroves", 3), "That name is too long.");
  answered(found("Oakheart", 3, std::string(121, 'o')), "That notice is too long.");
  answered(found("Riverwatch", 3), "That name is taken by another guild.");
  answered(found("Oak\u202eheart", 3), "A name may hold only letters and digits.");
  answered(found("Oakheart", 100), "That request was not understood.");
  answered(found("Oakheart", -1), "That request was not understood.");
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 0);
  answered(found("Oakheart", 3), "That guild is of the other camp.");
  EXPECT_FALSE(GuildData::Inst().IsInGuild());

  // Any guild: none of a camp that has none, else the first that takes a member at once.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 3);
  server.Settle();
  player.Settle();
  GuildData::Inst().UnionJoinReq({});
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("No guild can take you now."));
  EXPECT_FALSE(GuildData::Inst().IsInGuild());
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 1);
  server.Settle();
  player.Settle();
  ASSERT_TRUE(List()->IsShown());
  Act("Any guild");
  ASSERT_TRUE(Hall()->IsShown());
  EXPECT_EQ(Hall()->LGuildName->GetText(), "Greenhollow");
  // A member neither founds nor joins another.
  answered(found("Oakheart", 3), "You are already in a guild.");
  answered(join(1007), "You are already in a guild.");  // Saltreach
  EXPECT_EQ(GuildData::Inst().UnionSyncData()->union_name(), "Greenhollow");
}

JOURNEY(GuildTrip, GuildFoundedWithTheCharterAndItsNotice) {
  OpenFromTheMainScreen();
  // An application that founding a guild withdraws (seen once the new guild is gone).
  Choose("Riverwatch");
  Act("Apply");
  ASSERT_TRUE(Cell("Riverwatch")->LFlag->IsActiveSelf());
  Act("New guild");
  ASSERT_TRUE(Window()->VGuildCreate->IsShown());
  EXPECT_EQ(Window()->VGuildCreate->LPrice->GetText(), "[FF0000]1[-]");
  player.Shot("guild-create");

  // Too short a name is refused here; without the charter the server refuses, and the mall is offered.
  player.Type("LName", "ab");
  Act("Found");
  EXPECT_THAT(player.Alert(), HasSubstr("A guild's name has 4 to 14 letters"));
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

  // With the charter the hall opens on the new guild, led by the player. A name one letter too long is kept as
  // typed and refused with the rule; one that fills the limit is taken.
  Gm("additem", {std::to_string(kCharter), "1"});
  Act("New guild");
  EXPECT_EQ(Window()->VGuildCreate->LPrice->GetText(), "1");
  player.Type("LName", "Oakheartsgroves");
  EXPECT_EQ(Window()->VGuildCreate->LName->GetText(), "Oakheartsgroves");
  player.Tap(Window()->VGuildCreate->LIGuildIcon->getBaseItem(7)->GetNode());
  Act("Found");
  EXPECT_THAT(player.Alert(), HasSubstr("A guild's name has 4 to 14 letters"));
  player.Settle();
  player.Type("LName", "Oakheartsgrove");
  Act("Found");
  ASSERT_TRUE(Hall()->IsShown());
  EXPECT_EQ(Hall()->LGuildName->GetText(), "Oakheartsgrove");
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
  // Its full stops, a slash and an ampersand go as typed.
  player.Type("TINotice", "Oaks grow slowly. So do we, 2/3 of us & friends.");
  Act("Save");
  EXPECT_EQ(server.Expect<Union_EditNoticeReq>().notice(), "Oaks grow slowly. So do we, 2/3 of us & friends.");
  EXPECT_FALSE(Hall()->GEditNoticePanel->IsActiveInHierarchy());
  EXPECT_EQ(Hall()->LGuildNotice->GetText(), "Oaks grow slowly. So do we, 2/3 of us & friends.");
  // A notice as long as the editor takes is kept too.
  std::string longest;
  while (longest.size() < 130) longest += "Oaks grow slowly ";
  Act("Edit");
  EXPECT_FALSE(Hall()->BConfirm->IsClickable());  // the saved notice, unchanged
  player.Type("TINotice", longest);
  Act("Save");
  EXPECT_EQ(server.Expect<Union_EditNoticeReq>().notice(), longest.substr(0, 120));
  EXPECT_EQ(Hall()->LGuildNotice->GetText(), longest.substr(0, 120));

  // An applicant who arrives lights the guild's red point on the main screen.
  player.Close(WinID::Guild);
  if (!player.Find("CharacterMenu")) player.Tap("Portrait");
  player.Settle();
  const auto dots = Scene::FindComponents<MainUIGuildRedPoint>();
  ASSERT_EQ(dots.Count(), 1);
  EXPECT_FALSE(dots.First()->GetNode()->FindInTree("Dot")->IsActiveSelf());
  Gm("guildapply", {"Ada Brook"});
  EXPECT_TRUE(GuildData::Inst().ApplyRedPoint);
  EXPECT_TRUE(GuildData::Inst().RedPointFlagGuild());
  EXPECT_TRUE(dots.First()->GetNode()->FindInTree("Dot")->IsActiveSelf());

  // The leader may not simply leave: the refusal shows and the guild stays.
  GuildData::Inst().UnionQuitReq();
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("The leader cannot leave"));
  EXPECT_TRUE(GuildData::Inst().IsInGuild());

  // Once the guild is dissolved, the list shows that the application to Riverwatch went with the founding.
  GuildData::Inst().UnionDismissReq();
  server.Settle();
  player.Settle();
  ASSERT_FALSE(GuildData::Inst().IsInGuild());
  OpenFromTheMainScreen();
  EXPECT_FALSE(Cell("Riverwatch")->LFlag->IsActiveSelf());
}

JOURNEY(GuildTrip, GuildJoinedItsHallTheGuildholdALoginAndLeaving) {
  OpenFromTheMainScreen();
  Choose("Greenhollow");
  Act("Apply");
  ASSERT_TRUE(Hall()->IsShown());
  EXPECT_EQ(Hall()->LGuildName->GetText(), "Greenhollow");
  EXPECT_EQ(Hall()->LOnlineNum->GetText(), "2");
  EXPECT_TRUE(player.Sees("Pell Harrow"));
  EXPECT_FALSE(List()->IsShown());
  EXPECT_NE(Hall()->LGuildPower->GetText(), "0");
  EXPECT_EQ(GameData::playerProperty()->UnionIcon, 18);
  // A guild of the first level has its first buildings only.
  player.Tap(Hall()->BGuildManage->GetNode());
  const std::pair<Ref<sp2dUILabel>, const char*> firstLevel[] = {
      {Hall()->LHallLevel, "1"},      {Hall()->LCoffersLevel, "1"},   {Hall()->LShopLevel, "1"},
      {Hall()->LWarehouseLevel, "1"}, {Hall()->LMagicdoorLevel, "0"}, {Hall()->LAltarLevel, "0"},
      {Hall()->LCollegeLevel, "0"},   {Hall()->LEscortLevel, "0"},    {Hall()->LGuildCost, "50"}};
  for (const auto& [label, text] : firstLevel) EXPECT_EQ(label->GetText(), text) << label->GetNode()->Name();
  EXPECT_THAT(Hall()->LGuildCapital->GetText(), testing::StartsWith("1500/"));
  player.Tap(Hall()->BGuildInfo->GetNode());

  // Asked apart from the hall, the online members are the others who are online, each with the hall's line.
  GuildData::Inst().UnionOnlineMemberReq();
  server.Settle();
  const auto others = GuildData::Inst().UnionOnlineMemberData();
  ASSERT_TRUE(others);
  ASSERT_EQ(others->online().online_lst().Count(), 1);
  const UnionOnlineInfoProto& away = others->online().online_lst()[0];
  const auto& inHall = GuildData::Inst().UnionHallData()->online().online_lst();
  const int pellInHall =
      inHall.FindIndex([](const UnionOnlineInfoProto& member) { return member.name() == "Pell Harrow"; });
  ASSERT_GE(pellInHall, 0);
  const UnionOnlineInfoProto& pellLine = inHall[pellInHall];
  EXPECT_EQ(away.name(), "Pell Harrow");
  EXPECT_EQ(away.cid(), pellLine.cid());
  EXPECT_EQ(away.level(), pellLine.level());
  EXPECT_EQ(away.fight(), pellLine.fight());
  EXPECT_EQ(away.duty(), 1);
  EXPECT_EQ(away.prof(), pellLine.prof());
  EXPECT_EQ(away.sex(), pellLine.sex());
  EXPECT_NE(away.fight(), 0u);
  EXPECT_NE(away.prof(), 0);
  EXPECT_NE(away.sex(), 0);

  // An invitation goes to one who is online and in no guild; the others are refused with the reason.
  const auto invite = [&](uint64_t cid, std::string_view text) {
    ASSERT_TRUE(RunUntil([&] { return !player.Shows(WinID::Msg); })) << text;
    GuildData::Inst().UnionInviteReq(cid);
    server.Settle();
    player.Settle();
    EXPECT_THAT(player.Alert(), HasSubstr(text));
  };
  const auto person = [&](std::string_view name) { return SandboxPeople::Of(server).Named(std::string(name))->id; };
  invite(person("Tomas Reed"), "The invitation is on its way.");
  invite(person("Mara Quill"), "That player cannot be found.");
  invite(person("Ada Brook"), "That player has joined a guild meanwhile.");
  invite(4242, "That player cannot be found.");

  // A member without a post sees no officer's button, and the notice's editor does not open: its grey button says
  // why.
  EXPECT_FALSE(Hall()->BLevelUp->IsShown());
  EXPECT_FALSE(Hall()->BSet->IsShown());
  EXPECT_FALSE(Hall()->BChangeName->IsShown());
  player.Tap(Hall()->BEditNotice->GetNode());
  EXPECT_FALSE(Hall()->GEditNoticePanel->IsActiveSelf());
  EXPECT_EQ(player.Alert(), "Your post does not allow that.");
  player.Shot("guild-hall-member");

  // Nor on the member page: no applicant tab, and touching a member offers neither a post nor an expulsion.
  Act("Members");
  const Ref<GuildMemberListView> view = Window()->VGuildMemberList;
  const Ref<GuildMemberListPanel> members = view->VGuildMemberListPanel;
  ASSERT_TRUE(members->IsShown());
  EXPECT_FALSE(view->BApplyList->IsShown());
  const auto& shown = members->LIMember->m_ItemDatas;
  const int wil =
      shown.FindIndex([](const Any& data) { return As<UnionMemInfoProto>(data)->name() == "Wil Ashcombe"; });
  ASSERT_GE(wil, 0);
  const uint64_t wilId = As<UnionMemInfoProto>(shown[wil])->cid();
  player.Tap(members->LIMember->getBaseItem(wil)->GetNode());
  ASSERT_TRUE(members->ManagementOpPanel->IsShown());
  EXPECT_FALSE(members->ManagementOpPanel->BAppointDismiss->IsShown());
  EXPECT_FALSE(members->ManagementOpPanel->BKickout->IsShown());
  player.Shot("guild-members-member");

  // What those buttons would ask, asked all the same, is refused with its text, and nothing changes.
  GuildData& guilds = GuildData::Inst();
  const UnionProto guild = guilds.UnionHallData()->info();
  const UnionMgrProto buildings = guilds.UnionHallData()->mgr();
  const auto refused = [&](const std::function<void()>& ask, std::string_view what) {
    ASSERT_TRUE(RunUntil([&] { return !player.Shows(WinID::Msg); })) << what;
    ask();
    server.Settle();
    player.Settle();
    EXPECT_THAT(player.Alert(), HasSubstr("Your post does not allow that.")) << what;
  };
  refused([&] { guilds.UnionKickReq(wilId); }, "an expulsion");
  refused([&] { guilds.UnionAppointReq(wilId, static_cast<int>(GuildData::GuildPost::Elders)); }, "an appointment");
  refused([&] { guilds.UnionApplyListReq(); }, "the applicants");
  refused([&] { guilds.UnionPassApplyReq({1}); }, "passing an applicant");
  refused([&] { guilds.UnionClearApplyReq(); }, "rejecting the applicants");
  refused([&] { guilds.UnionSetConditionReq(50, 2); }, "the join conditions");
  refused([&] { guilds.UnionUpgradeReq(3); }, "an upgrade");
  guilds.ISelectedBadge = guild.icon_id() + 1;
  refused([&] { guilds.UnionChangeIconReq(); }, "a new badge");
  EXPECT_EQ(guilds.UnionHallData()->info().lev_limit(), guild.lev_limit());
  EXPECT_EQ(guilds.UnionHallData()->info().join_type(), guild.join_type());
  EXPECT_EQ(guilds.UnionHallData()->info().icon_id(), guild.icon_id());
  guilds.UnionMemberListReq();
  server.Settle();
  player.Settle();
  const auto& roll = guilds.UnionMemberListData()->member_lst().mem_lst();
  const int still = roll.FindIndex([&](const UnionMemInfoProto& member) { return member.cid() == wilId; });
  ASSERT_GE(still, 0);
  EXPECT_EQ(roll[still].duty(), static_cast<int>(GuildData::GuildPost::Member));

  // A coup that too few answer within the day runs out: the next look offers to start one again.
  Act("Coup");
  const Ref<GuildCoup> coup = Window()->VGuildCoup;
  ASSERT_TRUE(coup->IsShown());
  Act("Start a coup");
  ASSERT_TRUE(coup->VFollow->IsActiveSelf());
  coup->Hide();
  Clock::Simulate(Clock::UtcNow().AddMinutes(24 * 60 + 1));
  Act("Coup");
  ASSERT_TRUE(coup->IsShown());
  EXPECT_TRUE(coup->VBegin->IsActiveSelf());
  EXPECT_FALSE(coup->VFollow->IsActiveSelf());
  coup->Hide();

  // A coup that another member starts: the player may answer it once, and nobody may start another meanwhile.
  Gm("guildcoupstart", {"Wil Ashcombe"});
  Act("Coup");
  ASSERT_TRUE(coup->VFollow->IsActiveSelf());
  EXPECT_EQ(coup->LBeginName->GetText(), "Wil Ashcombe");
  EXPECT_THAT(coup->LFollowNum->GetText(), HasSubstr("0/2"));
  ASSERT_TRUE(coup->BFollow->IsShown());
  player.Tap(coup->BFollow->GetNode());
  server.Settle();
  player.Settle();
  EXPECT_FALSE(coup->BFollow->IsShown());
  coup->Hide();
  Act("Coup");
  EXPECT_THAT(coup->LFollowNum->GetText(), HasSubstr("1/2"));
  EXPECT_FALSE(coup->BFollow->IsShown());
  coup->Hide();
  const auto refusedWith = [&](const std::function<void()>& ask, std::string_view text) {
    ASSERT_TRUE(RunUntil([&] { return !player.Shows(WinID::Msg); })) << text;
    ask();
    server.Settle();
    player.Settle();
    EXPECT_EQ(player.Alert(), text);
  };
  refusedWith([&] { guilds.UnionRspCoupReq(); }, "You have answered this coup already.");
  refusedWith([&] { guilds.UnionStartCoupReq(); }, "A coup is under way already.");
  // Once it has run out, a new one: another member answers first, and the player's answer brings it home; its
  // starter leads the guild, and its old leader is a member.
  Clock::Simulate(Clock::UtcNow().AddMinutes(24 * 60 + 1));
  Gm("guildcoupstart", {"Wil Ashcombe"});
  Gm("guildcoupanswer", {"Joss Fairweather"});
  Act("Coup");
  EXPECT_THAT(coup->LFollowNum->GetText(), HasSubstr("1/2"));
  ASSERT_TRUE(coup->BFollow->IsShown());
  player.Tap(coup->BFollow->GetNode());
  server.Settle();
  player.Settle();
  coup->Hide();
  guilds.UnionHallReq();
  server.Settle();
  player.Settle();
  EXPECT_EQ(guilds.UnionHallData()->info().leader_name(), "Wil Ashcombe");
  const auto& after = guilds.UnionMemberListData()->member_lst().mem_lst();
  const int pellRow = after.FindIndex([](const UnionMemInfoProto& member) { return member.name() == "Pell Harrow"; });
  ASSERT_GE(pellRow, 0);
  EXPECT_EQ(after[pellRow].duty(), static_cast<int>(GuildData::GuildPost::Member));
  view->Back();
  server.Settle();
  player.Settle();
  ASSERT_TRUE(Hall()->IsShown());
  const Union_HallRsp& hall = *guilds.UnionHallData();
  EXPECT_EQ(hall.info().lev_limit(), guild.lev_limit());
  EXPECT_EQ(hall.info().join_type(), guild.join_type());
  EXPECT_EQ(hall.info().icon_id(), guild.icon_id());
  EXPECT_EQ(hall.mgr().shop_lev(), buildings.shop_lev());
  EXPECT_EQ(hall.mgr().money(), buildings.money());

  // Touching another member offers to befriend them.
  const auto& online = GuildData::Inst().UnionHallData()->online().online_lst();
  const int pell = online.FindIndex([](const UnionOnlineInfoProto& member) { return member.name() == "Pell Harrow"; });
  ASSERT_GE(pell, 0);
  player.Tap(Hall()->LIMember->getBaseItem(pell)->GetNode());
  ASSERT_TRUE(Hall()->VOperatePanel->IsActiveSelf());
  server.ForgetRequests();
  Act("Befriend");
  EXPECT_EQ(server.Expect<CWApplyRelationReq>().playerId(), online[pell].cid());

  // A walk to an NPC of the Guildhold waits for the player to be there.
  constexpr int kSteward = 240189902;
  GuildData::Inst().NeedFindNpcId = kSteward;
  GuildData::Inst().CheckGuildNpc();
  EXPECT_EQ(GuildData::Inst().NeedFindNpcId, kSteward);
  EXPECT_NE(MapFindCross::Inst().targetId, kSteward);

  // The way to the Guildhold closes the window and walks there.
  ASSERT_TRUE(player.Find("CharacterMenu"));
  Act("To the Guildhold");
  EXPECT_FALSE(player.Shows(WinID::Guild));
  EXPECT_FALSE(player.Find("CharacterMenu"));  // the main screen's menu closes too
  EXPECT_EQ(MapFindCross::Inst().targetMapId, GuildData::GuildMapId);
  Await("the Guildhold", [] { return SceneMgr::Inst().m_sceneID == GuildData::GuildMapId && IsInWorld(); });
  GuildData::Inst().CheckGuildNpc();
  EXPECT_EQ(GuildData::Inst().NeedFindNpcId, 0);
  EXPECT_EQ(MapFindCross::Inst().targetId, kSteward);
  // The walk ends at the steward, who speaks.
  Await("the steward's window", [&] { return player.Shows(WinID::NPC); });
  player.Settle().Shot("guild-guildhold");
  player.Close(WinID::NPC);

  // An invitation from another guild lights the chat box's shortcut.
  Gm("guildinvite", {"Riverwatch"});
  ASSERT_EQ(GuildData::Inst().UnionInviteLib()->Count(), 1);
  const auto invitation = GuildData::Inst().UnionInviteLib()->GetItemAtIndex(0)->memInfo;
  EXPECT_EQ(invitation->invite_name(), "Lina Holt");
  EXPECT_EQ(invitation->invite_union_name(), "Riverwatch");
  const auto& lina = SandboxPeople::Of(server).Get("Lina Holt");
  EXPECT_EQ(invitation->invite_cid(), lina.id);
  EXPECT_EQ(invitation->invite_prof(), lina.profession);
  EXPECT_EQ(invitation->invite_sex(), lina.sex);
  EXPECT_EQ(invitation->level(), static_cast<int>(lina.level));
  EXPECT_EQ(invitation->fight(), static_cast<int>(lina.fightPower));
  EXPECT_EQ(invitation->invite_union_id(), 1001u);
  EXPECT_EQ(invitation->invite_union_lev(), 2);
  EXPECT_NEAR(static_cast<double>(invitation->invite_time()), static_cast<double>(Clock::UtcNow().UnixSeconds()), 5);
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

// The leader of Riverwatch runs it: the member page, posts, an expulsion, applicants, the conditions, an upgrade
// and a new badge, then hands the guild over, takes it back by a coup, and dissolves it.
JOURNEY(GuildTrip, GuildRunByItsLeaderHandedOverRetakenAndDissolved) {
  Gm("guildlead", {"Riverwatch"});
  OpenFromTheMainScreen();
  ASSERT_TRUE(Hall()->IsShown());
  EXPECT_TRUE(Hall()->BLevelUp->IsShown());
  // A guild of the second level has its altar and magic door too.
  for (const auto& [label, text] : {std::pair{Hall()->LMagicdoorLevel, "1"},
                                    {Hall()->LAltarLevel, "1"},
                                    {Hall()->LCollegeLevel, "0"},
                                    {Hall()->LEscortLevel, "0"},
                                    {Hall()->LGuildCost, "100"}}) {
    EXPECT_EQ(label->GetText(), text) << label->GetNode()->Name();
  }

  // The member page: eight columns; the level header twice flips the order and the arrow; a search is exact.
  Act("Members");
  const Ref<GuildMemberListView> view = Window()->VGuildMemberList;
  const Ref<GuildMemberListPanel> members = view->VGuildMemberListPanel;
  ASSERT_TRUE(view->IsShown());
  EXPECT_EQ(members->TopArrow.Count(), 8);
  const auto levels = [&] {
    kelm::List<int> shown;
    for (const Any& data : members->LIMember->m_ItemDatas) shown.Add(As<UnionMemInfoProto>(data)->level());
    return shown;
  };
  player.Tap(members->TopArrow[1]->GetNode()->Parent());
  EXPECT_GE(levels().First(), levels().Last());
  EXPECT_LT(members->TopArrow[1]->Scale().y, 0);
  player.Tap(members->TopArrow[1]->GetNode()->Parent());
  EXPECT_LE(levels().First(), levels().Last());
  EXPECT_GT(members->TopArrow[1]->Scale().y, 0);
  player.Type("LInputName", "Holt");
  Act("Search");
  EXPECT_EQ(members->LIMember->m_ItemDatas.Count(), 1);
  player.Type("LInputName", "holt");
  Act("Search");
  EXPECT_EQ(members->LIMember->m_ItemDatas.Count(), 0);
  EXPECT_THAT(player.Alert(), HasSubstr("Nobody of that name"));
  player.Type("LInputName", "");
  Act("Search");
  player.Shot("guild-members");
  // A member of long standing shows what she has given the guild.
  const int mira = members->LIMember->m_ItemDatas.FindIndex(
      [](const Any& data) { return As<UnionMemInfoProto>(data)->name() == "Mira Solenne"; });
  ASSERT_GE(mira, 0);
  const auto miraCell = members->LIMember->CellAt<GuildMemberListItem>(mira);
  EXPECT_EQ(miraCell->LContribution->GetText(), "62");
  EXPECT_EQ(miraCell->LTotalContribution->GetText(), "620");
  EXPECT_EQ(miraCell->LUsableContribution->GetText(), "310");

  const auto touch = [&](std::string_view name) {
    const auto& shown = members->LIMember->m_ItemDatas;
    const int place = shown.FindIndex([&](const Any& data) { return As<UnionMemInfoProto>(data)->name() == name; });
    if (place < 0) Fail("no member {} is shown", name);
    player.Tap(members->LIMember->getBaseItem(place)->GetNode());
    return place;
  };
  const Ref<GMLPManagementOpPanel> manage = members->ManagementOpPanel;
  // Appointing an elder changes the post column and the free places.
  const int joss = touch("Joss Fairweather");
  ASSERT_TRUE(manage->BAppointDismiss->IsShown());
  ASSERT_TRUE(manage->BKickout->IsShown());
  player.Tap(manage->BAppointDismiss->GetNode());
  const std::string freeElders = manage->LElderNum->GetText();
  player.Tap(manage->BElder->GetNode());
  server.Settle();
  player.Settle();
  EXPECT_EQ(members->LIMember->CellAt<GuildMemberListItem>(joss)->LPost->GetText(), "Elder");
  EXPECT_EQ(manage->LElderNum->GetText(), ToText(*ParseInt(freeElders) - 1));
  // The last elder's place taken, none is left to choose; asked all the same, the server refuses it.
  const int oren = touch("Oren Blackwood");
  player.Tap(manage->BAppointDismiss->GetNode());
  player.Tap(manage->BElder->GetNode());
  server.Settle();
  player.Settle();
  EXPECT_EQ(members->LIMember->CellAt<GuildMemberListItem>(oren)->LPost->GetText(), "Elder");
  const int wil = touch("Wil Ashcombe");
  player.Tap(manage->BAppointDismiss->GetNode());
  EXPECT_EQ(manage->LElderNum->GetText(), "0");
  EXPECT_FALSE(manage->BElder->IsClickable());
  GuildData::Inst().UnionAppointReq(As<UnionMemInfoProto>(members->LIMember->m_ItemDatas[wil])->cid(),
                                    static_cast<int>(GuildData::GuildPost::Elders));
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("That post has no free place."));
  EXPECT_EQ(members->LIMember->CellAt<GuildMemberListItem>(wil)->LPost->GetText(), "Member");
  ASSERT_TRUE(RunUntil([&] { return !player.Shows(WinID::Msg); }));
  // Relieving the first new elder frees the place again.
  manage->Hide();
  const int relieved = touch("Joss Fairweather");
  player.Tap(manage->BAppointDismiss->GetNode());
  player.Tap(manage->GetNode()->FindInTree("BDismiss"));
  server.Settle();
  player.Settle();
  EXPECT_EQ(members->LIMember->CellAt<GuildMemberListItem>(relieved)->LPost->GetText(), "Member");
  touch("Joss Fairweather");
  player.Tap(manage->BAppointDismiss->GetNode());
  EXPECT_EQ(manage->LElderNum->GetText(), "1");
  manage->Hide();
  manage->Hide();
  // Expelling asks first, and the list comes again without the member.
  touch("Wil Ashcombe");
  player.Tap(manage->BKickout->GetNode());
  EXPECT_THAT(player.Alert(), HasSubstr("Expel this member"));
  Act("OK");
  EXPECT_FALSE(player.Sees("Wil Ashcombe"));

  // Applicants: the push lights the tab; two ticked pass, and rejecting empties the rest.
  for (const char* name : {"Tomas Reed", "Mara Quill", "Ivy Marsh"}) Gm("guildapply", {name});
  EXPECT_TRUE(GuildData::Inst().ApplyRedPoint);
  Act("Members");
  EXPECT_TRUE(view->RedPointApply->IsActiveSelf());
  Act("Applicants");
  const Ref<GuildApplyListPanel> applicants = view->VGuildApplyListPanel;
  ASSERT_EQ(applicants->LIApply->m_ItemDatas.Count(), 3);
  // A search lists those whose names hold the text, and says so only when there are none.
  constexpr char kNoMatch[] = "Nobody of that name is on the list.";
  applicants->Search("Mara");
  player.Settle();
  EXPECT_EQ(applicants->LIApply->m_ItemDatas.Count(), 1);
  EXPECT_THAT(player.Texts(WinID::Msg), Not(Contains(kNoMatch)));
  applicants->Search("Nobody");
  player.Settle();
  EXPECT_EQ(applicants->LIApply->m_ItemDatas.Count(), 0);
  EXPECT_THAT(player.Texts(WinID::Msg), Contains(kNoMatch));
  applicants->Search("");
  ASSERT_EQ(applicants->LIApply->m_ItemDatas.Count(), 3);
  // Each row shows the applicant's profession.
  for (int i = 0; i < 3; ++i) {
    const std::string name = As<UnionApplyProto>(applicants->LIApply->m_ItemDatas[i])->name();
    const int prof = name == "Tomas Reed" ? 2 : name == "Mara Quill" ? 4 : 1;
    EXPECT_EQ(applicants->LIApply->CellAt<GuildApplyListItem>(i)->IMGProf->SpriteName(),
              UIUtility::GetIconByRoleVocation(prof))
        << name;
  }
  player.Tap(applicants->LIApply->getBaseItem(0)->GetNode());
  player.Tap(applicants->LIApply->getBaseItem(1)->GetNode());
  player.Shot("guild-applicants");
  Act("Pass");
  EXPECT_EQ(applicants->LIApply->m_ItemDatas.Count(), 1);
  Act("Reject all");
  EXPECT_EQ(applicants->LIApply->m_ItemDatas.Count(), 0);
  Act("Members");
  EXPECT_TRUE(player.Sees("Tomas Reed"));
  // One who has just joined is no longer invited.
  GuildData::Inst().UnionInviteReq(SandboxPeople::Of(server).Named("Tomas Reed")->id);
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("That player has joined a guild meanwhile."));
  // An applicant who is away joins as away.
  const int ivy = members->LIMember->m_ItemDatas.FindIndex(
      [](const Any& data) { return As<UnionMemInfoProto>(data)->name() == "Ivy Marsh"; });
  ASSERT_GE(ivy, 0);
  EXPECT_EQ(members->LIMember->CellAt<GuildMemberListItem>(ivy)->LLeaveTime->GetText(), "2 days ago");

  // Back in the hall: the join conditions, kept by the server.
  Window()->CloseUI();
  server.Settle();
  player.Settle();
  ASSERT_TRUE(Hall()->IsShown());
  Act("Join conditions");
  const Ref<GuildSetup> setup = Window()->VGuildSetup;
  const int level = setup->JoinLevel;
  Act("+");
  Act("By approval");
  Act("Done");
  EXPECT_EQ(GuildData::Inst().UnionHallData()->info().lev_limit(), level + 5);
  EXPECT_EQ(GuildData::Inst().UnionHallData()->info().join_type(), 2);

  // An upgrade of the hall: its step's needs, then a higher level and lower funds.
  Act("Upgrade the hall");
  const Ref<GuildUpgrade> upgrade = Window()->VGuildUpgrade;
  ASSERT_TRUE(upgrade->IsShown());
  const uint64_t funds = GuildData::Inst().UnionHallData()->mgr().money();
  EXPECT_THAT(upgrade->LCapitalCondition->GetText(), HasSubstr(ToText(funds) + "/"));
  EXPECT_FALSE(upgrade->LBaseCondition->GetText().empty());
  player.Shot("guild-upgrade");
  // The hall's step needs more funds than the guild has: the server refuses and nothing changes.
  const int hallLevel = GuildData::Inst().GetBuildingLevel(1);
  Act("Upgrade");
  EXPECT_THAT(player.Alert(), HasSubstr("The guild's funds are too low."));
  EXPECT_EQ(GuildData::Inst().GetBuildingLevel(1), hallLevel);
  // The coffers' next step needs a little less than the guild has, and costs what it needs: they rise, and the
  // funds fall by the step's cost.
  player.Tap(upgrade->LIBuilding->getBaseItem(upgrade->TypeIndex.GetOr(2))->GetNode());
  EXPECT_EQ(upgrade->LCapitalCondition->GetText(), Format("{0}/4000", funds));
  EXPECT_EQ(upgrade->LNeedCapital->GetText(), "This step costs 4000 guild funds.");
  const int vaultLevel = GuildData::Inst().GetBuildingLevel(2);
  Act("Upgrade");
  EXPECT_EQ(GuildData::Inst().GetBuildingLevel(2), vaultLevel + 1);
  EXPECT_EQ(GuildData::Inst().UnionHallData()->mgr().money(), funds - 4000);
  EXPECT_EQ(GuildData::Inst().UnionHallData()->mgr().money(), SandboxGuildOfRole::Money(server));
  EXPECT_THAT(upgrade->LIBuilding->CellAt<GuildUpgradeItem>(upgrade->TypeIndex.GetOr(2))->LBuildingName->GetText(),
              HasSubstr(ToText(vaultLevel + 1)));
  upgrade->CloseEvent();

  // A new badge: number 37, paid from the funds.
  player.Tap(Hall()->BGuildBadge->GetNode());
  const Ref<GuildChangeBadge> badge = Window()->VGuildChangeBadge;
  ASSERT_TRUE(badge->IsShown());
  badge->LIBadge->ClickCell(badge->LIBadge->getBaseItem(37));
  const uint64_t before = GuildData::Inst().UnionHallData()->mgr().money();
  Act("Change");
  EXPECT_EQ(GuildData::Inst().UnionHallData()->info().icon_id(), 37);
  EXPECT_LT(GuildData::Inst().UnionHallData()->mgr().money(), before);
  EXPECT_EQ(GuildData::Inst().UnionHallData()->mgr().money(), SandboxGuildOfRole::Money(server));

  // The guild goes to its online vice-president, and the leader's buttons go with it.
  Act("Join conditions");
  Act("Hand over");
  const Ref<GuildTransferDialog> transfer = Window()->VGuildTransferDialog;
  ASSERT_TRUE(transfer->IsShown());
  const auto& vices = GuildData::Inst().UnionHallData()->vice().vice_info();
  const int lina = vices.FindIndex([](const UnionViceSimpleProto& vice) { return vice.name() == "Lina Holt"; });
  ASSERT_GE(lina, 0);
  player.Tap(transfer->LI->getBaseItem(lina)->GetNode());
  player.Tap(transfer->GetNode()->FindInTree("BConfirm"));
  server.Settle();
  player.Settle();
  ASSERT_TRUE(Hall()->IsShown());
  EXPECT_EQ(Hall()->LMasterName->GetText(), "Lina Holt");
  EXPECT_FALSE(Hall()->BLevelUp->IsShown());
  EXPECT_FALSE(Hall()->BSet->IsShown());

  // A coup: the start view, then the follow view with its answers and countdown; enough answers bring it home.
  Act("Members");
  Act("Coup");
  const Ref<GuildCoup> coup = Window()->VGuildCoup;
  ASSERT_TRUE(coup->IsShown());
  EXPECT_TRUE(coup->VBegin->IsActiveSelf());
  Act("Start a coup");
  EXPECT_TRUE(coup->VFollow->IsActiveSelf());
  EXPECT_THAT(coup->LFollowNum->GetText(), HasSubstr("0/2"));
  EXPECT_THAT(coup->LLeftTime->GetText(), testing::MatchesRegex("Time left: (24:00:00|23:59:..)"));
  EXPECT_FALSE(coup->BFollow->IsShown());
  player.Shot("guild-coup");
  coup->Hide();
  Gm("guildcoupanswer", {"Ada Brook"});
  Gm("guildcoupanswer", {"Tomas Reed"});
  EXPECT_EQ(GuildData::Inst().UnionSyncData()->union_duty(), 1);

  // Dissolving wakes only on the exact phrase; then the window closes and the chat says so.
  Window()->CloseUI();
  server.Settle();
  player.Settle();
  Act("Join conditions");
  Act("Dissolve");
  const Ref<GuildDissolveDialog> dissolve = Window()->VGuildDissolveDialog;
  ASSERT_TRUE(dissolve->IsShown());
  player.Type("IConfirm", "Dissolve my guild");
  EXPECT_FALSE(dissolve->BConfirm->IsClickable());
  player.Type("IConfirm", "dissolve my guild");
  EXPECT_TRUE(dissolve->BConfirm->IsClickable());
  player.Shot("guild-dissolve");
  player.Tap(dissolve->BConfirm->GetNode());
  server.Settle();
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::Guild));
  EXPECT_FALSE(GuildData::Inst().IsInGuild());
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_UNION_ID), 0u);
  const auto lines = ChatMgr::Inst().SystemLibrary()->GetChatItemsByChannelType(ChannelType::System);
  ASSERT_FALSE(lines.IsEmpty());
  EXPECT_EQ(lines.Last()->text, "Your guild Riverwatch has been dissolved.");
}

// The leader of Riverwatch asks for what the server must refuse: each refusal shows its text and the guild stays as
// it was. Then the funds and buildings as the server keeps them, and the guild as the other guild features read it.
JOURNEY(GuildTrip, GuildRunByItsLeaderOnlyAsTheServerAllows) {
  Gm("guildlead", {"Riverwatch"});
  OpenFromTheMainScreen();
  ASSERT_TRUE(Hall()->IsShown());
  GuildData& guilds = GuildData::Inst();
  const auto refresh = [&] {
    guilds.UnionMemberListReq();
    guilds.UnionHallReq();
    server.Settle();
    player.Settle();
  };
  const auto posts = [&] {
    std::map<std::string, int> posts;
    for (const auto& member : guilds.UnionMemberListData()->member_lst().mem_lst()) {
      posts[member.name()] = member.duty();
    }
    return posts;
  };
  const auto cid = [&](std::string_view name) {
    const auto& roll = guilds.UnionMemberListData()->member_lst().mem_lst();
    const int place = roll.FindIndex([&](const UnionMemInfoProto& member) { return member.name() == name; });
    if (place < 0) Fail("no member {}", name);
    return roll[place].cid();
  };
  refresh();
  const std::map<std::string, int> before = posts();
  ASSERT_EQ(before.at("Lina Holt"), 2);
  ASSERT_EQ(before.at("Tamsin Reeve"), 2);
  const UnionProto guild = guilds.UnionHallData()->info();
  const UnionMgrProto buildings = guilds.UnionHallData()->mgr();
  const uint64_t me = cid(kRoleName);
  const uint64_t joss = cid("Joss Fairweather");
  constexpr uint64_t kStranger = 1;

  const auto refused = [&](const auto& request, std::string_view text,
                           std::source_location where = std::source_location::current()) {
    ASSERT_TRUE(RunUntil([&] { return !player.Shows(WinID::Msg); })) << "line " << where.line();
    GameNetWork::Inst().SendDataToLogicServer(request);
    server.Settle();
    player.Settle();
    EXPECT_EQ(player.Alert(), text) << "line " << where.line();
  };
  const auto appoint = [](uint64_t who, int post) {
    Union_AppointReq request;
    request.set_appoint_cid(who);
    request.set_duty(post);
    return request;
  };
  refused(appoint(cid("Lina Holt"), 2), "That member holds that post already.");
  refused(appoint(joss, 5), "There is no such post.");
  refused(appoint(me, 3), "Your post does not allow that.");
  refused(appoint(kStranger, 3), "That player cannot be found.");
  // Both vice-presidents' places of a guild of level 2 are taken.
  refused(appoint(joss, 2), "That post has no free place.");
  const auto relieve = [](uint64_t who) {
    Union_RelieveReq request;
    request.set_relieve_cid(who);
    return request;
  };
  refused(relieve(joss), "That member holds no post.");
  refused(relieve(me), "Your post does not allow that.");
  refused(relieve(kStranger), "That player cannot be found.");
  Union_KickReq kick;
  kick.set_kick_cid(kStranger);
  refused(kick, "That player cannot be found.");
  kick.set_kick_cid(me);
  refused(kick, "Your post does not allow that.");
  const auto handOver = [](uint64_t who) {
    Union_TransReq request;
    request.set_trans_cid(who);
    return request;
  };
  refused(handOver(me), "You cannot hand the guild to yourself.");
  refused(handOver(joss), "The guild has no deputy to hand it to.");
  refused(handOver(kStranger), "The guild has no deputy to hand it to.");
  const auto upgrade = [](int type) {
    Union_UpgradeReq request;
    request.set_type(type);
    return request;
  };
  refused(upgrade(9), "That request was not understood.");
  // The college is not built before the guild's third level.
  refused(upgrade(7), "The hall's level is too low for that.");
  const auto badge = [](int icon) {
    Union_ChangeIconReq request;
    request.set_icon_id(icon);
    return request;
  };
  refused(badge(100), "That request was not understood.");
  refused(badge(-1), "That request was not understood.");
  refused(badge(guild.icon_id()), "The guild wears that badge already.");
  const auto conditions = [](int level, int type) {
    Union_SetConditionReq request;
    request.set_level(level);
    request.set_type(type);
    return request;
  };
  refused(conditions(-1, 1), "That request was not understood.");
  refused(conditions(10, 3), "That request was not understood.");
  refused(Union_StartCoupReq(), "The leader cannot start a coup.");
  refused(Union_RspCoupReq(), "The coup has run out of time.");
  Union_RobRedReq diamonds;
  diamonds.set_red_type(2);
  refused(diamonds, "That request was not understood.");
  Union_PersonalSendReq unknown;
  unknown.set_supply_id(171300099);
  refused(unknown, "That request was not understood.");
  // Passing an applicant who is not there passes nobody.
  guilds.UnionPassApplyReq({99});
  server.Settle();
  player.Settle();
  refresh();
  EXPECT_EQ(posts(), before);
  const Union_HallRsp& hall = *guilds.UnionHallData();
  EXPECT_EQ(hall.info().icon_id(), guild.icon_id());
  EXPECT_EQ(hall.info().lev_limit(), guild.lev_limit());
  EXPECT_EQ(hall.info().join_type(), guild.join_type());
  const auto levels = [](const UnionMgrProto& mgr) {
    return std::vector<int>{mgr.hall_lev(),  mgr.vault_lev(), mgr.shop_lev(),    mgr.warehouse_lev(),
                            mgr.magic_lev(), mgr.altar_lev(), mgr.college_lev(), mgr.escort_lev()};
  };
  EXPECT_EQ(levels(hall.mgr()), levels(buildings));
  EXPECT_EQ(hall.mgr().money(), buildings.money());

  // A guild one place short of full takes the first of two applicants passed together, and refuses the second.
  GuildConstantConfig constant = *ConfigMgr::GetGuildConstantCfg(170100001);
  constant.guildLevel[guild.level() - 1].member = static_cast<int>(before.size()) + 1;
  ConfigMgr::Inst().GuildConstant.Put(constant);
  Gm("guildapply", {"Tomas Reed"});
  Gm("guildapply", {"Mara Quill"});
  guilds.UnionApplyListReq();
  server.Settle();
  kelm::List<int> both;
  for (const UnionApplyProto& applicant : guilds.UnionAllApplyData->app_lst()) both.Add(applicant.index());
  ASSERT_EQ(both.Count(), 2);
  refused(
      [&] {
        Union_PassApplyReq request;
        request.index() = both;
        return request;
      }(),
      "That guild is full.");
  refresh();
  EXPECT_EQ(posts().size(), before.size() + 1);
  EXPECT_EQ(posts().count("Tomas Reed") + posts().count("Mara Quill"), 1u);

  // An elder relieved is a member again.
  const int elders = guilds.GuildPostCount.GetOr(GuildData::GuildPost::Elders);
  guilds.UnionRelieveReq(cid("Mira Solenne"));
  server.Settle();
  player.Settle();
  EXPECT_EQ(posts().at("Mira Solenne"), 5);
  EXPECT_EQ(guilds.GuildPostCount.GetOr(GuildData::GuildPost::Elders), elders - 1);
  refresh();
  EXPECT_EQ(posts().at("Mira Solenne"), 5);

  // Envelopes: an empty purse is refused for its own money; the day's last one sent, no more; each one sent adds to
  // the guild's funds and brings its reward. A second grab of the guild's envelope is refused.
  SandboxWorld& world = SandboxWorld::Of(server);
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 0);
  world.SetPlayerAttribute(PlayerAttr::P_DIAMOND, 0);
  const auto send = [](int supply) {
    Union_PersonalSendReq request;
    request.set_supply_id(supply);
    return request;
  };
  refused(send(171300004), "You do not have enough gold.");
  refused(send(171300002), "You do not have enough diamonds.");
  // Just the gold purse's price, and diamonds for two small purses.
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 2000);
  world.SetPlayerAttribute(PlayerAttr::P_DIAMOND, 1000);
  const uint64_t funds = guilds.UnionHallData()->mgr().money();
  const int charters = BagMgr::Inst().GetBagItemCount(kCharter);
  ASSERT_EQ(guilds.GetConstantConfig()->giveSuppliesTimes, 3);
  for (const int supply : {171300004, 171300002, 171300002}) GameNetWork::Inst().SendDataToLogicServer(send(supply));
  server.Settle();
  player.Settle();
  refused(send(171300002), "You have sent all the envelopes you may today.");
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_GOLD), 0u);
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_DIAMOND), 900u);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kCharter), charters + 3);
  // The charters gained lie in the bag where the player sees them, not among the hidden quest items.
  EXPECT_TRUE(BagMgr::Inst().AllBagLibrary()->mList.Exists(
      [charters](const Ptr<BagItem>& item) { return item->ID == kCharter && item->num == charters + 3; }));
  refresh();
  EXPECT_EQ(guilds.UnionHallData()->mgr().money(), funds + 500 + 100 + 100);
  // The records count the gold sent and the diamonds sent apart.
  guilds.UnionPersonalRedInfoReq();
  server.Settle();
  player.Settle();
  const UnionSndProto& sent = guilds.UnionPersonalRedInfoData->snd();
  EXPECT_EQ(sent.week_gold(), 20000);
  EXPECT_EQ(sent.history_gold(), 20000);
  EXPECT_EQ(sent.week_diamond(), 1000);
  EXPECT_EQ(sent.history_diamond(), 1000);
  EXPECT_EQ(sent.week_snd_record().Count(), 3);
  EXPECT_EQ(sent.today_snd_num(), 3);
  Union_RobRedReq grab;
  grab.set_red_type(1);
  GameNetWork::Inst().SendDataToLogicServer(grab);
  server.Settle();
  player.Settle();
  refused(grab, "You have grabbed this envelope already.");

  // What the other guild features read of the guild agrees with what the player sees.
  const std::optional<SandboxGuildRoster> roster = SandboxGuildRoster::OfPlayingRole(server);
  ASSERT_TRUE(roster);
  EXPECT_EQ(roster->name, "Riverwatch");
  EXPECT_EQ(roster->leader, std::string(kRoleName));
  const auto& roll = guilds.UnionMemberListData()->member_lst().mem_lst();
  ASSERT_EQ(roster->members.Count(), roll.Count());
  uint32_t fight = 0;
  for (const UnionMemInfoProto& member : roll) {
    const SandboxGuildRoster::Mate* mate = roster->Member(member.cid());
    ASSERT_TRUE(mate) << member.name();
    EXPECT_EQ(mate->duty, member.duty()) << member.name();
    EXPECT_EQ(mate->online, member.logout_time() == 1) << member.name();
    fight += member.fight();
  }
  EXPECT_EQ(roster->Fight(), fight);
  EXPECT_FALSE(roster->Member(kStranger));
  const kelm::List<SandboxGuildRoster> all = SandboxGuildRoster::All(server);
  EXPECT_TRUE(all.Exists([](const SandboxGuildRoster& one) { return one.name == "Iron Oath" && one.camp == 2; }));
  EXPECT_EQ(SandboxGuildOfRole::Id(server), guilds.UnionHallData()->info().union_id());
  EXPECT_EQ(SandboxGuildOfRole::Duty(server), 1);
  EXPECT_EQ(SandboxGuildOfRole::Money(server), guilds.UnionHallData()->mgr().money());
  // Spending more than the funds spends nothing; adding shows in the hall.
  const uint64_t held = SandboxGuildOfRole::Money(server);
  EXPECT_FALSE(SandboxGuildOfRole::AddMoney(server, -static_cast<int64_t>(held) - 1));
  EXPECT_TRUE(SandboxGuildOfRole::AddMoney(server, 40000));
  refresh();
  EXPECT_EQ(guilds.UnionHallData()->mgr().money(), held + 40000);

  // With the funds, the hall's upgrade raises the guild's level and its room; a building at its top goes no higher.
  GameNetWork::Inst().SendDataToLogicServer(upgrade(1));
  server.Settle();
  refresh();
  EXPECT_EQ(Hall()->LGuildLevel->GetText(), "3");
  EXPECT_THAT(Hall()->LGuildMemberNum->GetText(), testing::EndsWith("/40"));
  for (int step = guilds.GetBuildingLevel(3); step < 3; ++step) GameNetWork::Inst().SendDataToLogicServer(upgrade(3));
  server.Settle();
  player.Settle();
  ASSERT_EQ(guilds.GetBuildingLevel(3), 3);
  refused(upgrade(3), "That building is at its highest level.");
  EXPECT_EQ(guilds.GetBuildingLevel(3), 3);

  // A new badge needs the funds for it.
  ASSERT_TRUE(SandboxGuildOfRole::AddMoney(server, 100 - static_cast<int64_t>(SandboxGuildOfRole::Money(server))));
  refused(badge(guild.icon_id() + 1), "The guild's funds are too low.");
  EXPECT_EQ(SandboxGuildOfRole::Money(server), 100u);

  // While a coup is under way nobody can be expelled. (The verb that has a member start one will not have the
  // leader start one.)
  EXPECT_NE(GmVerbs::Run(server, *server.Peer(), "guildcoupstart", {kRoleName}), 0u);
  Gm("guildcoupstart", {"Joss Fairweather"});
  kick.set_kick_cid(cid("Wil Ashcombe"));
  refused(kick, "Nobody can be expelled during a coup.");
  refresh();
  EXPECT_TRUE(posts().count("Wil Ashcombe"));

  // A vice-president may neither make a vice-president, nor move one to another post, nor expel one.
  Gm("guildpost", {"2"});
  ASSERT_EQ(SandboxGuildOfRole::Duty(server), 2);
  refused(appoint(joss, 2), "Your post does not allow that.");
  refused(appoint(cid("Lina Holt"), 3), "Your post does not allow that.");
  kick.set_kick_cid(cid("Tamsin Reeve"));
  refused(kick, "Your post does not allow that.");
  refresh();
  EXPECT_EQ(posts().at("Joss Fairweather"), 5);
  EXPECT_EQ(posts().at("Lina Holt"), 2);
  EXPECT_EQ(posts().at("Tamsin Reeve"), 2);
}

// A member of Riverwatch reaches the supplies through the hall's welfare: grabs the guild's envelope, sends one of
// diamonds, and reads the records and the rich rank.
JOURNEY(GuildTrip, GuildSuppliesGrabbedSentAndCounted) {
  OpenFromTheMainScreen();
  Choose("Greenhollow");
  Act("Apply");
  ASSERT_TRUE(Hall()->IsShown());
  Act("Welfare");
  const Ref<GuildGuide> guide = Window()->VGuildGuide;
  ASSERT_TRUE(guide->IsShown());
  player.Shot("guild-welfare");
  const auto& entries = guide->LIWelfare->m_ItemDatas;
  const int supplies =
      entries.FindIndex([](const Any& data) { return As<GuildGuildanceConfig>(data)->cognateUI == 29; });
  ASSERT_GE(supplies, 0);
  player.Tap(guide->LIWelfare->getBaseItem(supplies)->GetNode()->FindInTree("BOpen"));
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::GuildSupplies));
  EXPECT_FALSE(player.Shows(WinID::Guild));
  const Ref<UIGuildSupplies> window = player.Window<UIGuildSupplies>(WinID::GuildSupplies);
  const Ref<GuildSuppliesReceive> receive = window->VSuppliesReceive;
  ASSERT_TRUE(receive->IsShown());
  EXPECT_EQ(receive->LGoldLevel->GetText(), "10/10");
  ASSERT_TRUE(receive->BGoldReceive->IsShown());
  const uint32_t gold = GameData::playerProperty()->GetAttr(PlayerAttr::P_GOLD);
  player.Tap(receive->BGoldReceive->GetNode());
  server.Settle();
  player.Settle();
  EXPECT_FALSE(receive->BGoldReceive->IsShown());
  EXPECT_TRUE(receive->LGoldTime->IsShown());
  EXPECT_EQ(receive->LGoldLevel->GetText(), "9/10");
  EXPECT_EQ(receive->LGoldTopName->GetText(), std::string(kRoleName));
  EXPECT_NE(receive->LGoldTime->GetText(), "00:00:00");
  // The first of ten shares of 5000 gold.
  const uint32_t share = GameData::playerProperty()->GetAttr(PlayerAttr::P_GOLD) - gold;
  EXPECT_EQ(share, 500u);
  player.Shot("guild-supplies-receive");

  // Sending a diamond envelope counts one of the day's.
  window->Tabs->SetIndex(UIGuildSupplies::kSend);
  const Ref<GuildSuppliesPresent> send = window->VSuppliesPresent;
  const int limit = GuildData::Inst().GetConstantConfig()->giveSuppliesTimes;
  EXPECT_EQ(send->LPresentCount->GetText(), Format("Sent today: 0/{0}", limit));
  Act("Send diamonds");
  ASSERT_TRUE(send->VPresentDialog->IsShown());
  player.Shot("guild-supplies-send");
  player.Tap(send->VPresentDialog->LIPresent->getBaseItem(0)->GetNode()->FindInTree("BPresent"));
  server.Settle();
  player.Settle();
  EXPECT_EQ(send->LPresentCount->GetText(), Format("Sent today: 1/{0}", limit));

  // The records and the rank fill from their replies.
  window->Tabs->SetIndex(UIGuildSupplies::kRecords);
  server.Settle();
  player.Settle();
  const Ref<GuildSuppliesMime> mime = window->VSuppliesMime;
  ASSERT_TRUE(mime->IsShown());
  EXPECT_EQ(mime->LIReceive->m_ItemDatas.Count(), 1);
  EXPECT_EQ(mime->LIPresent->m_ItemDatas.Count(), 1);
  EXPECT_THAT(mime->LPresentNum->GetText(), HasSubstr("1/"));
  // The share grabbed and the small purse sent, this week and in all.
  EXPECT_EQ(mime->LWeekRecvGold->GetText(), ToText(share));
  EXPECT_EQ(mime->LHistoryRecvGold->GetText(), ToText(share));
  EXPECT_EQ(mime->LWeekRecvDiamonds->GetText(), "0");
  EXPECT_EQ(mime->LWeekPresentDiamonds->GetText(), "500");
  EXPECT_EQ(mime->LHistoryPresentDiamonds->GetText(), "500");
  EXPECT_EQ(mime->LHistoryPresentGold->GetText(), "0");
  player.Shot("guild-supplies-records");
  window->Tabs->SetIndex(UIGuildSupplies::kRank);
  server.Settle();
  player.Settle();
  const Ref<GuildSuppliesPresentRank> rank = window->VSuppliesPresentRank;
  ASSERT_TRUE(rank->IsShown());
  EXPECT_EQ(rank->LMyNO->GetText(), "1");
  EXPECT_EQ(rank->LMyPresentNum->GetText(), "1");
  player.Shot("guild-supplies-rank");
  // The leader, first on the guild's roll, sends a larger envelope: the rank puts him above the player.
  Gm("guildsend", {"Pell Harrow", "171300003"});
  window->Tabs->SetIndex(UIGuildSupplies::kRecords);
  window->Tabs->SetIndex(UIGuildSupplies::kRank);
  server.Settle();
  player.Settle();
  ASSERT_EQ(rank->LIPresentRank->m_ItemDatas.Count(), 2);
  EXPECT_EQ(As<UnionRedRichProto>(rank->LIPresentRank->m_ItemDatas.First())->name(), "Pell Harrow");
  EXPECT_EQ(rank->LMyNO->GetText(), "2");

  // The envelopes are kept with the guild: after a new login the grab and the day's count are still there.
  player.Close(WinID::GuildSupplies);
  EnterAgainAs(Role());
  GuildData::Inst().OpenGuildSupplies();
  server.Settle();
  player.Settle();
  const Ref<UIGuildSupplies> again = player.Window<UIGuildSupplies>(WinID::GuildSupplies);
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->VSuppliesReceive->BGoldReceive->IsShown());
  again->Tabs->SetIndex(UIGuildSupplies::kSend);
  EXPECT_EQ(again->VSuppliesPresent->LPresentCount->GetText(), Format("Sent today: 1/{0}", limit));

  // An hour on, the countdown's end asks again, and the guild's next envelope waits to be grabbed.
  Clock::Simulate(Clock::UtcNow().AddMinutes(61));
  again->Tabs->SetIndex(UIGuildSupplies::kReceive);
  const Ref<GuildSuppliesReceive> next = again->VSuppliesReceive;
  Await("the next envelope", [&] { return next->BGoldReceive->IsShown(); });
  EXPECT_EQ(next->LGoldLevel->GetText(), "10/10");
  EXPECT_FALSE(next->LGoldTime->IsShown());
}

}  // namespace
}  // namespace kelm
