#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "base/Format.h"
#include "config/tables/Equip.h"
#include "config/tables/Functionunlock.h"
#include "config/tables/Title.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/InputManager.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagMgr.h"
#include "features/emblems/AchievementInfoItem.h"
#include "features/emblems/GloryParam.h"
#include "features/emblems/TitleItemData.h"
#include "features/emblems/TitleMgr.h"
#include "features/emblems/UIAchievementMgr.h"
#include "features/emblems/glory/UIFame.h"
#include "features/emblems/glory/UIGlory.h"
#include "features/emblems/glory/achievements/AchievementUI.h"
#include "features/emblems/glory/achievements/BindAchievementItemData.h"
#include "features/emblems/glory/titles/TitleListUIItem.h"
#include "features/emblems/glory/titles/TitleRightPanelUI.h"
#include "features/emblems/glory/titles/TitleSetPanelUI.h"
#include "features/emblems/glory/titles/TitleUIMgr.h"
#include "features/equipment/EquipItem.h"
#include "hud/RedpointMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "protocol/Progress.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxGlory.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/views/sp2dUIGridView.h"
#include "world/actors/FameData.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kBoarwoodVale = 100002;  // where the wild boars are

Ptr<GloryParam> Page(GloryType type) {
  const auto param = New<GloryParam>();
  param->type = type;
  return param;
}

class GloryWindow : public InWorld {
 protected:
  void SetUp() override {
    InWorld::SetUp();
    // "Seasoned", which gives health, comes with level 5.
    SandboxTitles::LevelReached(server, 5);
    server.Settle();
  }
  Ref<UIGlory> Glory() { return player.Window<UIGlory>(WinID::Glory); }
  void Open(GloryType type) {
    player.Close(WinID::Glory);
    player.Open(WinID::Glory, Page(type));
    server.Settle();
    player.Settle();
  }
};

TEST_F(GloryWindow, EachPageFitsAScreenAndASmallOne) {
  const char* names[] = {"glory-achievements", "glory-fame", "glory-titles"};
  for (const GloryType type : {GloryType::Achievement, GloryType::Fame, GloryType::Title}) {
    {
      const OffScreen screen;
      Open(type);
      Photograph(names[static_cast<int>(type)]);
    }
    {
      const OffScreen small(854, 480);
      Open(type);
      Photograph(std::string(names[static_cast<int>(type)]) + "-854");
      EXPECT_THAT(player.CutTexts(), IsEmpty()) << names[static_cast<int>(type)];
    }
  }
}

TEST_F(GloryWindow, OpeningWithoutAPageShowsThePersonalAchievementsWithTheFinishedFirst) {
  player.Open(WinID::Glory);
  server.Settle();
  player.Settle();
  EXPECT_EQ(Glory()->curIndex, 0);
  EXPECT_EQ(Glory()->achievement->m_Type, AchievementModuleType::Personal);
  EXPECT_TRUE(player.Sees("First Steps"));
  EXPECT_TRUE(player.CanTap("Take"));
  EXPECT_TRUE(player.Sees("0, the next box at 20"));

  // A page the window has not, as a link might name, opens the achievements too.
  for (const int page : {-1, 3}) {
    Open(static_cast<GloryType>(page));
    EXPECT_EQ(Glory()->curIndex, 0) << page;
    EXPECT_TRUE(player.Sees("First Steps")) << page;
  }
}

// A level far past an achievement's reads as its target reached, and its count as done.
TEST_F(GloryWindow, ALevelPastTheTargetReadsAsTheTargetReached) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 20);
  server.Settle();
  Open(GloryType::Achievement);
  EXPECT_TRUE(player.Sees("Level reached: 5 of 5."));
  EXPECT_TRUE(player.Sees("Level reached: 20 of 20."));
  EXPECT_FALSE(player.Sees("Level reached: 20 of 5."));
}

// The taken row sinks to the foot of the list, and the next one to take rises under the finger: the second tap of a
// double tap takes nothing, and a tap of its own after it takes that row.
TEST_F(GloryWindow, ADoubleTapOnTakeTakesOneRowThoughTheNextMovesUnderTheFinger) {
  SandboxAchievements::Of(server).progress[3200102] = {.count = 3, .status = 2};  // the boars, slain
  Open(GloryType::Achievement);
  GCAchievementNotify notice;
  ClientAchievementInfo boars;
  boars.set_id(3200102);
  boars.set_status(2);
  boars.set_completeCount(3);
  notice.changeAchievementList().Add(boars);
  server.Push(notice);
  player.Settle();
  const auto texts = player.Texts(WinID::Glory);
  ASSERT_EQ(std::count(texts.begin(), texts.end(), "Take"), 2);
  const Ref<Node> first = player.Find("Take");
  ASSERT_TRUE(first);
  const Vec2 point = ScreenPointOf(*first);

  TapAt(point);
  const uint32_t taken = server.Expect<CGGetAchievementRewardReq>().achievementId();
  server.Settle();
  player.Settle();
  const Ref<Button> under = InputManager::ButtonAt(point);
  ASSERT_TRUE(under && under->OwnNode().Name() == "Take" && under->IsShown()) << "the next row is not under the finger";
  TapAt(point);
  server.Settle();
  EXPECT_EQ(server.Unexpected<CGGetAchievementRewardReq>(), 0);

  player.Tap("Take");
  EXPECT_NE(server.Expect<CGGetAchievementRewardReq>().achievementId(), taken);
}

TEST_F(GloryWindow, ALockedTitleTabSpringsBackAndTheFameTabClearsTheFameRedPoint) {
  ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put(
      {.functionId = static_cast<int>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_TITLE),
       .functionName = "Titles",
       .openTips = "Titles open later.",
       .taskid = "910004"});
  Open(GloryType::Achievement);
  player.Tap("Titles");
  EXPECT_THAT(player.Alert(), HasSubstr("finish \"Back to Edda\""));
  EXPECT_EQ(Glory()->curIndex, 0);
  EXPECT_EQ(Glory()->group->SelectedIndex(), 0);

  RedpointMgr::Inst().AddNotice(RedpointType::Fame);
  Open(GloryType::Fame);  // opening on the page leaves the point alone
  EXPECT_TRUE(RedpointMgr::Inst().Contain(RedpointType::Fame));
  player.Tap("Achievements").Tap("Fame");
  EXPECT_FALSE(RedpointMgr::Inst().Contain(RedpointType::Fame));
}

TEST_F(GloryWindow, AFameRewardIsClaimedOnceAndShowsFetchedWithoutARebind) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_MISSION_PRESTIGE, 15);
  server.Settle();
  Open(GloryType::Fame);
  Open(GloryType::Fame);  // shown twice, still one request a press
  EXPECT_TRUE(player.Sees("15"));
  EXPECT_TRUE(player.Sees("Ring of Renown"));
  const auto texts = player.Texts(WinID::Glory);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Claim"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Not yet"), 2);
  player.Tap("Claim");
  server.Expect<FetchMissionPrestigeReq>();
  server.Settle();
  player.Settle();
  EXPECT_EQ(GameData::Inst().FameRewards()[0]->state(), FameRewardState::Claimed);
  EXPECT_TRUE(player.Sees("Fetched"));
  EXPECT_EQ(server.Unexpected<FetchMissionPrestigeReq>(), 0);

  // The ring is the one made for the hero's profession, so that its power can be reckoned.
  constexpr int kWarriorsRing = 193401001;
  const auto ring = Cast<EquipItem>(BagMgr::Inst().GetBagItemFromID(kWarriorsRing, ItemBindType::All));
  ASSERT_TRUE(ring);
  EXPECT_EQ(ring->equipConfig()->profession, static_cast<int>(GameData::playerProperty()->prof()));
  EXPECT_GT(ring->GetComat(true, false, false), 0);
}

// An achievement's items go onto a stack of theirs that has room, though no place of the bag is free; with no such
// stack they wait, and the achievement stays to be taken.
TEST_F(GloryWindow, AnAchievementsItemsFillAStackWithRoomInAFullBag) {
  constexpr uint32_t kOre = 180102001;
  constexpr uint32_t kHealingDraught = 180101001;  // First Steps gives two, bound
  SandboxBag& bag = SandboxBag::Of(server);
  bag.items.clear();
  for (int place = 1; place <= bag.Grids(); ++place) {
    ItemProtoInfo stack;
    stack.set_item_id(place == 1 ? kHealingDraught : kOre);
    stack.set_item_num(place == 1 ? 98 : 1);
    stack.set_bind(1);
    stack.set_index(place);
    bag.Put(server, stack);
  }
  server.Settle();
  Open(GloryType::Achievement);
  player.Tap("Take");
  EXPECT_EQ(server.Expect<CGGetAchievementRewardReq>().achievementId(), 3200101u);
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("bag")) << "98 and 2 are more than a stack of 99";
  EXPECT_EQ(bag.Held(kHealingDraught), 98);

  ItemProtoInfo fewer = bag.items.at(1);
  fewer.set_item_num(25);
  bag.Put(server, fewer);
  server.Settle();
  player.Settle();
  player.Tap("Take");
  EXPECT_EQ(server.Expect<CGGetAchievementRewardReq>().achievementId(), 3200101u);
  server.Settle();
  player.Settle();
  EXPECT_EQ(bag.Held(kHealingDraught), 27);
  EXPECT_EQ(SandboxAchievements::Of(server).progress[3200101].status, 3) << "taken";
}

// A fame reward waits for a free place in the bag: claimed into a full bag it is refused and stays to be claimed,
// and once a place is free it comes.
TEST_F(GloryWindow, AFameRewardClaimedIntoAFullBagWaitsForAFreePlace) {
  constexpr uint32_t kOre = 180102001;
  constexpr int kWarriorsRing = 193401001;
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_MISSION_PRESTIGE, 15);
  SandboxBag& bag = SandboxBag::Of(server);
  while (const std::optional<int> place = bag.FreePlace()) {
    ItemProtoInfo ore;
    ore.set_item_id(kOre);
    ore.set_item_num(1);
    ore.set_index(*place);
    bag.Put(server, ore);
  }
  server.Settle();
  Open(GloryType::Fame);
  player.Tap("Claim");
  server.Expect<FetchMissionPrestigeReq>();
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("bag"));
  EXPECT_NE(GameData::Inst().FameRewards()[0]->state(), FameRewardState::Claimed);
  EXPECT_FALSE(BagMgr::Inst().GetBagItemFromID(kWarriorsRing, ItemBindType::All));

  bag.Empty(server, bag.items.begin()->first);
  server.Settle();
  player.Tap("Claim");
  server.Expect<FetchMissionPrestigeReq>();
  server.Settle();
  player.Settle();
  EXPECT_EQ(GameData::Inst().FameRewards()[0]->state(), FameRewardState::Claimed);
  EXPECT_TRUE(BagMgr::Inst().GetBagItemFromID(kWarriorsRing, ItemBindType::All));
}

TEST_F(GloryWindow, TheListFollowsTheServersNewsWhileItIsOpen) {
  Open(GloryType::Achievement);
  GCAchievementNotify notice;
  ClientAchievementInfo boars;
  boars.set_id(3200102);
  boars.set_status(1);
  boars.set_completeCount(2);
  notice.changeAchievementList().Add(boars);
  server.Push(notice);
  player.Settle();
  EXPECT_TRUE(player.Sees("Slay wild boars: 2 of 3."));
}

// An achievement that is not reached yet leads to where it is reached: the boars' to the wild boars.
// A row bound to another achievement lays its gains out again: those it does not give leave no gap, and none lies
// on another, whatever the row showed before.
TEST_F(GloryWindow, ARowBoundAgainLaysOutTheGainsOfItsNewAchievement) {
  Open(GloryType::Achievement);
  const auto rows = Glory()->GetNode()->GetComponentsInChildren<BindAchievementItemData>();
  ASSERT_GE(rows.Count(), 3);
  List<Ptr<AchievementInfoItem>> shown;
  for (const auto& row : rows) shown.Add(row->m_data);
  const Ref<BindAchievementItemData> row = rows[0];
  const auto places = [&] {
    std::vector<std::pair<std::string, Vec3>> gains;
    for (const Ref<Node>& gain : row->grid->GetNode()->Children()) {
      if (gain->IsActiveSelf()) gains.emplace_back(gain->Name(), gain->LocalPosition());
    }
    return gains;
  };
  // Each shows only the gains it has.
  const std::map<std::string, std::vector<std::string>> gains = {{"First Steps", {"Points", "Gold"}},
                                                                 {"Boar Slayer", {"Points", "Experience"}},
                                                                 {"Seasoned", {"Points", "BoundDiamonds"}},
                                                                 {"The Old One", {"Points"}}};
  const std::map<std::string, std::string> points = {{"First Steps", "10"}, {"Boar Slayer", "20"}};
  // Bound in both orders, so that each follows one with other gains.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < shown.Count(); ++i) {
      const Ptr<AchievementInfoItem>& achievement = shown[pass == 0 ? i : shown.Count() - 1 - i];
      row->BindData(achievement);
      RunFrames(1);
      const auto bound = places();
      row->grid->Reposition();
      EXPECT_EQ(bound, places()) << achievement->sName();
      std::vector<std::string> names;
      for (const auto& [name, place] : bound) names.push_back(name);
      if (const auto known = gains.find(achievement->sName()); known != gains.end()) {
        EXPECT_EQ(names, known->second) << achievement->sName();
      }
      if (const auto known = points.find(achievement->sName()); known != points.end()) {
        EXPECT_EQ(row->achievementDia->GetText(), known->second) << achievement->sName();
      }
      // A hidden achievement is marked so.
      EXPECT_EQ(row->active->IsActiveSelf(), achievement->sName() == "The Old One") << achievement->sName();
    }
  }
}

// A kind's tab has a dot while one of its achievements waits to be taken: it lights at the server's news and goes
// out once the reward is taken.
TEST_F(GloryWindow, AKindsDotShowsWhileOneOfItsAchievementsWaitsToBeTaken) {
  constexpr int kEveryday = 4;
  Open(GloryType::Achievement);
  const auto dot = [&] {
    for (const auto& control : Glory()->GetNode()->GetComponentsInChildren<AchievementTypeRedControl>()) {
      if (control->type == kEveryday) return control->redObject->IsActiveSelf();
    }
    ADD_FAILURE() << "no dot for the everyday achievements";
    return false;
  };
  ASSERT_FALSE(dot());
  SandboxAchievements::Of(server).progress[3200401] = {.count = 1, .status = 2};  // First Blood
  GCAchievementNotify notice;
  ClientAchievementInfo first;
  first.set_id(3200401);
  first.set_status(2);
  first.set_completeCount(1);
  notice.changeAchievementList().Add(first);
  server.Push(notice);
  player.Settle();
  EXPECT_TRUE(dot());
  player.Tap("Everyday").Tap("Take");
  EXPECT_EQ(server.Expect<CGGetAchievementRewardReq>().achievementId(), 3200401u);
  server.Settle();
  player.Settle();
  EXPECT_FALSE(dot());
}

// "Go there" follows the achievement's link, and closes the window only for a link that leaves it.
TEST_F(GloryWindow, GoThereFollowsTheAchievementsLink) {
  Open(GloryType::Achievement);
  ASSERT_TRUE(player.Sees("Boar Slayer"));
  MapFindCross::Inst().targetMapId = 0;
  player.Tap("Go there");
  EXPECT_EQ(MapFindCross::Inst().targetMapId, kBoarwoodVale);
  EXPECT_TRUE(player.Shows(WinID::Glory)) << "the way to the boars keeps the window";
  player.Tap("Social");
  ASSERT_TRUE(player.Sees("A Friendly Face"));
  player.Tap("Go there");
  EXPECT_FALSE(player.Shows(WinID::Glory)) << "the way to Bram leaves it";
}

// The points' area offers the next box, and is hidden once every box of the kind is taken.
TEST_F(GloryWindow, TheNextBoxIsOfferedUntilEveryBoxIsTaken) {
  constexpr int kSideRoads = 5;  // boxes at 10, 30 and 60 points
  SandboxAchievements& kept = SandboxAchievements::Of(server);
  kept.points[kSideRoads] = 60;
  kept.boxes[kSideRoads] = 7;
  UIAchievementMgr::Inst().RequestAchiementData();
  server.Settle();
  Open(GloryType::Achievement);
  const Ref<Node> next = Glory()->GetNode()->FindInTree("NextBox");
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->IsActiveSelf()) << "the personal achievements' first box";
  player.Tap("Side roads");
  EXPECT_FALSE(next->IsActiveSelf());
  player.Tap("Personal");
  EXPECT_TRUE(next->IsActiveSelf());
}

// A fame reward's item opens its tips.
TEST_F(GloryWindow, AFameRewardsItemOpensItsTips) {
  Open(GloryType::Fame);
  const auto rewards = Glory()->GetNode()->GetComponentsInChildren<UIFameItem>();
  ASSERT_FALSE(rewards.IsEmpty());
  player.Tap(rewards[0]->GetNode());
  EXPECT_EQ(TipsMgr::Inst().WinTypes(), List<enumTipsType>{enumTipsType::EquipTips});
}

TEST_F(GloryWindow, APickedTitleIsAskedForAtOnceAndLeavingThePageFreesTheSwitches) {
  Open(GloryType::Title);
  EXPECT_FALSE(player.CanTap("Worn/SwitchWorn"));
  player.Tap("Worn/ChooseWorn");
  player.Tap("Health  +200");
  EXPECT_EQ(server.Expect<AddAttrTitleReq>().titleID(), 3100105);
  server.Settle();
  player.Settle();
  // The set panel shows the worn title's attributes as soon as the answer comes.
  EXPECT_TRUE(player.Sees("Health  +200"));
  EXPECT_TRUE(player.CanTap("Worn/SwitchWorn"));
  EXPECT_FALSE(player.CanTap("Worn/ChooseWorn"));

  // A request whose answer never came blocks the switches only until the page is left.
  TitleMgr::Inst().hasSendMsg = true;
  player.Tap("Achievements").Tap("Titles");
  server.Settle();
  player.Settle();
  player.Tap("Renown").Tap("Traveller").Tap("Show over head");
  EXPECT_EQ(server.Expect<UseTitleReq>().titleID(), 3100104);
}

// A worn title the server takes away leaves the set panel at once: it offers to choose a title again.
TEST_F(GloryWindow, AWornTitleTakenAwayLeavesTheSetPanel) {
  Open(GloryType::Title);
  player.Tap("Worn/ChooseWorn");
  player.Tap("Health  +200");
  EXPECT_EQ(server.Expect<AddAttrTitleReq>().titleID(), 3100105);
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.CanTap("Worn/SwitchWorn"));

  TitleDisable gone;
  gone.set_titleID(3100105);
  server.Push(gone);
  player.Settle();
  EXPECT_FALSE(player.CanTap("Worn/SwitchWorn"));
  EXPECT_TRUE(player.CanTap("Worn/ChooseWorn"));
}

// The page opens on a title that it has not marked seen; wearing it or showing it over the head does.
// A title that comes anew while the page shows it is marked seen once it is worn or shown over the head.
TEST_F(GloryWindow, WearingOrShowingATitleThatCameWhileShownMarksItSeen) {
  struct Case {
    const char* kind;
    const char* name;
    int id;
    const char* toggle;
  };
  for (const Case& c :
       {Case{"Bonds", "Contender", 3100111, "Show over head"}, Case{"Renown", "Seasoned", 3100105, "Wear it"}}) {
    Open(GloryType::Title);
    player.Tap(c.kind).Tap(c.name);
    ASSERT_EQ(Glory()->GetNode()->GetComponentInChildren<TitleUIMgr>()->selectTitleId, c.id) << c.name;
    ActiveTitleRsp news;
    stTitleInfo owned;
    owned.set_titleID(static_cast<uint32_t>(c.id));
    owned.set_startTitleTime(1000);
    news.set_stinfo(owned);
    server.Push(news);
    player.Settle();
    const auto title = TitleMgr::Inst().GetTitleObject(c.id);
    ASSERT_TRUE(title && title->isNew) << c.name;
    player.Tap(c.toggle);
    EXPECT_FALSE(title->isNew) << c.name;
    server.Settle();
    player.Settle();
  }
}

// A title taken away counts again from nothing: its details no longer give what was counted while it was owned.
TEST_F(GloryWindow, ATitleTakenAwayCountsAgainFromNothing) {
  constexpr int kSeasoned = 3100105;
  Open(GloryType::Title);
  player.Tap("Renown");
  const Ref<TitleUIMgr> page = Glory()->GetNode()->GetComponentInChildren<TitleUIMgr>();
  ASSERT_EQ(page->selectTitleId, kSeasoned);
  const Ref<sp2dUILabel> condition = page->m_rightPanel->m_getCondition;
  EXPECT_THAT(condition->GetText(), HasSubstr("5/5"));
  TitleDisable gone;
  gone.set_titleID(kSeasoned);
  server.Push(gone);
  player.Settle();
  EXPECT_THAT(condition->GetText(), HasSubstr("0/5"));
}

// The list marks only the titles not owned; while a request waits, no title is shown over the head.
TEST_F(GloryWindow, TheListMarksWhatIsNotOwnedAndAWaitingRequestHoldsTheNext) {
  Open(GloryType::Title);
  player.Tap("Renown");
  std::map<std::string, bool> marked;
  Ref<Node> seasonedRow;
  for (const auto& row : Glory()->GetNode()->GetComponentsInChildren<TitleListUIItemMode2>()) {
    if (!row->m_titleData) continue;
    marked[row->m_text->GetText()] = row->m_status->GetNode()->IsActiveSelf();
    if (row->m_titleData->id == 3100105) seasonedRow = row->GetNode();
  }
  const auto seasoned =
      std::ranges::find_if(marked, [](const auto& row) { return row.first.find("Seasoned") != std::string::npos; });
  ASSERT_NE(seasoned, marked.end());
  EXPECT_FALSE(seasoned->second) << "owned at level 5";
  EXPECT_TRUE(std::ranges::any_of(marked, [](const auto& row) { return row.second; })) << "some are not owned";

  player.Tap(seasonedRow);
  TitleMgr::Inst().hasSendMsg = true;
  player.Tap("Show over head");
  EXPECT_EQ(server.Unexpected<UseTitleReq>(), 0) << "a request still waits";
}

// A swap that has to be asked leaves the switch off while the question is open; refused, it stays off and nothing
// is sent.
TEST_F(GloryWindow, ASwapToBeAskedLeavesTheSwitchOffUntilItIsConfirmed) {
  constexpr int kWolfbane = 3100103;
  constexpr int kTraveller = 3100104;
  constexpr int kSeasoned = 3100105;
  SandboxTitles::Grant(server, kWolfbane);
  server.Settle();
  // By its row: a title shown over the head is also seen in the world.
  const auto row = [&](int id) -> Ref<Node> {
    for (const auto& cell : Glory()->GetNode()->GetComponentsInChildren<TitleListUIItemMode2>()) {
      if (cell->m_titleData && cell->m_titleData->id == id) return cell->GetNode();
    }
    return nullptr;
  };
  struct Case {
    const char* toggle;
    const char* firstKind;
    int first;
    const char* secondKind;
    int second;
  };
  for (const Case& c : {Case{"Show over head", "Renown", kTraveller, "Renown", kSeasoned},
                        Case{"Wear it", "Renown", kSeasoned, "Deeds", kWolfbane}}) {
    Open(GloryType::Title);
    player.Tap(c.firstKind);
    ASSERT_TRUE(row(c.first)) << c.toggle;
    player.Tap(row(c.first)).Tap(c.toggle);
    server.Settle();
    player.Settle();
    server.ForgetRequests();
    // A second tap on the open kind would shut it.
    if (std::string_view(c.secondKind) != c.firstKind) player.Tap(c.secondKind);
    ASSERT_TRUE(row(c.second)) << c.toggle;
    player.Tap(row(c.second)).Tap(c.toggle);
    EXPECT_THAT(player.Alert(), HasSubstr("instead")) << c.toggle;
    const Ref<TitleRightPanelUI> panel = Glory()->GetNode()->GetComponentInChildren<TitleRightPanelUI>();
    const Ref<Toggle> toggle =
        std::string_view(c.toggle) == "Show over head" ? panel->m_toggleShowTitle : panel->m_toggleUseTitle;
    EXPECT_FALSE(toggle->IsOn()) << c.toggle << ", while asked";
    player.Tap("Cancel");
    server.Settle();
    player.Settle();
    EXPECT_FALSE(toggle->IsOn()) << c.toggle << ", refused";
    EXPECT_EQ(server.Unexpected<UseTitleReq>() + server.Unexpected<AddAttrTitleReq>(), 0) << c.toggle;
  }
}

// The titles tab's dot shows that a title came since the login, and only while titles are open to the player.
TEST_F(GloryWindow, TheTitlesTabsDotShowsANewTitleOnlyWhileTitlesAreOpen) {
  const auto dot = [&] { return Glory()->GetNode()->FindInTree("NewTitle")->FindInTree("Dot")->IsActiveSelf(); };
  struct Case {
    const char* what;
    bool locked, news, shown;
  };
  for (const Case& c : {Case{"nothing new", false, false, false}, Case{"a new title", false, true, true},
                        Case{"titles locked", true, true, false}}) {
    if (c.locked) {
      ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put(
          {.functionId = static_cast<int>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_TITLE),
           .functionName = "Titles",
           .openTips = "Titles open later.",
           .taskid = "910004"});
    }
    TitleMgr::Inst().needShowTitle = c.news;
    Open(GloryType::Achievement);
    EXPECT_EQ(dot(), c.shown) << c.what;
  }
}

// Choosing a title that came anew marks it seen and leaves the list where it was scrolled.
TEST_F(GloryWindow, ChoosingANewTitleLeavesTheListWhereItWasScrolled) {
  // Enough titles of renown for the list to scroll: copies of Legend, which is not owned.
  for (const int id : {3100191, 3100192, 3100193}) {
    TitleTitleConfig row = *ConfigMgr::GetTitleTitleCfg(3100106);
    row.id = id;
    ConfigMgr::Inst().TitleTitle.Put(row);
  }
  constexpr int kSeasoned = 3100105;
  Open(GloryType::Title);
  player.Tap("Renown");
  ActiveTitleRsp news;
  stTitleInfo owned;
  owned.set_titleID(kSeasoned);
  owned.set_startTitleTime(1000);
  news.set_stinfo(owned);
  server.Push(news);
  player.Settle();
  const auto title = TitleMgr::Inst().GetTitleObject(kSeasoned);
  ASSERT_TRUE(title && title->isNew);
  const Ref<TitleUIMgr> page = Glory()->GetNode()->GetComponentInChildren<TitleUIMgr>();
  const Ref<sp2dUIGridView> view = page->m_listItemContainer->GetNode()->GetComponent<ListItemContainer>()->gridView();
  ASSERT_GT(view->ScrollRange(), 0) << "the list is longer than its box";
  view->SetValue(1);
  RunFrames(1);
  Ref<Node> seasoned;
  for (const auto& cell : Glory()->GetNode()->GetComponentsInChildren<TitleListUIItemMode2>()) {
    if (cell->m_titleData && cell->m_titleData->id == kSeasoned) seasoned = cell->GetNode();
  }
  ASSERT_TRUE(seasoned);
  player.Tap(seasoned);
  EXPECT_FALSE(title->isNew);
  EXPECT_NEAR(view->Value(), 1, 0.01f) << "the list kept its place";
}

// While a switch's request waits for its answer, turning the switch off and on again asks nothing more.
TEST_F(GloryWindow, ARequestWaitingForItsAnswerHoldsTheSwitchTurnedAgain) {
  constexpr int kSeasoned = 3100105;
  for (const auto& [toggle, request] :
       {std::pair{"Show over head", UseTitleReq::kRequest}, std::pair{"Wear it", AddAttrTitleReq::kRequest}}) {
    server.Mute(request);
    Open(GloryType::Title);
    player.Tap("Renown");
    Ref<Node> seasoned;
    for (const auto& cell : Glory()->GetNode()->GetComponentsInChildren<TitleListUIItemMode2>()) {
      if (cell->m_titleData && cell->m_titleData->id == kSeasoned) seasoned = cell->GetNode();
    }
    ASSERT_TRUE(seasoned) << toggle;
    player.Tap(seasoned).Tap(toggle);
    server.Expect(request);
    player.Tap(toggle).Tap(toggle);
    server.Settle();
    EXPECT_EQ(server.Unexpected(request), 0) << toggle << ": the first still waits";
  }
}

// Only the kind chosen looks open: its back and its name, brighter than the others'.
TEST_F(GloryWindow, OnlyTheChosenKindLooksOpen) {
  Open(GloryType::Title);
  const Color shut = player.Find("Bonds")->GetComponent<sp2dUILabel>()->GetColor();
  // The second kind is opened after the first, which then looks shut again, its count too.
  for (const char* kind : {"Renown", "Bonds"}) {
    player.Tap(kind);
    List<std::string> open;
    List<std::string> bright;
    List<std::string> counted;
    for (const auto& header : Glory()->GetNode()->GetComponentsInChildren<TitleListUIItemMode1>()) {
      if (header->m_selecteBg->IsActiveSelf()) open.Add(header->m_row->titleTypeName);
      if (header->m_nameRight->GetColor() != shut) bright.Add(header->m_row->titleTypeName);
      if (header->m_count->GetColor() != shut) counted.Add(header->m_row->titleTypeName);
    }
    EXPECT_EQ(open, List<std::string>{kind});
    EXPECT_EQ(bright, List<std::string>{kind});
    EXPECT_EQ(counted, List<std::string>{kind});
  }
}

// Each pick list says that nothing is owned only when nothing is: the shown list of a role with titles names them.
TEST_F(GloryWindow, APickListSaysNothingIsOwnedOnlyWhenNothingIs) {
  for (const char* list : {"Shown/ChooseShown", "Worn/ChooseWorn"}) {
    Open(GloryType::Title);
    player.Tap(list);
    EXPECT_FALSE(player.Sees("You own no title yet")) << list;
    EXPECT_FALSE(player.Sees("You own no title that gives attributes")) << list;
  }
  // The shown list names each owned title.
  Open(GloryType::Title);
  player.Tap("Shown/ChooseShown");
  std::vector<std::string> named;
  for (const auto& label : player.Find("PickList")->GetComponentsInChildren<sp2dUILabel>()) {
    if (label->GetNode()->IsActiveInHierarchy()) named.push_back(label->GetText());
  }
  EXPECT_THAT(named, testing::IsSupersetOf({HasSubstr("]Traveller["), HasSubstr("]Seasoned[")}));
}

// The list's first entry opens the panel that chooses the worn and shown titles, also when tapped again; a kind opens
// the details of its first title, and a title its own. They say how long it lasts (the time left of a timed one, "For
// ever" otherwise), grey both switches of a title not owned, and offer to wear only a title that gives attributes,
// with the switch to show it centred alone.
TEST_F(GloryWindow, EachEntryOfTheListOpensItsPanelAndTheDetailsFitTheTitle) {
  Open(GloryType::Title);
  const Ref<TitleUIMgr> page = Glory()->GetNode()->GetComponentInChildren<TitleUIMgr>();
  ASSERT_TRUE(page);
  const auto grey = [](const Ref<Toggle>& toggle) {
    const auto sprites = toggle->GetNode()->GetComponentsInChildren<Sprite>(Inactive::Include);
    return std::ranges::all_of(sprites,
                               [](const Ref<Sprite>& sprite) { return !sprite->Definition() || sprite->IsGrey(); });
  };
  struct Case {
    const char* tap;
    bool choosing;  // the panel that chooses the worn and shown titles, in place of the details
    bool timed, owned, gives;
  };
  for (const Case& c : {Case{"Renown", false, false, true, true}, Case{"Fleeting Glory", false, true, true, false},
                        Case{"Legend", false, false, false, true}, Case{"My titles", true}, Case{"My titles", true},
                        Case{"Bonds", false, false, false, false}}) {
    player.Tap(c.tap);
    const Ref<TitleRightPanelUI> details = page->m_rightPanel;
    EXPECT_EQ(page->m_setPanel->GetNode()->IsActiveSelf(), c.choosing) << c.tap;
    EXPECT_EQ(details->GetNode()->IsActiveSelf(), !c.choosing) << c.tap;
    if (c.choosing) continue;
    EXPECT_EQ(details->m_lifeTime->GetNode()->IsActiveSelf(), c.timed) << c.tap;
    EXPECT_EQ(details->m_lifeUnlimited->GetNode()->IsActiveSelf(), !c.timed) << c.tap;
    EXPECT_EQ(grey(details->m_toggleShowTitle), !c.owned) << c.tap;
    EXPECT_EQ(grey(details->m_toggleUseTitle), !c.owned) << c.tap;
    EXPECT_EQ(details->m_toggleUseTitle->GetNode()->IsActiveSelf(), c.gives) << c.tap;
    EXPECT_EQ(details->m_toggleShowTitle->GetNode()->LocalPosition().x, c.gives ? -124.0f : -42.0f) << c.tap;
  }
}

// A request still waiting when the page is left holds nothing after it: back on the page, the details shown before
// take a switch at once, before the list comes again.
TEST_F(GloryWindow, ARequestWaitingWhenThePageIsLeftHoldsNoSwitchOnReturn) {
  server.Mute(UseTitleReq::kRequest);
  Open(GloryType::Title);
  player.Tap("Renown").Tap("Show over head");
  server.Expect<UseTitleReq>();
  server.Mute(GetTitleListReq::kRequest);
  player.Tap("Achievements").Tap("Titles");
  ASSERT_TRUE(player.CanTap("Show over head")) << "the details of before";
  player.Tap("Show over head");
  EXPECT_EQ(server.Unexpected<UseTitleReq>() + server.Unexpected<UseTitleCancleReq>(), 1);
}

// The list of titles to show over the head marks the one shown now, and no other.
TEST_F(GloryWindow, TheShownListMarksOnlyTheTitleShown) {
  constexpr int kSeasoned = 3100105;
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_USE_TITLE, kSeasoned);
  server.Settle();
  Open(GloryType::Title);
  player.Tap("Shown/SwitchShown");
  std::vector<int> marked;
  int titles = 0;
  for (const auto& cell : Glory()->GetNode()->GetComponentsInChildren<TitleSelectUIItem>()) {
    if (!cell->_data || !cell->_data->configData) continue;
    ++titles;
    if (cell->m_selectBg->GetNode()->IsActiveSelf()) marked.push_back(cell->_data->id);
  }
  EXPECT_EQ(marked, std::vector<int>{kSeasoned});
  EXPECT_GE(titles, 2) << "another title to leave unmarked";
}

// The worn list puts the title worth the most fight power first, then the one of more attributes, then the higher id.
TEST(TitleLists, TheWornListPutsTheMostWorthFirst) {
  const auto title = [](int id, float worth, int attributes) {
    const auto entry = New<TitleItemData>();
    entry->id = id;
    entry->attrsAnd = worth;
    entry->attrsRow = attributes;
    return entry;
  };
  const struct {
    Ptr<TitleItemData> x, y;
    int order;
  } cases[] = {
      {title(1, 600, 1), title(2, 300, 3), -1}, {title(2, 300, 3), title(1, 600, 1), 1},
      {title(1, 300, 2), title(2, 300, 1), -1}, {title(2, 300, 1), title(1, 300, 1), -1},
      {title(1, 300, 1), title(1, 300, 1), 0},
  };
  const TitleSetPanelUI::TitleAttr_compare compare;
  for (const auto& c : cases) EXPECT_EQ(compare(c.x, c.y), c.order) << c.x->id << " and " << c.y->id;
}

// Only a newly looked kind picks its first title: a refresh after the chosen title has left the list chooses no
// other in its place.
TEST_F(GloryWindow, ARefreshAfterTheChosenTitleLeftTheListChoosesNoOther) {
  Open(GloryType::Title);
  const Ref<TitleUIMgr> page = Glory()->GetNode()->GetComponentInChildren<TitleUIMgr>();
  ASSERT_TRUE(page);
  player.Tap("Bonds");
  ASSERT_EQ(page->selectTitleId, 3100111) << "a kind looked at picks its first title";
  // The champion's title stands in for the contender's, which leaves the list.
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "title", {"3100110"}), 0u);
  server.Settle();
  player.Settle();
  EXPECT_EQ(page->selectTitleId, 3100111);
}

// Coming back to the titles opens the first kind again, on its first title, not on the title last looked at in
// another kind.
TEST_F(GloryWindow, ComingBackToTheTitlesOpensTheFirstKindOnItsFirstTitle) {
  Open(GloryType::Title);
  const Ref<TitleUIMgr> page = Glory()->GetNode()->GetComponentInChildren<TitleUIMgr>();
  ASSERT_TRUE(page);
  const int first = page->selectTitleId;
  player.Tap("Bonds");
  ASSERT_EQ(page->selectTitleId, 3100111);
  ASSERT_NE(first, 3100111);
  player.Tap("Achievements").Tap("Titles");
  server.Settle();
  player.Settle();
  EXPECT_EQ(page->selectTitleId, first);
}

}  // namespace
}  // namespace kelm
