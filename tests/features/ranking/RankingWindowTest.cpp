// The ranking window: the player's own row by its rank and by who the list takes, and the rows that open no menu.
#include <gmock/gmock.h>

#include <optional>

#include "engine/scene/Node.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/camp/CampMgr.h"
#include "features/ranking/RankingIWinParam.h"
#include "features/ranking/RankingPages.h"
#include "features/ranking/windows/BindRankingData.h"
#include "features/ranking/windows/RankingItemUI.h"
#include "features/ranking/windows/RankingMainUI.h"
#include "protocol/Attributes.h"
#include "protocol/Enums.h"
#include "protocol/Progress.h"
#include "protocol/Social.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using enum ProtoBuf::enRankingListType;

// Each test opens the window on a list and then pushes a hand-made reply. The push comes after
// Open has returned, so it replaces whatever the sandbox server answered to the opening.
class RankingWindow : public InWorld {
 protected:
  RankingWindow() { server.Settle(); }
  // The settle lets the request and its answer pass. The window must be up by then, as the result
  // is taken from it without a check.
  Ref<BindRankingData> Open(ProtoBuf::enRankingListType type) {
    auto param = New<RankingIWinParam>();
    param->rankingType = static_cast<int>(type);
    player.Open(WinID::Ranking, param);
    server.Settle();
    return player.Window<RankingMainUI>(WinID::Ranking)->m_BindData;
  }
  // Sends the player's rank apart from the rows, with -1 for unranked. The page sets the first row
  // aside as the player's own entry, so of the three rows two are listed: the player at index 0
  // and the bot at index 1.
  void Points(ProtoBuf::enRankingListType type, int rank) {
    RankingListRsp reply;
    reply.set_type(type);
    reply.set_levelrank(rank);
    for (int i = 0; i < 3; ++i) {
      auto& row = reply.lightPointList().Emplace();
      // Rows 0 and 1 both carry the player's id and name; row 2 is another player, with the id 700
      // + 2 = 702.
      row.set_cid(i <= 1 ? GameData::playerProperty()->id : 700 + i);
      row.set_userName(i <= 1 ? kRoleName : "Bot");
      row.set_prof(1);
      row.set_point(10);
      row.set_camp(1);
    }
    server.Push(reply);
  }
};

// All cases run on one open page, and their order matters: 1 follows 101, 100 follows 1 and 2
// follows 100, so the page switches between number and medal in both directions. Sorted by rank,
// it would never go from a number to a medal.
TEST_F(RankingWindow, TheOwnRowShowsItsMedalItsNumberOrTheFathersNotice) {
  std::optional<OffScreen> screen(std::in_place);
  const auto page = Open(enRankingListType_AllKillPoint);
  EXPECT_EQ(BindRankingData::CurrentFaPageId, 460200002);
  // 100 is the last rank shown as a number; from 101 on words take its place.
  const struct {
    int rank;
    bool medal;
    const char* number;
    const char* notice;
  } cases[] = {{101, false, "Below the hundredth", ""},
               {1, true, "", ""},
               {100, false, "100", ""},
               {2, true, "", ""},
               {3, true, "", ""},
               {-1, false, "", "Fight in the camp war to join this list."}};
  for (const auto& each : cases) {
    Points(enRankingListType_AllKillPoint, each.rank);
    ASSERT_EQ(page->myRankObj->IsActiveSelf(), each.rank != -1) << each.rank;
    if (each.rank == -1) {
      EXPECT_EQ(page->notice->GetText(), each.notice);
      continue;
    }
    EXPECT_EQ(page->myRankIcon->GetNode()->IsActiveSelf(), each.medal) << each.rank;
    if (each.medal) EXPECT_EQ(page->myRankIcon->SpriteName(), "common_paih" + std::to_string(each.rank));
    EXPECT_EQ(page->mylabel2->GetText(), kRoleName);
    EXPECT_EQ(page->mylabel3->GetText(), "Warrior");
    EXPECT_EQ(page->mylabel4->GetText(), "10");
    // A medal takes the number's place: the number shown for the rank before goes.
    EXPECT_EQ(page->mylabel1->GetNode()->IsActiveSelf(), !each.medal) << each.rank;
    if (!each.medal) EXPECT_EQ(page->mylabel1->GetText(), each.number);
  }
  player.Shot("ranking-window");
  // The first screen goes before the second is made, and two frames run at the new size before the
  // picture. The page still stands at the last case, rank -1 with its notice.
  screen.reset();
  screen.emplace(854, 480);
  RunFrames(2);
  player.Shot("ranking-window-small");
}

// The ranked rows: a medal for each of the first three, the place from the fourth on, the row's columns and the badge
// of its camp; a tapped row is marked, and the last one tapped is not.
TEST_F(RankingWindow, TheRowsShowAMedalOrTheirPlaceTheirColumnsAndTheirCamp) {
  const auto page = Open(enRankingListType_AllKillPoint);
  RankingListRsp reply;
  reply.set_type(enRankingListType_AllKillPoint);
  reply.set_levelrank(-1);
  // Medal and place exclude each other: i = 2 shows common_paih3 and no number, i = 3 shows its
  // place, 3 + 1 = 4, and no medal. Camp 0 has no badge.
  const struct {
    const char* name;
    uint32_t camp;
    const char* medal;
    const char* place;
    const char* badge;
  } rows[] = {{"Ada", 1, "common_paih1", "", "icon_pk_head_06"},
              {"Ben", 2, "common_paih2", "", "icon_pk_head_05"},
              {"Cai", 1, "common_paih3", "", "icon_pk_head_06"},
              {"Dov", 0, "", "4", ""},
              {"Eli", 2, "", "5", "icon_pk_head_05"}};
  // The first entry is the player's own and is not listed, even at rank -1. Six entries give five
  // cells, so rows[i] matches cell i; without this entry Ada would drop out of the list.
  auto& own = reply.lightPointList().Emplace();
  own.set_cid(GameData::playerProperty()->id);
  own.set_userName(kRoleName);
  for (int i = 0; i < 5; ++i) {
    auto& row = reply.lightPointList().Emplace();
    row.set_cid(static_cast<uint64_t>(900 + i));
    row.set_userName(rows[i].name);
    row.set_prof(1);
    row.set_point(static_cast<uint32_t>(50 - i));
    row.set_camp(rows[i].camp);
  }
  server.Push(reply);
  ASSERT_EQ(page->container->m_ItemDatas.Count(), 5);
  for (int i = 0; i < 5; ++i) {
    const auto cell = page->container->CellAt<RankingItemUI>(i);
    ASSERT_TRUE(cell) << i;
    const auto& each = rows[i];
    EXPECT_EQ(cell->rankIcon->GetNode()->IsActiveSelf(), *each.medal != 0) << each.name;
    if (*each.medal) EXPECT_EQ(cell->rankIcon->SpriteName(), each.medal);
    EXPECT_EQ(cell->label1->GetNode()->IsActiveSelf(), *each.place != 0) << each.name;
    if (*each.place) EXPECT_EQ(cell->label1->GetText(), each.place);
    EXPECT_EQ(cell->label2->GetText(), each.name);
    EXPECT_EQ(cell->label3->GetText(), "Warrior") << each.name;
    EXPECT_EQ(cell->label4->GetText(), std::to_string(50 - i));
    EXPECT_EQ(cell->campIcon->IsActiveSelf(), *each.badge != 0) << each.name;
    if (*each.badge) EXPECT_EQ(cell->campIcon->SpriteName(), each.badge);
    EXPECT_FALSE(cell->sel->IsActiveSelf()) << each.name;
  }
  // Row 3 is tapped before row 1, so the mark has to move. The menu that the first tap opens is
  // closed in between, to leave the list free for the second.
  player.Tap(page->container->CellAt<RankingItemUI>(3)->GetNode());
  EXPECT_TRUE(page->container->CellAt<RankingItemUI>(3)->sel->IsActiveSelf());
  UIMgr::Inst().Close(WinID::BtnTips);
  player.Tap(page->container->CellAt<RankingItemUI>(1)->GetNode());
  EXPECT_TRUE(page->container->CellAt<RankingItemUI>(1)->sel->IsActiveSelf());
  EXPECT_FALSE(page->container->CellAt<RankingItemUI>(3)->sel->IsActiveSelf());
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
  // A guild member outside the guilds' list reads the guilds' notice.
  GameData::playerProperty()->set_unionID(7);
  // The guild is set directly on the client's property, before the window opens. Rank -1 with a
  // guild gives the guilds' notice; a rank without a guild gives the general one.
  const auto page = Open(enRankingListType_Clan_Contribute);
  Points(enRankingListType_Clan_Contribute, -1);
  EXPECT_EQ(page->notice->GetText(), "Join a guild to be on this list.");
  GameData::playerProperty()->set_unionID(0);
}

TEST_F(RankingWindow, ACampListOfTheOtherCampHidesTheOwnRow) {
  // The sandbox world changes the attribute, the settle brings it to the client, and SetCampID
  // makes CampMgr take it up. In another order CampMgr could keep the old camp, which the
  // assertion catches.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 1);
  server.Settle();
  CampMgr::Inst().SetCampID();
  ASSERT_EQ(CampMgr::Inst().CampID(), 1);
  const auto page = Open(enRankingListType_BlackKillPoint);
  // Rank 2 would earn a medal on a list of all camps, so here it is the camp that hides the row.
  // The notice is the general one, not the father page's, which goes with a missing rank.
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
      // The rows must go into the list that fits the reply's type. Their ids, 800 and 801, are not
      // the player's, so the own row has to follow from the rank and the profession, not from a
      // match among the rows.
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
  // The bot's row does open the menu, which shows that the tap before it was refused by the own
  // row and not simply lost.
  player.Tap(page->container->getBaseItem(1)->GetNode());
  EXPECT_TRUE(player.Shows(WinID::BtnTips));
  player.Close(WinID::Ranking);

  const auto guilds = Open(enRankingListType_ClanFight);
  // Nothing is pushed for this list: its rows come from the sandbox server. Without at least one
  // there would be no cell 0 to tap.
  ASSERT_GT(guilds->container->m_ItemDatas.Count(), 0);
  player.Tap(guilds->container->getBaseItem(0)->GetNode());
  EXPECT_FALSE(player.Shows(WinID::BtnTips)) << "a guild is nobody to write to";
}

// A child page of the open father asks for its own list and names its columns; the page's cell is marked.
TEST_F(RankingWindow, AChildPageAsksForItsListAndNamesItsColumns) {
  const auto page = Open(enRankingListType_Level);
  // Opening the window has already sent a request for the level list. It is dropped, so that the
  // one expected after the tap is the arena's.
  server.ForgetRequests();
  // Answers false also when no cell has the name, so a false result alone does not prove that the
  // page is in the list.
  const auto marked = [&](const std::string& name) {
    for (int i = 0; i < page->pageContainer->m_ItemDatas.Count(); ++i) {
      const auto cell = As<RankingPageItemUI>(page->pageContainer->getBaseItem(i));
      if (!cell || !cell->mPageLabelInfo || cell->mPageLabelInfo->sName != name) continue;
      // A cell holds a father look and a child look, and the active one is on show. Both are cast
      // to their common type because the conditional needs a single result type.
      const Ref<RankingPageLook> look = cell->faPapeItemUI->GetNode()->IsActiveSelf()
                                            ? Ref<RankingPageLook>(cell->faPapeItemUI)
                                            : Ref<RankingPageLook>(cell->childPageItemUI);
      return look->check->IsActiveSelf();
    }
    return false;
  };
  EXPECT_TRUE(marked("Level"));
  EXPECT_TRUE(marked("Character"));
  // The open father drops its plain background and points its arrow up; a closed one keeps both.
  const auto father = [&](const std::string& name) -> Ref<RankingFaPageItemUI> {
    for (int i = 0; i < page->pageContainer->m_ItemDatas.Count(); ++i) {
      const auto cell = As<RankingPageItemUI>(page->pageContainer->getBaseItem(i));
      if (cell && cell->mPageLabelInfo && cell->mPageLabelInfo->sName == name) return cell->faPapeItemUI;
    }
    return nullptr;
  };
  ASSERT_TRUE(father("Character"));
  EXPECT_FALSE(father("Character")->pic->IsActiveSelf());
  // The arrow is turned by its vertical scale: 1 while the father is open, -1 once it is closed.
  EXPECT_EQ(father("Character")->dir->GetNode()->LocalScale().y, 1);
  player.Tap("Arena");
  EXPECT_EQ(server.Expect<RankingListReq>().type(), enRankingListType_Arena);
  server.Settle();
  EXPECT_EQ(page->currentPageName->GetText(), "Arena");
  EXPECT_EQ(page->label1->GetText(), "Rank");
  EXPECT_EQ(page->label2->GetText(), "Name");
  EXPECT_EQ(page->label3->GetText(), "Class");
  EXPECT_EQ(page->label4->GetText(), "Fight power");
  EXPECT_TRUE(marked("Arena"));
  EXPECT_FALSE(marked("Level"));
  EXPECT_TRUE(marked("Character")) << "its father stays open";
  EXPECT_GT(page->container->m_ItemDatas.Count(), 0);
  player.Tap("Character");
  ASSERT_TRUE(father("Character"));
  EXPECT_TRUE(father("Character")->pic->IsActiveSelf()) << "closed again";
  EXPECT_EQ(father("Character")->dir->GetNode()->LocalScale().y, -1);
  player.Tap("Close");
  EXPECT_FALSE(player.Shows(WinID::Ranking));
}

// Whether the player's own row shows on a list of one camp or of the guilds.
TEST_F(RankingWindow, TheOwnRowShowsOnACampsListToItsCampAndOnAGuildsListToAMember) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 1);
  server.Settle();
  CampMgr::Inst().SetCampID();
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  // The rank sent is 2 in all cases, so the list's camp or the player's guild decides. The player
  // is of camp 1: the Light lists are his, the Black one is not.
  const struct {
    ProtoBuf::enRankingListType type;
    uint32_t guild;
    bool shown;
  } cases[] = {{enRankingListType_LightKillPoint, 0, true},  {enRankingListType_LightPrestige, 0, true},
               {enRankingListType_BlackPrestige, 0, false},  {enRankingListType_ClanFight, 0, false},
               {enRankingListType_Clan_Contribute, 7, true}, {enRankingListType_Clan_Week_Contribute, 0, false}};
  for (const auto& each : cases) {
    me->set_unionID(each.guild);
    const auto page = Open(each.type);
    // Points fills lightPointList whatever the type, although contribution rows travel in
    // clanContributeData. That does not matter here, as the own row shows by the rank.
    Points(each.type, 2);
    EXPECT_EQ(page->myRankObj->IsActiveSelf(), each.shown) << static_cast<int>(each.type);
    if (!each.shown) EXPECT_EQ(page->notice->GetText(), "You are not on this list.");
    player.Close(WinID::Ranking);
  }
  me->set_unionID(0);
}

// A row's menu: the details of the player, or a chat with him.
TEST_F(RankingWindow, ARowsMenuShowsThePlayerOrWritesToHim) {
  const auto page = Open(enRankingListType_AllKillPoint);
  Points(enRankingListType_AllKillPoint, 1);
  player.Tap(page->container->getBaseItem(1)->GetNode());
  player.Tap("Details");
  ASSERT_TRUE(player.Shows(WinID::Query));
  const auto details = server.Expect<CWCharacterDetailReq>();
  EXPECT_EQ(details.charID(), 702u);
  EXPECT_EQ(details.name(), "Bot");
  // The details open over the ranking window, not in its place: once they close, the list and the
  // pages must be there without being opened again.
  player.Close(WinID::Query);
  ASSERT_TRUE(player.Shows(WinID::Ranking));
  RunFrames(2);
  EXPECT_TRUE(player.Sees("Bot")) << "the list is there still";
  EXPECT_TRUE(player.Sees("Camp war")) << "and so are the pages";
  player.Tap(page->container->getBaseItem(1)->GetNode());
  player.Tap("Chat");
  EXPECT_TRUE(player.Shows(WinID::Social));
}

// The guilds' contribution rows name no player: befriending goes by the name.
TEST_F(RankingWindow, BefriendingARowWithoutAnIdGoesByTheName) {
  const auto page = Open(enRankingListType_Clan_Contribute);
  RankingListRsp reply;
  reply.set_type(enRankingListType_Clan_Contribute);
  reply.set_levelrank(-1);
  // Me fills the entry set aside for the player, so cell 0 is Tomas. No id is set on these rows,
  // hence the 0 in the request.
  for (const char* name : {"Me", "Tomas"}) {
    auto& row = reply.clanContributeData().Emplace();
    row.set_userName(name);
    row.set_clanName("Oaks");
    row.set_contributeValue(5);
    row.set_camp(1);
  }
  server.Push(reply);
  player.Tap(page->container->getBaseItem(0)->GetNode());
  player.Tap("Add friend");
  const auto request = server.Expect<CWApplyRelationReq>();
  EXPECT_EQ(request.playerId(), 0u);
  EXPECT_EQ(request.name(), "Tomas");
}

// A page that the tables do not know shows no rows and says so, whatever list arrives; a list that has not come yet
// shows no rows.
TEST_F(RankingWindow, AnUnknownPageOrAListNotYetComeShowsNoRows) {
  // With its list requests muted the sandbox server does not answer, so the pushed replies are the
  // ones that count. Otherwise the level list below would fill.
  server.Mute<RankingListReq>();
  const auto page = Open(enRankingListType_enRankingListType_Max);
  TakeErrors();
  Points(enRankingListType_AllKillPoint, 1);
  EXPECT_EQ(page->container->m_ItemDatas.Count(), 0);
  EXPECT_FALSE(page->myRankObj->IsActiveSelf());
  EXPECT_EQ(page->notice->GetText(), "You are not on this list.");
  player.Close(WinID::Ranking);

  const auto level = Open(enRankingListType_Level);
  Points(enRankingListType_LightKillPoint, 1);
  EXPECT_EQ(level->container->m_ItemDatas.Count(), 0) << "the level list has not come";
}

}  // namespace
}  // namespace kelm
