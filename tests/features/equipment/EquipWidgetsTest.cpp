/*
 * Checks three small parts of the equipment windows against numbers worked by hand: how a refine
 * level splits into star groups, how wide a progress bar stands and what it reads, and the text of
 * a strengthen row. The star and row tests call static functions on plain values and need no
 * window. The bar tests build a small node tree, bind data to it, let time run where the bar
 * moves, and then read the fill's width, the label or the count of end callbacks.
 */
#include "engine/scene/Node.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "features/equipment/AttriData.h"
#include "features/equipment/windows/EquipBarInfo.h"
#include "features/equipment/windows/EquipRefineStarUI.h"
#include "features/equipment/windows/EquipstrengthenAttriDataItemUI.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/ShortElements.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"

namespace kelm {
namespace {

struct Star {
  int count;
  bool isBreak, isLock;
  bool operator==(const Star&) const = default;
};

// Copies the groups into plain values, so that one equality checks their number, order and flags
// together.
std::vector<Star> Stars(int count, int maxcount, int breakNum, int equipmaxcount) {
  std::vector<Star> stars;
  for (const auto& group : EquipRefineStarUI::Groups(count, maxcount, breakNum, equipmaxcount))
    stars.push_back({group->count, group->isBreak, group->isLock});
  return stars;
}

TEST(RefineStars, GroupsOfFiveCountLevelsBreaksAndTheOwnCap) {
  // Fifteen levels make three groups. A group's count is the level less five for every group
  // before it, not capped at five but never below zero: 7, 2, 0. One break marks the first two
  // groups, and the cap of 10 locks the third.
  EXPECT_EQ(Stars(7, 15, 1, 10), (std::vector<Star>{{7, true, false}, {2, true, false}, {0, false, true}}));
  // A cap of -1 locks nothing, while the cap of 0 in the next case locks even the first group.
  EXPECT_EQ(Stars(3, 10, 0, -1), (std::vector<Star>{{3, true, false}, {0, false, false}}));
  EXPECT_EQ(Stars(0, 10, 0, 0), (std::vector<Star>{{0, true, true}, {0, false, true}}));
  EXPECT_TRUE(Stars(2, 4, 0, -1).empty());
}

class Bar : public InterfaceTest {
 protected:
  Bar() {
    root = InstantiateElements(R"(<node with="EquipBarInfo"><label id="showNum" size="120 20"/>)"
                               R"(<node id="bar"><SlicedSprite sprite="slot" dimensions="50 10"/></node></node>)");
    bar = root->GetComponent<EquipBarInfo>();
    fill = root->FindInTree("bar")->GetComponent<SlicedSprite>();
    label = root->GetComponentInChildren<sp2dUILabel>();
  }

  void Show(int value, int maximum, bool act = false) {
    const auto data = New<EquipBarInfoData>();
    data->showNum = value;
    data->maxNum = maximum;
    data->lastMaxNum = maximum;
    // The width of a full bar, so 60 of 120 stands at 200 * 60 / 120 = 100.
    data->barmaxSize = 200;
    data->act = act;
    data->end = [this] { ++ended; };
    bar->BindData(data);
  }

  Ref<Node> root;
  Ref<EquipBarInfo> bar;
  Ref<SlicedSprite> fill;
  Ref<sp2dUILabel> label;
  int ended = 0;
};

TEST_F(Bar, TheWidthIsTheValuesShareAndANothingMaximumFillsIt) {
  Show(30, 120);
  EXPECT_EQ(fill->Dimensions().x, 50);
  EXPECT_EQ(label->GetText(), "30/120");
  Show(5, 0);
  EXPECT_EQ(fill->Dimensions().x, 200);
  Show(0, 0);
  EXPECT_FALSE(fill->GetNode()->IsActiveSelf());
}

TEST_F(Bar, AMovingBarEndsWhereTheValueStandsAndSaysSo) {
  Show(60, 120, true);
  EXPECT_TRUE(bar->IsMoving());
  RunSeconds(0.9f);
  EXPECT_TRUE(bar->IsMoving()) << "it moves for a second";
  EXPECT_EQ(ended, 0);
  RunSeconds(0.2f);
  EXPECT_FALSE(bar->IsMoving());
  EXPECT_EQ(fill->Dimensions().x, 100);
  EXPECT_EQ(ended, 1);

  // With no maximum the moving bar also ends full, not beyond.
  Show(5, 0, true);
  // Stopping takes the bar to its end at once and still calls the end callback, so the count
  // reaches 2 with no time run.
  bar->Stop();
  EXPECT_EQ(fill->Dimensions().x, 200);
  EXPECT_EQ(ended, 2);
}

// A value below where the bar stands is a maximum passed: the bar runs on to its end, saying so, and starts again.
TEST_F(Bar, AValueBelowWhereTheBarStandsRunsOnToTheEndFirst) {
  Show(90, 120);
  // The bar stands at 150 and has to end at 50, so it first runs up to 200.
  Show(30, 120, true);
  RunSeconds(0.5f);
  EXPECT_GT(fill->Dimensions().x, 150) << "on, not back";
  EXPECT_EQ(label->GetText(), "120/120");
  RunSeconds(0.6f);
  EXPECT_EQ(fill->Dimensions().x, 50);
  EXPECT_EQ(label->GetText(), "30/120");
}

TEST(StrengthenRow, TheGainShowsUnlessTheRowIsAtItsMaximum) {
  AttriData row;
  row.nowValue = 18;
  row.nextAddValue = 9;
  EXPECT_EQ(EquipstrengthenAttriDataItemUI::ValueText(row), "18" + UIUtility::setTextColor("+9", TextType::Condition));
  // The gain of 9 is still set; the flag alone hides it.
  row.max = true;
  EXPECT_EQ(EquipstrengthenAttriDataItemUI::ValueText(row), "18");
}

}  // namespace
}  // namespace kelm
