#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Functionunlock.h"
#include "config/tables/Strong.h"
#include "features/emblems/StrengthenTipMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Instances.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using enum PlayerAttr;
using testing::HasSubstr;

constexpr float kUnrated = static_cast<float>(StrengthenTipMgr::DefaultVal);
// A function that the test gives a locked row, and that the sandbox never opens.
constexpr int kLocked = 640199001;

class StrengthenAdvice : public InWorld {
 protected:
  void Set(PlayerAttr attribute, uint32_t value) {
    SandboxWorld::Of(server).SetPlayerAttribute(attribute, value);
    server.Settle();
  }
  List<EvalType> Advised() const {
    List<EvalType> areas;
    for (const auto& area : advice.ShowData()) areas.Add(area->t);
    return areas;
  }
  void Lose(int instance) {
    Duplicate_ResultRsp result;
    result.set_result(1);
    result.set_duplicate_id(instance);
    server.Push(result);
    RunFrames(2);
  }

  StrengthenTipMgr& advice = StrengthenTipMgr::Inst();
};

TEST_F(StrengthenAdvice, SpentPointsAreTheProgressOfTheAttributePoints) {
  Set(P_LEVEL, 12);  // 63 points earned
  struct Case {
    uint32_t free;
    float rating;
  };
  for (const Case& c : {Case{20, 43.0f / 63}, Case{63, 0}, Case{0, 1}, Case{80, 0}}) {
    Set(P_ATTR_POINT, c.free);
    EXPECT_FLOAT_EQ(advice.EvalPoint(EvalType::AttributePoint), c.rating) << c.free << " free";
  }
  // Nothing earned cannot be rated.
  GameData::playerProperty()->SetAttr(P_LEVEL, 0);
  EXPECT_EQ(advice.EvalPoint(EvalType::AttributePoint), kUnrated);
}

// The skills are rated by the levels raised against the levels that the player's level opens, over the skills
// unlocked: seven at level 1, whose levels open at 1, 1, 3, 6 and 10.
TEST_F(StrengthenAdvice, TheSkillsAreRatedByTheLevelsRaisedOfTheLevelsOpen) {
  for (const auto& [level, rating] : {std::pair{1u, 1.0f / 2}, std::pair{6u, 1.0f / 4}, std::pair{12u, 1.0f / 5}}) {
    Set(P_LEVEL, level);
    advice.SetWildDeath("Grey Wolf");  // rates every area at the player's level
    EXPECT_FLOAT_EQ(advice.EvalSkill(EvalType::Skill), rating) << "level " << level;
  }
}

TEST_F(StrengthenAdvice, ALevelOutsideEveryBandCannotBeRated) {
  advice.Refresh();
  EXPECT_EQ(advice.EvalRefine(EvalType::EquipRefine), 0) << "nothing refined at level 1 of a band that holds it";
  Set(P_LEVEL, 31);
  advice.Refresh();
  EXPECT_EQ(advice.EvalRefine(EvalType::EquipRefine), kUnrated);
  EXPECT_EQ(advice.EvalJew(EvalType::Jewelry), kUnrated);
  // A plan too short, or one that divides by nothing.
  ConfigMgr::Inst().StrongStrongLink.Put({.id = 3, .lv = {{.plan = "40", .down = 1, .up = 60}}});
  ConfigMgr::Inst().StrongStrongLink.Put({.id = 5, .lv = {{.plan = "0,3", .down = 1, .up = 60}}});
  EXPECT_EQ(advice.EvalRefine(EvalType::EquipRefine), kUnrated);
  EXPECT_EQ(advice.EvalJew(EvalType::Jewelry), kUnrated);
}

// A player above the level of every totem that the scan tries cannot be rated on the totems.
TEST_F(StrengthenAdvice, APlayerAboveEveryTotemsLevelIsNotRatedOnThem) {
  for (const uint32_t profession : {1u, 2u}) {
    Set(P_PROF, profession);
    Set(P_LEVEL, 200);
    advice.Refresh();
    EXPECT_EQ(advice.EvalTotem(EvalType::GuildTotem), kUnrated) << "profession " << profession;
  }
}

TEST_F(StrengthenAdvice, ADeathInTheOpenAdvisesTheFourWeakestOpenAreas) {
  Set(P_ATTR_POINT, 0);
  advice.SetWildDeath("Grey Wolf");
  EXPECT_TRUE(advice.Showtip);
  EXPECT_EQ(advice.Title(), "Fallen");
  EXPECT_EQ(advice.Content(), "Slain by Grey Wolf. These would make you stronger:");
  const List<EvalType> areas = Advised();
  ASSERT_EQ(areas.Count(), StrengthenTipMgr::MaxItem);
  // The guild's study cannot be rated yet, while the totems, with none lit, lag behind; the reset of equipment is
  // never rated.
  EXPECT_FALSE(areas.Contains(EvalType::GuildStudy));
  EXPECT_TRUE(areas.Contains(EvalType::GuildTotem));
  EXPECT_FALSE(areas.Contains(EvalType::EquipReset));
  for (int i = 1; i < areas.Count(); ++i) {
    const auto& a = *advice.ShowData()[i - 1];
    const auto& b = *advice.ShowData()[i];
    EXPECT_TRUE(a.val < b.val || (a.val == b.val && a.t < b.t)) << "weakest first, then by area";
  }
  // Every point spent is no lag at all: the points fall behind the unrated areas.
  EXPECT_FALSE(areas.Contains(EvalType::AttributePoint));
  advice.Clear();
  EXPECT_FALSE(advice.Showtip);
  EXPECT_EQ(advice.Title(), "");
  EXPECT_EQ(advice.Content(), "");
}

TEST_F(StrengthenAdvice, ALostInstanceAdvisesAndAWinOrEveryAreaLockedDoesNot) {
  Lose(7400201);
  EXPECT_TRUE(advice.Showtip);
  EXPECT_EQ(advice.Title(), "A defeat");
  EXPECT_THAT(advice.Content(), HasSubstr("Beaten in Ring of Ash."));
  advice.Clear();

  Duplicate_ResultRsp won;
  won.set_result(0);
  won.set_duplicate_id(7400201);
  server.Push(won);
  RunFrames(2);
  EXPECT_FALSE(advice.Showtip);

  advice.SetWildDeath("Grey Wolf");
  ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put(
      {.functionId = kLocked, .openTips = "This is not open yet.", .taskid = "910004"});
  for (int area = 1; area <= 9; ++area) {
    if (auto row = ConfigMgr::GetStrongStrongLinkCfg(area)) row->soulId = kLocked;
  }
  Lose(7400201);
  EXPECT_FALSE(advice.Showtip);
  EXPECT_EQ(advice.Title(), "Fallen") << "the last advice keeps its words";
  EXPECT_TRUE(advice.ShowData().IsEmpty());
}

}  // namespace
}  // namespace kelm
