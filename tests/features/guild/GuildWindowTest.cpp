// The guild window: its panels by the way it was opened, the way back, the hall's funds and rights, the operation
// panel's place, and how the list and the hall fit a small screen.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "base/Text.h"
#include "combat/autofight/FightHelper.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Guild.h"
#include "core/events/GameEvent.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/activities/ActivityMgr.h"
#include "features/guild/GuildActivity.h"
#include "features/guild/GuildBadge.h"
#include "features/guild/GuildData.h"
#include "features/guild/GuildMgr.h"
#include "features/guild/WPGuild.h"
#include "features/guild/windows/GuildChangeBadge.h"
#include "features/guild/windows/GuildCreate.h"
#include "features/guild/windows/GuildGuide.h"
#include "features/guild/windows/GuildHall.h"
#include "features/guild/windows/GuildIconItem.h"
#include "features/guild/windows/GuildList.h"
#include "features/guild/windows/GuildListItem.h"
#include "features/guild/windows/GuildMemberItem.h"
#include "features/guild/windows/GuildUpgrade.h"
#include "features/guild/windows/UIGuild.h"
#include "features/guild/windows/UIGuildBattleMain.h"
#include "features/guild/windows/members/GuildMemberListView.h"
#include "features/mail/rename/UIChangeName.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialLibrary.h"
#include "features/social/SocialMgr.h"
#include "protocol/Activities.h"
#include "protocol/Attributes.h"
#include "protocol/Chat.h"
#include "protocol/Combat.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "protocol/Social.h"
#include "resources/ResMgr.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using testing::IsEmpty;

// Builds the hall reply that most tests feed to GuildData. Only the coffers vary; the rest is
// fixed so that checks can name exact values: guild 1001, level 2, badge 7, coffers of level 1 and
// a hall of level 2. The player's own post is not in here: ShowHall sends that in a separate
// message.
Union_HallRsp SampleHall(uint64_t money) {
  Union_HallRsp hall;
  UnionProto& info = hall.mutable_info();
  info.set_union_id(1001);
  info.set_name("Riverwatch");
  info.set_leader_name("Lina Holt");
  info.set_level(2);
  info.set_cur_count(12);
  info.set_icon_id(7);
  info.set_notice("We keep the fords. Ask, and an officer will answer.");
  hall.mutable_mgr().set_vault_lev(1);
  hall.mutable_mgr().set_hall_lev(2);
  hall.mutable_mgr().set_money(money);
  // One number drives three fields: duty 5 gives the id 500005 and the power 5007, duty 1 gives
  // 500001 and 1007. The duties must stay distinct, or two members would share an id. Only the
  // first entry spells std::pair, as it fixes the element type for the bare braces after it.
  for (const auto& [name, duty] : {std::pair{"Lina Holt", 1}, {"Ada Brook", 5}, {"Aldric", 3}}) {
    UnionOnlineInfoProto& member = hall.mutable_online().online_lst().Emplace();
    member.set_cid(static_cast<uint64_t>(500000 + duty));
    member.set_name(name);
    member.set_duty(duty);
    member.set_level(30);
    member.set_fight(static_cast<uint32_t>(1000 * duty + 7));
  }
  return hall;
}

Ptr<WPGuild> OpenOn(WPGuild::OpenType type) {
  const auto param = New<WPGuild>();
  param->CurrentOpenType = type;
  return param;
}

// The hall's data is stored before the parameter is returned, so the window finds a filled hall
// when it opens on that panel.
SWEEP_WINDOW(Guild) {
  GuildData::Inst().UnionHallRsp(SampleHall(6000));
  return OpenOn(WPGuild::OpenType::HALL);
}

class GuildWindow : public InWorld {
 protected:
  // Puts the player in guild 1001 at the given post and brings up the hall, by handing both
  // replies straight to GuildData instead of asking the server. The post goes first, so the hall
  // is filled with the rights already known. It may be called again while the window is open, and
  // then the hall is filled anew.
  void ShowHall(uint64_t money, int duty) {
    Union_SyncInfoRsp sync;
    sync.set_union_id(1001);
    sync.set_union_duty(duty);
    guilds.UnionSyncInfoRsp(sync);
    guilds.UnionHallRsp(SampleHall(money));
    player.Settle();
  }
  // Looked up afresh on each call, so a test that closes the window and opens it again does not go
  // on with the old one.
  Ref<UIGuild> Window() { return player.Window<UIGuild>(WinID::Guild); }
  // Goes through Window(), so it is of use only while the guild window is open.
  Ref<GuildHall> Hall() { return Window()->VGuildHall; }

  // The one GuildData that the game itself uses. What a test sets here by hand, such as a red
  // point, it has to put back by hand.
  GuildData& guilds = GuildData::Inst();
};

TEST_F(GuildWindow, TheFundsBarAndItsWarningLineFollowTheCoffers) {
  // The row for coffers of level 1, the level SampleHall gives. Its round numbers make the shares
  // easy to follow: 100 of 1000 is 0.1, and the cordon of 200 lies at 0.2.
  ConfigMgr::Inst().GuildExchequer.Put(
      {.exchequerId = 171200101, .exchequerLevel = 1, .exchequerCapacity = 1000, .cordon = 200});
  // Below the cordon both bars show the same share, 100 / 1000.
  ShowHall(100, 1);
  EXPECT_FLOAT_EQ(Hall()->PGuildCapital->Value(), 0.1f);
  EXPECT_FLOAT_EQ(Hall()->PWarnBar->Value(), 0.1f);
  const float marker = Hall()->WarnFlag->LocalPosition().x;
  // Above the cordon the two part: the funds bar goes on to 500 / 1000 = 0.5, while the warning
  // bar stops at the cordon, 200 / 1000 = 0.2.
  guilds.UnionHallRsp(SampleHall(500));
  player.Settle();
  EXPECT_FLOAT_EQ(Hall()->PGuildCapital->Value(), 0.5f);
  EXPECT_FLOAT_EQ(Hall()->PWarnBar->Value(), 0.2f);
  EXPECT_FLOAT_EQ(Hall()->WarnFlag->LocalPosition().x, marker);  // at the end of the whole line either way
  EXPECT_EQ(Hall()->LGuildCapital->GetText(), "500/1000");
  // The line's marks stand a fifth of the way along the bar, where 200 of 1000 lies.
  for (const Ref<Node>& mark : {Hall()->LWarn, Hall()->LWarnValue->GetNode(), Hall()->WarnFlag}) {
    // The bar is 300 wide around its middle, from -150 to 150, so a fifth of the way along is -150
    // + 60 = -90.
    EXPECT_FLOAT_EQ(mark->LocalPosition().x, -150 + 0.2f * 300) << mark->Name();
  }
  EXPECT_EQ(Hall()->LWarnValue->GetText(), "200");

  // Coffers of a level the table lacks leave the bar empty and the capacity 0.
  Union_NotifyMgrRsp notice;
  // This notice carries only the buildings and the money, not the guild's name, so it also shows
  // that a partial update leaves the other labels alone.
  notice.mutable_mgr().set_vault_lev(9);
  notice.mutable_mgr().set_money(500);
  guilds.UnionNotifyMgrRsp(notice);
  player.Settle();
  // 500 over a capacity of 0 has no finite ratio, so the bar must be given a plain 0 here.
  EXPECT_FLOAT_EQ(Hall()->PGuildCapital->Value(), 0);
  EXPECT_EQ(Hall()->LGuildCapital->GetText(), "500/0");
  EXPECT_EQ(Hall()->LWarnValue->GetText(), "");
  EXPECT_EQ(Hall()->LGuildName->GetText(), "Riverwatch");  // the rest of the hall stays
}

// Goes through four posts and compares each button with a table of rights. Posts 1 and 2 differ
// only in the renaming; 3 and 5 have none of the four rights.
TEST_F(GuildWindow, TheHallsButtonsFollowTheRightsOfThePost) {
  struct Case {
    int duty;
    bool upgrade, setup, rename, notice;
  };
  for (const Case& test : {Case{1, true, true, true, true}, Case{2, true, true, false, true},
                           Case{3, false, false, false, false}, Case{5, false, false, false, false}}) {
    // The window stays open from one turn to the next, so the buttons must change on a new hall
    // reply and not only when the window opens.
    ShowHall(6000, test.duty);
    EXPECT_EQ(Hall()->BLevelUp->IsShown(), test.upgrade) << test.duty;
    EXPECT_EQ(Hall()->BSet->IsShown(), test.setup) << test.duty;
    EXPECT_EQ(Hall()->BChangeName->IsShown(), test.rename) << test.duty;
    // Unlike the other three buttons, this one is never hidden: a post without the right sees it
    // grey.
    EXPECT_TRUE(Hall()->BEditNotice->IsShown());
    EXPECT_EQ(Hall()->BEditNotice->GetNode()->GetComponent<Sprite>()->IsGrey(), !test.notice) << test.duty;
    // A tap on the grey button says why it opens nothing, as Upgrade does.
    player.Tap(Hall()->BEditNotice->GetNode());
    EXPECT_EQ(Hall()->GEditNoticePanel->IsActiveSelf(), test.notice) << test.duty;
    EXPECT_EQ(player.Alert(), test.notice ? "" : "Your post does not allow that.") << test.duty;
    // Closes the editor for the next turn, which would otherwise find it open from this one and
    // could not tell whether its own tap opened it.
    Hall()->HideEditNoticePanel();
    // Gives this turn's alert time to go. Posts 3 and 5 expect the same words, so a lingering
    // alert from the first would satisfy the check for the second.
    LetTimePass(3.5f);
  }
  // A promotion that the server tells while the hall is open shows the new buttons at once.
  Union_SyncInfoRsp sync;
  sync.set_union_id(1001);
  sync.set_union_duty(1);
  // The loop ended on post 5, where the button was hidden. No Settle follows this call, so the
  // button has to appear within the call itself.
  guilds.UnionSyncInfoRsp(sync);
  EXPECT_TRUE(Hall()->BLevelUp->IsShown());
}

// Checks the two tabs in both directions, then the labels of the buildings' page and the badge,
// including a badge id that the list does not hold.
TEST_F(GuildWindow, TheHallsTabsShowOnePageAtATimeAndTheBuildingsTheirLevels) {
  ShowHall(6000, 5);
  // Reads a tab's state from its sprite: the chosen tab wears the picture ending in 1, the other
  // the one ending in 2.
  const auto tab = [](const Ref<Button>& button) { return button->GetNode()->GetComponent<Sprite>()->SpriteName(); };
  EXPECT_TRUE(Hall()->GGuildInfo->IsActiveSelf());
  EXPECT_FALSE(Hall()->GGuildManage->IsActiveSelf());
  player.Tap(Hall()->BGuildManage->GetNode());
  EXPECT_FALSE(Hall()->GGuildInfo->IsActiveSelf());
  EXPECT_TRUE(Hall()->GGuildManage->IsActiveSelf());
  EXPECT_EQ(tab(Hall()->BGuildManage), "common_fenyeqian_1");
  EXPECT_EQ(tab(Hall()->BGuildInfo), "common_fenyeqian_2");
  // Every building's level, the upkeep, the guild's power and its badge.
  Union_HallRsp hall = SampleHall(6000);
  // Each building gets a number of its own, 3 to 8, beside the hall's 2 and the coffers' 1. A
  // label tied to the wrong building would then show a wrong number.
  UnionMgrProto& mgr = hall.mutable_mgr();
  mgr.set_escort_lev(3);
  mgr.set_shop_lev(4);
  mgr.set_warehouse_lev(5);
  mgr.set_altar_lev(6);
  mgr.set_college_lev(7);
  mgr.set_magic_lev(8);
  mgr.set_charge(90);
  hall.mutable_info().set_fight(12345);
  guilds.UnionHallRsp(hall);
  player.Settle();
  // The buildings' tab is tapped again after the new reply, so the labels are read on their own
  // page whichever page the reply left open.
  player.Tap(Hall()->BGuildManage->GetNode());
  const std::pair<Ref<sp2dUILabel>, const char*> levels[] = {
      {Hall()->LHallLevel, "2"},     {Hall()->LCoffersLevel, "1"},   {Hall()->LEscortLevel, "3"},
      {Hall()->LShopLevel, "4"},     {Hall()->LWarehouseLevel, "5"}, {Hall()->LAltarLevel, "6"},
      {Hall()->LCollegeLevel, "7"},  {Hall()->LMagicdoorLevel, "8"}, {Hall()->LGuildCost, "90"},
      {Hall()->LGuildPower, "12345"}};
  for (const auto& [label, text] : levels) EXPECT_EQ(label->GetText(), text) << label->GetNode()->Name();
  ASSERT_TRUE(Hall()->BGuildBadge->GetNode()->IsActiveSelf());
  // The badge's id serves as the index into GuildBadgeList; SampleHall sets 7.
  EXPECT_EQ(Hall()->BGuildBadge->IMGFront->SpriteName(), guilds.GuildBadgeList[7].Front);
  EXPECT_EQ(Hall()->BGuildBadge->IMGBack->SpriteName(), guilds.GuildBadgeList[7].Back);
  hall.mutable_info().set_icon_id(100);  // no such badge
  guilds.UnionHallRsp(hall);
  player.Settle();
  // An unknown id hides the badge altogether, so the pictures of badge 7 from the reply before do
  // not stay on show.
  EXPECT_FALSE(Hall()->BGuildBadge->GetNode()->IsActiveSelf());
  player.Tap(Hall()->BGuildManage->GetNode());
  player.Tap(Hall()->BGuildInfo->GetNode());
  EXPECT_TRUE(Hall()->GGuildInfo->IsActiveSelf());
  EXPECT_FALSE(Hall()->GGuildManage->IsActiveSelf());
  EXPECT_EQ(tab(Hall()->BGuildInfo), "common_fenyeqian_1");
  EXPECT_EQ(tab(Hall()->BGuildManage), "common_fenyeqian_2");
}

TEST_F(GuildWindow, TheOperationPanelOpensOnAnotherMemberAndNoLowerThanItsFloor) {
  ShowHall(6000, 5);
  // The height asked for, -300, lies below the floor, so the panel stops at kLowestOperatePanel.
  // The sideways place, 40, is taken as given.
  Hall()->ShowOperatePanel(40, -300);
  EXPECT_FLOAT_EQ(Hall()->VOperatePanel->LocalPosition().y, GuildHall::kLowestOperatePanel);
  EXPECT_FLOAT_EQ(Hall()->VOperatePanel->LocalPosition().x, 40);
  // Hidden again, so that finding it open further down can only be the work of the tap.
  Hall()->HideOperatePanel();
  const auto& online = guilds.UnionHallData()->online().online_lst();
  // The row is looked up by name, so the test does not rely on the members standing in the order
  // in which SampleHall adds them.
  const int ada = online.FindIndex([](const UnionOnlineInfoProto& member) { return member.name() == "Ada Brook"; });
  // Only the touched row is lit.
  const auto lit = [&] {
    // Gathers which rows are lit, and on the way checks that every row shows exactly one of its
    // two backgrounds, never both and never neither.
    std::vector<bool> rows;
    for (int i = 0; i < online.Count(); ++i) {
      const auto cell = Hall()->LIMember->CellAt<GuildMemberItem>(i);
      EXPECT_NE(cell->IMGHL->IsActiveSelf(), cell->IMGN->IsActiveSelf()) << i;
      rows.push_back(cell->IMGHL->IsActiveSelf());
    }
    return rows;
  };
  EXPECT_THAT(lit(), testing::Each(false));
  // Each row reads its member's name, level, power and post.
  const auto row = Hall()->LIMember->CellAt<GuildMemberItem>(ada);
  EXPECT_EQ(row->LName->GetText(), "Ada Brook");
  EXPECT_EQ(row->LLevel->GetText(), "30");
  // Ada's power is 1000 * 5 + 7 = 5007, as SampleHall derives it from her post.
  EXPECT_EQ(row->LPower->GetText(), ToText(online[ada].fight()));
  EXPECT_EQ(row->LPost->GetText(), "Member");
  player.Tap(Hall()->LIMember->getBaseItem(ada)->GetNode());
  EXPECT_TRUE(Hall()->VOperatePanel->IsActiveSelf());
  // The panel's buttons act on a member chosen by this index, so it has to agree with the row that
  // is lit.
  EXPECT_EQ(Hall()->CurrentMemberIndex, ada);
  const std::vector<bool> rows = lit();
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) EXPECT_EQ(rows[i], i == ada) << i;
}

// Follows the touched member's id from the row through the panel into two requests, the look and
// the whisper, and then shows that the player's own row opens no panel at all.
TEST_F(GuildWindow, TheOperationPanelLooksAtAndWritesToTheTouchedMemberButNotToOneself) {
  ShowHall(6000, 5);
  const auto& online = guilds.UnionHallData()->online().online_lst();
  const int ada = online.FindIndex([](const UnionOnlineInfoProto& member) { return member.name() == "Ada Brook"; });
  ASSERT_GE(ada, 0);
  const uint64_t adaId = online[ada].cid();
  player.Tap(Hall()->LIMember->getBaseItem(ada)->GetNode());
  // Drops what was sent before, so that the request found below is the one that the tap on Look
  // makes.
  server.ForgetRequests();
  player.Tap("Look");
  ASSERT_TRUE(player.Shows(WinID::Query));
  const auto asked = server.Expect<CWCharacterDetailReq>();
  EXPECT_EQ(asked.charID(), adaId);
  EXPECT_EQ(asked.name(), "Ada Brook");
  player.Close(WinID::Query);
  // Looking at a member leaves the panel open beneath, so the tap on Chat still speaks of the same
  // member without a new touch on the row.
  ASSERT_TRUE(Hall()->VOperatePanel->IsActiveSelf());
  player.Tap("Chat");
  ASSERT_TRUE(player.Shows(WinID::Social));
  server.ForgetRequests();
  player.Type("WhisperInput", "a word").Tap("WhisperSend");
  // The whisper goes to Ada's id, carried from the guild window into the social one.
  EXPECT_EQ(server.Expect<CGChatMsgReq>().targetId(), adaId);
  player.Close(WinID::Social);

  // The player's own row opens no panel.
  Hall()->HideOperatePanel();
  Union_HallRsp withSelf = SampleHall(6000);
  UnionOnlineInfoProto& self = withSelf.mutable_online().online_lst().Emplace();
  // The row takes the player's real id from playerProperty. The name is there only to find the row
  // by.
  self.set_cid(GameData::playerProperty()->id);
  self.set_name("Me");
  self.set_duty(5);
  guilds.UnionHallRsp(withSelf);
  player.Settle();
  const auto& lines = guilds.UnionHallData()->online().online_lst();
  const int own = lines.FindIndex([](const UnionOnlineInfoProto& member) { return member.name() == "Me"; });
  ASSERT_GE(own, 0);
  player.Tap(Hall()->LIMember->getBaseItem(own)->GetNode());
  EXPECT_FALSE(Hall()->VOperatePanel->IsActiveSelf());
}

TEST_F(GuildWindow, TheHallsButtonsOpenTheGuideOnItsKindTheTotemsAndTheRenaming) {
  // Post 1 is needed here: of the posts that the rights test goes through, it is the only one that
  // may rename the guild.
  ShowHall(6000, 1);
  const Ref<GuildGuide> guide = Window()->VGuildGuide;
  player.Tap("Activities");
  ASSERT_TRUE(guide->IsShown());
  // One guide panel serves both buttons, and its two headings tell which kind it was opened on. It
  // is hidden between the two taps, so each opening is checked on its own.
  EXPECT_TRUE(guide->LActivity->IsActiveSelf());
  EXPECT_FALSE(guide->LWelfare->IsActiveSelf());
  guide->Hide();
  player.Tap("Welfare");
  EXPECT_TRUE(guide->LWelfare->IsActiveSelf());
  EXPECT_FALSE(guide->LActivity->IsActiveSelf());
  guide->Hide();

  player.Tap("Rename the guild");
  ASSERT_TRUE(player.Shows(WinID::ChangeName));
  const Ref<UIChangeName> rename = player.Window<UIChangeName>(WinID::ChangeName);
  EXPECT_TRUE(rename->LTitleGuild->IsActiveSelf());
  EXPECT_FALSE(rename->LTitlePlayer->IsActiveSelf());
  // The guild's new name closes the window and stands in the hall.
  ProtoBuf::ChangeNameRsp renamed;
  // The type says that the new name is a guild's, and the id is then the guild's, 1001 as in
  // SampleHall, not a character's.
  renamed.set_type(ProtoBuf::ChangeNameReq::ChangeNameType::ChangeNameType_Clan);
  renamed.set_cid(1001);
  renamed.set_name("Oakheart");
  server.Push(renamed);
  server.Settle();
  EXPECT_FALSE(player.Shows(WinID::ChangeName));
  EXPECT_EQ(Hall()->LGuildName->GetText(), "Oakheart");

  player.Tap("Totems");
  EXPECT_TRUE(player.Shows(WinID::GuildTotem));
}

// Walks the founding panel from its first look to a sent request: badges, text filters, each
// ground for refusal, the shortest name that passes, and the fresh start when it opens again.
TEST_F(GuildWindow, TheFoundingPanelFiltersItsNameAndItsCloseButtonHidesIt) {
  // An empty list of one page is enough to open the guild window, on which the founding panel can
  // then be shown.
  Union_ListRsp list;
  list.mutable_page_info().set_page_index(1);
  list.mutable_page_info().set_page_total(1);
  guilds.UnionListRsp(list);
  player.Settle();
  Window()->OpenGuildCreate();
  player.Settle();
  const Ref<GuildCreate> create = Window()->VGuildCreate;
  ASSERT_TRUE(create->IsShown());
  // The badges, the first chosen, then the touched one alone lit.
  const auto badge = [&](int place) { return create->LIGuildIcon->CellAt<GuildIconItem>(place); };
  // The place in the grid is also the index into GuildBadgeList, so the cell at 7 has to show
  // badge 7.
  EXPECT_EQ(badge(7)->Badge->IMGFront->SpriteName(), guilds.GuildBadgeList[7].Front);
  EXPECT_EQ(badge(7)->Badge->IMGBack->SpriteName(), guilds.GuildBadgeList[7].Back);
  EXPECT_TRUE(badge(0)->IMGHL->IsActiveSelf());
  {
    // The charter's count follows its name as one line of text.
    Node& root = *create->GetNode();
    const Ref<Node> price = root.FindInTree("Price");
    const Ref<Node> count = price->FindInTree("LPrice");
    const auto labels = price->GetComponentsInChildren<sp2dUILabel>();
    const Ref<sp2dUILabel> named =
        labels.Find([](const Ref<sp2dUILabel>& label) { return label->GetText() == "Guild Charter x"; });
    const Ref<Node> words = named ? named->GetNode() : nullptr;
    // Both nodes are dereferenced below, so the test stops here if the label's words or its place
    // in the tree have changed.
    ASSERT_TRUE(words && count);
    // The gap runs from the right edge of the words to the left edge of the count. Both bounds are
    // taken in the panel's own space, so that they can be subtracted.
    const float gap = SubtreeBounds(*count, root).Min().x - SubtreeBounds(*words, root).Max().x;
    EXPECT_GT(gap, 0);
    EXPECT_LT(gap, 14) << "a wide gap before the charter's count";
  }
  player.Tap(badge(7)->GetNode());
  EXPECT_TRUE(badge(7)->IMGHL->IsActiveSelf());
  EXPECT_FALSE(badge(0)->IMGHL->IsActiveSelf());
  EXPECT_EQ(guilds.ISelectedBadge, 7);
  // A notice keeps its blanks and full stops, and loses only the marks.
  create->LName->SetText("Oak heart[s]. Be kind");
  // The handler works on whichever field it is given, so the name field can stand in here, and the
  // result is read back from it.
  create->NoticeTextChange(create->LName);
  EXPECT_EQ(create->LName->GetText(), "Oak hearts. Be kind");
  // A name stays as typed, and one that a guild's name may not be is refused with the rule; a wide letter takes two
  // of its fourteen places.
  server.ForgetRequests();
  std::string wide;
  // Eight letters would fit the limit by count, but each takes two places: 8 * 2 = 16, more than
  // fourteen.
  for (int i = 0; i < 8; ++i) wide += "\u00e9";
  // Each name breaks the rule in its own way: the first has spaces and a sign and is too long, the
  // second has a full stop, the third has brackets and a space, and the last is only too wide.
  for (const std::string& refused : {std::string("Night Owls of the Dusk Road & Friends"), std::string("Oak.hearts"),
                                     std::string("Oak heart[s]"), wide}) {
    player.Type("LName", refused);
    EXPECT_EQ(create->LName->GetText(), refused);
    player.Tap("Found");
    EXPECT_THAT(player.Alert(), testing::HasSubstr("4 to 14 letters or digits, and no spaces")) << refused;
    // Waits for the message to go, since the next name is refused in the same words and must be
    // met by a message of its own.
    ASSERT_TRUE(RunUntil([&] { return !player.Shows(WinID::Msg); }));
  }
  // Asked once after the loop, this covers all four refused names.
  EXPECT_EQ(server.Unexpected<Union_CreateReq>(), 0);
  // A word that may not be written is refused here.
  player.Type("LName", "Oakbadword");
  // This name has ten letters and no signs, so it meets the rule for length and letters, and only
  // the check on words can refuse it.
  player.Tap("Found");
  EXPECT_THAT(player.Alert(), testing::HasSubstr("This name is not allowed."));
  EXPECT_EQ(server.Unexpected<Union_CreateReq>(), 0);
  ASSERT_TRUE(create->IsShown());
  // Without a name, or with too short a one, nothing is sent; one of four letters is enough.
  player.Type("LName", "");
  player.Tap("Found");
  EXPECT_THAT(player.Alert(), testing::HasSubstr("Give the guild a name."));
  ASSERT_TRUE(RunUntil([&] { return !player.Shows(WinID::Msg); }));
  player.Type("LName", "Oak");
  player.Tap("Found");
  EXPECT_THAT(player.Alert(), testing::HasSubstr("A guild's name has 4 to 14 letters"));
  EXPECT_EQ(server.Unexpected<Union_CreateReq>(), 0);
  player.Type("LName", "Oaks");
  player.Tap("Found");
  const auto founding = server.Expect<Union_CreateReq>();
  EXPECT_EQ(founding.name(), "Oaks");
  // The badge touched at the start is still the chosen one after all the refusals.
  EXPECT_EQ(founding.icon_id(), 7);
  // The panel closes on sending; no reply has been given yet.
  EXPECT_FALSE(create->IsShown());
  // Opened again, it starts over: no name, the first badge.
  Window()->OpenGuildCreate();
  player.Settle();
  EXPECT_EQ(create->LName->GetText(), "");
  EXPECT_EQ(guilds.ISelectedBadge, 0);
  EXPECT_TRUE(badge(0)->IMGHL->IsActiveSelf());
  EXPECT_FALSE(badge(7)->IMGHL->IsActiveSelf());
  // Searched for within the panel, so that the tap lands on the panel's own close button and the
  // guild window stays open.
  player.Tap(create->GetNode()->FindInTree("Close"));
  EXPECT_FALSE(create->IsShown());
  EXPECT_TRUE(player.Shows(WinID::Guild));
}

// Leaves two panels open in the hall and sends the hall again. The reply has to close both and to
// read the red points anew.
TEST_F(GuildWindow, AHallShownAgainStartsWithoutItsPanelsAndWithItsRedPoints) {
  ShowHall(6000, 1);
  EXPECT_FALSE(Hall()->RedPointApply->IsActiveSelf());
  EXPECT_FALSE(Hall()->RedPointWelfare->IsActiveSelf());
  player.Tap(Hall()->LIMember->getBaseItem(1)->GetNode());
  ASSERT_TRUE(Hall()->VOperatePanel->IsActiveSelf());
  Hall()->ShowEditNoticePanel();
  // The flags are set straight in the data, which by itself draws nothing here; the hall reply
  // that follows is what brings them to the screen.
  guilds.ApplyRedPoint = true;
  guilds.RedPointFlagDict[170900002] = true;  // a welfare guide
  guilds.UnionHallRsp(SampleHall(6000));
  player.Settle();
  EXPECT_FALSE(Hall()->VOperatePanel->IsActiveSelf());
  EXPECT_FALSE(Hall()->GEditNoticePanel->IsActiveSelf());
  EXPECT_TRUE(Hall()->RedPointApply->IsActiveSelf());
  EXPECT_TRUE(Hall()->RedPointWelfare->IsActiveSelf());
  EXPECT_FALSE(Hall()->RedPointActivity->IsActiveSelf());
  // GuildData is shared, so these flags would otherwise still be set for whatever uses it next.
  guilds.ApplyRedPoint = false;
  guilds.RedPointFlagDict[170900002] = false;
}

TEST_F(GuildWindow, TheOperationPanelStandsByTheTouchAndOffersNoFriendshipToAFriend) {
  ShowHall(6000, 5);
  Union_HallRsp hall = SampleHall(6000);
  UnionOnlineInfoProto& stranger = hall.mutable_online().online_lst().Emplace();
  // This id lies apart from those that SampleHall gives, which are 500001, 500003 and 500005, so
  // no sample member is mistaken for her.
  stranger.set_cid(990001);
  stranger.set_name("Nell Stranger");
  stranger.set_duty(5);
  guilds.UnionHallRsp(hall);
  player.Settle();
  const auto& online = guilds.UnionHallData()->online().online_lst();
  // Despite its name, this is the place of Nell Stranger's row.
  const int ada = online.FindIndex([](const UnionOnlineInfoProto& member) { return member.name() == "Nell Stranger"; });
  ASSERT_GE(ada, 0);
  const Ref<Node> row = Hall()->LIMember->getBaseItem(ada)->GetNode();
  player.Tap(row);
  ASSERT_TRUE(Hall()->VOperatePanel->IsActiveSelf());
  // The row's place in the world is turned into the hall's own space, the one in which the panel's
  // place is compared.
  const Vec3 touched = Hall()->GetNode()->ToLocal(row->Position());
  EXPECT_NEAR(Hall()->VOperatePanel->LocalPosition().x, touched.x, 1);
  // The panel stands at the touched row's height unless that lies below the floor, and then at the
  // floor, as with ShowOperatePanel(40, -300) in the earlier test.
  EXPECT_NEAR(Hall()->VOperatePanel->LocalPosition().y, std::max(touched.y, GuildHall::kLowestOperatePanel), 1);
  EXPECT_FALSE(Hall()->BFriendUnavailable->IsActiveSelf());
  EXPECT_TRUE(Hall()->BFriend->IsClickable());
  const auto friendly = New<SocialItem>();
  // The friend is entered under the stranger's own id, so the row and the friend list speak of the
  // same person.
  friendly->actorID = online[ada].cid();
  friendly->name = "Nell Stranger";
  SocialMgr::Inst().FriendLibrary()->AddItem(friendly);
  // Closed and opened again, so that the check is on what a new opening of the panel finds.
  Hall()->HideOperatePanel();
  player.Tap(row);
  EXPECT_TRUE(Hall()->BFriendUnavailable->IsActiveSelf());
  EXPECT_FALSE(Hall()->BFriend->IsClickable());
}

// Two refusals in one test: a tap on the badge by a post without the right does nothing, and the
// way to the Guildhold is refused in a prison with the window left open and no route set.
TEST_F(GuildWindow, OnlyAPostWithTheRightOpensTheBadgesAndNoneLeavesForTheGuildholdFromAPrison) {
  ShowHall(6000, 5);
  player.Tap(Hall()->BGuildBadge->GetNode());
  EXPECT_FALSE(Window()->VGuildChangeBadge->IsShown());
  ShowHall(6000, 1);
  player.Tap(Hall()->BGuildBadge->GetNode());
  EXPECT_TRUE(Window()->VGuildChangeBadge->IsShown());
  Window()->VGuildChangeBadge->Hide();

  SceneMgr& scenes = SceneMgr::Inst();
  const int scene = scenes.m_sceneID;
  // Only the scene's number is changed, no map is loaded; the button's check sees a prison while
  // the player stays where she was.
  scenes.m_sceneID = SceneMgr::kPrisonMap;
  player.Tap("To the Guildhold");
  EXPECT_THAT(player.Alert(), testing::HasSubstr("The Guildhold cannot be reached from a prison."));
  EXPECT_TRUE(player.Shows(WinID::Guild));
  EXPECT_NE(MapFindCross::Inst().targetMapId, GuildData::GuildMapId);
  // The scene's number is shared, so it is put back. The checks between are EXPECTs, so a failed
  // one does not keep the test from getting here.
  scenes.m_sceneID = scene;
}

// The way to the Guildhold is taken in the midst of the automatic fight: the fight ends, and the blow already on its
// way does not start the attacks again.
TEST_F(GuildWindow, TheWayToTheGuildholdIsTakenInTheMidstOfTheAutomaticFight) {
  SandboxWorld& world = SandboxWorld::Of(server);
  world.SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 1);
  world.AddMonster(150100001, world.PlayerPosition() + Vec3(3, 0, 0));
  player.Tap("StartAutoFight");
  // Waits for the very moment the test is about: a target is chosen and no skill can be used,
  // because a blow is under way. Opening the hall earlier could miss it.
  Await("a blow on its way",
        [] { return GameData::player()->CurrentSelectedActorId != 0 && !GameData::player()->CanSkill(); });
  ShowHall(6000, 1);
  player.Tap("To the Guildhold");
  EXPECT_FALSE(player.Shows(WinID::Guild));
  // The automatic fight has to be off by now, as it would otherwise compete with the route for the
  // player's movement.
  EXPECT_FALSE(GameData::player()->AutoFight());
  EXPECT_EQ(MapFindCross::Inst().targetMapId, GuildData::GuildMapId);
  EXPECT_TRUE(RunUntil([] { return SceneMgr::Inst().m_sceneID == GuildData::GuildMapId && IsInWorld(); }, 30))
      << "the Guildhold";
}

// A double tap on the way to the Guildhold takes the way once. Its second tap would land on whatever the closing
// window uncovers: a skill button on one screen, which would cast and turn her aside, the ground on a wider one, whose
// short walk would take the way's place.
TEST_F(GuildWindow, ADoubleTapOnTheWayToTheGuildholdTakesTheWayOnce) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 1);
  // The two screens differ only in width, which changes what lies beneath the button once the
  // window is gone.
  for (const auto& [width, height] : {std::pair{1280, 720}, {1680, 720}}) {
    Screen::Resize(width, height);
    ShowHall(6000, 1);
    server.ForgetRequests();
    player.DoubleTap("To the Guildhold");
    EXPECT_FALSE(player.Shows(WinID::Guild)) << width;
    // Gives a stray cast or a short walk time to show itself before its absence is checked.
    RunSeconds(1);
    EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0) << width << ": no skill cast";
    // The route must still be the action in progress; a walk begun by the second tap would have
    // replaced it. The first turn thus hands its route on, running, to the second.
    EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind)) << width;
    EXPECT_EQ(MapFindCross::Inst().targetMapId, GuildData::GuildMapId) << width << ": still the way to the Guildhold";
  }
  EXPECT_TRUE(RunUntil([] { return SceneMgr::Inst().m_sceneID == GuildData::GuildMapId && IsInWorld(); }, 30))
      << "the Guildhold";
}

// Follows the notice editor's Save button and its count of room, then the cut at the limit and the
// refusal of a forbidden word.
TEST_F(GuildWindow, TheNoticeEditorCountsWideLettersThriceShowsTheRoomUsedAndWakesOnlyForANewText) {
  ShowHall(6000, 1);
  player.Tap("Edit");
  ASSERT_TRUE(Hall()->GEditNoticePanel->IsActiveSelf());
  const auto save = Hall()->BConfirm;
  // Grey and unclickable are two separate settings of one button, so each is checked at both
  // stages.
  const auto grey = [&] { return save->GetNode()->GetComponent<Sprite>()->IsGrey(); };
  // Opened on the guild's notice, it does not wake for the same text.
  EXPECT_EQ(Hall()->TINotice->GetText(), guilds.UnionHallData()->info().notice());
  EXPECT_FALSE(save->IsClickable());
  EXPECT_TRUE(grey());
  player.Type("TINotice", "Fords kept");
  EXPECT_TRUE(save->IsClickable());
  EXPECT_FALSE(grey());
  // The room used is shown under the field, so a full field says why it takes no more.
  EXPECT_EQ(Hall()->LNoticeRoom->GetText(), "10/120");
  EXPECT_TRUE(Hall()->LNoticeRoom->IsShown());
  std::string wide;
  // Fifty such letters would need 50 * 3 = 150 places of the 120, so 120 / 3 = 40 of them stay. In
  // a guild's name the same letter takes two places, not three.
  for (int i = 0; i < 50; ++i) wide += "\u00e9";
  player.Type("TINotice", wide);
  EXPECT_EQ(Hall()->TINotice->GetText(), wide.substr(0, 40 * 2));  // 40 letters of two bytes
  EXPECT_EQ(Hall()->LNoticeRoom->GetText(), "120/120");
  // A word that may not be written is refused, and nothing is sent.
  server.ForgetRequests();
  // Eighteen characters are well within the room, so the forbidden word alone can be the ground
  // for the refusal.
  player.Type("TINotice", "Our badword notice");
  player.Tap("Save");
  EXPECT_THAT(player.Alert(), testing::HasSubstr("The notice holds words that may not be written."));
  EXPECT_EQ(server.Unexpected<Union_EditNoticeReq>(), 0);
  // The editor stays open after a refusal, so the writer keeps the text and can mend it.
  EXPECT_TRUE(Hall()->GEditNoticePanel->IsActiveSelf());
}

TEST_F(GuildWindow, TheBackStackLeadsFromTheMembersToTheHallAndThenCloses) {
  ShowHall(6000, 5);
  player.Tap("Members");
  // The way back is noted at the tap, and the hall is hidden at once, both before the server has
  // sent the member list.
  EXPECT_THAT(guilds.BackStack.View(), testing::ElementsAre(GuildData::GuildViewName::Hall));
  EXPECT_FALSE(Hall()->IsShown());
  server.Expect<Union_MemberListReq>();
  server.Reply(Union_MemberListRsp());
  player.Settle();
  EXPECT_TRUE(Window()->VGuildMemberList->IsShown());
  // From the members to the other guilds, and back to the members.
  player.Tap("Other guilds");
  server.Expect<Union_ListReq>();
  Union_ListRsp others;
  others.mutable_page_info().set_page_index(1);
  others.mutable_page_info().set_page_total(1);
  others.mutable_page_info().mutable_lst().union_lst().Emplace().set_union_id(1002);
  server.Reply(others);
  player.Settle();
  EXPECT_TRUE(Window()->VGuildList->IsShown());
  EXPECT_FALSE(Window()->VGuildMemberList->IsShown());
  // CloseUI steps back while there is a panel to go back to, and closes the window only when there
  // is none. The steps undo the way in: from the other guilds to the members, then to the hall,
  // then out.
  Window()->CloseUI();
  EXPECT_FALSE(Window()->VGuildList->IsShown());
  // A step back asks the server for the panel's data again, and the panel shows when the reply
  // comes.
  server.Expect<Union_MemberListReq>();
  server.Reply(Union_MemberListRsp());
  player.Settle();
  EXPECT_TRUE(Window()->VGuildMemberList->IsShown());
  // The window's close button steps back to the hall, which it asks for again.
  Window()->CloseUI();
  server.Expect<Union_HallReq>();
  server.Reply(SampleHall(6000));
  player.Settle();
  EXPECT_TRUE(Hall()->IsShown());
  EXPECT_FALSE(Window()->VGuildMemberList->IsShown());
  EXPECT_THAT(guilds.BackStack, IsEmpty());
  Window()->CloseUI();
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::Guild));
}

TEST_F(GuildWindow, TheHallFollowsUpgradesAndBadgesAndLeavingForgetsTheWayBack) {
  ShowHall(6000, 1);
  Union_UpgradeRsp upgraded;
  // Type 1 is the hall here: one reply changes both the guild's level and the hall's.
  upgraded.set_type(1);
  upgraded.set_level(3);
  upgraded.set_money(4000);
  guilds.UnionUpgradeRsp(upgraded);
  EXPECT_EQ(Hall()->LGuildLevel->GetText(), "3");
  EXPECT_EQ(Hall()->LHallLevel->GetText(), "3");
  // Only the part before the slash is checked, because the capacity after it comes from a table
  // that this test does not fill.
  EXPECT_THAT(Hall()->LGuildCapital->GetText(), testing::StartsWith("4000/"));
  Union_ChangeIconRsp badge;
  badge.set_icon_id(12);
  // Each of these replies carries the money that is left, which replaces the coffers' amount: 4000
  // after the upgrade, then 3500 after the badge.
  badge.set_money(3500);
  guilds.UnionChangeIconRsp(badge);
  EXPECT_EQ(Hall()->BGuildBadge->IMGFront->SpriteName(), guilds.GuildBadgeList[12].Front);
  EXPECT_THAT(Hall()->LGuildCapital->GetText(), testing::StartsWith("3500/"));

  // The list gives way to the hall.
  Union_ListRsp list;
  list.mutable_page_info().set_page_index(1);
  list.mutable_page_info().set_page_total(1);
  guilds.UnionListRsp(list);
  player.Settle();
  ASSERT_TRUE(Window()->VGuildList->IsShown());
  guilds.UnionHallRsp(SampleHall(6000));
  player.Settle();
  EXPECT_FALSE(Window()->VGuildList->IsShown());
  EXPECT_TRUE(Hall()->IsShown());

  // Leaving from the members closes the window; opened again, its close button closes it at once.
  player.Tap("Members");
  // Makes sure that there is a way back to forget; with an empty stack the rest of the test would
  // prove nothing.
  ASSERT_FALSE(guilds.BackStack.IsEmpty());
  guilds.UnionReturnSceneRsp(Union_ReturnSceneRsp());
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::Guild));
  guilds.UnionHallRsp(SampleHall(6000));
  player.Settle();
  // A stack left over from before would make this a step back to another panel, and the window
  // would stay open.
  Window()->CloseUI();
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::Guild));
}

// Piles two panels on the hall, brings the hall forward, closes the window and opens it again.
// None of the earlier panels may come back with it.
TEST_F(GuildWindow, AWindowOpenedAgainShowsOnlyTheOnePanel) {
  ShowHall(6000, 1);
  Window()->OpenGuildActivity();
  Window()->OpenGuildCreate();
  player.Settle();
  guilds.UnionHallRsp(SampleHall(6000));  // the window is open: the hall comes forward
  player.Close(WinID::Guild);
  guilds.UnionHallRsp(SampleHall(6000));
  player.Settle();
  EXPECT_TRUE(Hall()->IsShown());
  EXPECT_FALSE(Window()->VGuildGuide->IsShown());
  EXPECT_FALSE(Window()->VGuildCreate->IsShown());
  EXPECT_FALSE(Window()->VGuildList->IsShown());
}

// OpenGuildUpgrade keeps the wanted building in UIQueue until the hall can show it. The first wish
// is met when the hall's reply opens the window; the second, made while it is open, is still in
// the queue after another reply.
TEST_F(GuildWindow, AnUpgradeAskedForWhileClosedOpensWithTheHallAndWaitsWhileOpen) {
  Union_SyncInfoRsp sync;
  sync.set_union_id(1001);
  sync.set_union_duty(1);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 1);
  server.Settle();
  // Membership has to be known before the upgrade is asked for, as the request expected below is
  // for the player's own guild hall.
  guilds.UnionSyncInfoRsp(sync);
  guilds.OpenGuildUpgrade(5);
  server.Expect<Union_HallReq>();
  guilds.UnionHallRsp(SampleHall(6000));
  player.Settle();
  EXPECT_EQ(GuildUpgrade::CurrentBuildingType, 5);
  EXPECT_THAT(guilds.UIQueue, IsEmpty());
  guilds.OpenGuildUpgrade(3);
  guilds.UnionHallRsp(SampleHall(6000));
  player.Settle();
  EXPECT_EQ(guilds.UIQueue.Count(), 1);
  // Building 3 is still waiting, so the panel keeps to building 5.
  EXPECT_EQ(GuildUpgrade::CurrentBuildingType, 5);
}

// Goes through the cases in which no panel may come: another activity's news, the lost city's news
// before its state is known, and its news while it is closed.
TEST_F(GuildWindow, TheLostCitysPanelIsLeftAloneByOtherActivitiesAndGoesWhenItCloses) {
  const auto notice = New<ActivityMgr::ActivityRetnObj>();
  notice->type = ActivityMgr::ActivityRetnType::ActivityNotify;
  notice->obj = uint32_t{530200005};
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Activity, notice);
  // Nor by the lost city before its state is known, nor while it is closed.
  notice->obj = GuildActivity::LostCityActivityId;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Activity, notice);
  player.Settle();
  EXPECT_FALSE(GuildMgr::Inst().GuildBattleMainSpriteL);
  NotifyActivityState closed;
  // No state is set, so it has the default 0, the value by which the next test closes the lost
  // city.
  closed.set_activityId(GuildActivity::LostCityActivityId);
  ActivityMgr::Inst().ActivityNotify(closed, false);
  notice->obj = GuildActivity::LostCityActivityId;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Activity, notice);
  // The panel loads over time, so its absence is checked only after a wait; a check made at once
  // would pass even with a load on its way.
  LetTimePass(0.5f);
  player.Settle();
  EXPECT_FALSE(GuildMgr::Inst().GuildBattleMainSpriteL);
  // With no panel to act on, both calls have to do nothing. There is nothing to compare
  // afterwards: getting through them is the check.
  GuildMgr::Inst().HideGuildBattleMain();
  GuildMgr::Inst().ShowGuildBattleMain();
}

TEST_F(GuildWindow, TheLostCitysPanelComesOnceWhileItIsOpenHidesShowsAndGoes) {
  // Sends the activity's news as the server would tell it: state 1 opens the lost city, state 0
  // closes it.
  const auto lostCity = [&](uint32_t state) {
    NotifyActivityState notice;
    notice.set_activityId(GuildActivity::LostCityActivityId);
    notice.set_state(state);
    notice.set_leftTime(600);
    ActivityMgr::Inst().ActivityNotify(notice, false);
  };
  GuildMgr& mgr = GuildMgr::Inst();
  // The panel comes only for a guild's member, so the player joins one before the news.
  Union_SyncInfoRsp member;
  member.set_union_id(1001);
  guilds.UnionSyncInfoRsp(member);
  lostCity(1);
  Await("the lost city's panel", [&] { return static_cast<bool>(mgr.GuildBattleMainSpriteL); });
  // Kept for two later checks: that repeated news leaves this very node in place, and that closing
  // destroys it.
  const Ref<Node> panel = mgr.GuildBattleMainSpriteL;
  ASSERT_TRUE(mgr.GuildBattleMain);
  EXPECT_EQ(panel->Parent(), ResMgr::Inst().root());
  EXPECT_TRUE(mgr.GuildBattleMain->GetNode()->IsActiveSelf());
  // The news again while it is open keeps the one panel.
  lostCity(1);
  // Time enough for a second panel to load, had one been asked for.
  LetTimePass(0.5f);
  EXPECT_EQ(mgr.GuildBattleMainSpriteL, panel);
  mgr.HideGuildBattleMain();
  EXPECT_FALSE(mgr.GuildBattleMain->GetNode()->IsActiveSelf());
  mgr.ShowGuildBattleMain();
  EXPECT_TRUE(mgr.GuildBattleMain->GetNode()->IsActiveSelf());
  lostCity(0);
  // The manager lets go of the panel at once, while the node itself is destroyed a little later,
  // hence the short wait before the last check.
  EXPECT_FALSE(mgr.GuildBattleMainSpriteL);
  EXPECT_FALSE(mgr.GuildBattleMain);
  LetTimePass(0.1f);
  // The test still holds this Ref, and yet it turns false: a Ref does not keep its node alive.
  EXPECT_FALSE(panel);  // destroyed

  // The end of the module, or a new login, takes it away too.
  lostCity(1);
  Await("the lost city's panel again", [&] { return static_cast<bool>(mgr.GuildBattleMainSpriteL); });
  mgr.Reset();
  EXPECT_FALSE(mgr.GuildBattleMainSpriteL);
  lostCity(1);
  Await("the lost city's panel once more", [&] { return static_cast<bool>(mgr.GuildBattleMainSpriteL); });
  mgr.UnInit();
  EXPECT_FALSE(mgr.GuildBattleMainSpriteL);
  guilds.Init();

  // Closed while it still loads, it never comes.
  lostCity(1);
  // Sent directly after the opening, while the panel is still loading. The load that ends later
  // has to be dropped, not shown.
  lostCity(0);
  LetTimePass(0.5f);
  EXPECT_FALSE(mgr.GuildBattleMainSpriteL);
  EXPECT_FALSE(mgr.GuildBattleMain);
}

// The battle is between guilds: a role with none sees no panel until he joins one, and it goes when he leaves.
TEST_F(GuildWindow, TheLostCitysPanelStandsOnlyForAGuildsMember) {
  const auto lostCityOpens = [] {
    NotifyActivityState open;
    open.set_activityId(GuildActivity::LostCityActivityId);
    open.set_state(1);
    open.set_leftTime(600);
    ActivityMgr::Inst().ActivityNotify(open, false);
  };
  GuildMgr& mgr = GuildMgr::Inst();
  lostCityOpens();
  Union_SyncInfoRsp member;
  member.set_union_id(1001);
  // No news of the lost city follows the joining, so becoming a member must itself bring up the
  // panel of a battle that is already open.
  guilds.UnionSyncInfoRsp(member);
  Await("the lost city's panel", [&] { return static_cast<bool>(mgr.GuildBattleMain); });
  guilds.UnionNotifyBeKick({});
  // The panel goes within the call, with no wait, unlike its coming, which has to load.
  EXPECT_FALSE(mgr.GuildBattleMainSpriteL) << "sent away from the guild";
  // Told of the battle again, he still sees none.
  lostCityOpens();
  LetTimePass(0.5f);
  player.Settle();
  EXPECT_FALSE(mgr.GuildBattleMainSpriteL) << "no guild";
}

// The panel belongs to the main screen: a dialog or a scene that hides the main screen hides it too.
TEST_F(GuildWindow, TheLostCitysPanelGoesAsideWithTheMainScreen) {
  Union_SyncInfoRsp member;
  member.set_union_id(1001);
  guilds.UnionSyncInfoRsp(member);
  NotifyActivityState open;
  open.set_activityId(GuildActivity::LostCityActivityId);
  open.set_state(1);
  open.set_leftTime(600);
  ActivityMgr::Inst().ActivityNotify(open, false);
  GuildMgr& mgr = GuildMgr::Inst();
  Await("the lost city's panel", [&] { return static_cast<bool>(mgr.GuildBattleMain); });
  // Sees looks at what is on the screen, whereas the earlier tests ask whether the panel exists.
  // Here it goes on existing and is only hidden.
  ASSERT_TRUE(player.Sees("Lost city"));
  UIMgr::Inst().HideAllUI();
  player.Settle();
  EXPECT_FALSE(player.Sees("Lost city"));
  // Death and relive, meanwhile, do not bring it back over the hidden screen.
  mgr.HideGuildBattleMain();
  mgr.ShowGuildBattleMain();
  EXPECT_FALSE(player.Sees("Lost city"));
  UIMgr::Inst().ShowLastUI();
  player.Settle();
  EXPECT_TRUE(player.Sees("Lost city"));
  // One that comes while the main screen is hidden waits for it too.
  open.set_state(0);
  // Closing the lost city removes the panel, so that the next opening loads a new one while the
  // main screen is hidden.
  ActivityMgr::Inst().ActivityNotify(open, false);
  UIMgr::Inst().HideAllUI();
  open.set_state(1);
  ActivityMgr::Inst().ActivityNotify(open, false);
  // Waits until the new panel exists. Only then does not seeing it mean that it is hidden and not
  // merely still loading.
  Await("the lost city's panel again", [&] { return static_cast<bool>(mgr.GuildBattleMain); });
  player.Settle();
  EXPECT_FALSE(player.Sees("Lost city"));
  UIMgr::Inst().ShowLastUI();
  player.Settle();
  EXPECT_TRUE(player.Sees("Lost city"));
}

TEST_F(GuildWindow, AMemberBrowsingTheListWritesOnlyToTheLeaderOfAnotherChosenGuild) {
  ShowHall(6000, 5);
  player.Close(WinID::Guild);
  // The mode is static and outlives the window, so it is set before the list arrives and put back
  // at the end of the test.
  GuildList::CurrentMode = GuildList::Mode::GUILD;
  Union_ListRsp list;
  list.mutable_page_info().set_page_index(1);
  list.mutable_page_info().set_page_total(1);
  // 1001 is the player's own guild and 1002 another. Their leaders' ids are 501001 and 501002.
  for (const uint32_t id : {1001u, 1002u}) {
    UnionProto& guild = list.mutable_page_info().mutable_lst().union_lst().Emplace();
    guild.set_union_id(id);
    guild.set_apply(1);
    guild.set_leader_cid(500000 + id);
    guild.set_leader_name("Leader " + std::to_string(id));
  }
  guilds.UnionListRsp(list);
  player.Settle();
  const Ref<GuildList> page = Window()->VGuildList;
  EXPECT_FALSE(page->BJoin->IsShown());
  EXPECT_FALSE(page->BOneKeyJoin->IsShown());
  EXPECT_FALSE(page->BCreate->IsShown());
  EXPECT_FALSE(page->LNoticeDefault->IsShown());
  EXPECT_FALSE(page->BContact->IsShown());
  // Both guilds have apply set, and yet the row's flag stays hidden while a member browses.
  EXPECT_FALSE(page->LIGuild->CellAt<GuildListItem>(1)->LFlag->IsActiveSelf());
  // Called directly, since the button is hidden and cannot be tapped. With no guild chosen, and
  // below with the player's own chosen, it has to do nothing; one check after both calls covers
  // the two.
  page->ContactEvent();
  player.Tap(page->LIGuild->getBaseItem(0)->GetNode());
  EXPECT_FALSE(page->BContact->IsShown());
  page->ContactEvent();
  EXPECT_FALSE(player.Shows(WinID::Social));
  player.Tap(page->LIGuild->getBaseItem(1)->GetNode());
  ASSERT_TRUE(page->BContact->IsShown());
  player.Tap("Write to its leader");
  EXPECT_TRUE(player.Shows(WinID::Social));
  GuildList::CurrentMode = GuildList::Mode::NOGUILD;
}

// A notice is what a member typed, and reads as typed wherever it is shown: its brackets colour nothing, as in chat.
TEST_F(GuildWindow, ANoticeReadsAsTypedInTheHallAndInTheList) {
  // Holds brackets of three sorts: plain words, a colour with its end mark, and a style. Labels
  // that read such marks would swallow some of them.
  constexpr char kTyped[] = "Meet at [the mill] [ff0000]red[-] [b]now[/b]";
  Union_HallRsp hall = SampleHall(6000);
  hall.mutable_info().set_notice(kTyped);
  guilds.UnionHallRsp(hall);
  player.Open(WinID::Guild, OpenOn(WPGuild::OpenType::HALL));
  const Ref<sp2dUILabel> inTheHall = Hall()->LGuildNotice;
  EXPECT_EQ(inTheHall->GetText(), kTyped);
  // Equal text is not enough: the label must also have its marks turned off, so that the brackets
  // are drawn as letters.
  EXPECT_FALSE(inTheHall->SupportEncoding()) << "the hall's notice takes colours from the keyboard";

  player.Close(WinID::Guild);
  GuildList::CurrentMode = GuildList::Mode::GUILD;
  Union_ListRsp list;
  list.mutable_page_info().set_page_index(1);
  list.mutable_page_info().set_page_total(1);
  UnionProto& guild = list.mutable_page_info().mutable_lst().union_lst().Emplace();
  guild.set_union_id(1002);
  guild.set_notice(kTyped);
  guilds.UnionListRsp(list);
  player.Settle();
  const Ref<GuildList> page = Window()->VGuildList;
  // The list shows the notice of the chosen guild, so a row has to be touched first.
  player.Tap(page->LIGuild->getBaseItem(0)->GetNode());
  EXPECT_EQ(page->LNotice->GetText(), kTyped);
  EXPECT_FALSE(page->LNotice->SupportEncoding()) << "the list's notice takes colours from the keyboard";
  GuildList::CurrentMode = GuildList::Mode::NOGUILD;
}

// A list row's background: its camp's own, lit only while the row is the chosen one.
std::string LookOf(const Ref<GuildListItem>& cell) {
  // Each background that is on adds its own word, so a row that wrongly shows two reads as "light
  // light-lit " and fails the comparison with a single one.
  std::string look;
  if (cell->IMGCampLight->IsActiveSelf()) look += "light ";
  if (cell->IMGCampLightHL->IsActiveSelf()) look += "light-lit ";
  if (cell->IMGCampDark->IsActiveSelf()) look += "dark ";
  if (cell->IMGCampDarkHL->IsActiveSelf()) look += "dark-lit ";
  return look;
}

TEST_F(GuildWindow, EachListRowWearsItsCampsBackgroundLitOnlyWhileChosen) {
  Union_ListRsp list;
  list.mutable_page_info().set_page_index(1);
  list.mutable_page_info().set_page_total(1);
  // Camp 1 makes row 0 the light one, and camp 2 makes row 1 the dark one.
  for (const int camp : {1, 2}) {
    UnionProto& guild = list.mutable_page_info().mutable_lst().union_lst().Emplace();
    guild.set_union_id(static_cast<uint32_t>(1000 + camp));
    guild.set_camp_id(camp);
    guild.set_level(1);
  }
  UnionProto& described = list.mutable_page_info().mutable_lst().union_lst()[1];
  described.set_name("Iron Oath");
  described.set_level(2);
  described.set_cur_count(9);
  described.set_lev_limit(20);
  described.set_leader_name("Ben Alder");
  described.set_icon_id(12);
  list.mutable_page_info().mutable_lst().union_lst()[0].set_icon_id(100);  // no such badge
  guilds.UnionListRsp(list);
  player.Settle();
  const auto cell = [&](int place) { return Window()->VGuildList->LIGuild->CellAt<GuildListItem>(place); };
  // A row reads the guild's number, name, level, members of its level's places, join level and leader.
  EXPECT_EQ(cell(1)->LNO->GetText(), "1002");
  EXPECT_EQ(cell(1)->LGuildName->GetText(), "Iron Oath");
  EXPECT_EQ(cell(1)->LLevel->GetText(), "2");
  EXPECT_EQ(cell(1)->LPersonNum->GetText(), Format("9/{0}", guilds.MemberLimit(2)));
  // Guards the check above it: if levels 1 and 2 had the same limit, a row that used the wrong
  // level would go unnoticed.
  EXPECT_NE(guilds.MemberLimit(2), guilds.MemberLimit(1));
  EXPECT_EQ(cell(1)->LLevelLow->GetText(), "20");
  EXPECT_EQ(cell(1)->LGuildMasterName->GetText(), "Ben Alder");
  ASSERT_TRUE(cell(1)->Badge->GetNode()->IsActiveSelf());
  EXPECT_EQ(cell(1)->Badge->IMGFront->SpriteName(), guilds.GuildBadgeList[12].Front);
  EXPECT_FALSE(cell(0)->Badge->GetNode()->IsActiveSelf());
  EXPECT_EQ(LookOf(cell(0)), "light ");
  EXPECT_EQ(LookOf(cell(1)), "dark ");
  EXPECT_TRUE(cell(0)->IMGCampL->IsActiveSelf());
  EXPECT_FALSE(cell(0)->IMGCampD->IsActiveSelf());
  EXPECT_TRUE(cell(1)->IMGCampD->IsActiveSelf());
  EXPECT_FALSE(cell(1)->IMGCampL->IsActiveSelf());
  player.Tap(cell(1)->GetNode());
  EXPECT_EQ(LookOf(cell(0)), "light ");
  EXPECT_EQ(LookOf(cell(1)), "dark-lit ");
  // Choosing the other row has to do two things: light that one and put this one out.
  player.Tap(cell(0)->GetNode());
  EXPECT_EQ(LookOf(cell(0)), "light-lit ");
  EXPECT_EQ(LookOf(cell(1)), "dark ");
}

TEST_F(GuildWindow, TheListAndTheHallFitASmallScreen) {
  // A named object, so that the small screen lasts to the end of the test; an unnamed one would be
  // gone at the end of its own statement.
  const OffScreen small(854, 480);
  Union_ListRsp list;
  list.mutable_page_info().set_page_index(1);
  list.mutable_page_info().set_page_total(2);
  for (const uint32_t id : {1001u, 1002u, 1003u, 1004u}) {
    UnionProto& guild = list.mutable_page_info().mutable_lst().union_lst().Emplace();
    guild.set_union_id(id);
    // Long names for guild and leader fill the columns, where a text too wide would be cut.
    guild.set_name("Stormcrows of the North");
    guild.set_leader_name("Wren Castell");
    guild.set_level(2);
    // The camps alternate from row to row, 1001 giving 2 and 1002 giving 1, so both backgrounds
    // are in the picture. The badges run from 1 to 4.
    guild.set_camp_id(static_cast<int>(id % 2 + 1));
    guild.set_icon_id(static_cast<int>(id % 100));
  }
  guilds.UnionListRsp(list);
  player.Settle();
  Photograph("guild-list-854");
  // CutTexts gathers the texts that do not fit their place. It is asked again for each panel, as
  // it can speak only of what is on the screen at the time.
  EXPECT_THAT(player.CutTexts(), IsEmpty());
  Window()->OpenGuildCreate();
  player.Settle();
  Photograph("guild-create-854");
  EXPECT_THAT(player.CutTexts(), IsEmpty());
  player.Close(WinID::Guild);
  ShowHall(6000, 1);
  Photograph("guild-hall-854");
  EXPECT_THAT(player.CutTexts(), IsEmpty());
  Hall()->ShowGuildManage();
  player.Settle();
  Photograph("guild-buildings-854");
  EXPECT_THAT(player.CutTexts(), IsEmpty());
}

}  // namespace
}  // namespace kelm
