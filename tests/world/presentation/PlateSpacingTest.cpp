// Where plates over heads go when they would cover one another or lie under the interface.
#include <gmock/gmock.h>

#include "world/presentation/plates/PlateSpacing.h"

namespace kelm {
namespace {

using PlateSpacing::kGap;
using PlateSpacing::Placed;
using PlateSpacing::Resting;

// One layout to place: the plates and interface rectangles go in, and expected holds one entry for
// each plate in the order listed, whatever their depths. An entry left as {} is a plate that is
// shown where it rests.
struct Case {
  const char* what;
  std::vector<Resting> plates;
  std::vector<Rect> interface;
  std::vector<Placed> expected;
};

// The plate that most layouts start from. Its upper edge is at y = 120, so a plate resting at y =
// 110 across it has to rise 10 + kGap.
const Rect kNear{100, 100, 80, 20};

TEST(PlateSpacing, AFartherPlateRisesOverTheNearerOrGivesWay) {
  const std::vector<Case> cases{
      {"apart, or side by side and touching",
       {{kNear, 5}, {{180, 100, 80, 20}, 9}, {{100, 120 + kGap, 80, 20}, 9}},
       {},
       {{}, {}, {}}},
      {"resting just over the nearer, nearer it than the gap, it rises the gap clear",
       {{kNear, 5}, {{100, 124, 80, 20}, 9}},
       {},
       {{}, {.lift = 120 + kGap - 124}}},
      {"the farther is listed first and rises just over the nearer",
       {{{140, 110, 80, 20}, 9}, {kNear, 5}},
       {},
       {{.lift = 10 + kGap}, {}}},
      {"a third rises over both, in turn",
       {{kNear, 5}, {{100, 100, 80, 20}, 7}, {{120, 105, 80, 20}, 8}},
       {},
       {{}, {.lift = 20 + kGap}, {.lift = 35 + 2 * kGap}}},
      {"one that rises three times its height stays",
       {{{100, 100, 80, 55 - kGap}, 5}, {{100, 95, 80, 20}, 9}},
       {},
       {{}, {.lift = 60}}},
      {"one that would rise more than three times its height gives way",
       {{{100, 100, 80, 70}, 5}, {{100, 95, 80, 20}, 9}},
       {},
       {{}, {.shown = false}}},
      {"under the interface it is hidden, and leaves its room to the farther",
       {{kNear, 5}, {{100, 105, 80, 20}, 9}},
       {{90, 90, 30, 15}},
       {{.shown = false}, {}}},
      {"risen under the interface it is hidden too",
       {{kNear, 5}, {{100, 105, 80, 20}, 9}},
       {{300, 0, 10, 10}, {170, 130, 20, 10}},
       {{}, {.shown = false}}},
      {"a picture beside it leaves it alone", {{kNear, 5}}, {{180, 100, 40, 40}}, {{}}},
      {"the player's own keeps its place, also before a nearer one",
       {{{140, 110, 80, 20}, 3}, {.onScreen = kNear, .depth = 5, .own = true}},
       {},
       {{.lift = 10 + kGap}, {}}},
  };
  for (const Case& c : cases) {
    const std::vector<Placed> placed = PlateSpacing::Place(c.plates, c.interface);
    // The loop below indexes expected by placed, so a difference in length has to end the test
    // here.
    ASSERT_EQ(placed.size(), c.expected.size()) << c.what;
    for (size_t i = 0; i < placed.size(); ++i) {
      // The lift is compared for hidden plates too: one that gives way must report the default
      // lift, not the rise that it was refused.
      EXPECT_FLOAT_EQ(placed[i].lift, c.expected[i].lift) << c.what << ", plate " << i;
      EXPECT_EQ(placed[i].shown, c.expected[i].shown) << c.what << ", plate " << i;
    }
  }
}

// The lines of one plate lie a few pixels apart; two people's plates, one risen over the other, stand clearly farther
// apart, so that a title and a name are not read as one person's.
TEST(PlateSpacing, ARisenPlateStandsClearlyApartFromTheOneBelow) {
  const std::vector<Resting> plates{{kNear, 5}, {{100, 105, 80, 20}, 9}};
  const std::vector<Placed> placed = PlateSpacing::Place(plates, {});
  ASSERT_TRUE(placed[1].shown);
  // The plate rests at 105 and the nearer one ends at 120, so a lift of 15 + kGap leaves exactly
  // kGap between them.
  const float gap = plates[1].onScreen.y + placed[1].lift - kNear.Max().y;
  // The tables above are written in terms of kGap and would follow it to a smaller value; this
  // bound of 8 pixels would not.
  EXPECT_GE(gap, 8);
}

}  // namespace
}  // namespace kelm
