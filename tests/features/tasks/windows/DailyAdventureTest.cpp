// The daily adventure window: the two reward sets of the server's reply, the advanced one's price, and the choice that
// asks for the daily task and offers to start it.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/tables/Constant.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/windows/TaskUIMgr.h"
#include "features/tasks/windows/TaskUI_109_UIMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Missions.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Layout.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using testing::HasSubstr;

// The item that makes the advanced choice payable in the second test: one of it in the bag turns
// the price from red to white. That test puts no constant row before then, so this id has to match
// the item that the loaded config names as the price.
constexpr uint32_t kAdventureMap = 180195002;

// Builds the server's reply from two pairs of amounts. An amount of 0 leaves its attribute out
// instead of sending a zero: Rewards(1234567, 800, 0, 1600) gives the normal set entries 106 and
// 108, and the advanced set only 108 with 1600.
CGMissionDailyInfoRsp Rewards(int exp, int coins, int advancedExp, int advancedCoins) {
  // The parameters hide the outer exp and coins, so one loop fills whichever set it is given.
  const auto set = [](MissionAllAttrProto& rewards, int exp, int coins) {
    for (const auto& [type, value] : {std::pair{106, exp}, std::pair{108, coins}}) {
      if (value == 0) continue;
      MissionAttrProto attr;
      attr.set_attrid(type);
      attr.set_attrval(value);
      rewards.attr().Add(attr);
    }
  };
  CGMissionDailyInfoRsp reply;
  set(reply.mutable_normal(), exp, coins);
  set(reply.mutable_advance(), advancedExp, advancedCoins);
  return reply;
}

class DailyAdventure : public InWorld {
 protected:
  Ref<TaskUI_109_UIMgr> Window() { return player.Window<TaskUI_109_UIMgr>(WinID::TaskUI_109); }
  // The path must lead to a node that carries a label, since both lookups are dereferenced
  // unchecked. A slash descends to a child, as in "m_money_normal/Coin/Silver/Text".
  std::string Text(std::string_view path) { return player.Find(path)->GetComponent<sp2dUILabel>()->GetText(); }
};

TEST_F(DailyAdventure, TheReplyOpensTheWindowWithBothRewardSetsAndALaterOneChangesNothing) {
  // The coins are a reward, not a price: they show plain even when the player holds fewer.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 100);
  server.Settle();
  server.Push(Rewards(1234567, 800, 0, 1600));
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::TaskUI_109));
  EXPECT_EQ(Text("m_exp_normal"), "1,234,567");
  EXPECT_EQ(Text("m_exp_advance"), "") << "a set without experience";
  // One silver stands for a hundred of the amount sent, so 800 reads 8 and 1600 reads 16.
  EXPECT_EQ(Text("m_money_normal/Coin/Silver/Text"), "8");
  EXPECT_EQ(Text("m_money_advance/Coin/Silver/Text"), "16");
  // Each reward's left edge stands 13 inside the left edge of its set's background.
  const auto offLeft = [&](const Ref<Node>& block, std::string_view background) {
    // The bounds are taken in the space of the block's parent, so the edge can be compared with a
    // background centred on x = 0 there.
    const float edge = UIUtility::GetRendererBoundsInChildren(block->Parent(), block, true, false).Min().x;
    // Returns how far the block is from its place, 0 being exact. With a background 200 wide the
    // edge belongs at 13 - 100 = -87, so a block that starts at -85 gives 2.
    return edge - (13 - player.Find(background)->GetComponent<SlicedSprite>()->Dimensions().x / 2);
  };
  EXPECT_NEAR(offLeft(player.Find("m_exp_normal")->Parent(), "m_rewardBg_normal"), 0, 0.5f);
  EXPECT_NEAR(offLeft(player.Find("m_money_normal"), "m_rewardBg_normal"), 0, 0.5f);
  EXPECT_NEAR(offLeft(player.Find("m_money_advance"), "m_rewardBg_advance"), 0, 0.5f);
  player.Shot("daily-adventure");

  // These amounts differ from the first reply's, so a window that refreshed would show "5" for the
  // experience and fail the check below.
  server.Push(Rewards(5, 5, 5, 5));
  player.Settle();
  EXPECT_EQ(Text("m_exp_normal"), "1,234,567") << "the open window keeps what it shows";
}

TEST_F(DailyAdventure, WithoutTheMapOrItsRowTheAdvancedOneIsRedAndAsksNothingOfTheServer) {
  server.Push(Rewards(100, 50, 200, 100));
  player.Settle();
  EXPECT_EQ(player.Find("m_advanceCost")->GetComponent<sp2dUILabel>()->GetColor(), Color(1, 0, 0, 1));
  player.Tap("Advanced");
  EXPECT_EQ(server.Unexpected<CGNpcAcceptMissionReq>(), 0);
  EXPECT_TRUE(player.Shows(WinID::TaskUI_109));
  // The price's colour is next checked on a newly opened window, after the bag has changed.
  player.Close(WinID::TaskUI_109);

  ItemProtoInfo map;
  map.set_item_id(kAdventureMap);
  map.set_item_num(1);
  SandboxBag::Of(server).Gain(server, map);
  // Lets the gain reach the client before the window opens and colours the price.
  RunFrames(3);
  player.Open(WinID::TaskUI_109);
  EXPECT_EQ(player.Find("m_advanceCost")->GetComponent<sp2dUILabel>()->GetColor(), Color(1, 1, 1, 1));
  player.Tap("Advanced");
  const auto request = server.Expect<CGNpcAcceptMissionReq>();
  // 2 asks for the advanced rewards; the plain choice in the last test sends 1.
  EXPECT_EQ(request.daily_reward_type(), 2);
  EXPECT_EQ(request.missiontype(), 109);
  EXPECT_EQ(request.npcid(), 240150160u);
  EXPECT_FALSE(player.Shows(WinID::TaskUI_109));
  EXPECT_THAT(player.Alert(), HasSubstr("Set out on the daily adventure now?"));
  // Dismisses the offer to start, so that the empty alert expected at the end speaks for the last
  // tap alone.
  player.Tap("Cancel");

  // Where the constant names no item, nothing pays for it: red, and a tap asks nothing and offers no shop.
  ConfigMgr::Inst().ConstantConstant.Put({.constantid = 130100202, .constantdata = 180199999});
  // Drops what was recorded so far, so the count of unexpected requests below covers only the tap
  // that follows.
  server.ForgetRequests();
  player.Open(WinID::TaskUI_109);
  EXPECT_EQ(player.Find("m_advanceCost")->GetComponent<sp2dUILabel>()->GetColor(), Color(1, 0, 0, 1));
  player.Tap("Advanced");
  EXPECT_EQ(server.Unexpected<CGNpcAcceptMissionReq>(), 0);
  EXPECT_TRUE(player.Shows(WinID::TaskUI_109));
  EXPECT_EQ(player.Alert(), "");
}

// Without the item that the advanced adventure takes, only a tap on it offers the shop that sells the item; the rewards
// arriving offer nothing.
TEST_F(DailyAdventure, OnlyATapOnTheAdvancedOneOffersTheShopOfItsItem) {
  constexpr int kCompass = 180116041;  // an item that the shop sells
  // Points the price at an item the player does not hold. Unlike the unknown id in the test
  // before, this one has a shop to offer, so the tap raises an alert.
  ConfigMgr::Inst().ConstantConstant.Put({.constantid = 130100202, .constantdata = kCompass});
  server.Push(Rewards(100, 50, 200, 100));
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::TaskUI_109));
  EXPECT_EQ(player.Alert(), "");
  player.Tap("Advanced");
  EXPECT_THAT(player.Alert(), testing::HasSubstr("Look for one in the shop?"));
  EXPECT_EQ(server.Unexpected<CGNpcAcceptMissionReq>(), 0);
}

TEST_F(DailyAdventure, TheChoiceAsksForTheDailyTaskAtCorinClosesAndOffersToStart) {
  server.Push(Rewards(100, 50, 200, 100));
  player.Settle();
  player.Tap("Primary");
  const auto request = server.Expect<CGNpcAcceptMissionReq>();
  EXPECT_EQ(request.npcid(), 240150160u);
  EXPECT_EQ(request.missiontype(), 109);
  // The request names no particular mission: the type and the npc say what is asked for.
  EXPECT_EQ(request.missionid(), 0u);
  EXPECT_EQ(request.daily_reward_type(), 1);
  EXPECT_FALSE(player.Shows(WinID::TaskUI_109));
  EXPECT_THAT(player.Alert(), HasSubstr("Set out on the daily adventure now?"));
  // Without the daily task in the list, OK does nothing.
  player.Tap("OK");
  EXPECT_EQ(player.Alert(), "");

  // With it, OK sets out on it; Cancel does not.
  GCReceiveMissionNotify daily;
  CMissionTrack track;
  track.set_missionId(950901);
  // The id by which the tracked task is recognised below; it is separate from the mission's own
  // id.
  track.set_dynamicid(7109);
  track.set_textid(95007);
  track.set_status(static_cast<uint32_t>(enumTaskStatus::HasGet));
  CItemInfo kill;
  kill.set_type(101);
  kill.set_id(150100001);
  kill.set_finValue(3);
  track.itemInfo().Add(kill);
  daily.receiveList().Add(track);
  server.Push(daily);
  player.Settle();
  // Cancel runs first, then OK, each on a newly pushed reply because the choice closes the window.
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    // The tracked task and the route outlive a single pass, so both are cleared here. Otherwise
    // the Cancel pass could find a leftover from an earlier route, and the OK pass could succeed
    // without setting out.
    PlayerAction::Reset(true);
    MapFindCross::Inst().reset();
    server.Push(Rewards(100, 50, 200, 100));
    player.Settle();
    player.Tap("Primary");
    server.Expect<CGNpcAcceptMissionReq>();
    player.Tap(ok ? "OK" : "Cancel");
    const Ptr<TaskItemData> tracked = PlayerAction::getTrackTask();
    // Cancel must leave no tracked task, which counts as 0 on both sides; OK must track 7109.
    EXPECT_EQ(tracked ? tracked->dynamicId : 0, ok ? 7109 : 0);
    EXPECT_EQ(MapFindCross::Inst().type != enumMapFindCrossType::None, ok) << "on the way to the boars";
  }
  // The OK pass leaves the task tracked, so it is cleared before the next test.
  PlayerAction::Reset(true);
}

}  // namespace

// Fills the window's parameter directly, without a server reply, so both sets have experience and
// coins to show: 1520 and 760 in the normal one, 3040 and 1520 in the advanced one.
SWEEP_WINDOW(TaskUI_109) {
  const auto param = New<AdventureTaskWinParam>();
  // The tuples hold pointers to the parameter's own lists, so Add below fills the parameter itself
  // and not a copy.
  for (const auto& [set, exp, coins] :
       {std::tuple{&param->normalRewards, 1520, 760}, {&param->advanceRewards, 3040, 1520}}) {
    for (const auto& [type, value] : {std::pair{106, exp}, std::pair{108, coins}}) {
      const auto reward = New<TaskComplex>();
      reward->type_0 = 2;
      // The same attribute ids as in the reply: 106 for experience, 108 for coins.
      reward->id_1 = type;
      reward->finValue_2 = value;
      set->Add(reward);
    }
  }
  return param;
}

}  // namespace kelm
