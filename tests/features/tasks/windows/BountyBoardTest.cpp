// The bounty board: the cards of the server's board, the counters, the refresh and its price, taking a card, and the
// slot signs that keep a taken bounty's rewards.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Functionunlock.h"
#include "config/tables/Msg.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/settings/SettingData.h"
#include "features/tasks/TaskDynamic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/categories/Task102GridInfo.h"
#include "features/tasks/categories/TaskDynamic_102_Bounty.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/TaskUI_102_UIMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Combat.h"
#include "protocol/Login.h"
#include "protocol/Missions.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Layout.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr uint32_t kGreta = 240150170;
constexpr uint32_t kBountyRow = 950201;
constexpr uint32_t kBoarBounty = 95003;

CMissionTrack Card(uint32_t dynamicId, uint32_t status, int quality) {
  CMissionTrack track;
  track.set_missionId(kBountyRow);
  track.set_dynamicid(dynamicId);
  track.set_textid(kBoarBounty);
  track.set_status(status);
  track.set_quality(quality);
  CItemInfo kill;
  kill.set_type(101);
  kill.set_id(150100001);
  kill.set_finValue(3);
  track.itemInfo().Add(kill);
  return track;
}

GCGetBountyMissionInfoRsp Board(const List<CMissionTrack>& cards, uint32_t freshTimes = 0) {
  GCGetBountyMissionInfoRsp reply;
  reply.set_retcode(0);
  for (const CMissionTrack& card : cards) reply.missionInfoList().Add(card);
  reply.set_freshTime(75);
  reply.set_diamondCost(20);
  reply.set_freshTimes(freshTimes);
  return reply;
}

class BountyBoard : public InWorld {
 protected:
  Ptr<TaskDynamic_102_Bounty> Category() {
    return TaskMgr::Inst().dynamic.getDynamicType<TaskDynamic_102_Bounty>(enumTaskDynamic::Bounty);
  }
  // Opens the board and answers its request with these cards.
  void Show(const List<CMissionTrack>& cards, uint32_t freshTimes = 0) {
    server.Mute<CGGetBountyMissionInfoReq>();
    player.Open(WinID::TaskUI_102);
    EXPECT_EQ(server.Expect<CGGetBountyMissionInfoReq>().npcId(), kGreta);
    server.Reply(Board(cards, freshTimes));
    player.Settle();
  }
  List<Ref<BountyTaskUIItem>> Cards() {
    List<Ref<BountyTaskUIItem>> cards;
    for (const Ref<BountyTaskUIItem>& card :
         player.Window<TaskUI_102_UIMgr>(WinID::TaskUI_102)->GetNode()->GetComponentsInChildren<BountyTaskUIItem>()) {
      if (card->GetNode()->IsActiveInHierarchy()) cards.Add(card);
    }
    return cards;
  }
  // The names of the status objects that a card shows.
  std::vector<std::string> StatusShown(const Ref<BountyTaskUIItem>& card) {
    std::vector<std::string> shown;
    for (const std::string name : {"Accept", "HandIn"}) {
      if (const Ref<Node> node = card->GetNode()->FindInTree(name); node && node->IsActiveSelf()) shown.push_back(name);
    }
    for (const Ref<sp2dUILabel>& label : card->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
      const std::string& text = label->GetText();
      if (text == "In progress" || text == "Handed in" || text == "Failed" || text == "Given up") shown.push_back(text);
    }
    return shown;
  }
  std::string Text(std::string_view path) { return player.Find(path)->GetComponent<sp2dUILabel>()->GetText(); }
  void Diamonds(uint32_t held) {
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, held);
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND_BIND, 0);
    RunFrames(3);
  }
};

// Greta offers her board once its function is open; while it is locked her dialogue leaves it out without a word.
TEST_F(BountyBoard, ALockedBoardIsLeftOutOfTheDialogueWithoutAWord) {
  constexpr int kBoardFunction = 640149001;
  ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put(
      {.functionId = kBoardFunction, .functionName = "Bounties", .taskid = "910004"});
  EXPECT_FALSE(Category()->canShowButton(kGreta));
  EXPECT_EQ(player.Alert(), "");
  FunctionUnlockNotify notice;
  notice.mutable_data().set_functionId(kBoardFunction);
  notice.mutable_data().set_isUnlock(true);
  server.Push(notice);
  player.Settle();
  EXPECT_TRUE(Category()->canShowButton(kGreta));
}

TEST_F(BountyBoard, OpensOnTheKeepersBoardWithACardForEachBounty) {
  player.Open(WinID::TaskUI_102);
  EXPECT_EQ(server.Expect<CGGetBountyMissionInfoReq>().npcId(), kGreta);
  player.Settle();
  const auto cards = Cards();
  ASSERT_EQ(cards.Count(), 5) << "the sandbox's board";
  for (int i = 0; i < cards.Count(); ++i) EXPECT_EQ(cards[i]->shownTask()->quality, i + 1);
  EXPECT_TRUE(player.Sees("Legendary"));
  EXPECT_EQ(Text("m_freeRefreshTimes"), "3");
  MainTrackerMgr::selectId(kBountyRow);
  player.Close(WinID::TaskUI_102);
  EXPECT_EQ(MainTrackerMgr::selectId(), 0) << "closing the board forgets the tracker's selection";

  // A card shows the experience and the coins of its task's rewards, each in its own place; the coins are a reward,
  // not a price, so they show plain even when the player holds fewer.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 10);
  server.Settle();
  CMissionTrack paid = Card(7001, 1, 1);
  for (const auto [attr, value] : {std::pair(106, 1200), {108, 50}}) {
    MissionAttrProto reward;
    reward.set_attrid(attr);
    reward.set_attrval(value);
    paid.mutable_attr_reward().attr().Add(reward);
  }
  Show({paid});
  const Ref<Node> card = Cards()[0]->GetNode();
  ASSERT_TRUE(card->FindInTree("m_expNum"));
  EXPECT_EQ(card->FindInTree("m_expNum")->GetComponent<sp2dUILabel>()->GetText(), "720")
      << "1,200 as a common card pays it";
  EXPECT_TRUE(card->FindInTree("m_exp")->IsActiveSelf());
  EXPECT_TRUE(card->FindInTree("m_moneyPanel")->IsActiveSelf());
  EXPECT_EQ(card->GetComponentInChildren<CurrencyItemUI>()->copperTxt->GetText(), "60") << "plain, not red";
  // Each stands at the left of the reward row, 13 inside its background.
  const auto left = [&](std::string_view name) {
    return UIUtility::GetRendererBoundsInChildren(card, card->FindInTree(name), true, false).Min().x;
  };
  EXPECT_NEAR(left("m_exp"), left("m_rewardBg") + 13, 0.5f);
  EXPECT_NEAR(left("m_moneyPanel"), left("m_rewardBg") + 13, 0.5f);
  EXPECT_THAT(Text("m_RefreshLeftTime"), HasSubstr("min"));
  player.Shot("bounty-board");

  // A card held that pays none of either shows neither.
  player.Close(WinID::TaskUI_102);
  CMissionTrack unpaid = Card(7002, 2, 1);
  for (const int attr : {106, 108}) {
    MissionAttrProto reward;
    reward.set_attrid(attr);
    reward.set_attrval(0);
    unpaid.mutable_attr_reward().attr().Add(reward);
  }
  GCReceiveMissionNotify taken;
  taken.receiveList().Add(unpaid);
  server.Push(taken);
  player.Settle();
  Show({unpaid});
  const Ref<Node> bare = Cards()[0]->GetNode();
  EXPECT_FALSE(bare->FindInTree("m_exp")->IsActiveSelf());
  EXPECT_FALSE(bare->FindInTree("m_moneyPanel")->IsActiveSelf());
}

// The board counts down to its own refresh a second at a time and, at nought, asks for the board again.
TEST_F(BountyBoard, TheRefreshCountsDownBySecondsAndAsksForTheBoardAtNought) {
  Show({Card(7001, 1, 1)});  // the board refreshes in 75 s
  RunFrames(1);
  const auto left = [&] { return Text("m_RefreshLeftTime"); };
  EXPECT_THAT(left(), HasSubstr("1 min"));
  EXPECT_THAT(left(), testing::EndsWith("(15s)"));
  RunSeconds(1);
  EXPECT_THAT(left(), testing::EndsWith("(14s)"));
  RunSeconds(73.5f);
  EXPECT_THAT(left(), testing::EndsWith("(1s)"));
  EXPECT_THAT(left(), testing::Not(HasSubstr("min")));
  EXPECT_EQ(server.Unexpected<CGGetBountyMissionInfoReq>(), 0);
  RunSeconds(1);
  EXPECT_THAT(left(), testing::EndsWith("(0s)"));
  ASSERT_EQ(server.Unexpected<CGGetBountyMissionInfoReq>(), 1) << "at nought";
  EXPECT_EQ(server.Expect<CGGetBountyMissionInfoReq>().npcId(), kGreta);
  RunSeconds(2);
  EXPECT_EQ(server.Unexpected<CGGetBountyMissionInfoReq>(), 0) << "once";
}

TEST_F(BountyBoard, ACardShowsTheStatusObjectOfItsStatusAndNoneForAnOffer) {
  // Status 0 is a documented offer status that has no object: showing entry -1 would throw.
  Show({Card(7001, 0, 2), Card(7002, 1, 2), Card(7003, 5, 2), Card(7004, 6, 2), Card(7005, 4, 2)});
  const auto cards = Cards();
  ASSERT_EQ(cards.Count(), 5);
  EXPECT_THAT(StatusShown(cards[0]), testing::IsEmpty());
  EXPECT_THAT(StatusShown(cards[1]), testing::ElementsAre("Accept"));
  EXPECT_THAT(StatusShown(cards[2]), testing::ElementsAre("Failed"));
  EXPECT_THAT(StatusShown(cards[3]), testing::ElementsAre("Given up"));
  EXPECT_THAT(StatusShown(cards[4]), testing::ElementsAre("Handed in"));
  // A card that can be taken, or that is handed in, failed or given up, names its goal; one of no status shows its
  // progress line instead.
  for (int i = 0; i < cards.Count(); ++i) {
    SCOPED_TRACE(i);
    const Ref<Node> card = cards[i]->GetNode();
    EXPECT_EQ(card->FindInTree("m_condObj")->IsActiveSelf(), i != 0);
    EXPECT_EQ(card->FindInTree("m_countObj")->IsActiveSelf(), i == 0);
  }
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(BountyBoard, AQualityOutsideOneToFiveShowsAsCommonAndStaysSo) {
  Show({Card(7001, 1, 0), Card(7002, 1, 9)});
  for (const auto& card : Cards()) EXPECT_EQ(card->shownTask()->quality, 1);
  EXPECT_TRUE(player.Sees("Common"));
}

TEST_F(BountyBoard, TheCountersNeverGoBelowNought) {
  Show({Card(7001, 1, 1)});
  const auto bounty = Category();
  bounty->current = 12;
  bounty->max = 10;
  TaskUI_102_UIMgr::UpdateUI();
  EXPECT_EQ(Text("m_multiRatioLeft"), "0/2");
  EXPECT_EQ(Text("m_acceptTipCount"), "0/10");
  EXPECT_EQ(player.Find("m_multiRatioLeft")->Parent()->LocalPosition().x, -50);

  bounty->max = -1;
  TaskUI_102_UIMgr::UpdateUI();
  EXPECT_FALSE(player.Find("m_acceptTipCount")) << "no limit, no row";
  EXPECT_EQ(player.Find("m_multiRatioLeft")->Parent()->LocalPosition().x, 100);
}

TEST_F(BountyBoard, ThePriceShowsTheFreeRefreshesThenTheWritThenTheDiamondsRedWhenShort) {
  const auto icon = [&] { return player.Find("m_diamondIcon")->GetComponent<Sprite>()->SpriteName(); };
  Diamonds(0);
  Show({Card(7001, 1, 1)}, 1);
  EXPECT_TRUE(player.Find("m_freeRefresh"));
  EXPECT_FALSE(player.Find("m_diamondRefresh"));
  EXPECT_EQ(Text("m_freeRefreshTimes"), "2");
  player.Close(WinID::TaskUI_102);

  Show({Card(7001, 1, 1)}, 3);
  EXPECT_FALSE(player.Find("m_freeRefreshTimes"));
  EXPECT_TRUE(player.Find("m_diamondRefresh"));
  EXPECT_EQ(Text("m_refreshDiamondCost"), "[fc5858]10[-]") << "no diamonds";
  EXPECT_EQ(icon(), "icon_bag_money_diamond");

  Diamonds(10);
  player.Close(WinID::TaskUI_102);
  Show({Card(7001, 1, 1)}, 3);
  EXPECT_EQ(Text("m_refreshDiamondCost"), "10") << "exactly the price is enough";
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND_BIND, 5);
  RunFrames(3);
  player.Close(WinID::TaskUI_102);
  Show({Card(7001, 1, 1)}, 3);
  EXPECT_EQ(icon(), "icon_bag_money_diamond_bind") << "the bound ones go first";

  // Writs held are spent before any diamond: the price is one of them.
  ItemProtoInfo writs;
  writs.set_item_id(180195001);
  writs.set_item_num(2);
  SandboxBag::Of(server).Gain(server, writs);
  RunFrames(3);
  player.Close(WinID::TaskUI_102);
  Show({Card(7001, 1, 1)}, 3);
  EXPECT_EQ(Text("m_refreshDiamondCost"), "2/1");
  EXPECT_EQ(icon(), "icon_cp_prize_exp") << "the writ's own icon";
}

// Each card looks its quality: the background of the quality, and only that quality's sign and stars. It names its
// goal while it can be taken, and counts its progress once it is held or done.
TEST_F(BountyBoard, EachCardLooksItsQualityAndNamesItsGoalOrItsProgress) {
  CMissionTrack done = Card(7003, 3, 3);
  done.itemInfo()[0].set_curValue(1);  // the server's count lags; a card that is done shows it full
  Show({Card(7001, 1, 1), Card(7002, 2, 2), done, Card(7004, 1, 4), Card(7005, 1, 5)});
  const auto cards = Cards();
  ASSERT_EQ(cards.Count(), 5);
  // The places, among the card's parts of this name, of those shown.
  const auto shown = [](const Ref<Node>& card, std::string_view name) {
    std::vector<int> places;
    int place = 0;
    for (const Ref<Node>& part : card->Children()) {
      if (part->Name() != name) continue;
      if (part->IsActiveSelf()) places.push_back(place);
      ++place;
    }
    return places;
  };
  const auto text = [](const Ref<Node>& card, std::string_view name) {
    return card->FindInTree(name)->GetComponent<sp2dUILabel>()->GetText();
  };
  constexpr const char* kBackgrounds[] = {"shangjin_baid", "shangjin_lvd", "shangjin_land", "shangjin_zid",
                                          "shangjin_jind"};
  for (int i = 0; i < cards.Count(); ++i) {
    SCOPED_TRACE(i);
    const Ref<Node> card = cards[i]->GetNode();
    EXPECT_EQ(card->FindInTree("m_qualityBg")->GetComponent<Sprite>()->SpriteName(), kBackgrounds[i]);
    EXPECT_THAT(shown(card, "m_qualitySigns"), testing::ElementsAre(i));
    EXPECT_THAT(shown(card, "m_qualityStars"), testing::ElementsAre(i));
    EXPECT_EQ(card->FindInTree("m_trackerInfo")->GetComponent<RichText>()->GetText(),
              "[e7e3c2]Bounty[-] Kill [36ff67]Wild Boar[-]");
  }
  EXPECT_EQ(text(cards[0]->GetNode(), "m_cond"), "[e7e3c2]Goal: [-]Kill [36ff67]Wild Boar[-]");
  EXPECT_EQ(text(cards[1]->GetNode(), "m_count"), "[e7e3c2]Progress: [-]0/3");
  EXPECT_EQ(text(cards[2]->GetNode(), "m_count"), "[e7e3c2]Progress: [-]3/3");
}

TEST_F(BountyBoard, RefreshingAsksOnceAndRefusesABoardThatIsAllTakenOrAnEmptyPurse) {
  Diamonds(0);
  Show({Card(7001, 1, 1), Card(7002, 1, 2)});
  server.Mute<CGRefreshBountyMissionReq>();
  player.Tap("Refresh").Tap("Refresh");
  EXPECT_EQ(server.Expect<CGRefreshBountyMissionReq>().npcId(), static_cast<uint32_t>(NpcLogic::Inst().configId()));
  EXPECT_EQ(server.Unexpected<CGRefreshBountyMissionReq>(), 0) << "the second waits for the board";
  server.Push(Board({Card(7003, 1, 3)}, 3));
  EXPECT_FALSE(TaskUI_102_UIMgr::sendRefreshMessage);

  player.Tap("Refresh");
  EXPECT_EQ(server.Unexpected<CGRefreshBountyMissionReq>(), 0);
  EXPECT_FALSE(player.Alert().empty()) << "no free refresh, no writ, no diamonds";

  player.Close(WinID::TaskUI_102);
  Show({Card(7004, 2, 1), Card(7005, 3, 1)});
  player.Tap("Refresh");
  EXPECT_THAT(player.Alert(), HasSubstr("taken already"));
  EXPECT_EQ(server.Unexpected<CGRefreshBountyMissionReq>(), 0);
}

// The sandbox's refresh draws the board again but for a bounty taken, which keeps its card at the front, and
// counts the refresh against the free ones.
TEST_F(BountyBoard, TheServersRefreshKeepsATakenBountyAndDrawsTheOthersAgain) {
  player.Open(WinID::TaskUI_102);
  server.Expect<CGGetBountyMissionInfoReq>();
  server.Settle();
  player.Settle();
  const auto ids = [&] {
    List<int> shown;
    for (const auto& card : Category()->pools) shown.Add(card->dynamicId);
    return shown;
  };
  const List<int> before = ids();
  ASSERT_GE(before.Count(), 2);
  EXPECT_EQ(Text("m_freeRefreshTimes"), "3");
  player.Tap("Accept");
  server.Expect<CGNpcAcceptMissionReq>();
  server.Settle();
  player.Settle();
  player.Tap("Refresh");
  server.Expect<CGRefreshBountyMissionReq>();
  server.Settle();
  player.Settle();
  const List<int> after = ids();
  ASSERT_EQ(after.Count(), before.Count());
  EXPECT_EQ(after[0], before[0]) << "the bounty taken";
  for (int slot = 1; slot < after.Count(); ++slot) EXPECT_FALSE(before.Contains(after[slot])) << slot;
  EXPECT_EQ(Text("m_freeRefreshTimes"), "2");
}

TEST_F(BountyBoard, TakingACardAsksForItUntilTheDaysLimit) {
  Show({Card(7001, 1, 1), Card(7002, 1, 2)});
  server.Mute<CGNpcAcceptMissionReq>();
  player.Tap("Accept");
  const auto request = server.Expect<CGNpcAcceptMissionReq>();
  EXPECT_EQ(request.missiontype(), 102);
  EXPECT_EQ(request.missionid(), 7001u);

  Category()->current = Category()->max;
  player.Tap("Accept");
  EXPECT_EQ(server.Unexpected<CGNpcAcceptMissionReq>(), 0);
  EXPECT_THAT(player.Alert(), HasSubstr("bounties in a day"));
}

TEST_F(BountyBoard, ATakenBountyIsSignedAtItsPlaceOnTheServersBoard) {
  // A held bounty that the board no longer lists goes in front of the cards; the slot of a card is still its place in
  // the server's list, where the rewards are read.
  Dict<int, Ptr<Task102GridInfo>>& signs = SettingData::Inst().bountyTaskReceiveSigns;
  for (const auto& [slot, sign] : signs) sign->isMultiReward = 0;
  GCReceiveMissionNotify held;
  CMissionTrack old = Card(6001, 2, 1);
  held.receiveList().Add(old);
  server.Push(held);
  Show({Card(7001, 1, 1), Card(7002, 1, 2)});
  ASSERT_EQ(Category()->pools.Count(), 3);
  EXPECT_EQ(Category()->pools[0]->dynamicId, 6001);
  Category()->current = 0;
  // The level the card was taken at is kept, whatever level the board was shown at.
  PlayerProperty& me = *GameData::playerProperty();
  const uint32_t shownAt = me.level();
  me.SetAttr(PlayerAttr::P_LEVEL, shownAt + 4);
  GCReceiveMissionNotify taken;
  taken.receiveList().Add(Card(7002, 2, 2));
  server.Push(taken);
  EXPECT_EQ(signs[1]->isMultiReward, 1) << "the second card of the server's board";
  EXPECT_EQ(signs[1]->receivedLev, static_cast<int>(shownAt + 4));
  EXPECT_EQ(signs[2]->isMultiReward, 0) << "not its place among the cards";
  player.Settle();
  TaskUI_102_UIMgr::UpdateUI();
  EXPECT_EQ(Text("m_acceptTipCount"), Format("{0}/{1}", Category()->max - 1, Category()->max))
      << "the bounty taken counts against the day's";
}

// The server's answer to a hand-in: the open board asks for its cards again; a refusal says why and asks nothing.
// A card no longer on offer shows the rewards of the level and the doubling it was taken with, not today's: 60 a
// level and 300 of experience, doubled on a doubled slot.
TEST_F(BountyBoard, ACardHandedInShowsTheRewardsOfTheLevelItWasTakenAt) {
  Dict<int, Ptr<Task102GridInfo>>& signs = SettingData::Inst().bountyTaskReceiveSigns;
  signs.Set(0, New<Task102GridInfo>());
  signs[0]->receivedLev = 20;
  ASSERT_NE(GameData::playerProperty()->level(), 20u);
  for (const auto& [doubled, shown] : {std::pair{0, "1,500"}, {1, "3,000"}}) {
    SCOPED_TRACE(doubled);
    signs[0]->isMultiReward = doubled;
    player.Close(WinID::TaskUI_102);
    Show({Card(7001, 4, 1)});
    const auto cards = Cards();
    ASSERT_EQ(cards.Count(), 1);
    EXPECT_EQ(cards[0]->GetNode()->FindInTree("m_expNum")->GetComponent<sp2dUILabel>()->GetText(), shown);
  }
}

TEST_F(BountyBoard, AnAnsweredHandInAsksForTheBoardAgainAndARefusalSaysWhy) {
  Show({Card(7001, 3, 1)});
  server.Mute<CGGetBountyMissionInfoReq>();
  GCSubmitMissionRsp refused;
  refused.set_ret(static_cast<int>(ERetCode::RET_LEVEL_LACK));
  refused.set_dynamicid(7001);
  server.Push(refused);
  EXPECT_EQ(server.Unexpected<CGGetBountyMissionInfoReq>(), 0);
  EXPECT_EQ(player.Alert(), ConfigMgr::GetMsgErrorCfg(static_cast<int>(ERetCode::RET_LEVEL_LACK))->content);

  GCSubmitMissionRsp done;
  done.set_ret(0);
  done.set_dynamicid(7001);
  server.Push(done);
  EXPECT_EQ(server.Expect<CGGetBountyMissionInfoReq>().npcId(), kGreta);
}

// The day's counts come with the task list; the board says how many bounties are left to take.
TEST_F(BountyBoard, TheDaysCountsComeWithTheTaskList) {
  GCQueryMissionListRsp list;
  DyMissionCntProto taken;
  taken.set_missiontype(102);
  taken.set_accept_num(2);  // the bounties count what was taken
  taken.set_count(1);
  taken.set_skip_num(1);
  list.mutable_finish_count().count().Add(taken);
  server.Push(list);
  player.Settle();
  Show({Card(7001, 1, 1)});
  const int max = Category()->max;
  ASSERT_GT(max, 2);
  EXPECT_EQ(Text("m_acceptTipCount"), Format("{0}/{1}", max - 2, max));
  EXPECT_EQ(Category()->skipCompleteTimes, 1);

  // The server's daily refresh gives the whole day's count back; the weekly one leaves the bounties alone.
  player.Close(WinID::TaskUI_102);
  NotifyDataFresh weekly;
  weekly.set_fresh_type(2);
  server.Push(weekly);
  player.Settle();
  Show({Card(7001, 1, 1)});
  EXPECT_EQ(Text("m_acceptTipCount"), Format("{0}/{1}", max - 2, max));
  player.Close(WinID::TaskUI_102);
  NotifyDataFresh daily;
  daily.set_fresh_type(1);
  server.Push(daily);
  player.Settle();
  Show({Card(7001, 1, 1)});
  EXPECT_EQ(Text("m_acceptTipCount"), Format("{0}/{0}", max));
}

// A finished bounty is handed in on its card.
TEST_F(BountyBoard, AFinishedBountyIsHandedInOnItsCard) {
  Show({Card(7001, 1, 1), Card(7002, 3, 2)});
  server.Mute<CGSubmitMissionReq>();
  player.Tap("HandIn");
  const auto submit = server.Expect<CGSubmitMissionReq>();
  EXPECT_EQ(submit.dynamicid(), 7002u);
  EXPECT_EQ(submit.index(), 0u);
}

}  // namespace
}  // namespace kelm
