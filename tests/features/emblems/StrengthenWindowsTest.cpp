/*
 * Checks the two windows that tell a player how to grow stronger: the advice after a death and the
 * guide with its topics and ways. The advice is set up through StrengthenTipMgr; a button then
 * blinks until it is tapped, and the window it opens leads on to the features. What the guide
 * shows depends on the chosen tab and sub-topic, the player's level and the parameter it is opened
 * with. The fixture holds the shared steps, such as photographing at two screen sizes.
 */
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Strong.h"
#include "engine/platform/Screen.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/emblems/StrTipParam.h"
#include "features/emblems/StrengthenTipMgr.h"
#include "features/emblems/strengthen/StrengthenCatalogItem.h"
#include "features/emblems/strengthen/StrengthenTipUI.h"
#include "features/emblems/strengthen/StrengthenTipUIItem.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "protocol/Attributes.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "tests/support/WindowSweep.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

using enum PlayerAttr;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class StrengthenWindows : public InWorld {
 protected:
  void Set(PlayerAttr attribute, uint32_t value) {
    SandboxWorld::Of(server).SetPlayerAttribute(attribute, value);
    server.Settle();
  }
  // Photographs the current size, then the small one, and ends at 1280 by 720 so that the steps
  // after it find the usual layout. The two frames after each resize give the windows time to lay
  // themselves out again.
  void BothSizes(const std::string& name) {
    Photograph(name);
    Screen::Resize(854, 480);
    RunFrames(2);
    Photograph(name + "-small");
    Screen::Resize(1280, 720);
    RunFrames(2);
  }
  // Asks the open guide for the ways of the sub-topic in shownType, in the order it lists them.
  // Set shownType first, and call this only while the guide is open, as the window is used without
  // a check.
  List<std::string> Ways() {
    List<std::string> names;
    for (const auto& row : guide()->GetContent(shownType)) names.Add(row->name);
    return names;
  }
  Ref<StrengthenTipUI> guide() { return player.Window<StrengthenTipUI>(WinID::StrengthenTip); }
  int shownType = 0;
};

TEST_F(StrengthenWindows, ADeathInTheOpenBlinksTheAdviceWhichLeadsToAFeature) {
  const OffScreen screen;
  // Nothing can be tapped before the death, which shows that the button further down appears
  // because of it.
  EXPECT_FALSE(player.CanTap("Advice"));
  StrengthenTipMgr::Inst().SetWildDeath("Grey Wolf");
  LetTimePass(1);
  player.Tap("Advice");
  EXPECT_FALSE(StrengthenTipMgr::Inst().Showtip) << "looked at";
  ASSERT_TRUE(player.Shows(WinID::StrengthenOnRelive));
  EXPECT_THAT(player.Texts(WinID::StrengthenOnRelive),
              IsSupersetOf({"Fallen", "Slain by Grey Wolf. These would make you stronger:"}));
  BothSizes("relive-advice");
  LetTimePass(1);
  EXPECT_FALSE(player.Find("Advice") && player.Find("Advice")->IsActiveInHierarchy()) << "the blinking stops";

  // Each cell opens its area's feature; the advice stays behind it.
  player.Tap("Godship");
  // The bag may take more than one frame to open, so the test waits for it instead of counting
  // frames.
  ASSERT_TRUE(RunUntil([&] { return player.Shows(WinID::Bag); }));
  player.Close(WinID::Bag);
  EXPECT_TRUE(player.Shows(WinID::StrengthenOnRelive));
  player.Tap("Close");
  EXPECT_FALSE(player.Shows(WinID::StrengthenOnRelive));
}

TEST_F(StrengthenWindows, TheGuideListsEachSubTopicsWaysByLevelAndOpensThemWhenReached) {
  const OffScreen screen;
  player.Tap("Strengthen");
  ASSERT_TRUE(player.Shows(WinID::StrengthenTip));
  EXPECT_THAT(player.Texts(WinID::StrengthenTip), IsSupersetOf({"Weapons", "Armour", "Gems", "Refine"}));
  // A way listed under "2,12" is under sub-topics 2 and 12, not under 1; lower levels first.
  shownType = 1;
  EXPECT_THAT(Ways(), testing::ElementsAre("Gems", "Refine"));
  shownType = 2;
  EXPECT_THAT(Ways(), testing::ElementsAre("The godship", "Refine"));
  shownType = 12;
  EXPECT_THAT(Ways(), testing::ElementsAre("The godship"));
  shownType = 3;
  EXPECT_THAT(Ways(), testing::ElementsAre("Skills", "Ask Bram")) << "ways of one level keep the table's order";
  // Changing shownType only changes what Ways asks for. The window itself still shows its first
  // sub-topic, whose two ways are both closed at the player's level.
  EXPECT_FALSE(player.CanTap("buttonGO")) << "refining waits for level 10, gems for 5";
  // Each way shows its own picture.
  List<std::string> pictures;
  // Gathers the sprites found anywhere under each way, so the check asks only that the two
  // pictures are among them.
  for (const auto& way : guide()->GetNode()->GetComponentsInChildren<StrengthenTipUIItem>()) {
    for (const auto& sprite : way->GetNode()->GetComponentsInChildren<Sprite>()) pictures.Add(sprite->SpriteName());
  }
  EXPECT_THAT(pictures, testing::IsSupersetOf({"strengthen_gem", "strengthen_refine"}));
  BothSizes("strengthen-guide");

  // A level-up opens a way without reopening the window.
  Set(P_LEVEL, 10);
  // The level-up is announced by hand after the attribute is set, and the open guide refreshes on
  // it. At level 10 both ways are open, as they wait for 5 and 10.
  GameData::playerProperty()->OnLevelUp();
  RunFrames(1);
  EXPECT_TRUE(player.CanTap("buttonGO"));

  // The experience tab; a way that walks to an NPC leaves the guide, another keeps it open.
  player.Tap("Experience");
  EXPECT_THAT(player.Texts(WinID::StrengthenTip), Contains("Skills"));
  player.Tap("Tasks");
  EXPECT_THAT(player.Texts(WinID::StrengthenTip), Contains("Ask Bram"));
  // Only the sub-topic chosen last looks chosen.
  int chosen = 0;
  for (const auto& cell :
       guide()->GetNode()->FindInTree("ListCatalog")->GetComponentsInChildren<StrengthenCatalogItem>()) {
    // A cell that is not on screen does not count, even if its mark is still switched on.
    if (cell->GetNode()->IsActiveInHierarchy() && cell->GetNode()->FindChild("Chosen")->IsActiveSelf()) ++chosen;
  }
  EXPECT_EQ(chosen, 1);
  // The way shown here is Ask Bram, which walks to an NPC, so the guide closes.
  player.Tap("buttonGO");
  EXPECT_FALSE(player.Shows(WinID::StrengthenTip));
}

// Closing the guide ends a walk that was under way, as its ways lead elsewhere.
TEST_F(StrengthenWindows, ClosingTheGuideEndsAWalkUnderWay) {
  constexpr int kBoarwoodVale = 100002;
  constexpr int kTracked = 1;  // a task the tracker follows
  // The walk and the tracked task must be in place before the guide opens; otherwise the two zeros
  // at the end could have been there from the start.
  ASSERT_TRUE(MapFindCross::Inst().StartMap(kBoarwoodVale, Vec3(0), enumCallModule::None));
  ASSERT_EQ(MapFindCross::Inst().targetMapId, kBoarwoodVale);
  MainTrackerMgr::selectId(kTracked);
  player.Open(WinID::StrengthenTip, New<StrTipParam>());
  player.Close(WinID::StrengthenTip);
  EXPECT_EQ(MapFindCross::Inst().targetMapId, 0);
  EXPECT_EQ(MainTrackerMgr::selectId(), 0) << "and the tracker follows no task";
}

TEST_F(StrengthenWindows, AGoldParameterChoosesTheFourthSubTopic) {
  const auto param = New<StrTipParam>();
  param->type = StrtipType::Gold;
  player.Open(WinID::StrengthenTip, param);
  // The index counts from 0, so 3 is the fourth sub-topic.
  EXPECT_EQ(guide()->GetNode()->FindInTree("ListCatalog")->GetComponent<ItemContainer>()->clickSelIndex, 3);
}

}  // namespace

// The advice after a death in the open, with the areas that would make the hero stronger.
SWEEP_WINDOW(StrengthenOnRelive) {
  // The window takes its words and areas from StrengthenTipMgr, so a death is recorded first and
  // there is no parameter to hand over.
  StrengthenTipMgr::Inst().SetWildDeath("Grey Wolf");
  return nullptr;
}

}  // namespace kelm
