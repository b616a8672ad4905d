// The supplies window: grabbing the guild's envelope with its countdown and its one refresh, sending envelopes
// against the day's limit, and the records and rich rank that open with their replies.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Guild.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/chat/broadcast/RumorItem.h"
#include "features/chat/broadcast/RumorMgr.h"
#include "features/guild/GuildData.h"
#include "features/guild/windows/supplies/GuildSuppliesMime.h"
#include "features/guild/windows/supplies/GuildSuppliesMimeItem.h"
#include "features/guild/windows/supplies/GuildSuppliesPresent.h"
#include "features/guild/windows/supplies/GuildSuppliesPresentDialog.h"
#include "features/guild/windows/supplies/GuildSuppliesPresentItem.h"
#include "features/guild/windows/supplies/GuildSuppliesPresentRank.h"
#include "features/guild/windows/supplies/GuildSuppliesPresentRankItem.h"
#include "features/guild/windows/supplies/GuildSuppliesReceive.h"
#include "features/guild/windows/supplies/UIGuildSupplies.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/SToggleButtonGroup.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One row of a faked envelope reply, filled in member order: {1, 10, 3, 0, 600, "Bram"} is type 1,
// ten shares of which three are taken, not yet grabbed by the player, 600 seconds left, the best
// share Bram's. The cases use type 1 for the gold half and type 2 for the diamond half.
struct Envelope {
  int type;
  int shares;
  int taken;
  int robbed;
  int leftSec;
  // May be left off a row, which then has no best share. It must not be null, since Envelopes
  // reads its first character.
  const char* best = "";
};

// Builds the reply in the order of the rows given, so a row's place in the list is its index in
// the reply. The sum is 5000 for every row; a case that checks sums overwrites it afterwards.
Union_RedInfoRsp Envelopes(const std::vector<Envelope>& envelopes, int sentToday = 0) {
  Union_RedInfoRsp reply;
  for (const Envelope& envelope : envelopes) {
    UnionRedPacketProto& red = reply.mutable_info().red().Emplace();
    red.set_red_type(envelope.type);
    red.set_total_count(5000);
    red.set_total_num(envelope.shares);
    red.set_already_num(envelope.taken);
    red.set_is_rob(envelope.robbed);
    red.set_left_sec(envelope.leftSec);
    red.set_best_name(envelope.best);
    // An empty name starts with the terminating zero, so a row without a best name also gets a
    // best count of 0, and the two fields agree.
    red.set_best_count(envelope.best[0] ? 900 : 0);
  }
  reply.set_today_snd_num(sentToday);
  return reply;
}

// Puts the reply straight into GuildData, without the reply handler that the cases below go
// through.
SWEEP_WINDOW(GuildSupplies) {
  GuildData::Inst().UnionRedInfoData = New<Union_RedInfoRsp>(Envelopes({{1, 10, 3, 0, 600, "Bram"}}));
  return nullptr;
}

// Drives the window by handing replies to GuildData. The accessors look the window up on each
// call, so they still serve after a case has closed and reopened it.
class GuildSupplies : public InWorld {
 protected:
  void Open(const Union_RedInfoRsp& envelopes) {
    // A case may have left the type at 1 for a refresh, and GuildData is shared, so it goes back
    // to 0 before each reply that is meant to open the window.
    guilds.UnionRedInfoReqType = 0;
    guilds.UnionRedInfoRsp(envelopes);
    player.Settle();
  }
  Ref<UIGuildSupplies> Window() { return player.Window<UIGuildSupplies>(WinID::GuildSupplies); }
  Ref<GuildSuppliesReceive> Receive() { return Window()->VSuppliesReceive; }
  Ref<GuildSuppliesPresent> Send() { return Window()->VSuppliesPresent; }
  // Expected texts that come from the message table are looked up by id, so a case does not repeat
  // their wording.
  std::string Message(int id) { return Utility::getMsgContentFromId(id); }

  GuildData& guilds = GuildData::Inst();
};

TEST_F(GuildSupplies, TheEnvelopeShowsItsSharesAndTheGrabButtonOrTheCountdown) {
  struct Case {
    Envelope envelope;
    const char* level;
    bool button;
  };
  // The level reads shares left over shares in all: 10 - 3 gives "7/10". The button needs both a
  // share left and no grab yet, so the second case loses it to an empty envelope and the third to
  // the grab already made.
  for (const Case& test : {Case{{1, 10, 3, 0, 600}, "7/10", true}, Case{{1, 10, 10, 0, 600}, "0/10", false},
                           Case{{1, 10, 3, 1, 600}, "7/10", false}}) {
    // The tested envelope stands between a diamond one and a second gold one. Index 1 shows that
    // the gold half skips the other type and takes the first of its own; the last row would read
    // "0/4".
    Open(Envelopes({{2, 5, 0, 0, 600}, test.envelope, {1, 4, 4, 1, 600}}));
    ASSERT_TRUE(Receive()->IsShown());
    EXPECT_EQ(Receive()->IGoldDataIndex, 1);
    EXPECT_EQ(Receive()->LGoldLevel->GetText(), test.level);
    EXPECT_EQ(Receive()->BGoldReceive->IsShown(), test.button) << test.level;
    EXPECT_EQ(Receive()->LGoldTime->IsShown(), !test.button) << test.level;
    // None of the three envelopes names a best share, so the default text stands in its place.
    EXPECT_TRUE(Receive()->LGoldTopDefault->IsActiveSelf());
    // Called directly and not by a tap, so that it also runs where the button is hidden: the
    // handler itself must hold the request back.
    Receive()->GoldReceiveEvent();
    player.Settle();
    if (test.button) {
      EXPECT_EQ(server.Expect<Union_RobRedReq>().red_type(), 1);
      // The refusal has to reach the player as a message, not be swallowed.
      server.Reply(WithReturnCode<Union_RobRedRsp>(ERetCode::RET_UNION_UNION_RED_ALREADY_ROB));
      player.Settle();
      EXPECT_EQ(player.Alert(), "You have grabbed this envelope already.");
    } else {
      EXPECT_EQ(server.Unexpected<Union_RobRedReq>(), 0);
    }
    // The next case must open the window anew, not refresh the one on show.
    player.Close(WinID::GuildSupplies);
  }
}

// A coin amount as the player reads it: the gold, silver and copper parts that show.
std::string Coins(const Ref<CurrencyItemUI>& amount) {
  std::string text;
  // The first pair sets the element type of the list; the braced ones after it convert to that
  // type.
  for (const auto& [part, label] : {std::pair{amount->gold, amount->goldTxt},
                                    {amount->silver, amount->silverTxt},
                                    {amount->copper, amount->copperTxt}}) {
    // Hidden parts are left out and each shown one is followed by a space. 120304 therefore reads
    // "12 3 4 " with a trailing space, and an amount with all parts hidden reads as the empty
    // string.
    if (part->IsActiveSelf()) text += label->GetText() + " ";
  }
  return text;
}

TEST_F(GuildSupplies, BothHalvesShowTheirSumsTheirBestShareAndTheirTime) {
  Union_RedInfoRsp both = Envelopes({{1, 10, 3, 0, 600, "Bram"}, {2, 5, 1, 0, 120, "Cora"}});
  // The sums are chosen so that each part differs: 120304 is 12 gold, 3 silver and 4 copper, and
  // 70809 is 7, 8 and 9. Swapped labels would show.
  both.mutable_info().red()[0].set_total_count(120304);
  both.mutable_info().red()[0].set_best_count(70809);
  both.mutable_info().red()[1].set_total_count(750);
  both.mutable_info().red()[1].set_best_count(90);
  Open(both);
  // The envelope's sum is the guild's and shows plain, whatever the player's purse; the best share above it shows
  // in red.
  EXPECT_EQ(Coins(Receive()->TotalGold), "12 3 4 ");
  EXPECT_EQ(Coins(Receive()->TopGold), "[FF0000]7[-] [FF0000]8[-] [FF0000]9[-] ");
  EXPECT_TRUE(Receive()->TopGold->IsActiveSelf());
  EXPECT_EQ(Receive()->LGoldTopName->GetText(), "Bram");
  EXPECT_EQ(Receive()->LDiamondsTotal->GetText(), "750");
  // Five shares with one taken leave four.
  EXPECT_EQ(Receive()->LDiamondsLevel->GetText(), "4/5");
  EXPECT_EQ(Receive()->LDiamondsTopName->GetText(), "Cora");
  EXPECT_EQ(Receive()->LDiamondsTopNum->GetText(), "90");
  for (const Ref<Node>& shown : {Receive()->GDiamondsIcon, Receive()->LDiamondsTopNum->GetNode(),
                                 Receive()->LDiamondsTopName->GetNode(), Receive()->BDiamondsReceive->GetNode()}) {
    EXPECT_TRUE(shown->IsActiveSelf()) << shown->Name();
  }
  EXPECT_FALSE(Receive()->LDiamondsTopDefault->IsActiveSelf());
  // While the button is there the countdown is hidden, yet its text is already set: 120 seconds
  // read 00:02:00.
  EXPECT_FALSE(Receive()->LDiamondsTime->IsShown());
  EXPECT_EQ(Receive()->LDiamondsTime->GetText(), "Next envelope in 00:02:00");

  // Grabbed, the diamond half counts down; with no diamond envelope it is empty.
  player.Close(WinID::GuildSupplies);
  // The diamond envelope is used up, grabbed and without a best name, so the countdown replaces
  // the button and the default text replaces the icon and name.
  Open(Envelopes({{1, 10, 3, 0, 600}, {2, 5, 5, 1, 120}}));
  EXPECT_FALSE(Receive()->BDiamondsReceive->IsShown());
  EXPECT_TRUE(Receive()->LDiamondsTime->IsShown());
  EXPECT_TRUE(Receive()->LDiamondsTopDefault->IsActiveSelf());
  EXPECT_FALSE(Receive()->GDiamondsIcon->IsActiveSelf());
  // A refresh that brings no diamond envelope empties the half it filled.
  player.Close(WinID::GuildSupplies);
  Open(both);
  // Makes sure that the half was filled first; otherwise finding it empty after the refresh would
  // prove nothing.
  ASSERT_TRUE(Receive()->BDiamondsReceive->IsShown());
  // Type 1 goes with a reply for a window that is already open. Calling Open here would set it to
  // 0.
  guilds.UnionRedInfoReqType = 1;
  guilds.UnionRedInfoRsp(Envelopes({{1, 10, 3, 0, 600}}));
  player.Settle();
  EXPECT_TRUE(Receive()->LDiamondsTopDefault->IsActiveSelf());
  EXPECT_FALSE(Receive()->LDiamondsTopName->IsShown());
  // Emptied, the diamond sum reads "0" while the share level goes blank.
  EXPECT_EQ(Receive()->LDiamondsTotal->GetText(), "0");
  EXPECT_EQ(Receive()->LDiamondsLevel->GetText(), "");
  EXPECT_FALSE(Receive()->BDiamondsReceive->IsShown());
  EXPECT_FALSE(Receive()->LDiamondsTime->IsShown());
  // And with no gold one, the gold half.
  player.Close(WinID::GuildSupplies);
  Open(Envelopes({{2, 5, 1, 0, 120}}));
  // The gold half differs from the diamond one when empty: its sum hides all three coin parts and
  // shows no zero.
  EXPECT_EQ(Coins(Receive()->TotalGold), "");
  EXPECT_EQ(Receive()->LGoldLevel->GetText(), "");
  EXPECT_FALSE(Receive()->TopGold->IsActiveSelf());
  EXPECT_FALSE(Receive()->LGoldTopName->IsShown());
}

TEST_F(GuildSupplies, AGrabShowsTheNewBestShareAndTheCountdown) {
  // The countdown is compared to the exact second at the end, so the case starts at the beginning
  // of one to keep a tick from falling in between.
  BeginOnAFreshSecond();
  Open(Envelopes({{1, 10, 3, 0, 600}}));
  player.Tap(Receive()->BGoldReceive->GetNode());
  server.Expect<Union_RobRedReq>();
  Union_RobRedRsp grabbed;
  // A grab's reply carries a single envelope, taken here from a one-row list. Its fourth share is
  // now gone, so the level must move from 7/10 to 6/10.
  grabbed.mutable_info() = Envelopes({{1, 10, 4, 1, 600, "Aldric"}}).info().red()[0];
  server.Reply(grabbed);
  player.Settle();
  EXPECT_EQ(Receive()->LGoldLevel->GetText(), "6/10");
  EXPECT_FALSE(Receive()->BGoldReceive->IsShown());
  EXPECT_TRUE(Receive()->LGoldTopName->IsShown());
  EXPECT_EQ(Receive()->LGoldTopName->GetText(), "Aldric");
  EXPECT_FALSE(Receive()->LGoldTopDefault->IsActiveSelf());
  EXPECT_EQ(Receive()->LGoldTime->GetText(), "Next envelope in 00:10:00");
}

TEST_F(GuildSupplies, TimeRunningOutAsksOnceAndAnEmptyRefreshAsksNoMore) {
  // With no share left the countdown shows from the start, and its two seconds run out within the
  // three that pass below.
  Open(Envelopes({{1, 10, 10, 0, 2}}));
  ASSERT_TRUE(Receive()->AllowReFresh);
  // The server's own answer would bring new envelopes and hide whether the client asks again, so
  // the case keeps it silent and replies itself.
  server.Mute<Union_RedInfoReq>();
  LetTimePass(3);
  player.Settle();
  server.Expect<Union_RedInfoReq>();
  // The countdown stays at zero with its request unanswered. A request sent on every tick at zero
  // would be caught here.
  LetTimePass(3);
  player.Settle();
  EXPECT_EQ(server.Unexpected<Union_RedInfoReq>(), 0);
  // Fresh envelopes with no time left either would only ask again at once: no further request.
  server.Reply(Envelopes({{1, 10, 10, 0, 0}}));
  player.Settle();
  LetTimePass(3);
  player.Settle();
  EXPECT_EQ(server.Unexpected<Union_RedInfoReq>(), 0);
  EXPECT_FALSE(Receive()->AllowReFresh);
  EXPECT_EQ(Receive()->LGoldTime->GetText(), "Next envelope in 00:00:00");
  // One with time left arms it again.
  guilds.UnionRedInfoReqType = 1;
  // A time above zero is what allows the next request, so 100 seconds set the flag again.
  guilds.UnionRedInfoRsp(Envelopes({{1, 10, 10, 0, 100}}));
  player.Settle();
  EXPECT_TRUE(Receive()->AllowReFresh);
}

TEST_F(GuildSupplies, WithNoGoldEnvelopeThereIsNothingToGrabOrCount) {
  // One diamond envelope, with no time left either, so neither half has a countdown that could
  // rightly ask for a refresh.
  Open(Envelopes({{2, 5, 1, 0, 0}}));
  EXPECT_EQ(Receive()->IGoldDataIndex, GuildSuppliesReceive::kNoEnvelope);
  EXPECT_FALSE(Receive()->BGoldReceive->IsShown());
  EXPECT_FALSE(Receive()->LGoldTime->IsShown());
  EXPECT_TRUE(Receive()->LGoldTopDefault->IsActiveSelf());
  // The diamond half shows the diamond envelope, and grabs it as the gold one is grabbed.
  EXPECT_EQ(Receive()->LDiamondsLevel->GetText(), "4/5");
  // With no gold envelope there is no valid index to read, so the handler must return without
  // sending anything.
  Receive()->GoldReceiveEvent();
  LetTimePass(3);
  player.Settle();
  EXPECT_EQ(server.Unexpected<Union_RobRedReq>(), 0);
  EXPECT_EQ(server.Unexpected<Union_RedInfoReq>(), 0);
  player.Tap(Receive()->BDiamondsReceive->GetNode());
  // The type in the request tells the halves apart: 2 here, where the gold button sends 1.
  EXPECT_EQ(server.Expect<Union_RobRedReq>().red_type(), 2);
  server.Reply(Union_RobRedRsp());
}

TEST_F(GuildSupplies, SendingStopsAtTheDaysLimitAndAKindsRowsShowTheirRewards) {
  // The limit comes from the configuration, so the case holds whatever number stands there.
  const int limit = guilds.GetConstantConfig()->giveSuppliesTimes;
  Open(Envelopes({{1, 10, 3, 0, 600}}, limit));
  Window()->Tabs->SetIndex(UIGuildSupplies::kSend);
  ASSERT_TRUE(Send()->IsShown());
  EXPECT_FALSE(Receive()->IsShown());
  EXPECT_EQ(Send()->LPresentCount->GetText(), Format("Sent today: {0}/{0}", limit));
  EXPECT_FALSE(Send()->BGoldPresent->IsClickable());
  EXPECT_FALSE(Send()->BDiamondsPresent->IsClickable());
  EXPECT_TRUE(Send()->BGoldPresent->GetNode()->GetComponent<Sprite>()->IsGrey());
  EXPECT_TRUE(Send()->BDiamondsPresent->GetNode()->GetComponent<Sprite>()->IsGrey());
  // The handlers are called past the disabled buttons: at the limit they must refuse on their own
  // and leave the dialog shut.
  Send()->PresentDiamondsEvent();
  Send()->PresentGoldEvent();
  EXPECT_FALSE(Send()->VPresentDialog->IsShown());

  player.Close(WinID::GuildSupplies);
  // One below the limit leaves exactly one sending, which the end of this case uses up.
  Open(Envelopes({{1, 10, 3, 0, 600}}, limit - 1));
  Window()->Tabs->SetIndex(UIGuildSupplies::kSend);
  EXPECT_TRUE(Send()->BDiamondsPresent->IsClickable());
  EXPECT_FALSE(Send()->BDiamondsPresent->GetNode()->GetComponent<Sprite>()->IsGrey());
  player.Tap("Send diamonds");
  const Ref<GuildSuppliesPresentDialog> dialog = Send()->VPresentDialog;
  ASSERT_TRUE(dialog->IsShown());
  ASSERT_EQ(dialog->LIPresent->m_ItemDatas.Count(), 2);
  const auto heavy = dialog->LIPresent->CellAt<GuildSuppliesPresentItem>(1);
  EXPECT_EQ(heavy->LName->GetText(), "Heavy purse");
  EXPECT_TRUE(heavy->IMGPresentDiamonds->IsActiveSelf());
  EXPECT_FALSE(heavy->IMGPresentGold->IsActiveSelf());
  EXPECT_EQ(heavy->IMGPresentTotal->SpriteName(), "icon_bag_money_diamond");
  // The row has three reward slots and this supply two rewards, so the third slot must be hidden.
  std::vector<bool> slots;
  for (const Ref<BaseItemUi>& slot : heavy->LIItem) slots.push_back(slot->IsActiveSelf());
  EXPECT_THAT(slots, testing::ElementsAre(true, true, false));
  EXPECT_EQ(heavy->LPresentTotalNum->GetText(), "1500");
  EXPECT_EQ(heavy->LPresentCostNum->GetText(), "150");
  // The second reward: two charters.
  ASSERT_TRUE(heavy->LIItem[1]->mItem);
  EXPECT_EQ(heavy->LIItem[1]->mItem->ID, 180115031);
  EXPECT_EQ(heavy->LIItem[1]->mItem->num, 2);
  // The coin kind lists the coin rows, with the gold icon and not the diamond one.
  dialog->Hide();
  player.Tap("Send coins");
  ASSERT_TRUE(dialog->IsShown());
  const auto purse = dialog->LIPresent->CellAt<GuildSuppliesPresentItem>(0);
  EXPECT_EQ(purse->LName->GetText(), "Coin envelope");
  EXPECT_TRUE(purse->IMGPresentGold->IsActiveSelf());
  EXPECT_FALSE(purse->IMGPresentDiamonds->IsActiveSelf());
  EXPECT_EQ(purse->IMGPresentTotal->SpriteName(), "icon_bag_money_coin");
  // The coin supply has no rewards, so all of its slots are hidden.
  for (const Ref<BaseItemUi>& slot : purse->LIItem) EXPECT_FALSE(slot->IsActiveSelf());
  dialog->Hide();
  player.Tap("Send diamonds");
  // The cell is fetched again because the same dialog has listed the coin rows in the meantime.
  const auto chosen = dialog->LIPresent->CellAt<GuildSuppliesPresentItem>(1);
  // A touch on the row must not send anything; the purchase needs the row's own button, tapped
  // below.
  player.Tap(chosen->GetNode());
  player.Settle();
  EXPECT_EQ(server.Unexpected<Union_PersonalSendReq>(), 0);
  player.Tap(chosen->GetNode()->FindInTree("BPresent"));
  EXPECT_EQ(server.Expect<Union_PersonalSendReq>().supply_id(), 171300003);
  // The dialog closes on sending, before any reply has come.
  EXPECT_FALSE(dialog->IsShown());
  server.Reply(Union_PersonalSendRsp());
  player.Settle();
  // The reply carries no count, yet the display goes from limit - 1 to limit and the buttons lock
  // again.
  EXPECT_EQ(Send()->LPresentCount->GetText(), Format("Sent today: {0}/{0}", limit));
  EXPECT_FALSE(Send()->BGoldPresent->IsClickable());
  // The kind last chosen stays for the next opening.
  EXPECT_EQ(GuildSuppliesPresentDialog::CurrentPresentType, GuildSuppliesPresentDialog::PresentType::DIAMONDS);
}

TEST_F(GuildSupplies, TheRecordsAndTheRankOpenOnlyWithTheirReplies) {
  Open(Envelopes({{1, 10, 3, 0, 600}}));
  Window()->Tabs->SetIndex(UIGuildSupplies::kRecords);
  server.Expect<Union_PersonalRedInfoReq>();
  // After a failed reply no page at all is shown: the receive page is gone as soon as the tab
  // changes, and the records page waits for its data.
  server.Reply(WithReturnCode<Union_PersonalRedInfoRsp>(ERetCode::RET_FAIL));
  player.Settle();
  // The panels are of different classes, so the list's type is spelled out; it could not be
  // deduced.
  for (const Ref<Component>& panel :
       std::initializer_list<Ref<Component>>{Window()->VSuppliesReceive, Window()->VSuppliesPresent,
                                             Window()->VSuppliesMime, Window()->VSuppliesPresentRank}) {
    EXPECT_FALSE(panel->IsShown());
  }

  // Choosing the tab that is already chosen must ask again, or a failed request could not be
  // repeated.
  Window()->Tabs->SetIndex(UIGuildSupplies::kRecords);
  server.Expect<Union_PersonalRedInfoReq>();
  Union_PersonalRedInfoRsp records;
  // Eight different sums, so that a label bound to the wrong field shows a wrong number.
  records.mutable_rcv().set_week_gold(900);
  records.mutable_rcv().set_week_diamond(70);
  records.mutable_rcv().set_history_gold(901);
  records.mutable_rcv().set_history_diamond(71);
  records.mutable_snd().set_week_gold(80);
  records.mutable_snd().set_week_diamond(81);
  records.mutable_snd().set_history_gold(82);
  records.mutable_snd().set_history_diamond(83);
  for (const auto& [type, from] : {std::pair{1, "Bram"}, {2, "Cora"}}) {
    UnionRcvRecordProto& record = records.mutable_rcv().week_rcv_record().Emplace();
    record.set_red_type(type);
    record.set_snd_name(from);
    // Gives 100 for Bram's gold record and 200 for Cora's diamond one, the amount checked in the
    // second row below.
    record.set_money(type * 100);
  }
  records.mutable_snd().set_today_snd_num(1);
  // A sent record is just the supply's id. Its name "Small purse" and its 500 diamonds are not in
  // the reply and must be looked up from that id.
  records.mutable_snd().week_snd_record().Add(171300002);
  server.Reply(records);
  player.Settle();
  const Ref<GuildSuppliesMime> mime = Window()->VSuppliesMime;
  ASSERT_TRUE(mime->IsShown());
  const std::pair<Ref<sp2dUILabel>, const char*> sums[] = {
      {mime->LWeekRecvGold, "900"},       {mime->LWeekRecvDiamonds, "70"},      {mime->LHistoryRecvGold, "901"},
      {mime->LHistoryRecvDiamonds, "71"}, {mime->LWeekPresentGold, "80"},       {mime->LWeekPresentDiamonds, "81"},
      {mime->LHistoryPresentGold, "82"},  {mime->LHistoryPresentDiamonds, "83"}};
  for (const auto& [label, text] : sums) EXPECT_EQ(label->GetText(), text) << label->GetNode()->Name();
  EXPECT_EQ(mime->LName1->GetText(), kRoleName);
  EXPECT_EQ(mime->LName2->GetText(), kRoleName);
  const auto constant = guilds.GetConstantConfig();
  // The 2 is the number of received records in the reply, while the 1 sent today comes from a
  // field of its own.
  EXPECT_EQ(mime->LReceiveNum->GetText(), Format("Grabbed this week: 2/{0}", constant->getSuppliesTimes));
  EXPECT_EQ(mime->LPresentNum->GetText(), Format("Sent today: 1/{0}", constant->giveSuppliesTimes));
  const auto received = mime->LIReceive->CellAt<GuildSuppliesMimeItem>(1);
  EXPECT_EQ(received->LName->GetText(), "From Cora");
  EXPECT_EQ(received->LNum->GetText(), "200 " + Message(100142));
  const auto sent = mime->LIPresent->CellAt<GuildSuppliesMimeItem>(0);
  EXPECT_EQ(sent->LName->GetText(), "Small purse");
  EXPECT_EQ(sent->LNum->GetText(), "500 " + Message(100142));

  // The rank: the player's first line fills the own row; a list without the player leaves it at its defaults.
  Window()->Tabs->SetIndex(UIGuildSupplies::kRank);
  server.Expect<Union_RichRankInfoReq>();
  Union_RichRankInfoRsp rank;
  // The player stands in the list twice. Place 2 gives 10 - 2 = 8 sendings and 1000 * (4 - 2) =
  // 2000 in value; place 3 would give 7 and 1000, so the own row shows which line was taken.
  for (const auto& [place, name] : {std::pair{1, "Bram"}, {2, kRoleName}, {3, kRoleName}}) {
    UnionRedRichProto& entry = rank.mutable_rank_info().rich().Emplace();
    entry.set_rank(place);
    entry.set_name(name);
    entry.set_snd_num(10 - place);
    entry.set_value(1000 * (4 - place));
  }
  server.Reply(rank);
  player.Settle();
  const Ref<GuildSuppliesPresentRank> ranks = Window()->VSuppliesPresentRank;
  ASSERT_TRUE(ranks->IsShown());
  EXPECT_FALSE(mime->IsShown());
  EXPECT_EQ(ranks->LMyNO->GetText(), "2");
  EXPECT_EQ(ranks->LMyPresentNum->GetText(), "8");
  EXPECT_EQ(ranks->LMyPresentValue->GetText(), "2000");
  // The rows take turns in their backgrounds, and a touched row is lit alone.
  const auto row = [&](int place) { return ranks->LIPresentRank->CellAt<GuildSuppliesPresentRankItem>(place); };
  // The two plain backgrounds first, then the highlight. A lit row shows the highlight in place of
  // its background, not over it.
  const auto look = [&](int place) {
    return std::vector<bool>{row(place)->IMGN0->IsActiveSelf(), row(place)->IMGN1->IsActiveSelf(),
                             row(place)->IMGHL->IsActiveSelf()};
  };
  EXPECT_THAT(look(0), ElementsAre(true, false, false));
  EXPECT_THAT(look(1), ElementsAre(false, true, false));
  EXPECT_EQ(row(0)->LNO->GetText(), "1");
  EXPECT_EQ(row(0)->LName->GetText(), "Bram");
  EXPECT_EQ(row(0)->LPresentNum->GetText(), "9");
  EXPECT_EQ(row(0)->LPresentValue->GetText(), "3000");
  player.Tap(row(1)->GetNode());
  EXPECT_THAT(look(1), ElementsAre(false, false, true));
  EXPECT_THAT(look(0), ElementsAre(true, false, false));
  // An empty list is handed over while the page is open, so the own row must drop the 2, 8 and
  // 2000 it showed before.
  guilds.UnionRichRankInfoRsp(Union_RichRankInfoRsp());
  player.Settle();
  EXPECT_EQ(ranks->LMyNO->GetText(), Message(100193));
  EXPECT_EQ(ranks->LMyPresentNum->GetText(), "0");
  EXPECT_EQ(ranks->LMyPresentValue->GetText(), "0");
}

TEST_F(GuildSupplies, TheTabsLookRightOnBothScreens) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {854, 480}}) {
    // Made anew in each pass, so the window below is opened and laid out at that pass's size.
    const OffScreen screen(width, height);
    Open(Envelopes({{1, 10, 3, 0, 600, "Bram"}, {2, 5, 5, 1, 300, "Cora"}}, 1));
    // The width in the name keeps the two screens' pictures from overwriting each other.
    Photograph(Format("guild-supplies-receive-{0}", width));
    EXPECT_THAT(player.CutTexts(), IsEmpty());
    Window()->Tabs->SetIndex(UIGuildSupplies::kSend);
    player.Tap("Send coins");
    player.Settle();
    Photograph(Format("guild-supplies-send-{0}", width));
    EXPECT_THAT(player.CutTexts(), IsEmpty());
    player.Close(WinID::GuildSupplies);
  }
}

// A member's envelope is the guild's to share: sending it tells the guild in chat, and the line's link grabs one share
// of it, the sender's too, once.
TEST_F(InWorld, AMembersEnvelopeIsToldInChatAndItsLinkGrabsAShareOnce) {
  constexpr int kSmallPurse = 171300002;  // 500 diamonds for 50
  // The role needs a guild before it can send an envelope to one. The verb returns 0 on success.
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "guildlead", {"Greenhollow"}), 0u);
  SandboxWorld& world = SandboxWorld::Of(server);
  // A known purse makes the later sums exact: 100 - 50 for the purse leaves 50, and a share of 50
  // brings it back to 100.
  world.SetPlayerAttribute(PlayerAttr::P_DIAMOND, 100);
  server.Settle();
  const uint64_t self = GameData::playerProperty()->id;
  // Counts the chat lines with exactly one link whose data is the player's own id, so other lines
  // in the chat do not matter.
  const auto lines = [&] {
    int count = 0;
    for (const auto& line : *RumorMgr::Inst().TempLibrary()) {
      count += line->linkInfos.Count() == 1 && line->linkInfos[0]->linkData == ToText(self);
    }
    return count;
  };
  GuildData::Inst().UnionPersonalSendReq(kSmallPurse);
  // Waits for exactly one line, since the request, the server's work and the chat message take
  // several steps.
  Await("the envelope's line", [&] { return lines() == 1; });
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_DIAMOND), 50u);

  LetTimePass(5);  // the sending's own answer fades
  // The envelope is named by its sender's id, the same id that the chat link carries.
  GuildData::Inst().UnionRobMemRedReq(self);
  server.Settle();
  player.Settle();
  // The purse holds 500 diamonds in ten shares, so one share is 50, added to the 50 left after
  // paying.
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_DIAMOND), 100u) << "one share of ten";
  EXPECT_EQ(player.Alert(), "Done.") << "the grab is answered";
  // The share is in her records of what she grabbed, from its sender.
  GuildData::Inst().UnionPersonalRedInfoReq();
  server.Settle();
  player.Settle();
  // The reply is held by reference and is read just below, so it must have arrived first.
  ASSERT_TRUE(GuildData::Inst().UnionPersonalRedInfoData);
  const UnionRcvProto& received = GuildData::Inst().UnionPersonalRedInfoData->rcv();
  ASSERT_EQ(received.week_rcv_record().Count(), 1);
  EXPECT_EQ(received.week_rcv_record()[0].snd_name(), kRoleName);
  EXPECT_EQ(received.week_rcv_record()[0].money(), 50);
  EXPECT_EQ(received.week_diamond(), 50);
  // The same grab once more: it must be refused with a message and leave the diamonds at 100, not
  // 150.
  GuildData::Inst().UnionRobMemRedReq(self);
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Alert(), "You have grabbed that envelope already.");
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_DIAMOND), 100u);
}

}  // namespace
}  // namespace kelm
