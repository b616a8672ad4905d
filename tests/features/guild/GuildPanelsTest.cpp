// The guild window's smaller panels: the badge change, the join conditions with their bounds, handing the guild over
// and dissolving it, the building upgrades, the coup's two views and its countdown, and the guide's entries.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Activity.h"
#include "config/tables/Constant.h"
#include "config/tables/Guild.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildBadge.h"
#include "features/guild/GuildData.h"
#include "features/guild/windows/GuildChangeBadge.h"
#include "features/guild/windows/GuildCoup.h"
#include "features/guild/windows/GuildDissolveDialog.h"
#include "features/guild/windows/GuildGuide.h"
#include "features/guild/windows/GuildGuideActivityItem.h"
#include "features/guild/windows/GuildGuideWelfareItem.h"
#include "features/guild/windows/GuildHall.h"
#include "features/guild/windows/GuildIconItem.h"
#include "features/guild/windows/GuildSetup.h"
#include "features/guild/windows/GuildTransferDialog.h"
#include "features/guild/windows/GuildTransferItem.h"
#include "features/guild/windows/GuildUpgrade.h"
#include "features/guild/windows/GuildUpgradeItem.h"
#include "features/guild/windows/UIGuild.h"
#include "protocol/Attributes.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Layout.h"
#include "tests/support/Pictures.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

using testing::IsEmpty;

// Hall() is the record that nearly every test starts from: a level 2 guild with badge 37, join
// level 10, join type 1, 12000 funds and two vice-presidents. The tests feed such replies into
// GuildData, directly through ShowHall or as the sandbox server's answer, then work the panels and
// check both the request that goes out and what is shown after the reply. Later expectations rest
// on these figures, so a change here moves them: 12000 returns in the upgrade panel's funds text,
// 10 in the level that closing the setup sends.
Union_HallRsp Hall() {
  Union_HallRsp hall;
  UnionProto& info = hall.mutable_info();
  info.set_union_id(1001);
  info.set_name("Riverwatch");
  info.set_level(2);
  info.set_icon_id(37);
  info.set_lev_limit(10);
  info.set_join_type(1);
  hall.mutable_mgr().set_hall_lev(2);
  hall.mutable_mgr().set_shop_lev(1);
  hall.mutable_mgr().set_money(12000);
  // The order counts: Vic becomes row 0 of the transfer list and Vera row 1, and only Vic, with
  // state 1, is treated as online.
  for (const auto& [name, state] : {std::pair{"Vic", 1}, {"Vera", 0}}) {
    UnionViceSimpleProto& vice = hall.mutable_vice().vice_info().Emplace();
    // name is a const char* here, so one side is made a std::string to compare the text and not
    // the addresses.
    vice.set_cid(name == std::string("Vic") ? 800001 : 800002);
    vice.set_name(name);
    vice.set_state(state);
  }
  return hall;
}

class GuildPanels : public InWorld {
 protected:
  // Puts the post and then the hall record straight into GuildData, with no request awaited, and
  // settles so that callers can use Window() on the next line. The default duty of 1 may hand the
  // guild over; 2 is a vice-president. Calling it again replaces the record, which is how a test
  // moves to another hall.
  void ShowHall(const Union_HallRsp& hall = Hall(), int duty = 1) {
    Union_SyncInfoRsp sync;
    sync.set_union_id(1001);
    sync.set_union_duty(duty);
    guilds.UnionSyncInfoRsp(sync);
    guilds.UnionHallRsp(hall);
    player.Settle();
  }
  Ref<UIGuild> Window() { return player.Window<UIGuild>(WinID::Guild); }
  // Reads the expected text from the same table by id, so that rewording a message does not break
  // the tests.
  std::string Message(int id) { return Utility::getMsgContentFromId(id); }

  // The one instance that the panels read too: what a test writes through it is what they show.
  GuildData& guilds = GuildData::Inst();
};

TEST_F(GuildPanels, TheBadgePanelStartsFromTheHallsBadgeAndSendsOnlyANewOne) {
  ShowHall();
  player.Tap(Window()->VGuildHall->BGuildBadge->GetNode());
  const Ref<GuildChangeBadge> panel = Window()->VGuildChangeBadge;
  ASSERT_TRUE(panel->IsShown());
  // The price is read from the config and not written out, because the test raises it further
  // down.
  const int price = guilds.GetConstantConfig()->changeBadgeSpend;
  EXPECT_EQ(panel->LCost->GetText(), Format("A new badge costs {0} guild funds.", price));
  EXPECT_TRUE(panel->LIBadge->CellAt<GuildIconItem>(37)->IMGHL->IsActiveSelf());
  // Badge 37 is both chosen and worn at this point, so the button only raises a message and
  // nothing may be sent.
  player.Tap("Change");
  EXPECT_EQ(player.Alert(), Message(100481));
  EXPECT_EQ(server.Unexpected<Union_ChangeIconReq>(), 0);

  // The row number doubles as the badge id: touching row 35 is what puts 35 into the request.
  player.Tap(panel->LIBadge->getBaseItem(35)->GetNode());
  EXPECT_FALSE(panel->LIBadge->CellAt<GuildIconItem>(37)->IMGHL->IsActiveSelf());
  player.Tap("Change");
  EXPECT_EQ(server.Expect<Union_ChangeIconReq>().icon_id(), 35);
  // The panel closes as the request goes out, before the reply is given.
  EXPECT_FALSE(panel->IsShown());
  Union_ChangeIconRsp reply;
  reply.set_icon_id(35);
  reply.set_money(11500);
  server.Reply(reply);
  player.Settle();
  // The new badge comes from the reply into the stored hall record, and the next opening lights 35
  // from there.
  EXPECT_EQ(guilds.UnionHallData()->info().icon_id(), 35);
  // The price is the template's format on every opening, not the text of the last one.
  guilds.GetConstantConfig()->changeBadgeSpend = price + 200;
  player.Tap(Window()->VGuildHall->BGuildBadge->GetNode());
  EXPECT_EQ(panel->LCost->GetText(), Format("A new badge costs {0} guild funds.", price + 200));
  EXPECT_TRUE(panel->LIBadge->CellAt<GuildIconItem>(35)->IMGHL->IsActiveSelf());
}

TEST_F(GuildPanels, TheJoinLevelStaysWithinZeroAndTheMaximumFromAnyStart) {
  // The upper bound comes from the config, so the cases below are written relative to it.
  const int top = ConfigMgr::GetConstantConstantCfg(130100025)->constantdata;
  struct Case {
    int start;
    int afterMinus;
    int afterPlus;  // from the start
  };
  // A touch moves the level by 5, and the two ends differ. Going down is cut off at 0: from 3 it
  // gives 0, not -2. Going up is refused when it would pass the maximum: from top - 2 the sum
  // would be top + 3, so the level stays at top - 2 and does not move to top.
  for (const Case& test : {Case{0, 0, 5}, Case{3, 0, 8}, Case{top, top - 5, top}, Case{top - 2, top - 7, top - 2}}) {
    Union_HallRsp hall = Hall();
    hall.mutable_info().set_lev_limit(test.start);
    ShowHall(hall);
    Window()->OpenGuildSetup();
    const Ref<GuildSetup> setup = Window()->VGuildSetup;
    setup->ReduceEvent();
    EXPECT_EQ(setup->JoinLevel, test.afterMinus) << test.start;
    EXPECT_EQ(setup->LLevelLimit->GetText(), ToText(test.afterMinus));
    // Opening again takes the level back from the hall record, so the plus counts from the start
    // and not from the minus's result: from 3, the minus gives 0, the reopening 3, the plus 8.
    Window()->OpenGuildSetup();
    setup->AddEvent();
    EXPECT_EQ(setup->JoinLevel, test.afterPlus) << test.start;
    // Closing is what sends the level, even when the touch left it unchanged, as it does from top.
    setup->CloseEvent();
    EXPECT_EQ(server.Expect<Union_SetConditionReq>().level(), test.afterPlus);
    server.Reply(Union_SetConditionRsp());
    player.Settle();
  }
}

TEST_F(GuildPanels, ClosingTheSetupSavesAndAnyTypeButOneNeedsApproval) {
  Union_HallRsp hall = Hall();
  // Type 0 is neither of the two types that the panel sends, which makes it the case for the
  // fallback.
  hall.mutable_info().set_join_type(0);
  ShowHall(hall);
  player.Tap(Window()->VGuildHall->BSet->GetNode());
  const Ref<GuildSetup> setup = Window()->VGuildSetup;
  EXPECT_TRUE(setup->IMGCheckHook->IsActiveSelf());
  EXPECT_FALSE(setup->IMGNoCheckHook->IsActiveSelf());
  EXPECT_FALSE(setup->BSave->IsShown());
  EXPECT_TRUE(setup->POtherSet->IsActiveSelf());
  player.Tap("Done");
  // Nothing was touched, yet closing still sends: the level as it was, 10, and the type as the
  // panel showed it. The stored 0 goes out as 2.
  auto request = server.Expect<Union_SetConditionReq>();
  EXPECT_EQ(request.level(), 10);
  EXPECT_EQ(request.type(), 2);
  server.Reply(Union_SetConditionRsp());
  player.Settle();
  EXPECT_FALSE(setup->IsShown());
  // The reply carries no fields, so the record can only have taken the type from what was sent.
  EXPECT_EQ(guilds.UnionHallData()->info().join_type(), 2);

  player.Tap(Window()->VGuildHall->BSet->GetNode());
  player.Tap("At once");
  setup->AddEvent();
  player.Tap("Done");
  request = server.Expect<Union_SetConditionReq>();
  // One touch of the plus on the stored 10 gives 15; the refusal below must leave 10 in the
  // record.
  EXPECT_EQ(request.level(), 15);
  EXPECT_EQ(request.type(), 1);
  // A refusal keeps the record as it was.
  server.Reply(WithReturnCode<Union_SetConditionRsp>(ERetCode::RET_UNION_HAS_NO_PERMISSION));
  player.Settle();
  EXPECT_EQ(player.Alert(), "Your post does not allow that.");
  EXPECT_EQ(guilds.UnionHallData()->info().lev_limit(), 10);

  // A vice-president sets the conditions, but cannot give the guild away.
  ShowHall(Hall(), 2);
  Window()->OpenGuildSetup();
  EXPECT_FALSE(setup->POtherSet->IsActiveSelf());
}

TEST_F(GuildPanels, TheGuildGoesOnlyToAnOnlineViceAndOnlyWhenOneIsChosen) {
  Union_HallRsp lonely = Hall();
  // With no vice-president at all the dialog does not open: a message comes up and the setup
  // stays.
  lonely.mutable_vice().vice_info().Clear();
  ShowHall(lonely);
  Window()->OpenGuildSetup();
  player.Tap("Hand over");
  EXPECT_EQ(player.Alert(), Message(100378));
  EXPECT_TRUE(Window()->VGuildSetup->IsShown());
  EXPECT_FALSE(Window()->VGuildTransferDialog->IsShown());

  ShowHall();
  Window()->OpenGuildSetup();
  player.Tap("Hand over");
  const Ref<GuildTransferDialog> dialog = Window()->VGuildTransferDialog;
  ASSERT_TRUE(dialog->IsShown());
  EXPECT_FALSE(Window()->VGuildSetup->IsShown());
  // Going on to the transfer hides the setup without saving it, unlike "Done", which sends the
  // conditions.
  EXPECT_EQ(server.Unexpected<Union_SetConditionReq>(), 0);
  // With no row chosen the confirm button does nothing, and the dialog stays open for a choice.
  player.Tap(dialog->GetNode()->FindInTree("BConfirm"));
  EXPECT_TRUE(dialog->IsShown());
  // The cell is looked up anew on each use, because the list is drawn again between the touches.
  const auto cell = [&](int row) { return dialog->LI->CellAt<GuildTransferItem>(row); };
  // The offline vice-president is greyed; the online one is not.
  EXPECT_TRUE(cell(1)->LNameGray->IsActiveSelf());
  // Each row has two name labels, one plain and one grey, and exactly one of them is on. The name
  // is therefore read from LName for Vic and from LNameGray for Vera.
  EXPECT_FALSE(cell(1)->LName->GetNode()->IsActiveSelf());
  EXPECT_TRUE(cell(1)->IMGN->IsGrey());
  EXPECT_TRUE(cell(0)->LName->GetNode()->IsActiveSelf());
  EXPECT_FALSE(cell(0)->LNameGray->IsActiveSelf());
  EXPECT_FALSE(cell(0)->IMGN->IsGrey());
  EXPECT_EQ(cell(0)->LName->GetText(), "Vic");
  EXPECT_EQ(cell(1)->LNameGray->GetText(), "Vera");
  player.Tap(cell(0)->GetNode());
  EXPECT_TRUE(cell(0)->IMGHook->IsActiveSelf());
  // The list is drawn again with no row lit: the tick alone marks the choice.
  for (const int row : {0, 1}) {
    EXPECT_TRUE(cell(row)->IMGN->IsActiveSelf()) << row;
    EXPECT_FALSE(cell(row)->IMGHL->IsActiveSelf()) << row;
  }
  // The chosen row touched again changes nothing: it stays lit and ticked.
  player.Tap(cell(0)->GetNode());
  EXPECT_TRUE(cell(0)->IMGHL->IsActiveSelf());
  EXPECT_FALSE(cell(0)->IMGN->IsActiveSelf());
  EXPECT_TRUE(cell(0)->IMGHook->IsActiveSelf());
  // The offline row is refused with a message, and the earlier choice survives: the tick and
  // CurrentIndex stay on row 0.
  player.Tap(cell(1)->GetNode());
  EXPECT_EQ(player.Alert(), Message(100511));
  EXPECT_TRUE(cell(0)->IMGHook->IsActiveSelf());
  EXPECT_FALSE(cell(1)->IMGHook->IsActiveSelf());
  EXPECT_EQ(GuildTransferDialog::CurrentIndex, 0);
  player.Tap(dialog->GetNode()->FindInTree("BConfirm"));
  // 800001 is Vic's id from Hall(): the chosen row is turned into the member's id for the request.
  EXPECT_EQ(server.Expect<Union_TransReq>().trans_cid(), 800001u);
  // The dialog is already closed when the refusal arrives, so the refusal shows only as a message.
  EXPECT_FALSE(dialog->IsShown());
  server.Reply(WithReturnCode<Union_TransRsp>(ERetCode::RET_UNION_NOT_LEADER));
  player.Settle();
  EXPECT_EQ(player.Alert(), "Only the guild's leader may do that.");
  // Each opening forgets the last choice.
  Window()->OpenGuildTransferDialog();
  // CurrentIndex is static and would outlive the dialog's closing. Without the reset, a confirm
  // right after reopening would name the member chosen last time.
  EXPECT_EQ(GuildTransferDialog::CurrentIndex, GuildTransferDialog::kNoChoice);
}

TEST_F(GuildPanels, TheDissolveButtonWakesOnlyOnTheExactPhrase) {
  ShowHall();
  Window()->OpenGuildSetup();
  player.Tap("Dissolve");
  const Ref<GuildDissolveDialog> dialog = Window()->VGuildDissolveDialog;
  ASSERT_TRUE(dialog->IsShown());
  // The setup stays open beneath this dialog, whereas the transfer dialog replaces it.
  EXPECT_TRUE(Window()->VGuildSetup->IsShown());
  EXPECT_EQ(dialog->LName->GetText(), "Riverwatch (No. 1001)");
  const std::string phrase = Message(100386);
  // Case, a space on either side and an incomplete phrase each keep the button off, so the text is
  // compared as typed, without trimming. The first case needs a phrase with at least one small
  // letter, and the last one a phrase longer than four characters.
  for (const std::string& typed : {ToUpper(phrase), " " + phrase, phrase + " ", phrase.substr(0, 4)}) {
    player.Type("IConfirm", typed);
    EXPECT_FALSE(dialog->BConfirm->IsClickable()) << typed;
  }
  // The handler is called directly, past the sleeping button, while the field holds just the first
  // four characters. It must refuse by itself; the check for an unexpected request below covers
  // this call.
  dialog->ConfirmEvent();
  EXPECT_TRUE(dialog->BConfirm->GetNode()->GetComponent<Sprite>()->IsGrey());
  player.Type("IConfirm", phrase);
  EXPECT_TRUE(dialog->BConfirm->IsClickable());
  EXPECT_FALSE(dialog->BConfirm->GetNode()->GetComponent<Sprite>()->IsGrey());
  player.Settle();
  // Neither the direct call nor typing the right phrase may send anything: only the touch that
  // follows does.
  EXPECT_EQ(server.Unexpected<Union_DismissReq>(), 0);
  player.Tap(dialog->BConfirm->GetNode());
  server.Expect<Union_DismissReq>();
  server.Reply(WithReturnCode<Union_DismissRsp>(ERetCode::RET_UNION_NOT_LEADER));
  player.Settle();
  // A refused dissolution leaves the dialog open, unlike the transfer, which closes on sending.
  EXPECT_TRUE(dialog->IsShown());
  // Every opening starts over.
  Window()->OpenGuildDissolveDialog();
  EXPECT_EQ(dialog->IConfirm->GetText(), "");
  EXPECT_FALSE(dialog->BConfirm->IsClickable());
}

// A building's step needs the funds that it costs and says so, so that the panel shows one figure for both.
TEST_F(GuildPanels, EachStepNeedsTheFundsItCosts) {
  // Counts the steps really compared, so that the test cannot pass by skipping every one of them.
  int checked = 0;
  for (const auto& building : ConfigMgr::Inst().GuildBuilding.configs()) {
    for (const auto& step : building->upgrade) {
      const auto condition = ConfigMgr::GetGuildUpgradeConditionCfg(step.ConditionsId);
      // A step whose condition id has no row in the table has nothing to compare with.
      if (!condition) continue;
      EXPECT_EQ(condition->guildMoneyCondition, step.Spend) << building->buildingName;
      EXPECT_THAT(condition->upgradeWords, testing::HasSubstr(ToText(step.Spend))) << building->buildingName;
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

TEST_F(GuildPanels, TheUpgradePanelShowsTheNextStepOrTheTopAndAsksWhatever) {
  ShowHall();
  player.Tap(Window()->VGuildHall->BLevelUp->GetNode());
  const Ref<GuildUpgrade> panel = Window()->VGuildUpgrade;
  ASSERT_TRUE(panel->IsShown());
  EXPECT_EQ(GuildUpgrade::CurrentBuildingType, 1);
  // The hall at level 2 shows its second step: funds over the need give a bar past its end.
  const auto step = ConfigMgr::GetGuildUpgradeConditionCfg(171400102);
  EXPECT_EQ(panel->LCapitalCondition->GetText(), Format("12000/{0}", step->guildMoneyCondition));
  // States the premise of the bar's check: the funds exceed the need, so the plain ratio would be
  // above 1, and the bar must stop at 1.
  EXPECT_GT(12000, step->guildMoneyCondition);
  EXPECT_FLOAT_EQ(panel->PCapitalCondition->Value(), 1);
  EXPECT_EQ(panel->LNeedCapital->GetText(), "This step costs 5000 guild funds.");
  EXPECT_EQ(panel->LBaseCondition->GetText(), step->upgradeWords);
  EXPECT_EQ(panel->LBuildingFunction->GetText(), step->upgradeBuildingWords);
  // PMax holds the requirements of the next step and LMax the notice for the top level, so PMax is
  // on while there is still a step to take.
  EXPECT_TRUE(panel->PMax->IsActiveSelf());
  EXPECT_FALSE(panel->LMax->IsActiveSelf());
  // The list: each building with its picture, the chosen one lit.
  const auto item = [&](int row) { return panel->LIBuilding->CellAt<GuildUpgradeItem>(row); };
  // TypeIndex leads from a building's type to its row in the list, so the test does not depend on
  // the order of the rows.
  const int hall = panel->TypeIndex.GetOr(1);
  const int shop = panel->TypeIndex.GetOr(3);
  EXPECT_EQ(item(hall)->IMGBuildingIcon->SpriteName(), "guild_hall");
  EXPECT_EQ(item(shop)->IMGBuildingIcon->SpriteName(), "guild_shop");
  EXPECT_TRUE(item(hall)->Selected->IsActiveSelf());
  EXPECT_FALSE(item(hall)->UnSelected->IsActiveSelf());
  EXPECT_FALSE(item(shop)->Selected->IsActiveSelf());
  EXPECT_TRUE(item(shop)->UnSelected->IsActiveSelf());

  // The shop is chosen, then the hall's upgrade succeeds: the hall is chosen again, at its next step.
  player.Tap(panel->LIBuilding->getBaseItem(shop)->GetNode());
  EXPECT_EQ(GuildUpgrade::CurrentBuildingType, 3);
  EXPECT_TRUE(item(shop)->Selected->IsActiveSelf());
  EXPECT_FALSE(item(hall)->Selected->IsActiveSelf());
  // The reply is given to GuildData without a request. It names type 1 while the shop, type 3, is
  // chosen, and the panel follows the reply's type.
  Union_UpgradeRsp reply;
  reply.set_type(1);
  reply.set_level(3);
  reply.set_money(7000);
  guilds.UnionUpgradeRsp(reply);
  player.Settle();
  EXPECT_EQ(GuildUpgrade::CurrentBuildingType, 1);
  EXPECT_EQ(panel->LNeedCapital->GetText(), "This step costs 9000 guild funds.");

  // A building at or past its top shows the top; one below level 1 shows neither.
  struct Case {
    int level;
    bool requirements, top;
  };
  // The shop's top is level 3, and 7 stands for any level past it. The case of level 2 has to come
  // last: the checks after the loop read the panel as it leaves it, with the shop chosen, a step
  // still to take and 100 funds.
  for (const Case& test : {Case{3, false, true}, Case{7, false, true}, Case{0, false, false}, Case{2, true, false}}) {
    Union_UpgradeRsp shopAt;
    shopAt.set_type(3);
    shopAt.set_level(test.level);
    shopAt.set_money(100);
    guilds.UnionUpgradeRsp(shopAt);
    player.Settle();
    EXPECT_EQ(panel->PMax->IsActiveSelf(), test.requirements) << test.level;
    EXPECT_EQ(panel->LMax->IsActiveSelf(), test.top) << test.level;
  }
  // Funds short of the step's need fill the bar in part.
  EXPECT_EQ(panel->LCapitalCondition->GetText(), "100/4000");
  EXPECT_NEAR(panel->PCapitalCondition->Value(), 100.0f / 4000, 1e-4);
  // The upgrade asks whatever the funds; the server refuses.
  panel->UpgradeEvent();
  // The type is 3 because the shop's replies in the loop moved the choice from the hall to the
  // shop.
  EXPECT_EQ(server.Expect<Union_UpgradeReq>().type(), 3);
  server.Reply(WithReturnCode<Union_UpgradeRsp>(ERetCode::RET_UNION_MONEY_LACK));
  player.Settle();
  EXPECT_EQ(player.Alert(), "The guild's funds are too low.");
}

// Builds the coup record with two of five answers given. rspType selects the view: in these tests
// 4 brings the start view, 2 the follow view with the answer button and 3 the follow view without
// it.
Union_CoupInfoRsp Coup(int rspType, int leftSec) {
  Union_CoupInfoRsp reply;
  UnionCoupProto& coup = reply.mutable_info();
  coup.set_coup_name("Bram");
  coup.set_total(5);
  coup.set_rsp_coount(2);
  coup.set_left_sec(leftSec);
  coup.set_rsp_type(rspType);
  return reply;
}

TEST_F(GuildPanels, TheCoupShowsTheStartOrTheFollowViewWithItsCountdown) {
  ShowHall(Hall(), 5);
  const Ref<GuildCoup> panel = Window()->VGuildCoup;
  // The record alone opens the panel; the test touches nothing before it.
  guilds.UnionCoupInfoRsp(Coup(4, 600));
  player.Settle();
  ASSERT_TRUE(panel->IsShown());
  EXPECT_TRUE(panel->VBegin->IsActiveSelf());
  EXPECT_FALSE(panel->VFollow->IsActiveSelf());
  player.Tap("Start a coup");
  server.Expect<Union_StartCoupReq>();
  Union_StartCoupRsp started;
  // The reply to the start carries the whole coup, so the panel changes to the follow view without
  // asking again.
  started.mutable_info() = Coup(2, 3661).info();
  server.Reply(started);
  player.Settle();
  EXPECT_TRUE(panel->VFollow->IsActiveSelf());
  EXPECT_TRUE(panel->BFollow->IsShown());
  EXPECT_EQ(panel->LBeginName->GetText(), "Bram");
  EXPECT_EQ(panel->LFollowNum->GetText(), "Answers: 2/5");
  EXPECT_EQ(panel->LDes2->GetText(), "It succeeds when 5 members answer it.");
  // The countdown is the seconds left at InitTime less the time since then. Moving InitTime back
  // avoids waiting: 3661 - 61 = 3600 seconds, shown as 01:00:00.
  GuildCoup::InitTime = GameData::Inst().CurTime() - 61;
  panel->CountDownTime();
  EXPECT_EQ(panel->LLeftTime->GetText(), "Time left: 01:00:00");
  // 5000 seconds are more than the 3661 that were left; the difference of -1339 must show as zero
  // and not as a negative time.
  GuildCoup::InitTime = GameData::Inst().CurTime() - 5000;
  panel->CountDownTime();
  EXPECT_EQ(panel->LLeftTime->GetText(), "Time left: 00:00:00");

  player.Tap("Answer");
  server.Expect<Union_RspCoupReq>();
  server.Reply(Union_RspCoupRsp());
  player.Settle();
  // The reply has no fields, so the panel's side adds the player's own answer: 2 becomes 3.
  EXPECT_EQ(panel->LFollowNum->GetText(), "Answers: 3/5");
  EXPECT_FALSE(panel->BFollow->IsShown());

  // Any position but 2, 4 and 5 follows without the answer button.
  guilds.UnionCoupInfoRsp(Coup(3, 600));
  player.Settle();
  EXPECT_TRUE(panel->VFollow->IsActiveSelf());
  EXPECT_FALSE(panel->BFollow->IsShown());
}

// Adds to the guild panels what the guide's tests share: the guide itself and a way to press one
// entry by its id.
class GuildGuidePanel : public GuildPanels {
 protected:
  Ref<GuildGuide> Guide() { return Window()->VGuildGuide; }
  // Finds the entry's row by its id, brings it into view and touches its button, which is named
  // BGo in the activity list and BOpen in the welfare list. The guide must be on the page of the
  // given list. Pressing may close the whole window, so callers settle and look afterwards.
  void Press(const Ref<ListItemContainer>& list, int guidanceId) {
    for (int i = 0; i < list->m_ItemDatas.Count(); ++i) {
      if (As<GuildGuildanceConfig>(list->m_ItemDatas[i])->guidanceId != guidanceId) continue;
      // The entry may lie beyond the list's view: it is scrolled to first.
      list->selIndex = i;
      list->Show();
      player.Settle();
      const Ref<BaseItem> cell = list->getBaseItem(i);
      player.Tap(cell->GetNode()->FindInTree(list == Guide()->LIActivity ? "BGo" : "BOpen"));
      return;
    }
    // Reached only when no row has the id. Failing here points at the missing entry and not at a
    // later check.
    Fail("no entry {}", guidanceId);
  }
};

TEST_F(GuildGuidePanel, EachPageListsItsRowsAndAnEntryLeavesTheWindowForItsPlace) {
  // Two entries are added: type 3 belongs to neither page and must not be seen, while type 1 goes
  // to the activities with a trigger that leads nowhere.
  ConfigMgr::Inst().GuildGuildance.Put({.guidanceId = 170900090, .guidanceType = 3, .guidanceName = "Nowhere"});
  ConfigMgr::Inst().GuildGuildance.Put(
      {.guidanceId = 170900091, .guidanceType = 1, .guidanceName = "Idle", .triggerTpye = 5});
  // The camp is set and settled before the window opens, so that the client already has it when
  // the guide is shown.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 1);
  server.Settle();
  ShowHall();
  player.Tap("Activities");
  ASSERT_TRUE(Guide()->IsShown());
  EXPECT_TRUE(Guide()->LIActivity->IsShown());
  EXPECT_FALSE(Guide()->LIWelfare->IsShown());
  // Four rows: three of the table's own and the added "Idle".
  EXPECT_EQ(Guide()->LIActivity->m_ItemDatas.Count(), 4);
  EXPECT_FALSE(player.Sees("Nowhere"));
  const auto first = Guide()->LIActivity->CellAt<GuildGuideActivityItem>(0);
  EXPECT_EQ(first->LLevel->GetText(), "From level 10");
  EXPECT_EQ(first->LTime->GetText(), "All day");
  EXPECT_EQ(first->LName->GetText(), "Guild errands");
  EXPECT_EQ(first->LDes->GetText(), "The steward's errands for the guild.");

  // An entry of no known trigger only closes the window.
  Press(Guide()->LIActivity, 170900091);
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::Guild));

  // The welfare entry of the guild window opens it again as the guild button does: on the hall.
  ShowHall();
  // The activities are opened first so that the change of page is tested too: the welfare page
  // must switch the other list and its heading off.
  Window()->OpenGuildActivity();
  Window()->OpenGuildWelfare();
  EXPECT_EQ(Guide()->LIWelfare->m_ItemDatas.Count(), 2);
  EXPECT_TRUE(Guide()->LWelfare->IsActiveSelf());
  EXPECT_FALSE(Guide()->LActivity->IsActiveSelf());
  EXPECT_FALSE(Guide()->LIActivity->IsActiveSelf());
  // The flag is set after the page was drawn, so the page is opened once more to show it.
  guilds.RedPointFlagDict.GetOrAdd(170900005) = true;
  Window()->OpenGuildWelfare();
  // Each welfare entry shows its name and words, and its red point while it has news.
  for (int i = 0; i < Guide()->LIWelfare->m_ItemDatas.Count(); ++i) {
    const int id = As<GuildGuildanceConfig>(Guide()->LIWelfare->m_ItemDatas[i])->guidanceId;
    const auto cell = Guide()->LIWelfare->CellAt<GuildGuideWelfareItem>(i);
    EXPECT_EQ(cell->RedPoint->IsActiveSelf(), id == 170900005) << id;
    if (id != 170900002) continue;
    EXPECT_THAT(cell->LName->GetText(), testing::HasSubstr("Guild supplies"));
    EXPECT_EQ(cell->LDes->GetText(), "Envelopes of the guild and of its members.");
  }
  Press(Guide()->LIWelfare, 170900005);
  // Following an entry clears its red point.
  EXPECT_FALSE(guilds.RedPointFlagDict.GetOr(170900005));
  // The entry asks the server for the hall, and the window comes back only with the reply.
  server.Expect<Union_HallReq>();
  server.Reply(Hall());
  player.Settle();
  EXPECT_TRUE(Window()->VGuildHall->IsShown());

  // The supplies entry asks for the envelopes, whose reply opens their window.
  player.Tap("Welfare");
  Press(Guide()->LIWelfare, 170900002);
  server.Expect<Union_RedInfoReq>();
  // Even a reply without any envelopes opens their window.
  server.Reply(Union_RedInfoRsp());
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::GuildSupplies));
  EXPECT_FALSE(player.Shows(WinID::Guild));
}

// The guide's bar and close button stand where every panel has them: the bar along the top edge, the button in its
// right-hand corner, 7 and 6 units in.
TEST_F(GuildGuidePanel, TheCloseButtonStandsInTheCornerOfTheTitleBar) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 1);
  server.Settle();
  ShowHall();
  player.Tap("Welfare");
  ASSERT_TRUE(Guide()->IsShown());
  const Node& panel = *Guide()->GetNode();
  // Max() is the upper right corner, since y grows upwards here. Subtracting the button's corner
  // from the panel's gives the gaps: 7 from the right edge and 6 from the top.
  const Vec2 topRight = Drawn(panel).Max();
  EXPECT_EQ(topRight - Drawn(*panel.FindChild("Close")).Max(), Vec2(7, 6));
  EXPECT_EQ(Drawn(*panel.FindChild("TitleBar")).Max().y, topRight.y);
  player.Tap(Guide()->GetNode()->FindChild("Close"));
  EXPECT_FALSE(Guide()->IsShown());
}

// An activity's hours, the longest of them the cloud train's, end before its Go button.
TEST_F(GuildGuidePanel, AnActivitysHoursEndBeforeItsGoButton) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 1);
  server.Settle();
  ShowHall();
  player.Tap("Activities");
  ASSERT_TRUE(Guide()->LIActivity->IsShown());
  // Makes sure that the row with the longest hours is listed; without it the loop would measure
  // shorter texts only.
  ASSERT_TRUE(player.Sees("Every day, 21:00-22:00"));
  for (int i = 0; i < Guide()->LIActivity->m_ItemDatas.Count(); ++i) {
    const auto cell = Guide()->LIActivity->CellAt<GuildGuideActivityItem>(i);
    // A row outside the list's view may have no cell, and then there is nothing to measure.
    if (!cell) continue;
    EXPECT_FALSE(LiesOver(*cell->LTime->GetNode(), *cell->GetNode()->FindInTree("BGo"))) << cell->LTime->GetText();
  }
}

// Each kind of entry leads where its row says: on foot to an NPC, into a window, to the guild map's born point, or
// to a guild NPC.
TEST_F(GuildGuidePanel, EachKindOfEntryLeadsToItsOwnPlace) {
  struct Case {
    int guidanceId;
    int trigger;
    // For trigger 3 this holds a map's id and not an NPC's.
    int npc;
    int window;  // 0 for none
    enumMapFindCrossType route;
    int targetId;
    // A target of 0, here or in targetId, is not compared.
    int targetMap;
  };
  constexpr int kSteward = 240189902;
  constexpr int kGuildhold = 210189001;
  // Triggers 1 and 4 both end in a walk to the NPC. Trigger 3 gives its id as the map to reach, so
  // kGuildhold goes in as npc and is expected back as targetMap. Trigger 2 opens a window and must
  // leave no route.
  const Case cases[] = {
      {170900094, 1, kSteward, 0, enumMapFindCrossType::NPC, kSteward, 0},
      {170900095, 4, kSteward, 0, enumMapFindCrossType::NPC, kSteward, 0},
      {170900096, 3, kGuildhold, 0, enumMapFindCrossType::MapPoint, 0, kGuildhold},
      {170900097, 2, 0, static_cast<int>(WinID::Package), enumMapFindCrossType::None, 0, 0},
  };
  for (const Case& test : cases) {
    ConfigMgr::Inst().GuildGuildance.Put({.guidanceId = test.guidanceId,
                                          .guidanceType = 1,
                                          .guidanceName = "Somewhere",
                                          .triggerTpye = test.trigger,
                                          .cognateNpcId = test.npc,
                                          .cognateUI = test.window});
  }
  // The guild map's born point is its camp's.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 1);
  server.Settle();
  for (const Case& test : cases) {
    // The route lives in a single shared object. Without the reset, the route of one case could
    // pass for the next one's, and the window case, which expects None, would find the map route
    // before it.
    MapFindCross::Inst().reset();
    // Following an entry closes the guild window, so each round has to bring it up again.
    ShowHall();
    player.Tap("Activities");
    Press(Guide()->LIActivity, test.guidanceId);
    player.Settle();
    EXPECT_FALSE(player.Shows(WinID::Guild)) << test.guidanceId;
    const MapFindCross& route = MapFindCross::Inst();
    EXPECT_EQ(route.type, test.route) << test.guidanceId;
    if (test.targetId != 0) EXPECT_EQ(route.targetId, test.targetId) << test.guidanceId;
    if (test.targetMap != 0) EXPECT_EQ(route.targetMapId, test.targetMap) << test.guidanceId;
    if (test.window != 0) {
      EXPECT_TRUE(player.Shows(static_cast<WinID>(test.window))) << test.guidanceId;
      // The opened window is closed so that it does not lie over the guild window of whatever
      // follows.
      player.Close(static_cast<WinID>(test.window));
    }
  }
}

TEST_F(GuildGuidePanel, AnEntryOutsideItsActivitysHoursStaysPut) {
  // One activity opens on no day; the other all day, every day.
  ConfigMgr::Inst().ActivityDaily.Put({.activeId = 530200098, .openTime = "00:00", .openingTime = 60});
  // 1440 minutes from 00:00 fill the whole day, and all seven days are named, so the result does
  // not depend on when the test runs. The same holds for the other activity, which has no day at
  // all.
  ConfigMgr::Inst().ActivityDaily.Put(
      {.activeId = 530200099, .openCycle = "1,2,3,4,5,6,7", .openTime = "00:00", .openingTime = 1440});
  for (const auto& [id, activity] : {std::pair{170900092, 530200098}, {170900093, 530200099}}) {
    ConfigMgr::Inst().GuildGuildance.Put(
        {.guidanceId = id, .guidanceType = 1, .guidanceName = "Watch", .triggerTpye = 5, .cognateActiveId = activity});
    // Both entries start with a red point, so that the test can tell a press that was followed
    // from one that was refused.
    guilds.RedPointFlagDict.GetOrAdd(id) = true;
  }
  ShowHall();
  player.Tap("Activities");
  Press(Guide()->LIActivity, 170900092);
  player.Settle();
  EXPECT_EQ(player.Alert(), Message(100795));
  // A refused entry keeps its red point and leaves the window open, which is why the second entry
  // can be pressed without showing the hall again.
  EXPECT_TRUE(guilds.RedPointFlagDict.GetOr(170900092));
  EXPECT_TRUE(player.Shows(WinID::Guild));
  Press(Guide()->LIActivity, 170900093);
  player.Settle();
  EXPECT_FALSE(guilds.RedPointFlagDict.GetOr(170900093));
  EXPECT_FALSE(player.Shows(WinID::Guild));
}

TEST_F(GuildPanels, ThePanelsLookRightOnBothScreens) {
  // The same round runs at two sizes, because a text that fits the larger screen may be cut on the
  // smaller one.
  for (const auto& [width, height] : {std::pair{1280, 720}, {854, 480}}) {
    const OffScreen screen(width, height);
    ShowHall();
    // Settles before the picture, so that the panel just opened is drawn, then requires that no
    // text on the screen is cut. The name and the width go into the picture's name, as in
    // guild-badge-1280.
    const auto shoot = [&](const char* name) {
      player.Settle();
      Photograph(Format("guild-{0}-{1}", name, width));
      EXPECT_THAT(player.CutTexts(), IsEmpty()) << name;
    };
    Window()->OpenGuildChangeBadge();
    shoot("badge");
    // The panel is hidden before the next one opens, so that it does not show in the next picture.
    Window()->VGuildChangeBadge->Hide();
    Window()->OpenGuildUpgrade(1);
    shoot("upgrade");
    Window()->VGuildUpgrade->Hide();
    Window()->OpenGuildSetup();
    shoot("setup");
    Window()->OpenGuildTransferDialog();
    shoot("transfer");
    Window()->VGuildTransferDialog->Hide();
    Window()->OpenGuildDissolveDialog();
    shoot("dissolve");
    Window()->VGuildDissolveDialog->Hide();
    Window()->VGuildSetup->Hide();
    // The follow view is the fuller of the two, and 3661 seconds give a countdown with hours,
    // minutes and seconds.
    guilds.UnionCoupInfoRsp(Coup(2, 3661));
    shoot("coup");
    Window()->VGuildCoup->Hide();
    Window()->OpenGuildActivity();
    shoot("guide");
    // Closes the window so that the next round opens it at the other size.
    player.Close(WinID::Guild);
  }
}

}  // namespace
}  // namespace kelm
