// The rank window of the guild war: both sides, the player's own row, and the commands of the officers.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "engine/scene/Clock.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildData.h"
#include "features/guild/war/GuildCombatMgr.h"
#include "features/guild/war/UIGuildCombatRank.h"
#include "protocol/Guild.h"
#include "protocol/GuildWar.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

// Feeds made-up server replies to the rank window and checks what its controls show and what its
// commands send. A reply goes in through GuildCombatMgr::RevInfo, which stores it as CurrentInfo
// and brings the open window up to date; the tests then read `left`, filled from the blue half,
// and `right`, from the red. Commands are run by calling their click handlers, and the requests
// they cause are looked up on the test server. The player's guild, post and war state live in
// singletons, so each test sets them before it reads the window.
constexpr uint32_t kOwnGuild = 1001;

class GuildWarRank : public InWorld {
 protected:
  GuildWarRank() {
    GameData::playerProperty()->set_unionID(kOwnGuild);
    Union_SyncInfoRsp sync;
    sync.set_union_id(kOwnGuild);
    sync.set_union_duty(1);
    GuildData::Inst().UnionSyncInfoRsp(sync);
    // The window asks for the situation as it opens; muted, that request does not disturb a test
    // that supplies the reply itself.
    server.Mute<UnionWarSituationReq>();
  }
  // Opens the window first and delivers the situation afterwards, so the rows and buttons come
  // from a refresh of a window already open. `own` gives the blue fighters in list order; red gets
  // a guild but no fighters. The default stock of 500 covers a road command at 100.
  Ref<UIGuildCombatRank> Open(std::vector<uint64_t> own, uint32_t resources = 500) {
    player.Open(WinID::GuildCombatRank);
    UnionWarSituationRsp reply;
    reply.mutable_blueSude().set_unionId(kOwnGuild);
    reply.mutable_blueSude().set_resourceNum(resources);
    reply.mutable_blueSude().set_moraleLev(1);
    for (const uint64_t id : own) {
      UnionWarMember& member = reply.mutable_blueSude().member().Emplace();
      member.set_charId(id);
      member.set_charName(Format("Fighter {0}", id));
    }
    reply.mutable_redSide().set_unionId(2002);
    GuildCombatMgr::Inst().RevInfo(reply);
    return player.Window<UIGuildCombatRank>(WinID::GuildCombatRank);
  }
  uint64_t Self() { return GameData::playerProperty()->id; }
};

TEST_F(GuildWarRank, TheOwnRowShowsThePlayerWhereverItStands) {
  // The first element names the vector type because the nested braces of the second cannot be
  // deduced. The player stands first in one pass and second in the other.
  for (const auto& own : {std::vector<uint64_t>{Self(), 7}, {7, Self()}}) {
    const auto rank = Open(own);
    ASSERT_TRUE(rank);
    EXPECT_TRUE(rank->left->self->IsActiveSelf());
    EXPECT_EQ(rank->left->self->rname->GetText(), Format("Fighter {0}", Self()));
    player.Close(WinID::GuildCombatRank);
  }
  // With the player listed on neither side, RevInfo swaps the halves, so `left` now holds guild
  // 2002 without fighters. The own row must be hidden here too.
  const auto rank = Open({7, 8});
  EXPECT_FALSE(rank->left->self->IsActiveSelf());
}

TEST_F(GuildWarRank, ARoadCommandAsksFirstAndSendsTheRoadOnlyOnOk) {
  const auto rank = Open({Self()});
  Clock::Simulate(DateTime(2024, 5, 15, 11, 0));
  rank->left->OnClickUp();
  EXPECT_EQ(player.Alert(), "The battle has not begun yet.");
  // This date is a Wednesday, so the time of day alone separates the two outcomes: 11:00 is
  // refused, 12:05 gets the question.
  Clock::Simulate(DateTime(2024, 5, 15, 12, 5));
  server.ForgetRequests();
  rank->left->OnClickMiddle();
  ASSERT_TRUE(player.Sees("Send soldiers down the middle road for 100 resources?"));
  player.Tap("Cancel");
  EXPECT_EQ(server.Unexpected<UnionWarDispatchArmyReq>(), 0);
  // A different road from the cancelled one, so the type checked below can only come from this
  // click.
  rank->left->OnClickDown();
  player.Tap("OK");
  EXPECT_EQ(server.Expect<UnionWarDispatchArmyReq>().type(), UnionWarDispatchArmyReq::RoadType::Down);
}

// Only the president and the vice-president see the commands; the raise goes once morale is at its top.
TEST_F(GuildWarRank, TheCommandsShowForTheTopPostsAndTheRaiseUntilTheTopMorale) {
  struct Case {
    uint32_t duty, morale;
    bool commands, raise;
  };
  // Morale tops out at 3: the case {2, 3} keeps the other commands but loses the raise, while
  // duties 3 and 0 see nothing even at morale 1.
  for (const Case& test : {Case{1, 1, true, true}, Case{2, 2, true, true}, Case{2, 3, true, false},
                           Case{3, 1, false, false}, Case{0, 1, false, false}}) {
    Union_SyncInfoRsp sync;
    sync.set_union_id(kOwnGuild);
    sync.set_union_duty(test.duty);
    GuildData::Inst().UnionSyncInfoRsp(sync);
    const auto rank = Open({Self()});
    // Starts from the situation Open delivered, so that morale is the only difference, and sends
    // it to the open window again.
    UnionWarSituationRsp reply = *GuildCombatMgr::Inst().CurrentInfo;
    reply.mutable_blueSude().set_moraleLev(test.morale);
    GuildCombatMgr::Inst().RevInfo(reply);
    const auto& side = rank->left;
    EXPECT_EQ(side->btnRepair->IsActiveSelf(), test.commands) << test.duty;
    for (const auto& button : side->Buttons) EXPECT_EQ(button->IsActiveSelf(), test.commands) << test.duty;
    EXPECT_EQ(side->btnRaise->IsActiveSelf(), test.raise) << test.duty << " " << test.morale;
    player.Close(WinID::GuildCombatRank);
  }
}

// The confirmations name the price, and only OK sends.
TEST_F(GuildWarRank, TheRepairAndTheRaiseAskWithTheirPrice) {
  const auto rank = Open({Self()}, 600);
  Clock::Simulate(DateTime(2024, 5, 15, 12, 5));
  UnionWarSituationRsp reply = *GuildCombatMgr::Inst().CurrentInfo;
  // Life is counted in ten-thousandths: 5000 is half. At 10000 the repair would be refused as
  // needless instead of asking.
  reply.mutable_blueSude().set_baseLifePercent(5000);
  GuildCombatMgr::Inst().RevInfo(reply);
  server.ForgetRequests();
  rank->left->OnClickRepair();
  ASSERT_TRUE(player.Sees("Repair the base for 200 resources?"));
  player.Tap("Cancel");
  EXPECT_EQ(server.Unexpected<UnionWarRepairBaseReq>(), 0);
  rank->left->OnClickRepair();
  player.Tap("OK");
  server.Expect<UnionWarRepairBaseReq>();
  rank->left->OnClickRaise();
  // Level 1 costs 200 and leads to 1 + 1 = 2. The stock still reads 600 after the confirmed
  // repair, since no new situation has arrived to lower it.
  ASSERT_TRUE(player.Sees("Raise morale for 200 resources, to level 2? You have 600."));
  player.Tap("Cancel");
  EXPECT_EQ(server.Unexpected<UnionWarUpMoraleReq>(), 0);
  rank->left->OnClickRaise();
  player.Tap("OK");
  server.Expect<UnionWarUpMoraleReq>();
}

TEST_F(GuildWarRank, EachSideShowsItsOwnTotals) {
  player.Open(WinID::GuildCombatRank);
  UnionWarSituationRsp reply;
  // Gives every total its own number, so a label tied to the wrong field shows up: first = 10
  // yields towers 10, streak 11, kills 12, members 13, resources 14 and morale 15. The member
  // total is independent of the rows added later.
  const auto fill = [](UnionWarSituation& side, uint32_t guild, const char* name, uint32_t life, uint32_t first) {
    side.set_unionId(guild);
    side.set_unionName(name);
    side.set_baseLifePercent(life);
    side.set_towerNum(first);
    side.set_maxContinuousKill(first + 1);
    side.set_killNum(first + 2);
    side.set_memberNum(first + 3);
    side.set_resourceNum(first + 4);
    side.set_moraleLev(first + 5);
  };
  fill(reply.mutable_blueSude(), kOwnGuild, "Riverwatch", 7500, 10);
  fill(reply.mutable_redSide(), 2002, "Stormcrows", 10000, 20);
  // The player must be listed on blue, or RevInfo would swap the halves and both sets of
  // expectations would fail.
  UnionWarMember& me = reply.mutable_blueSude().member().Emplace();
  me.set_charId(Self());
  me.set_level(30);
  me.set_killNum(4);
  me.set_curContinuousKiLL(2);
  me.set_resourceNum(55);
  // Four rows are needed to reach index 3, the first place that shows a number.
  for (uint64_t id = 31; id <= 34; ++id) reply.mutable_redSide().member().Emplace().set_charId(id);
  GuildCombatMgr::Inst().RevInfo(reply);
  const auto rank = player.Window<UIGuildCombatRank>(WinID::GuildCombatRank);
  ASSERT_TRUE(rank);
  EXPECT_FLOAT_EQ(rank->left->progress->Value(), 0.75f);
  EXPECT_FLOAT_EQ(rank->right->progress->Value(), 1.0f);
  // A member's row: its level, kills, streak and resources; the places past the medals show their number.
  const auto row = rank->left->list->CellAt<UIGuildCombatRankItem>(0);
  ASSERT_TRUE(row);
  EXPECT_THAT((std::vector<std::string>{row->rlevel->GetText(), row->rKill->GetText(), row->rCombo->GetText(),
                                        row->rRes->GetText()}),
              testing::ElementsAre("30", "4", "2", "55"));
  const auto fourth = rank->right->list->CellAt<UIGuildCombatRankItem>(3);
  ASSERT_TRUE(fourth);
  EXPECT_TRUE(fourth->rankText->IsActiveSelf());
  EXPECT_EQ(fourth->rankText->GetText(), "4");
  // The order here must match the expected lists below: name, base life, towers, streak, kills,
  // members, resources, morale.
  const auto texts = [](const Ref<UIGuildCombatRankSide>& side) {
    return std::vector<std::string>{side->gname->GetText(),     side->tprogress->GetText(), side->towers->GetText(),
                                    side->combos->GetText(),    side->kills->GetText(),     side->attends->GetText(),
                                    side->resources->GetText(), side->level->GetText()};
  };
  EXPECT_THAT(texts(rank->left), testing::ElementsAre("Riverwatch", "75%", "10", "11", "12", "13", "14", "15"));
  EXPECT_THAT(texts(rank->right), testing::ElementsAre("Stormcrows", "100%", "20", "21", "22", "23", "24", "25"));
}

}  // namespace
}  // namespace kelm
