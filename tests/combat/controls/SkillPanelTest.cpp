/*
 * Drives the skill panel as a player would, by taps and by reading the texts on the screen, and
 * compares the result with the client's skill data and with the messages that reach the sandbox
 * server. A test first sets attributes, configuration rows or equipment, then opens the panel,
 * which reads them as it fills itself. Upgrades are followed in both directions: the request that
 * a tap sends, and replies pushed by hand to show how the page takes a refusal or a consent.
 */
#include <gmock/gmock.h>

#include "base/Format.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/SkillItemData.h"
#include "combat/skills/UISkillMgr.h"
#include "combat/windows/PlayerSkillInfoUI.h"
#include "config/tables/Item.h"
#include "config/tables/Skill.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagLibrary.h"
#include "features/equipment/EquipItem.h"
#include "protocol/Combat.h"
#include "protocol/ReturnCodes.h"
#include "tests/combat/controls/SkillControlsTest.h"
#include "tests/support/Journey.h"
#include "tests/support/Resources.h"
#include "ui/framework/InterfaceRoot.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using testing::HasSubstr;

class SkillPanel : public SkillControlsTest {
 protected:
  // Each call loads another panel, so a test that opens it twice has to destroy the first.
  // InitData fills the cells from the present data, hence rows and attributes are changed before
  // this call. The two frames let the new nodes take their places before the first tap.
  void OpenPanel() {
    const Ref<Node> panel = As<Node>(LoadAndWait("UI/Prefab/Bag/SkillPanel"));
    panel->SetPosition({0, 0, InterfaceDepth::kPopups});
    panel->GetComponent<PlayerSkillInfoUI>()->InitData();
    RunFrames(2);
  }
};

JOURNEY(SkillPanel, SkillUpgrade) {
  // The upgrade costs 100, as the fall from 1000 to 900 below shows. A purse of exactly 100 is
  // therefore the edge case, and it is refused.
  SetAttribute(PlayerAttr::P_GOLD, 100);
  OpenPanel();
  player.Tap("Charge").Tap("upBackground");
  EXPECT_THAT(player.Alert(), HasSubstr("gold")) << "the gold has to exceed the price";

  SetAttribute(PlayerAttr::P_GOLD, 1000);
  player.Tap("upBackground");
  EXPECT_EQ(server.Expect<LevUpSkillReq>().skillId(), kCharge);
  // The level and the gold change with the server's answer, not with the tap, so the checks have
  // to wait for it.
  server.Settle();
  EXPECT_TRUE(player.Sees("Charge, level 2"));
  EXPECT_EQ(GameData::Inst().m_playerSkillData->GetSkillCellDataBySkillId(kCharge)->skillLevel, 2);
  EXPECT_EQ(GameData::playerProperty()->GetAttr(PlayerAttr::P_GOLD), 900u);

  // The first upgrade left 900 gold, and this time the alert names the level instead of the gold.
  player.Tap("upBackground");
  EXPECT_THAT(player.Alert(), HasSubstr("level is too low"));
  player.Shot("skill-panel");
}

// Each entry into the world reads the role's skills afresh: the panel lists each of them once.
TEST_F(SkillPanel, AnotherEntryListsEachSkillOnce) {
  UISkillMgr& skills = UISkillMgr::Inst();
  const auto ids = [&] {
    List<uint32_t> listed;
    for (const Ptr<SkillItemData>& skill : skills.SkillItemDataList()) listed.Add(skill->id);
    return listed;
  };
  const List<uint32_t> first = ids();
  // Two empty lists would be equal too, and the comparison below would then prove nothing.
  ASSERT_FALSE(first.IsEmpty());
  // Stands for the next entry into the world. Were the new skills added to the old list, it would
  // come out twice as long and differ from the first.
  skills.InitSkillData();
  EXPECT_EQ(ids(), first);
}

TEST_F(SkillPanel, ShowsLockedAndFinishedSkillsAndBearsShortLists) {
  // Each row sets up one case before the panel reads it: Cleave needs level 30 and is locked,
  // Charge at level 1 has reached its maximum of 1, and Whirlwind has no price at all. Strike
  // stays as it is, for the ordinary case of a skill that can be upgraded.
  ConfigMgr::GetSkillSkillCfg(kCleave)->minLevel = "30";
  ConfigMgr::GetSkillSkillCfg(kCharge)->skillMaxLevel = 1;
  ConfigMgr::GetSkillSkillCfg(kWhirlwind)->minLevel = "1";
  ConfigMgr::GetSkillSkillCfg(kWhirlwind)->upgradeCost = "";
  SetAttribute(PlayerAttr::P_GOLD, 1000);
  OpenPanel();
  EXPECT_TRUE(player.Sees("The normal attack, in three steps; the first deals 18 damage."))
      << "the panel opens on the first skill";
  const auto locked = [&](const char* skill) {
    // The skill's name finds its caption; the other parts of the cell hang under the same parent,
    // so the search goes one step up and down again.
    return player.Find(skill)->Parent()->RequireChild("lockObj")->IsActiveSelf();
  };
  EXPECT_TRUE(locked("Cleave"));
  EXPECT_FALSE(locked("Charge"));
  const auto part = [&](const char* skill, const char* name) {
    return player.Find(skill)->Parent()->RequireChild(name);
  };
  EXPECT_EQ(part("Cleave", "icon")->GetComponent<Sprite>()->SpriteName(), "skill_cleave");
  EXPECT_TRUE(part("Cleave", "icon")->GetComponent<Sprite>()->IsGrey()) << "locked";
  EXPECT_FALSE(part("Charge", "icon")->GetComponent<Sprite>()->IsGrey());
  EXPECT_FALSE(part("Charge", "upObj")->IsActiveSelf()) << "at its highest level";
  EXPECT_FALSE(part("Cleave", "upObj")->IsActiveSelf()) << "locked";
  EXPECT_TRUE(part("Strike", "upObj")->IsActiveSelf()) << "ready for its upgrade";
  EXPECT_TRUE(player.Tap("Cleave").Sees("Unlocks at level 30"));
  EXPECT_FALSE(player.Sees("Level needed")) << "the first skill's upgrade page is gone";
  EXPECT_THAT(player.Texts(),
              testing::IsSupersetOf(
                  {"Cleave, level 1", "Cuts down everything in front. Each hit deals 34 damage.", "4 s", "8 mana"}));
  EXPECT_TRUE(player.Tap("Charge").Sees("highest level"));
  EXPECT_FALSE(player.Sees("Unlocks at level 30")) << "one page at a time";
  EXPECT_THAT(player.Texts(),
              testing::IsSupersetOf(
                  {"Charge, level 1", "Rushes through the enemies ahead. Each hit deals 34 damage.", "6 s", "8 mana"}));
  player.Tap("Whirlwind");
  EXPECT_FALSE(player.Sees("highest level"));
  EXPECT_TRUE(player.Sees("Level needed"));
  // The purse holds 1000, so it is the empty price list that is tested here: the tap must send no
  // request, and isMoreGold must answer false rather than take a missing price for a price of
  // nothing.
  player.Tap("upBackground");
  EXPECT_EQ(server.Unexpected<LevUpSkillReq>(), 0);
  EXPECT_FALSE(SkillItemData(kWhirlwind, 1).isMoreGold());
  EXPECT_FALSE(SkillItemData(kEarthshaker, 0).isMoreGold());
}

// The page of a skill gives its cooldown and its mana now and at the next level, the level that the next one needs,
// in red while the player is below it, and the price.
TEST_F(SkillPanel, TheUpgradePageGivesTheCostsAndWhatTheNextLevelNeeds) {
  // The second number of each list belongs to level 2, the next one for Charge. With "1,1" the
  // player already meets the need and the colour is Condition; with "1,5" the need is 5, the
  // player is below it, and the colour is NoCondition.
  for (const auto& [levels, needed, colour] :
       {std::tuple{"1,1", "1", TextType::Condition}, {"1,5", "5", TextType::NoCondition}}) {
    ConfigMgr::GetSkillSkillCfg(kCharge)->minLevel = levels;
    OpenPanel();
    player.Tap("Charge");
    // In the order that they are read, among the other texts of the screen; the next level says what it adds.
    const std::vector<std::string> page{"Charge, level 1",
                                        "Rushes through the enemies ahead. Each hit deals 34 damage.",
                                        "Cooldown",
                                        "6 s",
                                        "Cost",
                                        "8 mana",
                                        "Next level",
                                        "Rushes through the enemies ahead. Each hit deals 38 damage.",
                                        "Cooldown",
                                        "6 s",
                                        "Cost",
                                        "10 mana",
                                        "Level needed",
                                        needed,
                                        "Price",
                                        "1",
                                        "Upgrade"};
    const std::vector<std::string> shown = player.Texts();
    auto next = shown.begin();
    for (const std::string& text : page) {
      // The search goes on from the last match, so the texts must come in this order while others
      // may stand between them. It resumes at the match itself, not after it, which is why
      // neighbours in the page must differ; "Cooldown" and "6 s" may come twice because other
      // texts separate them.
      next = std::find(next, shown.end(), text);
      ASSERT_NE(next, shown.end()) << text << " after the texts before it";
    }
    const Ref<Node> panel = player.Find("SkillPanel");
    const auto captions = panel->GetComponentsInChildren<sp2dUILabel>();
    const Ref<sp2dUILabel> caption = captions.Find([](const auto& one) { return one->GetText() == "Level needed"; });
    ASSERT_TRUE(caption);
    // Level and price can show the same figure, so the value is reached through its caption's
    // parent and not by its text.
    const auto value = caption->Parent()->RequireChild("Value")->GetComponent<sp2dUILabel>();
    EXPECT_EQ(value->GetColor(), UIUtility::GetTextColor(colour)) << levels;
    // Without this the second round would find two panels, and might read the texts and the colour
    // of the old one.
    panel->Destroy();
    RunFrames(2);
  }
}

// A description's figures follow the skill's level, on the page of this level and of the next, and the player's.
TEST_F(SkillPanel, ADescriptionsFiguresFollowTheLevels) {
  SetAttribute(PlayerAttr::P_LEVEL, 7);
  // The first number of a figure picks the level that it follows, 1 for the skill's and 6 for the
  // player's. For <1,(10,5,0)> the pages give 10 + 5 × 1 = 15 and 10 + 5 × 2 = 20; for <6,(0,2,0)>
  // both give 2 × 7 = 14, as the player's level is the same on both.
  ConfigMgr::GetSkillSkillCfg(kCharge)->desc = "Strikes for <1,(10,5,0)>, and <6,(0,2,0)> more.";
  OpenPanel();
  player.Tap("Charge");
  EXPECT_THAT(player.Texts(), testing::IsSupersetOf({"Strikes for 15, and 14 more.", "Strikes for 20, and 14 more."}));
}

// The server's refusal of an upgrade leaves the skill at its level; its consent raises it on the page.
TEST_F(SkillPanel, AnUpgradeThatTheServerRefusesLeavesTheLevel) {
  OpenPanel();
  player.Tap("Charge");
  // Both replies carry level 2, so the code alone decides whether it is taken over. The refusal
  // goes first, while the skill is still at level 1.
  for (const auto [code, level] : {std::pair{ERetCode::RET_GOLD_LACK, 1}, {ERetCode::RET_SUCCESS, 2}}) {
    LevUpSkillRsp reply;
    reply.set_code(code);
    reply.set_skillId(kCharge);
    reply.set_skillLev(2);
    server.Push(reply);
    player.Settle();
    EXPECT_TRUE(player.Sees(Format("Charge, level {0}", level))) << static_cast<int>(code);
    EXPECT_EQ(GameData::Inst().m_playerSkillData->GetSkillCellDataBySkillId(kCharge)->skillLevel, level);
  }
  // The raised skill's cell, and no other, plays the effect of an upgrade.
  const Vec3 cell = player.Find("Charge")->Parent()->RequireChild("effectTransform")->Position();
  const List<Ref<Node>> effects = UIEffectMgr::Inst().NoParentObj()->Children();
  // A count of one also shows that the refused reply played nothing. The places are compared in x
  // and y, without the depth.
  EXPECT_EQ(effects.Count(), 1);
  EXPECT_TRUE(effects.Exists([&](const Ref<Node>& one) { return Length(Vec2(one->Position() - cell)) < 0.01f; }));
}

// A rune on the weapon lists its skill, which opens a page of its own.
TEST_F(SkillPanel, ARuneOnTheWeaponShowsItsSkill) {
  constexpr int kRune = 180900001;
  constexpr int kFireball = 290000220;
  // The functionValue becomes "290000220,1", with the skill's id in front. The rune's row and the
  // weapon that bears it both have to be in place before the panel opens and gathers its skills.
  ConfigMgr::Inst().ItemItem.Put({.id = kRune, .functionValue = Format("{0},1", kFireball)});
  constexpr int kGildedBlade = 190601002;
  const auto weapon = MakeBagItem<EquipItem>(kGildedBlade, 1, 1);
  weapon->holy = kRune;
  GameData::playerProperty()->equipLib->AddItem(weapon);
  OpenPanel();
  // Fireball is listed but not yet chosen, so its description must not show before the tap.
  EXPECT_FALSE(player.Sees("A ball of fire"));
  player.Tap("Fireball");
  EXPECT_TRUE(player.Sees("A ball of fire that bursts on its target. Each hit deals 34 damage."));
  EXPECT_FALSE(player.Sees("Level needed")) << "a rune's skill is not upgraded here";
}

}  // namespace
}  // namespace kelm
