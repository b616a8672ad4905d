/*
 * Checks that quest rows are parsed and linked: first a condition cell on its own, then small
 * tables read, completed and walked from quest to quest. Completing looks up other rows by id, so
 * the tables are filled before LoadAllComplete is called.
 */
#include "config/quests/TaskConfigTable.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "tests/support/Errors.h"

namespace kelm {
namespace {

using testing::ElementsAre;

// The numbers of a condition: type, id, target, the three parameters and the place in the cell.
std::array<int, 7> Numbers(const TaskComplex& c) {
  return {c.type_0, c.id_1, c.finValue_2, c.param1_3, c.param2_4, c.param3_5, c.index};
}

TaskConfigTable& Quests() { return ConfigMgr::Inst().Task; }

TEST(Quests, ConditionsKeepTheirPlaceInTheCellWhenOneIsMalformed) {
  // Pieces count from 0, bad ones included, so the three good ones sit at 0, 2 and 4. In 1==3 the
  // blank id reads as 0; a missing param1_3 becomes -1, the other parameters 0.
  const auto list = TaskDataConfig::Conditions("101=7&oops&1==3&2=x&1=2=3=4=5=6=7", 9, "comcond");
  ASSERT_EQ(list.Count(), 3);
  EXPECT_THAT(Numbers(*list[0]), ElementsAre(101, 7, 0, -1, 0, 0, 0));
  EXPECT_THAT(Numbers(*list[1]), ElementsAre(1, 0, 3, -1, 0, 0, 2));
  EXPECT_THAT(Numbers(*list[2]), ElementsAre(1, 2, 3, 4, 5, 6, 4));
  EXPECT_THAT(TakeErrors(), ElementsAre("Task 9: bad comcond \"oops\"", "Task 9: bad comcond \"2=x\"",
                                        "Task 9: comcond has more than six conditions: 1=2=3=4=5=6=7"));
}

TEST(Quests, CompletingParsesListsAndLinksChaptersAndSpeakers) {
  // Id 5 is both an npc and a monster, 6 only a monster; below, speaker 5 counts as the npc alone.
  ConfigMgr::Inst().NpcNpc.Put({.npcID = 5});
  ConfigMgr::Inst().MonsterMonster.Put({.monsterID = 5});
  ConfigMgr::Inst().MonsterMonster.Put({.monsterID = 6});
  Quests().ReadFile(
      "a\nb\nc\n"
      "1,0,0,3,Raw\\n,0,70,,0,TRUE,0,11=12&13,0,,,,101=6=2,,201=5,0,,0,5=a=b&6=Grr&0=Hi,1,5,,2\n"
      "2,0,0,3,Next,0,71,,0,yes,0,,0,,,,,,,0,,0,,1,5,,0\n");
  Quests().taskChapter.Put({{.id = 70, .lv = 10, .rececond = "2=1&4=2", .award = "1=9=1"}});
  Quests().encounter.ChgTxtToSerial("1,70,3=4,1=2&5=6\n2,99,,");
  Quests().LoadAllComplete();
  // Completing twice must not double the parsed lists: m_cond still counts one.
  Quests().LoadAllComplete();

  const auto task = Quests().GetData(1);
  EXPECT_TRUE(task->iscsv && task->tjteam);
  EXPECT_EQ(task->name, "Raw\\n");
  EXPECT_THAT(task->m_receEffect, ElementsAre(11, 12, 13));
  EXPECT_EQ(task->m_cond.Count(), 1);
  EXPECT_EQ(task->m_tracker->type_0, 201);
  EXPECT_EQ(task->lv(), 10);
  EXPECT_EQ(task->campID(), 2);

  TaskDataConfig::parseMsg("6=Well met", task->m_receMsg, 1);  // the chapter's, as the task code copies it
  task->GetDataConfig();
  EXPECT_TRUE(task->m_receMsg[0]->monster);
  EXPECT_EQ(task->m_condMsg[0]->msg, "a=b");
  EXPECT_TRUE(task->m_condMsg[0]->npc && !task->m_condMsg[0]->monster);
  EXPECT_TRUE(task->m_condMsg[1]->monster);
  EXPECT_EQ(task->m_condMsg[2]->id, 0);

  const auto next = task->m_nextConfig();
  EXPECT_FALSE(next->tjteam || next->m_nextConfig());
  // Chapter 71 has no row, so the quest falls back to its own level 3, where quest 1 took 10 from
  // chapter 70.
  EXPECT_EQ(next->lv(), 3);
  EXPECT_EQ(next->campID(), 0);

  EXPECT_EQ(Quests().encounter.GetData(1)->m_chapter->m_award[0]->id_1, 9);
  EXPECT_EQ(Quests().encounter.GetData(1)->m_action->type_0, 3);
  EXPECT_EQ(Quests().encounter.GetData(1)->m_conds.Count(), 2);
  // An empty action cell still yields a condition, holding the defaults.
  EXPECT_EQ(Quests().encounter.GetData(2)->m_action->param1_3, -1);
  EXPECT_FALSE(Quests().encounter.GetData(2)->m_chapter);
}

}  // namespace
}  // namespace kelm
