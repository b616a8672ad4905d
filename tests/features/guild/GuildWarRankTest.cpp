// The rank window of the guild war: both sides, the player's own row, and the commands of the officers.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "engine/scene/Clock.h"
#include "engine/toolkit/controls/Button.h"
#include "features/guild/GuildCombatMgr.h"
#include "features/guild/GuildData.h"
#include "features/guild/war/UIGuildCombatRank.h"
#include "protocol/Guild.h"
#include "protocol/GuildWar.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr uint32_t kOwnGuild = 1001;

class GuildWarRank : public InWorld {
 protected:
  GuildWarRank() {
    GameData::playerProperty()->set_unionID(kOwnGuild);
    Union_SyncInfoRsp sync;
    sync.set_union_id(kOwnGuild);
    sync.set_union_duty(1);
    GuildData::Inst().UnionSyncInfoRsp(sync);
    server.Mute<UnionWarSituationReq>();
  }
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
  for (const auto& own : {std::vector<uint64_t>{Self(), 7}, {7, Self()}}) {
    const auto rank = Open(own);
    ASSERT_TRUE(rank);
    EXPECT_TRUE(rank->left->self->IsActiveSelf());
    EXPECT_EQ(rank->left->self->rname->GetText(), Format("Fighter {0}", Self()));
    player.Close(WinID::GuildCombatRank);
  }
  const auto rank = Open({7, 8});
  EXPECT_FALSE(rank->left->self->IsActiveSelf());
}

TEST_F(GuildWarRank, ARoadCommandAsksFirstAndSendsTheRoadOnlyOnOk) {
  const auto rank = Open({Self()});
  Clock::Simulate(DateTime(2024, 5, 15, 11, 0));
  rank->left->OnClickUp();
  EXPECT_EQ(player.Alert(), "The battle has not begun yet.");
  Clock::Simulate(DateTime(2024, 5, 15, 12, 5));
  server.ForgetRequests();
  rank->left->OnClickMiddle();
  ASSERT_TRUE(player.Sees("Send soldiers down the middle road for 100 resources?"));
  player.Tap("Cancel");
  EXPECT_EQ(server.Unexpected<UnionWarDispatchArmyReq>(), 0);
  rank->left->OnClickDown();
  player.Tap("OK");
  EXPECT_EQ(server.Expect<UnionWarDispatchArmyReq>().type(), UnionWarDispatchArmyReq::RoadType::Down);
}

TEST_F(GuildWarRank, EachSideShowsItsOwnTotals) {
  player.Open(WinID::GuildCombatRank);
  UnionWarSituationRsp reply;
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
  reply.mutable_blueSude().member().Emplace().set_charId(Self());
  GuildCombatMgr::Inst().RevInfo(reply);
  const auto rank = player.Window<UIGuildCombatRank>(WinID::GuildCombatRank);
  ASSERT_TRUE(rank);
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
