#include <gmock/gmock.h>

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Share.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "features/emblems/UIFightPower.h"
#include "protocol/Attributes.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "ui/framework/WinID.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

class FightPower : public InWorld {
 protected:
  Ref<UIFightPower> PopUp() { return Scene::FindComponents<UIFightPower>().GetOr(0); }
  bool Shown() { return PopUp() && PopUp()->GetNode()->IsActiveInHierarchy(); }
  std::string After() { return PopUp()->after->GetText(); }
  std::string Before() { return PopUp()->before->GetText(); }
};

TEST_F(FightPower, TheFirstRatingAfterALoginShowsNothing) {
  UIFightPower::Show(0, 500);
  UIFightPower::Show(700, 700);
  RunFrames(30);
  EXPECT_FALSE(PopUp());
}

TEST_F(FightPower, ARiseCountsUpGreenThenHoldsAndHides) {
  const OffScreen screen;
  UIFightPower::Show(1000, 1200);
  ASSERT_TRUE(RunUntil([&] { return Shown(); }));
  EXPECT_EQ(Before(), "1000");
  EXPECT_EQ(PopUp()->after->GetColor(), Color::FromBytes(78, 255, 203, 255));
  LetTimePass(0.25f);
  // Halfway through the half second of counting, halfway up: a count a player could take for the end is over soon.
  EXPECT_NEAR(ParseInt(After()).value_or(0), 1100, 20) << "within a frame";
  Photograph("fight-power");
  LetTimePass(0.4f);
  EXPECT_EQ(After(), "1200");
  LetTimePass(2);
  EXPECT_TRUE(Shown()) << "it holds the new value, the sheet's, for two and a half seconds";
  LetTimePass(0.5f);
  EXPECT_FALSE(Shown());
}

TEST_F(FightPower, QuickChangesShowAsOneFromTheFirstOldValue) {
  UIFightPower::Show(1000, 1200);
  ASSERT_TRUE(RunUntil([&] { return Shown(); }));
  LetTimePass(0.5f);
  UIFightPower::Show(1200, 900);
  EXPECT_EQ(Before(), "1000");
  EXPECT_EQ(PopUp()->after->GetColor(), Color::FromBytes(255, 56, 56, 255)) << "900 is not above 1000";
  UIFightPower::Show(900, 1000);
  EXPECT_EQ(PopUp()->after->GetColor(), Color::FromBytes(255, 56, 56, 255)) << "back at 1000 is no rise";
  // A change a second and a half later is a display of its own.
  LetTimePass(1.5f);
  UIFightPower::Show(1200, 1300);
  EXPECT_EQ(Before(), "1200");
  LetTimePass(2.1f);
  EXPECT_EQ(After(), "1300");
}

// The pop-up's template is loaded at the first change; a second change before it has come joins the first.
TEST_F(FightPower, ChangesWhileThePopUpLoadsShowOnceFromTheFirstOldValueToTheNewest) {
  UIFightPower::Show(1000, 1200);
  UIFightPower::Show(1200, 1500);
  ASSERT_TRUE(RunUntil([&] { return Shown(); }));
  RunFrames(2);
  EXPECT_EQ(Scene::FindComponents<UIFightPower>().Count(), 1);
  EXPECT_EQ(Before(), "1000");
  LetTimePass(2.1f);
  EXPECT_EQ(After(), "1500");
}

TEST_F(FightPower, AnAttributeUpdateOfTheRatingShowsIt) {
  const uint32_t rating = GameData::playerProperty()->GetAttr(PlayerAttr::P_FIGHT_POWER);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_FIGHT_POWER, rating + 50);
  server.Settle();
  ASSERT_TRUE(RunUntil([&] { return Shown(); }));
  EXPECT_EQ(Before(), ToText(rating));
  LetTimePass(2.05f);
  EXPECT_EQ(After(), ToText(rating + 50));
}

// A rating that rises past a step of the sharing row is offered to share. The same rating told again is no rise,
// though it stands on a step that nothing has offered yet (the row came after the login).
TEST_F(FightPower, ARiseOfTheRatingPastAStepIsOfferedToShare) {
  const uint32_t rating = GameData::playerProperty()->GetAttr(PlayerAttr::P_FIGHT_POWER);
  ConfigMgr::Inst().ShareShare.Put(
      {.id = 2, .type = 2, .desc = "Power xxx", .pic = "share_card", .param = Format("{0},500", rating), .ifOpen = 1});
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_FIGHT_POWER, rating);
  server.Settle();
  RunFrames(2);
  EXPECT_FALSE(player.Shows(WinID::Share)) << "told again";
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_FIGHT_POWER, rating + 700);
  server.Settle();
  RunFrames(2);
  EXPECT_TRUE(player.Sees(Format("Power {0}", rating + 700)));
}

// A count of monsters slain that rises onto a step is offered to share; the same count told again is not.
TEST_F(FightPower, AKillCountThatRisesOntoAStepIsOfferedToShare) {
  ConfigMgr::Inst().ShareShare.Put(
      {.id = 9, .type = 9, .desc = "Slain xxx", .pic = "share_card", .param = "100,100", .ifOpen = 1});
  SandboxWorld& world = SandboxWorld::Of(server);
  world.SetPlayerAttribute(PlayerAttr::P_KILL_MONSTER_NUM, 250);
  server.Settle();
  RunFrames(2);
  EXPECT_FALSE(player.Shows(WinID::Share)) << "between steps";
  world.SetPlayerAttribute(PlayerAttr::P_KILL_MONSTER_NUM, 300);
  server.Settle();
  RunFrames(2);
  EXPECT_TRUE(player.Sees("Slain 300"));
  player.Close(WinID::Share);
  world.SetPlayerAttribute(PlayerAttr::P_KILL_MONSTER_NUM, 300);
  server.Settle();
  RunFrames(2);
  EXPECT_FALSE(player.Shows(WinID::Share)) << "told again";
}

}  // namespace
}  // namespace kelm
