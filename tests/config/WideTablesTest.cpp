// Each cell holds its own position in the line, so a column that has moved shows as a wrong number.
#include <gmock/gmock.h>

#include "config/quests/TaskConfigTable.h"
#include "config/tables/Box.h"
#include "config/tables/Equip.h"
#include "config/tables/Monster.h"
#include "config/tables/Role.h"
#include "config/tables/Skill.h"

namespace kelm {
namespace {

using testing::ElementsAre;

// Loads one line of cells 1 to 300 into a table of T and returns its row. The separator is the
// table's own, so one helper serves tables that differ in it. 300 is beyond the last cell checked
// here, 250 in BoxSonConfig. The local table ends with the call; the returned handle keeps the
// row.
template <class T>
Row<T> CountingRow() {
  Table<T> table;
  std::string line = "1";
  for (int cell = 2; cell <= 300; ++cell) line += table.Info().Separator() + std::to_string(cell);
  table.ChgTxtToSerial(line);
  return table.GetData(1);
}

// Text fields must hold a number; on an empty one std::stoi throws, which ends the test instead of
// showing a mismatch.
int Cell(const std::string& text) { return std::stoi(text); }
// Takes int and float fields alike, as a double holds each int exactly. A bool could only come out
// as 0 or 1, not as its position.
int Cell(double number) { return static_cast<int>(number); }

// The fields come from the cells `first`, `first` + 1 and so on.
template <class... Fields>
void ExpectCells(int first, const Fields&... fields) {
  // The expected number goes up by one per field, so once a column is lost or added the later
  // fields of the call are off as well: the first failure marks the place.
  for (const int cell : {Cell(fields)...}) EXPECT_EQ(cell, first++);
}

TEST(WideTables, Monster) {
  // Copied, since the handle is a temporary that is gone after this statement.
  const auto m = *CountingRow<MonsterMonsterConfig>();
  ExpectCells(1, m.monsterID, m.monsterName, m.isLvDecay, m.monsterCfgType, m.belongToSceneID, m.monsterResource,
              m.modelRadius, m.isModelNameHide, m.isModelHpHide, m.monsterDesc, m.monsterLV, m.parentType, m.turnAround,
              m.monsterFightType, m.monsterType, m.specialAI, m.trapArea, m.bodyStayTime, m.isSkin, m.campPrefer,
              m.useTrigger, m.deathTrigger, m.bornTrigger, m.bornAudio, m.restAudio, m.attackedAudio, m.deathAudio,
              m.actionRange, m.viewType, m.view, m.isViewVisible, m.pursueRange, m.liveTime, m.hpSectionNum,
              m.valueType);
  // The calls join without a gap, 1 to 35, 36 to 70 and 71 to 105, so a new column in the middle
  // also shifts the starting cells of the calls after it.
  ExpectCells(36, m.maxHP, m.maxMP, m.ap, m.mat, m.dp, m.mdp, m.phyHit, m.magHit, m.phyDodge, m.magDodge, m.phyCrit,
              m.magCrit, m.phyToughness, m.magToughness, m.fireDef, m.iceDef, m.windDef, m.solDef, m.rayDef,
              m.poisonDef, m.phyCritMul, m.magCritMul, m.mSpeed, m.rSpeed, m.normalSkill, m.dropDefault, m.exp,
              m.isBelongToPlayer, m.dropInitialTime, m.protectTime, m.restWaitTime, m.isBornActionOn, m.deathType,
              m.deathEffect, m.deathAnchor);
  ExpectCells(71, m.bornEffect, m.bornAnchor, m.skinLink, m.patrolType, m.patrolPath, m.isFormationOn,
              m.isAttackedShowOff, m.isShiftOff, m.isFloatingOff, m.isStiffOff, m.isDownOff, m.isAIWorkWhenNobody,
              m.specialPropertyValue, m.modelScale, m.modelOffsetsX, m.modelOffsetsY, m.dropType, m.bornEffectAIDelay,
              m.isMinimapHide, m.onFightTrigger, m.outFightTrigger, m.ownRadius, m.wakeupRadius, m.hateLost, m.buttonId,
              m.isNotChoose, m.bossHeadIcon, m.isOneHpHurt, m.dynamictaskValue, m.dynamictaskMonsterType,
              m.isHighCamera, m.operateID, m.operateDrop, m.isBelongToMe, m.isMulExp);
}

TEST(WideTables, Skill) {
  const auto s = *CountingRow<SkillSkillConfig>();
  ExpectCells(1, s.skillID, s.name, s.desc, s.icon, s.profession, s.skillType, s.targetType, s.Relation, s.minLevel,
              s.skillMaxLevel, s.type, s.cd, s.cost, s.costValue, s.upCostType, s.upgradeCost, s.fighting, s.moveCast,
              s.releaseType, s.processTypes, s.flySpeed, s.warn, s.infomationId, s.readyTime, s.attackTime,
              s.damageTime, s.bloodCount, s.beforeHit, s.displaceTime, s.displaceDistance, s.move, s.towards,
              s.breakTime, s.breakType, s.breakParameter, s.skillResources, s.searchDistance, s.attackDistance,
              s.rangeType, s.rangeTypeValue, s.summonType, s.summonValue, s.attackMinDistance, s.goalMaxNum,
              s.damageType, s.elementType, s.attackValue, s.attackRate, s.damageValue, s.damageRate, s.DeadBreak,
              s.prepare, s.vectoring, s.condition);
  ASSERT_EQ(s.stateBag.Count(), 16);
  for (int i = 0; i < 16; ++i) {
    const auto& b = s.stateBag[i];
    // Seven cells a repeat: the first takes 55 to 61 and the last, with i at 15, takes 160 to 166.
    ExpectCells(55 + 7 * i, b.Target, b.Parameter, b.Rate, b.Type, b.Time, b.Point, b.ID);
  }
}

TEST(WideTables, BoxContents) {
  const auto b = *CountingRow<BoxSonConfig>();
  ExpectCells(1, b.id, b.goldminNum, b.goldmaxNum, b.goldrand, b.bindjewelminNum, b.bindjewelmaxNum, b.bindjewelrand,
              b.jewelminNum, b.jewelmaxNum, b.jewelrand);
  ASSERT_EQ(b.item.Count(), 48);
  for (int i = 0; i < 48; ++i) {
    const auto& item = b.item[i];
    // The last item, with i at 47, takes 246 to 250. Here maxNum precedes minNum, the reverse of
    // the gold and jewel fields.
    ExpectCells(11 + 5 * i, item.maxNum, item.minNum, item.rand, item.isbind, item.id);
  }
}

TEST(WideTables, ArraysAndGroupsOfEquipmentAndRoles) {
  const auto e = *CountingRow<EquipEquipConfig>();
  ExpectCells(23, e.dropControl, e.strengthenProportion, e.refineAttributeDown);
  EXPECT_THAT(e.source, ElementsAre(45, 46, 47, 48));
  ExpectCells(55, e.attribute.Last().type, e.attribute.Last().valueMax, e.attribute.Last().valueMin, e.make[0].low);
  // Only the ends are checked: make runs from 58 to 72, which at three cells each is five
  // elements, so a wrong count or width would move these numbers.
  ExpectCells(70, e.make.Last().low, e.make.Last().up, e.make.Last().rand);

  const auto r = *CountingRow<RoleBornConfig>();
  ExpectCells(25, r.icons, r.loginAvata, r.weaponAvata, r.roleAvata);
  ExpectCells(49, r.radius, r.zhongzu[0], r.xingbie[0], r.actSkill[0]);
  ExpectCells(61, r.actBuff.Last(), r.mail[0].name, r.mail[0].num, r.item[0].name);
  // The items start at 64 and the last name is in 132, so at two cells each there are 35.
  ExpectCells(132, r.item.Last().name, r.item.Last().num);
}

TEST(WideTables, Task) {
  const auto t = *CountingRow<TaskDataConfig>();
  ExpectCells(1, t.id, t.minlv, t.area, t.truelv, t.name, t.tjlevel, t.chapter, t.chapterprogress, t.failexec);
  // Cell 10 is passed over: it is tjteam, a flag that cannot hold the number 10.
  ExpectCells(11, t.openplane, t.receeffect, t.tjpower, t.receadd, t.receremove, t.desc, t.comcond, t.tracker,
              t.trackertype, t.complane, t.comeffect, t.timeoff, t.condmsg, t.subtype, t.subnpc, t.subeffect,
              t.nexttask, t.trackplane, t.subremove, t.submsg, t.subaward, t.subawardrand);
}

}  // namespace
}  // namespace kelm
