// A question with its choices: a quiz question or an NPC's question from the answer table, or the branches of a task
// that lets the player choose how the story goes on. The panel that shows it routes clicks through the callbacks.
// A quiz keeps its question and its totals in a ChoiceAnswerMgr.
#pragma once

#include <string>

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Object.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "config/Row.h"

namespace kelm {

struct AnswerAnswerConfig;
struct TaskComplex;
class BaseItem;
class ChoiceData;

class ChoiceDataItem : public Object {
 public:
  void SetData(int dataid, const std::string& text, int index, const std::string& icon, const Any& data);
  // "B. text" for the second choice shown when the question uses letters, else the text alone.
  std::string getTextStartA() const;
  // Asks the question's click callback, and keeps this choice as the clicked one when it agrees.
  void click();

  int dataid = 0;  // the question for a quiz choice, the choice row for a branch
  std::string text;
  int index = 0;  // the place in its source list, from 1: what the server and the right answer know it by
  std::string icon;
  Any data;  // the answer row or the choice row
  Ref<ChoiceData> parent;
  Ref<BaseItem> view;  // the cell that shows it while it is selected
};

using ChoiceDatacallback = Delegate<bool(const Ptr<ChoiceDataItem>&)>;

class ChoiceData : public Object {
 public:
  void setData(int id, const std::string& name, const std::string& content, const Any& data, int index);
  void onAdd(ChoiceDataItem& item);
  // Empties the choices and the routing; keeps onlyYesSend.
  void reset();
  bool isYes(const ChoiceDataItem& item) const;

  // Fills the target with the question of that answer row, in a random order.
  static bool getChoices(int id, int answerId, ChoiceData& target);
  static bool getChoices(int id, const Row<AnswerAnswerConfig>& row, ChoiceData& target);
  // Fills the target with the branches that a choice condition offers the player's camp.
  static void getTaskCond(const TaskComplex& condition, ChoiceData& target);
  static void _addChoiceItem(ChoiceData& target, List<Ptr<ChoiceDataItem>>& list, const List<int>& ids);

  int id = 0;  // the answer id, or the task's dynamic id for a branch
  std::string name;
  std::string content;
  int index = 0;
  Any data;  // the answer row, or the task
  bool onlyYesSend = false;
  int yesChoiceIndex = -1;
  Ptr<ChoiceDataItem> clickItem;
  ChoiceDatacallback clickCallBack;
  ChoiceDatacallback realCallBack;  // what the NPC's question panel sends the accepted choice to
  List<Ptr<ChoiceDataItem>> choices;
  bool useABC = true;
};

// The two quizzes, by the key under which each keeps its number of questions.
enum class enumChoiceAnswer {
  WorldAnswer = 0,
  DailyAnswer = 1,
};

// The state of one quiz: its current question and what the player has won so far.
class ChoiceAnswerMgr {
 public:
  // The number of questions of that quiz.
  void SetAnswerMax(enumChoiceAnswer kind, int count) { answerMax.Set(kind, count); }
  const Ptr<ChoiceData>& data() const { return choiceData; }
  // The next question is chosen by the server alone.
  static void ResetNextQuestionIs(const ChoiceDataItem&) {}

  Ptr<ChoiceData> choiceData = New<ChoiceData>();
  Dict<enumChoiceAnswer, int> answerMax;
  bool getedAddedReward = false;
  int allExp = 0;
  int allMoney = 0;
  int currentQuestionIndex = 1;  // from 0; the question count once the quiz is over
  int correctNum = 0;
  int nextQuestionId = 0;  // the answer id of the question after this one, from the last answer's reply
};

}  // namespace kelm
