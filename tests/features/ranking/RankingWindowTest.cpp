// The ranking window: the player's own row by its rank and by who the list takes, and the rows that open no menu.
#include <gmock/gmock.h>

#include <optional>

#include "engine/scene/Node.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/camp/CampMgr.h"
#include "features/ranking/RankingIWinParam.h"
#include "features/ranking/windows/BindRankingData.h"
#include "features/ranking/windows/RankingItemUI.h"
#include "features/ranking/windows/RankingMainUI.h"
#include "protocol/Attributes.h"
#include "protocol/Enums.h"
#include "protocol/Progress.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using enum ProtoBuf::enRankingListType;

class RankingWindow : public InWorld {
 protected:
  RankingWindow() { server.Settle(); }
  Ref<BindRankingData> Open(ProtoBuf::enRankingListType type) {
    auto param = New<RankingIWinParam>();
    param->rankingType = static_cast<int>(type);
    player.Open(WinID::Ranking, param);
    server.Settle();
    return player.Window<RankingMainUI>(WinID::Ranking)->m_BindData;
  }
  void Points(ProtoBuf::enRankingListType type, int rank) {
    RankingListRsp reply;
    reply.set_type(type);
    reply.set_levelrank(rank);
    for (int i = 0; i < 3; ++i) {
      auto& row = reply.lightPointList().Emplace();
      row.set_cid(i <= 1 ? GameData::playerProperty()->id : 700 + i);
      row.set_userName(i <= 1 ? kRoleName : "Bot");
      row.set_prof(1);
      row.set_point(10);
      row.set_camp(1);
    }
    server.Push(reply);
  }
};

TEST_F(RankingWindow, TheOwnRowShowsItsMedalItsNumberOrTheFathersNotice) {
  std::optional<OffScreen> screen(std::in_place);
  const auto page = Open(enRankingListType_AllKillPoint);
  EXPECT_EQ(BindRankingData::CurrentFaPageId, 460200002);
  const struct {
    int rank;
    bool medal;
    const char* number;
    const char* notice;
  } cases[] = {{1, true, "", ""},
               {101, false, "Below the hundredth", ""},
               {100, false, "100", ""},
               {-1, false, "", "Fight in the camp war to join this list."}};
  for (const auto& each : cases) {
    Points(enRankingListType_AllKillPoint, each.rank);
    ASSERT_EQ(page->myRankObj->IsActiveSelf(), each.rank != -1) << each.rank;
    if (each.rank == -1) {
      EXPECT_EQ(page->notice->GetText(), each.notice);
      continue;
    }
    EXPECT_EQ(page->myRankIcon->GetNode()->IsActiveSelf(), each.medal) << each.rank;
    if (each.medal) EXPECT_EQ(page->myRankIcon->SpriteName(), "common_paih1");
    EXPECT_EQ(page->mylabel2->GetText(), kRoleName);
    EXPECT_EQ(page->mylabel3->GetText(), "Warrior");
    EXPECT_EQ(page->mylabel4->GetText(), "10");
    if (!each.medal) {
      EXPECT_TRUE(page->mylabel1->GetNode()->IsActiveSelf()) << each.rank;
      EXPECT_EQ(page->mylabel1->GetText(), each.number);
    }
  }
  player.Shot("ranking-window");
  screen.reset();
  screen.emplace(854, 480);
  RunFrames(2);
  player.Shot("ranking-window-small");
}

// A player whom a list does not rank reads the notice of the list's father page.
TEST_F(RankingWindow, AnUnrankedPlayerReadsTheNoticeOfTheFatherPage) {
  const struct {
    ProtoBuf::enRankingListType type;
    const char* notice;
  } cases[] = {{enRankingListType_AllKillPoint, "Fight in the camp war to join this list."},
               {enRankingListType_AllPrestige, "Earn prestige to join this list."},
               {enRankingListType_Level, "You are not on this list."}};
  for (const auto& each : cases) {
    const auto page = Open(each.type);
    Points(each.type, -1);
    EXPECT_FALSE(page->myRankObj->IsActiveSelf()) << each.notice;
    EXPECT_EQ(page->notice->GetText(), each.notice);
    player.Close(WinID::Ranking);
  }
}

TEST_F(RankingWindow, ACampListOfTheOtherCampHidesTheOwnRow) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 1);
  server.Settle();
  CampMgr::Inst().SetCampID();
  ASSERT_EQ(CampMgr::Inst().CampID(), 1);
  const auto page = Open(enRankingListType_BlackKillPoint);
  Points(enRankingListType_BlackKillPoint, 2);
  EXPECT_FALSE(page->myRankObj->IsActiveSelf());
  EXPECT_EQ(page->notice->GetText(), "You are not on this list.");
}

TEST_F(RankingWindow, AProfessionsListShowsTheOwnRowOnlyToItsProfession) {
  // The role is a warrior.
  for (const auto [type, shown] :
       {std::pair{enRankingListType_WarriorFight, true}, std::pair{enRankingListType_MagicianFight, false}}) {
    const auto page = Open(type);
    RankingListRsp reply;
    reply.set_type(type);
    reply.set_levelrank(5);
    for (int i = 0; i < 2; ++i) {
      auto& row = (type == enRankingListType_WarriorFight ? reply.profFight1List() : reply.profFight2List()).Emplace();
      row.set_cid(static_cast<uint64_t>(800 + i));
      row.set_userName("Bot");
      row.set_fightvalue(10);
      row.set_camp(1);
    }
    server.Push(reply);
    EXPECT_EQ(page->myRankObj->IsActiveSelf(), shown) << static_cast<int>(type);
    player.Close(WinID::Ranking);
  }
}

TEST_F(RankingWindow, TheOwnRowAndTheGuildFightOpenNoMenu) {
  const auto page = Open(enRankingListType_AllKillPoint);
  Points(enRankingListType_AllKillPoint, 1);
  // The list shows the ranked rows from rank 1, the first of them the player's own.
  player.Tap(page->container->getBaseItem(0)->GetNode());
  EXPECT_FALSE(player.Shows(WinID::BtnTips));
  player.Tap(page->container->getBaseItem(1)->GetNode());
  EXPECT_TRUE(player.Shows(WinID::BtnTips));
}

}  // namespace
}  // namespace kelm
