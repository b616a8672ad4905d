#include <gmock/gmock.h>

#include "base/Format.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/SkillItemData.h"
#include "combat/windows/PlayerSkillInfoUI.h"
#include "config/tables/Item.h"
#include "config/tables/Skill.h"
#include "features/bag/BagLibrary.h"
#include "features/equipment/EquipItem.h"
#include "protocol/Combat.h"
#include "tests/combat/controls/SkillControlsTest.h"
#include "tests/support/Journey.h"
#include "tests/support/Resources.h"
#include "ui/framework/InterfaceRoot.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using testing::HasSubstr;

class SkillPanel : public SkillControlsTest {
 protected:
  void OpenPanel() {
    const Ref<Node> panel = As<Node>(LoadAndWait("UI/Prefab/Bag/SkillPanel"));
    panel->SetPosition({0, 0, InterfaceDepth::kPopups});
    panel->GetComponent<PlayerSkillInfoUI>()->InitData();
    RunFrames(2);
  }
};

JOURNEY(SkillPanel, SkillUpgrade) {
  SetAttribute(PlayerAttr::P_GOLD, 100);
  OpenPanel();
  player.Tap("Charge").Tap("upBackground");
  EXPECT_THAT(player.Alert(), HasSubstr("gold")) << "the gold has to exceed the price";

  SetAttribute(PlayerAttr::P_GOLD, 1000);
  player.Tap("upBackground");
  EXPECT_EQ(server.Expect<LevUpSkillReq>().skillId(), kCharge);
  server.Settle();
  EXPECT_TRUE(player.Sees("Charge, level 2"));
  EXPECT_EQ(GameData::Inst().m_playerSkillData->GetSkillCellDataBySkillId(kCharge)->skillLevel, 2);
  EXPECT_EQ(GameData::playerProperty()->GetAttr(PlayerAttr::P_GOLD), 900u);

  player.Tap("upBackground");
  EXPECT_THAT(player.Alert(), HasSubstr("level is too low"));
  player.Shot("skill-panel");
}

TEST_F(SkillPanel, ShowsLockedAndFinishedSkillsAndBearsShortLists) {
  ConfigMgr::GetSkillSkillCfg(kCleave)->minLevel = "30";
  ConfigMgr::GetSkillSkillCfg(kCharge)->skillMaxLevel = 1;
  ConfigMgr::GetSkillSkillCfg(kWhirlwind)->minLevel = "1";
  ConfigMgr::GetSkillSkillCfg(kWhirlwind)->upgradeCost = "";
  SetAttribute(PlayerAttr::P_GOLD, 1000);
  OpenPanel();
  EXPECT_TRUE(player.Sees("The normal attack, in three steps.")) << "the panel opens on the first skill";
  const auto locked = [&](const char* skill) {
    return player.Find(skill)->Parent()->RequireChild("lockObj")->IsActiveSelf();
  };
  EXPECT_TRUE(locked("Cleave"));
  EXPECT_FALSE(locked("Charge"));
  EXPECT_TRUE(player.Tap("Cleave").Sees("Unlocks at level 30"));
  EXPECT_TRUE(player.Tap("Charge").Sees("highest level"));
  player.Tap("Whirlwind").Tap("upBackground");
  EXPECT_EQ(server.Unexpected<LevUpSkillReq>(), 0);
  EXPECT_FALSE(SkillItemData(kWhirlwind, 1).isMoreGold());
  EXPECT_FALSE(SkillItemData(kEarthshaker, 0).isMoreGold());
}

// A rune on the weapon lists its skill, which opens a page of its own.
TEST_F(SkillPanel, ARuneOnTheWeaponShowsItsSkill) {
  constexpr int kRune = 180900001;
  constexpr int kFireball = 290000220;
  ConfigMgr::Inst().ItemItem.Put({.id = kRune, .functionValue = Format("{0},1", kFireball)});
  constexpr int kGildedBlade = 190601002;
  const auto weapon = MakeBagItem<EquipItem>(kGildedBlade, 1, 1);
  weapon->holy = kRune;
  GameData::playerProperty()->equipLib->AddItem(weapon);
  OpenPanel();
  EXPECT_FALSE(player.Sees("A ball of fire"));
  player.Tap("Fireball");
  EXPECT_TRUE(player.Sees("A ball of fire that bursts on its target."));
}

}  // namespace
}  // namespace kelm
