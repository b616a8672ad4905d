// A character's growth from the player's side: the attribute points spent from the character sheet with the fight
// power rising, the automatic plan, the points taken back with a scroll, a dress set that lights its button, the fight
// power falling when a piece comes off, and after a death in the open the advice that leads to the features.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "features/bag/BagMgr.h"
#include "features/bag/sheet/BagUI.h"
#include "features/bag/sheet/DressPropertiesUIMgr.h"
#include "features/emblems/StrengthenTipMgr.h"
#include "features/emblems/UIFightPower.h"
#include "features/emblems/points/AttributePointsUI.h"
#include "features/emblems/points/ManuallyAttributeItemUI.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Character.h"
#include "protocol/Common.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "tests/support/Pictures.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using enum PlayerAttr;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr uint32_t kResetScroll = 180104035;
constexpr Color kRising = Color::FromBytes(78, 255, 203, 255);
constexpr Color kFalling = Color::FromBytes(255, 56, 56, 255);

class GrowthTrip : public LoggingIn {
 protected:
  GrowthTrip() : LoggingIn(LoginScene::Skipped) {
    EnterWorld();
    server.ForgetRequests();
  }

  Ref<AttributePointsUI> OpenPoints() {
    if (!player.Find("CharacterMenu")) player.Tap("Portrait");
    player.Tap("Attributes");
    player.Tap("Add");
    const auto found = [] {
      const auto bag = UIMgr::Inst().GetWin<BagUI>(WinID::Bag);
      return bag ? bag->GetNode()->GetComponentInChildren<AttributePointsUI>() : nullptr;
    };
    Await("the point window", [&] { return found() && found()->GetNode()->IsActiveInHierarchy(); });
    RunFrames(1);
    return found();
  }
  void More(const Ref<AttributePointsUI>& window, AttriType type, const char* button = "More") {
    for (const auto& row : window->GetNode()->GetComponentsInChildren<ManuallyAttributeItemUI>()) {
      if (row->type() == type) player.Tap(row->GetNode()->FindChild(button));
    }
  }
  Ref<UIFightPower> PopUp() { return Scene::FindComponents<UIFightPower>().GetOr(0); }
  bool PopUpShown() { return PopUp() && PopUp()->GetNode()->IsActiveInHierarchy(); }
  uint32_t Attribute(PlayerAttr attribute) { return GameData::playerProperty()->GetAttr(attribute); }
};

JOURNEY(GrowthTrip, PointsSpentAndTakenBackMoveTheFightPowerAndADressSetLightsItsButton) {
  const OffScreen screen;
  const uint32_t strength = Attribute(P_POWER);
  const uint32_t power = Attribute(P_FIGHT_POWER);
  auto window = OpenPoints();
  EXPECT_EQ(window->m_RemainderPoint(), 5u) << "the first level's points";

  // Two points on strength: the list shows what they add, and the confirm raises it all.
  More(window, AttriType::POWER);
  More(window, AttriType::POWER);
  EXPECT_EQ(window->m_RemainderPoint(), 3u);
  EXPECT_THAT(player.Texts(), Contains("+2"));
  player.Tap("ConfirmPoints");
  EXPECT_EQ(server.Expect<AttrPoint>(ClientToServerCmd::CLIENT_TO_LOGIC_PLAYER_ATRR_POINT).APoint(), 2u);
  server.Settle();
  EXPECT_EQ(Attribute(P_POWER), strength + 2);
  EXPECT_EQ(window->m_RemainderPoint(), 3u);
  Await("the fight power's pop-up", [&] { return PopUpShown(); });
  EXPECT_EQ(PopUp()->after->GetColor(), kRising);
  EXPECT_EQ(PopUp()->before->GetText(), ToText(power));
  Photograph("journey-growth-points");
  LetTimePass(3.5f);
  EXPECT_FALSE(PopUpShown());

  // The automatic plan: its buttons stop at the weight left, and the plan is sent whole.
  player.Tap("Auto plan");
  const int left = window->m_AutoCount();
  for (int i = 0; i <= left; ++i) {
    player.Tap(player.Find("AutoPlan")->FindInTree("More"));
  }
  EXPECT_EQ(window->m_AutoCount(), 0);
  player.Tap("Save");
  EXPECT_EQ(server.Expect<AutoAttrPoint>().AutoAttrs().Count(), 6);

  // The reset: no scroll, a grey button; with one, every point comes back.
  player.Tap("Reset");
  EXPECT_FALSE(player.CanTap("sure_btn"));
  player.Tap("Cancel");
  ItemProtoInfo scroll;
  scroll.set_item_id(kResetScroll);
  scroll.set_item_num(1);
  SandboxBag::Of(server).Gain(server, scroll);
  server.Settle();
  player.Tap("Reset");
  player.Tap("sure_btn");
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("spent anew"));
  EXPECT_EQ(window->m_RemainderPoint(), 5u);
  EXPECT_EQ(Attribute(P_POWER), strength);
  player.Tap("Close");
  EXPECT_FALSE(window->GetNode()->IsActiveInHierarchy());
  EXPECT_FALSE(GameData::Inst().IsResetDialogOpened);
  player.Close(WinID::Bag);
  LetTimePass(3.5f);

  // The gear of one wear level: the set button lights, and its panel shows the set.
  if (const Ref<Node> menu = player.Find("CharacterMenu")) player.Tap(menu->FindInTree("Close"));
  player.Tap("Bag");
  Await("the bag's list", [&] { return player.CanTap("Wear best"); });
  player.Tap("Wear best");
  server.Settle();
  RunFrames(2);
  EXPECT_TRUE(DressPropertiesUIMgr::DressPropertiesChanged);
  EXPECT_TRUE(player.Find("m_btnEffect")) << "the button glows";
  player.Tap("SetBonuses");
  EXPECT_FALSE(DressPropertiesUIMgr::DressPropertiesChanged);
  EXPECT_TRUE(player.Sees("Level 1 set: 4 pieces") || player.Sees("Level 1 set: 2 pieces"));
  Photograph("journey-growth-dress");
  LetTimePass(3.5f);

  // A piece off, outside an instance: the fight power falls, in red.
  BagMgr::Inst().RequestEquipUndress(ProtoBuf::EEquipPos::EEquipPos_weapon, 1);
  server.Settle();
  Await("the fight power's pop-up", [&] { return PopUpShown(); });
  EXPECT_EQ(PopUp()->after->GetColor(), kFalling);
}

JOURNEY(GrowthTrip, ADeathInTheOpenBlinksTheAdviceAndTheGuideLeadsOn) {
  const OffScreen screen;
  StrengthenTipMgr::Inst().SetWildDeath("Grey Wolf");
  LetTimePass(1);
  player.Tap("Advice");
  ASSERT_TRUE(player.Shows(WinID::StrengthenOnRelive));
  EXPECT_THAT(player.Texts(WinID::StrengthenOnRelive), Contains("Slain by Grey Wolf. These would make you stronger:"));
  // A new role lags alike in the godship, refining, gems, the guild's totems and its points: the first four by area
  // are shown, and each leads to its own page.
  EXPECT_THAT(player.Texts(WinID::StrengthenOnRelive), Contains("Guild totems"));
  EXPECT_THAT(player.Texts(WinID::StrengthenOnRelive), Not(Contains("Attribute points")));
  player.Tap("Refining");
  Await("the refining page", [&] { return player.Shows(WinID::Equip); });
  Photograph("journey-growth-advice");
  player.Close(WinID::Equip);
  player.Close(WinID::StrengthenOnRelive);

  player.Tap("Strengthen");
  ASSERT_TRUE(player.Shows(WinID::StrengthenTip));
  EXPECT_THAT(player.Texts(WinID::StrengthenTip), Contains("Weapons"));
  player.Tap("Armour");
  EXPECT_THAT(player.Texts(WinID::StrengthenTip), Contains("The godship"));
  player.Tap("buttonGO");
  Await("the godship page", [&] { return player.Shows(WinID::Bag); });
}

}  // namespace
}  // namespace kelm
