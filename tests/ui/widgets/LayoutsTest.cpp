/*
 * Checks where UIGrid and UITable put their children. A case is a string of attributes that is
 * formatted into a small template; LaidOut builds it and runs a frame, and PlacesIn reads the
 * positions for comparison. Places run to the right and downwards, so lower lines have a negative
 * y.
 */
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/layout/UIGrid.h"

namespace kelm {
namespace {

using Layouts = EngineTest;

// The contents go inside one node, so the layout element becomes a component of the parent of the
// nodes beside it. Layout happens in a frame, hence the RunFrames before the positions are read.
Ref<Node> LaidOut(const std::string& contents) {
  const Ref<Node> root = Template::Parse("<node>" + contents + "</node>", "Test.xml")->Instantiate();
  RunFrames();
  return root;
}

// Gives the places in the order of the tree, which a sorted layout need not follow.
std::vector<Vec2> PlacesIn(const Ref<Node>& root) {
  std::vector<Vec2> places;
  for (const Ref<Node>& child : root->Children()) places.push_back(child->LocalPosition());
  return places;
}

TEST_F(Layouts, AGridPlacesLineByLine) {
  // Places are listed for B, c and the inactive a. Centring moves them by half of one column and
  // one line, (-50, 25). Snapping rounds 126 / 50 = 2.52 to 3, and halves go to the even cell: 250
  // / 100 = 2.5 gives 2 and -75 / 50 = -1.5 gives -2. Sorting by name ignores case, so a comes
  // before B. With hideInactive, a takes no cell and stays at (7, 7).
  const std::pair<const char*, std::vector<Vec2>> cases[] = {
      {"", {{0, 0}, {100, 0}, {0, -50}}},
      {R"(pivot="Center")", {{-50, 25}, {50, 25}, {-50, -25}}},
      {R"(offset="20" flipX="true")", {{20, 0}, {-100, 0}, {20, -50}}},
      {R"(arrangement="Vertical" pivot="BottomRight")", {{-100, 50}, {-100, 0}, {0, 50}}},
      {R"(arrangement="CellSnap")", {{100, 150}, {200, -100}, {0, 0}}},
      {R"(sorted="true")", {{100, 0}, {0, -50}, {0, 0}}},
      {R"(sorting="Vertical" hideInactive="true")", {{0, 0}, {100, 0}, {7, 7}}},
  };
  for (const auto& [settings, places] : cases) {
    const Ref<Node> root = LaidOut(fmt::format(R"(
        <UIGrid maxPerLine="2" cellWidth="100" cellHeight="50" {}/>
        <node name="B" at="149 126"/> <node name="c" at="250 -75"/> <node name="a" at="7 7" active="false"/>)",
                                               settings));
    EXPECT_EQ(PlacesIn(root), places) << settings;
    // A second pass must change nothing, although sorting by place and snapping now start from the
    // positions that the first pass set.
    root->GetComponent<UIGrid>()->Reposition();
    EXPECT_EQ(PlacesIn(root), places) << settings << ", laid out again";
  }
}

// Snapping to cells of no width leaves a child where it stands across and snaps it only down the lines.
TEST_F(Layouts, ACellOfNoWidthSnapsOnlyTheOtherAxis) {
  const Ref<Node> root = LaidOut(R"(
      <UIGrid arrangement="CellSnap" cellWidth="0" cellHeight="50"/> <node name="a" at="37 61"/>)");
  // 61 / 50 = 1.22 rounds to one cell of 50, while 37 stays, as there is no width to divide by.
  EXPECT_EQ(PlacesIn(root), (std::vector<Vec2>{{37, 50}}));
}

// Children that sort alike, by name or by place, keep the order of the tree.
TEST_F(Layouts, ChildrenThatSortAlikeKeepTheirOrder) {
  for (const char* sorting : {"Alphabetic", "Horizontal", "Vertical"}) {
    const Ref<Node> root = LaidOut(fmt::format(R"(
        <UIGrid maxPerLine="1" cellHeight="50" sorting="{}"/>
        <node name="Same" at="10 10"/> <node name="Same" at="10 10"/> <node name="Same" at="10 10"/>)",
                                               sorting));
    EXPECT_EQ(PlacesIn(root), (std::vector<Vec2>{{0, 0}, {0, -50}, {0, -100}})) << sorting;
  }
}

TEST_F(Layouts, ATableMeasuresItsChildren) {
  MountSandboxAssets();
  // The children measure 100 by 40, 60 by 30 and, at scale 2, 80 by 20. The first column is 100
  // wide, so the second starts at 5 + 100 + 5 + 5 = 115, and the second line at -(5 + 40 + 5 + 5)
  // = -55. At the bottom right of its cell the second child drops by 40 - 30 = 10 and the third
  // moves over by 100 - 80 = 20. Centring shifts by half of what the children span, 170 by 70.
  const std::pair<const char*, std::vector<Vec2>> cases[] = {
      {"", {{5, -5}, {115, -5}, {5, -55}}},
      {R"(cellAlignment="BottomRight")", {{5, -5}, {115, -15}, {25, -55}}},
      {R"(direction="Up")", {{5, 45}, {115, 45}, {5, 75}}},
      {R"(pivot="Center")", {{-80, 30}, {30, 30}, {-80, -20}}},
  };
  for (const auto& [settings, places] : cases) {
    const Ref<Node> root = LaidOut(fmt::format(R"(
        <UITable columns="2" padding="5" {}/>
        <node><SlicedSprite sprite="white" anchor="UpperLeft" dimensions="100 40"/></node>
        <node><SlicedSprite sprite="white" anchor="UpperLeft" dimensions="60 30"/></node>
        <node scale="2"><SlicedSprite sprite="white" anchor="UpperLeft" dimensions="40 10"/></node>)",
                                               settings));
    EXPECT_EQ(PlacesIn(root), places) << settings;
  }
}

// A hidden child takes no cell of a table unless the table is told to keep room for it.
TEST_F(Layouts, ATableLeavesOutItsHiddenChildrenUnlessToldNot) {
  MountSandboxAssets();
  // The hidden second child stays at (0, 0) and the third takes the cell at 115. With room kept,
  // the four children fill two lines of two.
  const std::pair<const char*, std::vector<Vec2>> cases[] = {
      {"", {{5, -5}, {0, 0}, {115, -5}, {5, -55}}},
      {R"(hideInactive="false")", {{5, -5}, {115, -5}, {5, -55}, {115, -55}}},
  };
  for (const auto& [settings, places] : cases) {
    const Ref<Node> root = LaidOut(fmt::format(R"(
        <UITable columns="2" padding="5" {}/>
        <node><SlicedSprite sprite="white" anchor="UpperLeft" dimensions="100 40"/></node>
        <node active="false"><SlicedSprite sprite="white" anchor="UpperLeft" dimensions="60 30"/></node>
        <node><SlicedSprite sprite="white" anchor="UpperLeft" dimensions="60 30"/></node>
        <node><SlicedSprite sprite="white" anchor="UpperLeft" dimensions="60 30"/></node>)",
                                               settings));
    EXPECT_EQ(PlacesIn(root), places) << settings;
  }
}

TEST_F(Layouts, RequestsInOneFrameLayOutOnce) {
  for (const char* contents : {"<UIGrid/>", "<UITable/>"}) {
    const auto layout = LaidOut(contents)->GetComponent<UIWidgetContainer>();
    int layouts = 0;
    layout->onReposition += [&] { ++layouts; };
    // LaidOut has already run the first layout, so the count starts clean. repositionNow only asks
    // for a layout, and both requests are met by one in a later frame.
    layout->repositionNow();
    layout->repositionNow();
    RunFrames(3);
    EXPECT_EQ(layouts, 1) << contents;
  }
}

}  // namespace
}  // namespace kelm
