// How a question and a task's branches become choices, how they are labelled and where a click goes.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskConfigTable.h"
#include "config/tables/Answer.h"
#include "config/tables/Choice.h"
#include "features/activities/ChoiceData.h"
#include "features/tasks/TaskAutoLogic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskNet.h"
#include "tests/support/Errors.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

// Adds a task row to the shared configuration table and returns its handle, through which a test
// can still change the row, as the branch tests do when they add camp conditions to m_rece.
// Nothing here takes the row out again, so each test uses task ids of its own.
Row<TaskDataConfig> PutTask(int id, std::string name = {}, std::string desc = {}) {
  TaskDataConfig row;
  row.id = id;
  row.name = std::move(name);
  row.desc = std::move(desc);
  return ConfigMgr::Inst().Task.Put(std::move(row));
}

// Spreads up to five numbers over the condition's five fields. The list is taken by value, so
// growing it to five leaves the caller's alone and lets a shorter one be indexed from 0 to 4. With
// {9391, 9392, 0, 9393} the 9393 lands in param2_4, the fourth place.
Ptr<TaskComplex> Condition(int type, List<int> numbers) {
  const auto condition = New<TaskComplex>();
  condition->type_0 = type;
  numbers.Resize(5);
  condition->id_1 = numbers[0];
  condition->finValue_2 = numbers[1];
  condition->param1_3 = numbers[2];
  condition->param2_4 = numbers[3];
  condition->param3_5 = numbers[4];
  return condition;
}

List<int> Positions(const ChoiceData& question) {
  List<int> positions;
  for (const auto& choice : question.choices) positions.Add(choice->index);
  return positions;
}

TEST(ChoiceData, AnAnswerRowKeepsThePlacesOfItsOptionsAndLettersFollowTheShownOrder) {
  ConfigMgr::Inst().AnswerAnswer.Put(
      {.id = 9390, .name = "Riddle", .content = "Which?", .option = {"Oak", "", "Ash", "Elm"}, .corectAnswer = {3}});
  ChoiceData question;
  question.onlyYesSend = true;
  ASSERT_TRUE(ChoiceData::getChoices(9390, 9390, question));
  EXPECT_EQ(question.name, "Riddle");
  EXPECT_EQ(question.content, "Which?");
  // The empty second option is dropped, yet the others keep their one-based places in the row: Oak
  // 1, Ash 3, Elm 4. The match ignores order because the letters, not these places, tell how the
  // choices are shown.
  EXPECT_THAT(Positions(question), testing::UnorderedElementsAre(1, 3, 4));
  // The right answer is given as a place in the row, so it is compared with a choice's index and
  // not with its position in the list.
  EXPECT_EQ(question.yesChoiceIndex, 3);
  EXPECT_TRUE(question.onlyYesSend) << "a fill leaves it as the asker set it";
  for (int shown = 0; shown < question.choices.Count(); ++shown) {
    const ChoiceDataItem& choice = *question.choices[shown];
    // The letter comes from the shown position, 0 giving A and 1 giving B, so the expected text is
    // built from wherever each option ended up.
    EXPECT_EQ(choice.getTextStartA(), std::string(1, static_cast<char>('A' + shown)) + ". " + choice.text);
    EXPECT_EQ(question.isYes(choice), choice.text == "Ash");
  }
}

TEST(ChoiceData, AMissingAnswerRowLeavesTheQuestionAsItWas) {
  ChoiceData question;
  question.name = "Before";
  EXPECT_FALSE(ChoiceData::getChoices(1, 9391, question));
  EXPECT_TRUE(Logged("No answer row 9391"));
  EXPECT_FALSE(ChoiceData::getChoices(1, 0, question)) << "and 0 fails without a word";
  EXPECT_EQ(question.name, "Before");
}

TEST(ChoiceData, AClickCountsOnlyWhenTheCallbackTakesIt) {
  ConfigMgr::Inst().AnswerAnswer.Put({.id = 9392, .option = {"Yes", "No"}, .corectAnswer = {1}});
  const auto question = New<ChoiceData>();
  ChoiceData::getChoices(9392, 9392, *question);
  const Ptr<ChoiceDataItem> first = question->choices[0];
  first->click();
  EXPECT_FALSE(question->clickItem) << "no callback, no click";
  bool accept = false;
  // The callback reads the flag by reference, so changing accept below alters the answer to the
  // next click without setting the callback again.
  question->clickCallBack = [&](const Ptr<ChoiceDataItem>&) { return accept; };
  first->click();
  EXPECT_FALSE(question->clickItem);
  accept = true;
  first->click();
  EXPECT_EQ(question->clickItem, first);
  question->reset();
  EXPECT_TRUE(question->choices.IsEmpty());
  EXPECT_FALSE(question->clickItem);
  // A reset drops the callback along with the choices, so a question that is filled again needs
  // its callback set again before a click can count.
  EXPECT_FALSE(question->clickCallBack);
}

TEST(ChoiceData, BranchesAreTheTasksChoicesForThePlayersCampInTheirOrder) {
  const Row<TaskDataConfig> fork = PutTask(939001, "Fork", "Which way?");
  PutTask(939002);
  PutTask(939003)->m_rece.Add(Condition(4, {2}));  // for camp 2 only
  PutTask(939004);
  auto& choices = ConfigMgr::Inst().ChoiceChoice;
  choices.Put({.id = 9391, .desc = "Left", .nexttask = 939002});
  choices.Put({.id = 9392, .desc = "Right", .nexttask = 939003});
  choices.Put({.id = 9393, .desc = "Back", .nexttask = 939004});

  const auto task = New<TaskItemData>();
  task->config = fork;
  task->dynamicId = 939001;
  const Ptr<TaskComplex> condition = Condition(1201, {9391, 9392, 0, 9393});
  condition->task = task;
  PlayerAction::state_task()._setTask(task, false);
  ChoiceData branches;
  ChoiceData::getTaskCond(*condition, branches);
  EXPECT_EQ(branches.id, 939001);
  EXPECT_EQ(branches.name, "Fork");
  EXPECT_FALSE(branches.useABC);
  EXPECT_EQ(branches.yesChoiceIndex, -1);
  ASSERT_EQ(branches.choices.Count(), 2) << "the other camp's branch is not offered";
  EXPECT_EQ(branches.choices[0]->getTextStartA(), "Left");
  EXPECT_EQ(branches.choices[1]->dataid, 9393);
  EXPECT_EQ(branches.choices[1]->index, 4) << "its place among the condition's five numbers";
  EXPECT_EQ(TaskNet::id2Server(), 939001) << "the task waits for the server's answer";
  // The current task and the id waiting for the server are held outside this test. Both are put
  // back here, or a later test would still find task 939001 waiting.
  PlayerAction::state_task().reset();
  TaskNet::id2Server0(-1);

  // The only number names no choice row, so two messages are due: one for the missing row and one
  // because the task is left without any branch.
  const Ptr<TaskComplex> nothing = Condition(1201, {9399});
  nothing->task = task;
  ChoiceData::getTaskCond(*nothing, branches);
  EXPECT_TRUE(Logged("No choice row 9399"));
  EXPECT_TRUE(Logged("Branching task 939001 has no choice"));
}

// A role of a camp is offered the branches open to every camp and those of its own camp, not the other camp's.
TEST(ChoiceData, ARoleOfACampIsOfferedTheBranchesForEveryCampAndForItsOwn) {
  PutTask(939011);
  PutTask(939012)->m_rece.Add(Condition(4, {1}));
  PutTask(939013)->m_rece.Add(Condition(4, {2}));
  auto& choices = ConfigMgr::Inst().ChoiceChoice;
  choices.Put({.id = 9394, .desc = "Road", .nexttask = 939011});
  choices.Put({.id = 9395, .desc = "Dawn", .nexttask = 939012});
  choices.Put({.id = 9396, .desc = "Dusk", .nexttask = 939013});
  GameData::Inst().m_playerProperty = New<PlayerProperty>();
  // Camp 1 meets the condition {4, 1} and fails {4, 2}, which leaves Road, whose task has no
  // condition, and Dawn. The property is set on a shared object and so is cleared again after the
  // call.
  GameData::Inst().m_playerProperty->set_campID(1);
  ChoiceData branches;
  ChoiceData::getTaskCond(*Condition(1201, {9394, 9395, 9396}), branches);
  GameData::Inst().m_playerProperty = nullptr;
  List<std::string> offered;
  for (const auto& choice : branches.choices) offered.Add(choice->getTextStartA());
  EXPECT_EQ(offered, (List<std::string>{"Road", "Dawn"}));
}

}  // namespace
}  // namespace kelm
