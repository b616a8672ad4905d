/*
 * Opens the bag on its godship page and checks what the page shows and does: choosing a god, the
 * raise button, the sequence played on a raise and the lines of the tree. Raises come either from
 * a request that the sandbox server answers or from replies pushed by Raised, which lets a test
 * time the sequence itself. The tests read the page's own cells and panels along with the texts
 * and alerts that the player gets. Tests that change a god's row do so before the page is opened.
 */
#include <gmock/gmock.h>

#include "engine/toolkit/sprites/Sprite.h"

#include "config/ConfigMgr.h"
#include "config/tables/God.h"
#include "features/bag/sheet/BagUI.h"
#include "features/bag/windows/WinBagParam.h"
#include "features/emblems/UIGodshipMgr.h"
#include "features/emblems/windows/UIGodship.h"
#include "protocol/Character.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

constexpr int kSun = 101;

Ptr<WinBagParam> GodshipPage() {
  const auto param = New<WinBagParam>();
  param->m_Type = WinBagParam::ModuleType::Godship;
  return param;
}

class GodshipWindow : public InWorld {
 protected:
  // The page is part of the bag's window and not a window of its own, so it is sought among the
  // bag's children, after two frames in which the window can build it.
  Ref<UIGodship> Panel() {
    player.Open(WinID::Bag, GodshipPage());
    RunFrames(2);
    return player.Window<BagUI>(WinID::Bag)->GetNode()->GetComponentInChildren<UIGodship>();
  }
  // A missing node counts as not showing, and so does one that is active itself but stands under a
  // hidden parent.
  bool Showing(std::string_view name) {
    const auto node = player.Find(name);
    return node && node->IsActiveInHierarchy();
  }
  // Pushes a successful answer that no request asked for, so neither the cost nor the god's
  // conditions are checked and the test picks the level freely.
  void Raised(int id, int level) {
    PlayerGodLevelRsp reply;
    reply.set_ret(0);
    reply.set_godid(static_cast<uint32_t>(id));
    reply.set_level(static_cast<uint32_t>(level));
    server.Push(reply);
  }
};

TEST_F(GodshipWindow, OpensOnTheFirstRootGodAndRaisesItWithTheButton) {
  const OffScreen screen;
  const auto panel = Panel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->datas.Count(), 5);
  for (const auto& cell : panel->datas) {
    ASSERT_TRUE(cell->data);
    EXPECT_EQ(cell->icon->SpriteName(), cell->data->icon()) << "each god shows its own picture";
  }
  EXPECT_EQ(panel->selectedItem->id, kSun);
  EXPECT_THAT(player.Texts(), Contains("Sun God"));
  EXPECT_THAT(player.Texts(), Contains("Player level 1"));
  EXPECT_TRUE(Showing("Cost"));
  EXPECT_FALSE(Showing("autoUnlockObj"));
  Photograph("godship");
  player.Tap("btnUpgrade");
  EXPECT_EQ(server.Expect<PlayerGodLevelReq>().godID(), static_cast<uint32_t>(kSun));
  server.Settle();
  // The raise plays a sequence, and two seconds are enough for it to end and for the level to
  // stand on the cell.
  LetTimePass(2);
  EXPECT_FALSE(panel->efxShowing);
  EXPECT_EQ(panel->selectedItem->level->GetNode()->IsActiveInHierarchy(), true);
  EXPECT_THAT(player.Texts(), Contains(HasSubstr("Strength  5")));
}

TEST_F(GodshipWindow, ALockedGodAwakensByItselfAndTheButtonNamesTheGodStillTooLow) {
  // With essence enough, it is the god below that is missing.
  UIGodshipMgr::Inst().RequestUpgrade(kSun);
  server.Settle();
  // Drops the Sun's request made above; otherwise it would be counted at the end, where the button
  // must have sent none.
  server.ForgetRequests();
  const auto panel = Panel();
  player.Tap("Star/Press");
  EXPECT_EQ(panel->selectedItem->id, 301);
  EXPECT_TRUE(Showing("autoUnlockObj"));
  EXPECT_FALSE(Showing("Cost"));
  // The page cuts the god's name to two letters, while the alert below gives it in full.
  EXPECT_THAT(player.Texts(), Contains("St at level 1"));
  player.Tap("btnUpgrade");
  EXPECT_THAT(player.Alert(), HasSubstr("Storm Lord must be raised first"));
  EXPECT_EQ(server.Unexpected<PlayerGodLevelReq>(), 0);
}

TEST_F(GodshipWindow, ASecondRaiseCutsTheFirstSequenceShortAndTheThirdPlaysAgain) {
  const auto panel = Panel();
  // No time passes between the three replies, so each meets the state the last one left. The
  // second arrives while the first sequence plays: it ends that one and shows level 2 at once
  // without starting another. The third finds nothing playing and starts afresh.
  Raised(kSun, 1);
  EXPECT_TRUE(panel->efxShowing);
  Raised(kSun, 2);
  EXPECT_FALSE(panel->efxShowing);
  EXPECT_EQ(panel->selectedItem->level->GetText(), "2");
  EXPECT_THAT(panel->infoPanel->levelNum->GetText(), testing::StartsWith("2")) << "and so does the god's page";
  Raised(kSun, 3);
  EXPECT_TRUE(panel->efxShowing);
}

// Raising both roots awakens the god above them: its lines grow and the tree tells of it.
TEST_F(GodshipWindow, RaisingTheLastGodThatHeldAnotherBackAwakensIt) {
  const auto panel = Panel();
  Raised(kSun, 1);
  // Lets the Sun's own sequence end first, since a reply that arrives during it would cut it short
  // instead of playing the awakening.
  LetTimePass(2);
  const auto cell = [&](int id) {
    for (const auto& each : panel->datas) {
      if (each->id == id) return each;
    }
    // An id without a cell gives an empty reference, which the checks below would follow, so ask
    // only for gods in the tree.
    return Ref<UIGodshipItem>();
  };
  // This raise meets the last of the Storm Lord's conditions, both roots at level 1. Counted from
  // here, the checks fall at 1.6 seconds with the lines still growing, at 2.3 with the alert shown
  // and at 3.3 with everything at rest.
  Raised(102, 1);
  // Halfway through the growth the lines into the awakening god are half grown, and no other line shows.
  LetTimePass(1.6f);
  for (const int child : {kSun, 102}) {
    const Ref<Node> line = cell(child)->highlightLine;
    EXPECT_TRUE(line->IsActiveSelf()) << child;
    EXPECT_GT(line->LocalScale().y, 0.0f) << child;
    EXPECT_LT(line->LocalScale().y, cell(child)->highlightLineScale.y) << child;
  }
  EXPECT_FALSE(cell(201)->highlightLine->IsActiveSelf()) << "the awakening god's own line waits for the god above";
  LetTimePass(0.7f);
  EXPECT_THAT(player.Alert(), HasSubstr("A new god has awoken"));
  LetTimePass(1);
  EXPECT_FALSE(panel->efxShowing);
  EXPECT_TRUE(cell(kSun)->highlightLine->IsActiveSelf());
  EXPECT_EQ(cell(kSun)->highlightLine->LocalScale(), cell(kSun)->highlightLineScale);
  EXPECT_FALSE(cell(201)->isLocked());
}

// Each god's line runs from the god towards the god above it, slanted where that one stands aside.
TEST_F(GodshipWindow, EachLinePointsAtTheGodAbove) {
  const auto panel = Panel();
  int slanted = 0;
  for (const auto& cell : panel->datas) {
    if (!cell->parent || !cell->highlightLine) continue;
    const Vec3 here = cell->GetNode()->Position();
    const Vec3 there = cell->parent->GetNode()->Position();
    const Vec2 toParent = glm::normalize(Vec2(there.x - here.x, there.y - here.y));
    // An unturned line lies along its y axis, so turning (0, 1, 0) by its rotation gives the way
    // it points. A god straight below its parent expects (0, 1); one that stands aside expects a
    // share of x as well.
    const Vec3 along = cell->highlightLine->LocalRotation() * Vec3(0, 1, 0);
    EXPECT_NEAR(along.x, toParent.x, 0.01f) << cell->data->id;
    EXPECT_NEAR(along.y, toParent.y, 0.01f) << cell->data->id;
    // Counts the directions that lean sideways by more than a tenth. If there were none, lines
    // that all stood upright would pass the checks above.
    slanted += std::abs(toParent.x) > 0.1f ? 1 : 0;
  }
  EXPECT_GT(slanted, 0) << "some god stands aside of the one above it";
}

// A branch god shows its level and its two conditions: no line of the leaf god chosen before stays.
TEST_F(GodshipWindow, ABranchGodShowsNoLineOfTheLeafChosenBefore) {
  Panel();
  // Choosing Star first fills a line with its condition, and the assertion proves it was there;
  // without that, its absence later would show nothing.
  player.Tap("Star/Press");
  ASSERT_THAT(player.Texts(), Contains("St at level 1"));
  player.Tap("Storm/Press");
  EXPECT_THAT(player.Texts(), IsSupersetOf({"Su at level 1", "Mo at level 1"}));
  EXPECT_THAT(player.Texts(), Not(Contains("St at level 1")));
}

// A god's page lists only its own attributes: none of the god chosen before stays.
TEST_F(GodshipWindow, AGodsPageListsOnlyItsOwnAttributes) {
  const auto panel = Panel();
  ASSERT_TRUE(panel);
  const auto shown = [&] {
    int lines = 0;
    // Lines that a god does not need stay in the list and are only switched off, so the active
    // ones are counted and not the list's length.
    for (const auto& line : panel->infoPanel->listProp) lines += line->GetNode()->IsActiveSelf() ? 1 : 0;
    return lines;
  };
  EXPECT_EQ(shown(), 2) << "the Sun God's two";
  player.Tap("Storm/Press");
  EXPECT_EQ(shown(), 1) << "the Storm Lord's one";
}

// A branch god that needs one god only shows that one condition.
TEST_F(GodshipWindow, ABranchGodOfOneConditionShowsItAlone) {
  // A copy of the row is changed and put back under the same id before the page opens, so the page
  // is filled from the new condition.
  GodGodConfig storm = *ConfigMgr::GetGodGodCfg(201);
  storm.tiaoJian = "101,1";
  ConfigMgr::Inst().GodGod.Put(storm);
  Panel();
  player.Tap("Storm/Press");
  EXPECT_THAT(player.Texts(), Contains("Su at level 1"));
  EXPECT_THAT(player.Texts(), Not(Contains("Mo at level 1")));
}

// A leaf god shows its level and as many of its conditions as its six lines hold.
TEST_F(GodshipWindow, ALeafGodShowsAsManyConditionsAsItsLinesHold) {
  GodGodConfig star = *ConfigMgr::GetGodGodCfg(301);
  // The level takes one of the six lines, which leaves five for conditions in the table's order.
  // Star is at level 0, so each part asks for its number times 1: "201,2" is the fifth and gives
  // Storm at 2, while "202,2" is the sixth and finds no line.
  star.tiaoJian = "201,1|202,1|101,1|102,1|201,2|202,2";
  ConfigMgr::Inst().GodGod.Put(star);
  Panel();
  player.Tap("Star/Press");
  EXPECT_THAT(player.Texts(),
              IsSupersetOf({"St at level 1", "Ti at level 1", "Su at level 1", "Mo at level 1", "St at level 2"}));
  EXPECT_THAT(player.Texts(), Not(Contains("Ti at level 2"))) << "no seventh line";
}

TEST_F(GodshipWindow, FitsASmallScreen) {
  const OffScreen small(854, 480);
  Panel();
  Photograph("godship-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
}

}  // namespace
}  // namespace kelm
