#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Team.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/team/FindTeamIwinParam.h"
#include "features/team/TeamObjectDataLibrary.h"
#include "features/team/UITeamMgr.h"
#include "features/team/windows/BindFindTeamData.h"
#include "features/team/windows/UIFindTeamRequestItemUI.h"
#include "features/team/windows/UIFindTeamTargetListItemUI.h"
#include "features/team/windows/UIFindTeamTargetUI.h"
#include "protocol/Team.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The sandbox's targets, in the order of their teamnumber: no target, all teams, the dungeons (the Fort Cellars, its
// hard form from level 30, the Sunken Crypt, the Old Mill, any dungeon) and the field bosses (Old Tusk, the Grey
// Howler, Stoneback). A new role is of level 1.
constexpr int kNoTarget = 350100000;
constexpr int kAllTeams = 350100001;
constexpr int kDungeons = 350100010;
constexpr int kOldFort = 350100011;
constexpr int kCrypt = 350100014;
constexpr int kMill = 350100015;
constexpr int kAnyDungeon = 350100113;
constexpr int kBosses = 350100020;
constexpr int kTusk = 350100021;
constexpr int kHowler = 350100022;
constexpr int kStoneback = 350100023;

List<int> Ids(const List<Ptr<UITeamTaskTargetInfoItem>>& nodes) {
  List<int> ids;
  for (const auto& node : nodes) ids.Add(node->TeamObjectID());
  return ids;
}

class FindTeam : public InWorld {
 protected:
  Ref<BindFindTeamData> Open(int target) {
    Ptr<FindTeamIwinParam> param;
    if (target != 0) {
      param = New<FindTeamIwinParam>();
      param->teamObjId = target;
    }
    player.Open(WinID::FindTeam, param);
    server.Settle();
    player.Settle();
    return player.Find("Find")->GetComponent<BindFindTeamData>();
  }

  List<int> Rows() {
    const auto container = player.Find("Targets/container")->GetComponent<ListItemContainer>();
    List<int> ids;
    for (const Any& row : container->m_ItemDatas) ids.Add(Cast<UITeamTaskTargetInfoItem>(row)->TeamObjectID());
    return ids;
  }

  // The arrows that each row of a category shows: "down" when it is open, "right" when it can be opened.
  List<std::string> Arrows() {
    const auto container = player.Find("Targets/container")->GetComponent<ListItemContainer>();
    List<std::string> arrows;
    for (int i = 0; i < container->m_ItemDatas.Count(); ++i) {
      const auto cell = container->getBaseItem(i)->GetNode();
      if (!cell->RequireChild("Category")->IsActiveSelf()) continue;
      std::string shown;
      if (cell->FindInTree("dir1")->IsActiveInHierarchy()) shown += "down";
      if (cell->FindInTree("dir2")->IsActiveInHierarchy()) shown += "right";
      arrows.Add(shown);
    }
    return arrows;
  }

  // The rows that show their highlight, whether a category or a target. Each row shows its highlight or its plain
  // card, never both.
  List<int> Highlighted() {
    const auto container = player.Find("Targets/container")->GetComponent<ListItemContainer>();
    List<int> ids;
    for (int i = 0; i < container->m_ItemDatas.Count(); ++i) {
      const auto cell = container->getBaseItem(i)->GetNode();
      const Ref<Node> category = cell->RequireChild("Category");
      const Ref<Node> look = category->IsActiveSelf() ? category : cell->RequireChild("Target");
      const bool lit = look->RequireChild("check")->IsActiveSelf();
      EXPECT_NE(lit, look->RequireChild("uncheck")->IsActiveSelf()) << "row " << i;
      if (lit) ids.Add(Cast<UITeamTaskTargetInfoItem>(container->m_ItemDatas[i])->TeamObjectID());
    }
    return ids;
  }

  UITeamMgr& team = UITeamMgr::Inst();
};

TEST_F(FindTeam, TheTreesAreSortedByNumberAndTheSettingsTreeLeavesOutAllTeams) {
  EXPECT_THAT(Ids(team.GetTeamObjectDataLib(1)->mList), ElementsAre(kNoTarget, kAllTeams, kDungeons, kBosses));
  EXPECT_THAT(Ids(team.GetTeamObjectDataLib(0)->mList), ElementsAre(kNoTarget, kDungeons, kBosses));
  EXPECT_THAT(Ids(team.GetSubLib(2, 1)->ShowRangeLevelData()),
              ElementsAre(kNoTarget, kAllTeams, kDungeons, kOldFort, kCrypt, kMill, kAnyDungeon, kBosses))
      << "the hard Fort Cellars is above the player's level";
  EXPECT_EQ(team.GetSubLib(9, 1)->GetItemCount(), 0);
  EXPECT_TRUE(UITeamMgr::isHaveTeamObject(kOldFort));
  EXPECT_FALSE(UITeamMgr::isHaveTeamObject(kNoTarget)) << "category 0 is no target to match";

  // Rows that the table lists out of their number's order: the smallest number comes first, and of equal numbers the
  // one that the table lists first.
  ConfigMgr::Inst().TeamTeam.Put({.TeamObjectID = 350100030, .FObjectNameID = 5, .teamnumber = 0});
  ConfigMgr::Inst().TeamTeam.Put({.TeamObjectID = 350100040, .FObjectNameID = 6, .teamnumber = 3});
  team.Init();
  EXPECT_THAT(Ids(team.GetTeamObjectDataLib(1)->mList),
              ElementsAre(350100030, kNoTarget, kAllTeams, kDungeons, 350100040, kBosses));
}

// The level takes the hard Fort Cellars out of the list, so the preselected target is found by its id, not by its
// place in the whole tree, which would be one further on.
TEST_F(FindTeam, APreselectedTargetIsChosenWhereTheLevelLeavesIt) {
  const Ref<BindFindTeamData> find = Open(kAnyDungeon);
  ASSERT_TRUE(find->Chosen());
  EXPECT_EQ(find->Chosen()->TeamObjectID(), kAnyDungeon);
  EXPECT_EQ(UIFindTeamTargetUI::CurrentFaPageId, kDungeons);
  EXPECT_EQ(UIFindTeamTargetUI::CurrentChildPageId, kAnyDungeon);
  EXPECT_THAT(Highlighted(), ElementsAre(kDungeons, kAnyDungeon));
  const auto query = server.Expect<CWQueryOtherTeamReq>();
  EXPECT_EQ(query.type(), 1u);
  EXPECT_EQ(query.subType(), 3u);
}

TEST_F(FindTeam, WithNoTargetTheFirstRowIsChosenAndTappingOpensAndClosesACategory) {
  const Ref<BindFindTeamData> find = Open(0);
  EXPECT_EQ(find->Chosen()->TeamObjectID(), kNoTarget);
  EXPECT_THAT(Rows(), ElementsAre(kNoTarget, kAllTeams, kDungeons, kBosses));
  EXPECT_THAT(Arrows(), ElementsAre("", "", "right", "right")) << "nearby and all teams have nothing to open";
  server.ForgetRequests();

  const auto tree = player.Find("Targets")->GetComponent<UIFindTeamTargetUI>();
  const auto bosses = team.GetTeamObjectDataLib(1)->GetItemByID(kBosses);
  tree->TeamSetItems(3, bosses);
  EXPECT_THAT(Rows(), ElementsAre(kNoTarget, kAllTeams, kDungeons, kBosses, kTusk, kHowler, kStoneback));
  EXPECT_THAT(Arrows(), ElementsAre("", "", "right", "down"));
  EXPECT_EQ(UIFindTeamTargetUI::CurrentFaPageId, kBosses);
  EXPECT_THAT(Highlighted(), ElementsAre(kBosses));
  EXPECT_EQ(find->Chosen()->TeamObjectID(), kNoTarget) << "a category with targets chooses none of them yet";
  tree->TeamSetItems(3, bosses);
  EXPECT_THAT(Rows(), ElementsAre(kNoTarget, kAllTeams, kDungeons, kBosses));
  EXPECT_EQ(UIFindTeamTargetUI::CurrentFaPageId, 0) << "closing it takes the highlight away";
  EXPECT_THAT(Highlighted(), testing::IsEmpty());

  // A target with nothing to open is chosen; tapped again it keeps its highlight and chooses nothing.
  const auto all = team.GetTeamObjectDataLib(1)->GetItemByID(kAllTeams);
  tree->TeamSetItems(1, all);
  EXPECT_EQ(find->Chosen()->TeamObjectID(), kAllTeams);
  server.Expect<CWQueryTeamListReq>();
  tree->TeamSetItems(1, all);
  EXPECT_EQ(UIFindTeamTargetUI::CurrentFaPageId, kAllTeams);
  EXPECT_EQ(server.Unexpected<CWQueryTeamListReq>(), 0);
}

// The preselected target's category is shown open, so the first tap on it closes it.
TEST_F(FindTeam, TheCategoryShownOpenClosesAtTheFirstTap) {
  Open(kAnyDungeon);
  EXPECT_THAT(Rows(), ElementsAre(kNoTarget, kAllTeams, kDungeons, kOldFort, kCrypt, kMill, kAnyDungeon, kBosses));
  const auto tree = player.Find("Targets")->GetComponent<UIFindTeamTargetUI>();
  tree->TeamSetItems(2, team.GetTeamObjectDataLib(1)->GetItemByID(kDungeons));
  EXPECT_THAT(Rows(), ElementsAre(kNoTarget, kAllTeams, kDungeons, kBosses));
  EXPECT_EQ(UIFindTeamTargetUI::CurrentFaPageId, 0);
}

// A tap on another target of the open category moves the highlight to it and chooses it.
TEST_F(FindTeam, ATappedTargetOfTheOpenCategoryIsHighlightedAndChosen) {
  const Ref<BindFindTeamData> find = Open(kAnyDungeon);
  const auto tree = player.Find("Targets")->GetComponent<UIFindTeamTargetUI>();
  tree->TeamSetItems(3, team.GetTeamObjectDataLib(1)->GetItemByID(kDungeons)->childLib->GetItemByID(kOldFort));
  EXPECT_EQ(UIFindTeamTargetUI::CurrentChildPageId, kOldFort);
  EXPECT_THAT(Highlighted(), ElementsAre(kDungeons, kOldFort));
  EXPECT_EQ(find->Chosen()->TeamObjectID(), kOldFort);
}

TEST_F(FindTeam, MatchingIsGreyForAllTeamsAndRefusedForBosses) {
  // Whether the start button is drawn grey: every picture on it is.
  const auto looksGrey = [this] {
    bool any = false;
    for (const Ref<Sprite>& sprite : player.Find("StartMatching")->GetComponentsInChildren<Sprite>()) {
      if (!sprite->Definition()) continue;
      if (!sprite->IsGrey()) return false;
      any = true;
    }
    return any;
  };
  Open(kAllTeams);
  const auto start = player.Find("StartMatching")->GetComponent<Button>();
  EXPECT_FALSE(start->IsClickable());
  EXPECT_TRUE(looksGrey());
  player.Close(WinID::FindTeam);

  Open(kTusk);
  EXPECT_TRUE(player.Find("StartMatching")->GetComponent<Button>()->IsClickable());
  EXPECT_FALSE(looksGrey());
  player.Tap("StartMatching");
  EXPECT_THAT(player.Alert(), HasSubstr("cannot be matched"));
  EXPECT_EQ(server.Unexpected<WCAutoMatchReq>(), 0);
}

TEST_F(FindTeam, MatchingForAnotherTargetStopsTheFirst) {
  Open(kOldFort);
  team.set_IsAutoMatchTeam(true);
  team.TeamObjectId = kNoTarget;
  player.Settle();
  player.Tap("StartMatching");
  const auto stop = server.Expect<WCAutoMatchReq>();
  EXPECT_EQ(stop.isAutoMatch(), 0u);
  EXPECT_EQ(stop.teamObject(), 0u);
  const auto start = server.Expect<WCAutoMatchReq>();
  EXPECT_EQ(start.isAutoMatch(), 1u);
  EXPECT_EQ(start.teamObject(), static_cast<uint32_t>(kOldFort));
}

// While a dungeon is matched, its row and its category say so beside their names, over neither of them.
TEST_F(FindTeam, TheMatchingMarkStandsBesideTheTargetsName) {
  for (const int target : {kOldFort, kCrypt, kMill, kAnyDungeon}) {
    SCOPED_TRACE(target);
    Open(target);
    player.Tap("StartMatching");
    server.Settle();
    player.Settle();
    int marks = 0;
    for (const auto& row : player.Find("Targets/container")->GetComponentsInChildren<UIFindTeamTargetListItemUI>()) {
      marks += row->GetNode()->RequireChild("Matching")->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(marks, 2) << "the target and its category";
    EXPECT_THAT(player.OverlappingTexts(WinID::FindTeam), testing::IsEmpty());
    player.Tap("StopMatching");
    server.Settle();
    player.Close(WinID::FindTeam);
  }
}

TEST_F(FindTeam, LookingAgainWaitsFiveSeconds) {
  Open(kOldFort);
  server.ForgetRequests();
  player.Tap("Refresh");
  player.Tap("Refresh");
  EXPECT_THAT(player.Alert(), HasSubstr("Not so fast"));
  EXPECT_EQ(server.Unexpected<CWQueryOtherTeamReq>(), 1);
  RunSeconds(4.5f);
  player.Tap("Refresh");
  EXPECT_EQ(server.Unexpected<CWQueryOtherTeamReq>(), 1) << "within the five seconds";
  RunSeconds(0.6f);
  player.Tap("Refresh");
  EXPECT_EQ(server.Unexpected<CWQueryOtherTeamReq>(), 2);
}

// The row shows four places whatever the team has; the server's record keeps its own members only.
TEST_F(FindTeam, ATeamOfOneShowsThreePlacesToApplyAndKeepsItsRecord) {
  Open(kOldFort);
  const auto& teams = team.OtherTeamInfoLib()->mList;
  ASSERT_EQ(teams.Count(), 3);
  EXPECT_EQ(teams[0]->memberList().Count(), 5) << "the full team first";
  EXPECT_EQ(teams[1]->name(), "Lina Holt") << "then by level";
  EXPECT_EQ(teams[2]->name(), "Tomas Reed");
  int marks = 0;
  for (const auto& place : player.Find("Teams/container")->GetComponentsInChildren<UIFindTeamRequestTeamItemUI>()) {
    marks += place->GetNode()->RequireChild("Applied")->IsActiveInHierarchy() ? 1 : 0;
  }
  EXPECT_EQ(marks, 0) << "no place says applied before the player has";
  const auto row =
      player.Find("Teams/container")->GetComponent<ListItemContainer>()->CellAt<UIFindTeamRequestItemUI>(1);
  ASSERT_TRUE(row);
  row->ShowTeam();
  EXPECT_EQ(teams[1]->memberList().Count(), 1) << "the places are the row's, not the record's";

  // What each place of a row shows: its member, a button to apply, or the mark that the player has applied.
  const auto places = [](const Ref<UIFindTeamRequestItemUI>& shown) {
    std::vector<std::string> seen;
    for (const auto& place : shown->GetNode()->GetComponentsInChildren<UIFindTeamRequestTeamItemUI>()) {
      const Ref<Node> node = place->GetNode();
      std::string what;
      if (node->RequireChild("Member")->IsActiveSelf()) what += "member";
      if (node->RequireChild("Apply")->IsActiveSelf()) what += "apply";
      if (node->RequireChild("Applied")->IsActiveSelf()) what += "applied";
      seen.push_back(what);
    }
    return seen;
  };
  using Places = std::vector<std::string>;
  EXPECT_EQ(places(row), (Places{"member", "apply", "apply", "apply"}));
  player.Tap(
      row->GetNode()->GetComponentsInChildren<UIFindTeamRequestTeamItemUI>()[1]->GetNode()->RequireChild("Apply"));
  server.Settle();
  player.Settle();
  EXPECT_EQ(places(row), (Places{"member", "", "", "applied"})) << "applied to Lina's team";
  const auto other =
      player.Find("Teams/container")->GetComponent<ListItemContainer>()->CellAt<UIFindTeamRequestItemUI>(2);
  EXPECT_EQ(places(other), (Places{"member", "apply", "apply", "apply"})) << "Tomas's team is untouched";
}

// A team made from the list takes the chosen target along, with its levels; "Any dungeon" is asked for as no target.
TEST_F(FindTeam, ATeamMadeFromTheListTakesItsChosenTarget) {
  Open(kAnyDungeon);
  server.ForgetRequests();
  player.Tap("Make a team");
  server.Expect<CWCreateTeamReq>();
  const CWTeamSettingReq setting = server.Expect<CWTeamSettingReq>();
  EXPECT_EQ(setting.teamObject(), static_cast<uint32_t>(UITeamMgr::kNoTarget));
  EXPECT_EQ(setting.minLv(), 1u);
  EXPECT_EQ(setting.maxLv(), 100u);
}

// Both windows lie under the team window by the time the team is made, and must not come back after it.
TEST_F(FindTeam, MakingATeamLeavesNoWindowOfTheTeamlessBehind) {
  player.Open(WinID::Team).Tap("Find a team");
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::FindTeam));
  player.Tap("Make a team");
  server.Settle();
  player.Settle();
  ASSERT_TRUE(team.isHaveTeam);
  ASSERT_TRUE(player.Shows(WinID::CreateTeam));
  player.Tap("UICreateTeam/Close");
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::FindTeam));
  EXPECT_FALSE(player.Shows(WinID::Team));
}

TEST_F(FindTeam, AWindowOpenedOverItLeavesItWhole) {
  Open(kOldFort);
  ASSERT_TRUE(player.Sees("Oskar Vane"));
  player.Open(WinID::Task);
  ASSERT_FALSE(player.Shows(WinID::FindTeam));
  player.Close(WinID::Task);
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::FindTeam));
  EXPECT_TRUE(player.Sees("Nearby")) << "the targets";
  EXPECT_TRUE(player.Sees("Oskar Vane")) << "the teams of the target chosen before";
}

TEST_F(FindTeam, AFullTeamShowsAllFiveMembersInsideItsRow) {
  Open(kOldFort);
  const auto row =
      player.Find("Teams/container")->GetComponent<ListItemContainer>()->CellAt<UIFindTeamRequestItemUI>(0);
  ASSERT_TRUE(row);
  const Bounds card = row->GetNode()->GetComponent<Sprite>()->WorldBounds();
  int shown = 0;
  for (const Ref<UIFindTeamRequestTeamItemUI>& place :
       row->GetNode()->GetComponentsInChildren<UIFindTeamRequestTeamItemUI>()) {
    if (!place->GetNode()->IsActiveInHierarchy()) continue;
    ++shown;
    const Bounds drawn = place->GetNode()->FindInTree("Member")->GetComponentInChildren<Sprite>()->WorldBounds();
    EXPECT_GE(drawn.Min().x, card.Min().x) << place->GetNode()->Name();
    EXPECT_LE(drawn.Max().x, card.Max().x) << place->GetNode()->Name();
    EXPECT_NE(place->GetNode()->FindInTree("Profession")->GetComponent<Sprite>()->SpriteName(), "")
        << "every member's class has its picture";
  }
  EXPECT_EQ(shown, 5);
  EXPECT_NE(row->GetNode()->FindInTree("Profession")->GetComponent<Sprite>()->SpriteName(), "") << "nor the leader's";
  player.Shot("find-team-full");
}

}  // namespace

// For the Fort Cellars the sandbox has three teams looking for members.
SWEEP_WINDOW(FindTeam) {
  const auto param = New<FindTeamIwinParam>();
  param->teamObjId = kOldFort;
  return param;
}

}  // namespace kelm
