/*
 * Fills a ChoiceData with either a quiz question from an answer row or the branches of a task, and
 * passes clicks on to whoever shows it. Both fillers reset the target first, which also removes
 * its callbacks, so a callback must be set after filling. Each choice gets a link back to its
 * question through onAdd, and both the letters and the clicks depend on that link. A choice's
 * index is its place in the source list, while its position in the choices list is only the order
 * of display.
 */
#include "features/activities/ChoiceData.h"

#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskConfigTable.h"
#include "config/tables/Answer.h"
#include "config/tables/Choice.h"
#include "core/Log.h"
#include "core/utility/Collections.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskNet.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

void ChoiceDataItem::SetData(int dataid_, const std::string& text_, int index_, const std::string& icon_,
                             const Any& data_) {
  dataid = dataid_;
  text = text_;
  index = index_;
  icon = icon_;
  data = data_;
}

// The letter comes from the present position in the parent's list, not from index, so a shuffled
// question still reads A, B, C from the top. An option with index 3 that is shown first gets "A.
// ".
std::string ChoiceDataItem::getTextStartA() const {
  if (!parent || !parent->useABC) return text;
  int shown = 0;
  for (int i = 0; i < parent->choices.Count(); ++i) {
    if (parent->choices[i].Get() == this) shown = i;
  }
  return std::string(1, static_cast<char>('A' + shown)) + ". " + text;
}

void ChoiceDataItem::click() {
  if (!parent || !parent->clickCallBack) return;
  // The callback may reset the question, which releases its choices. These two strong references
  // keep the question and this choice alive until clickItem is set.
  const Ptr<ChoiceData> question = Share(parent.Get());
  const Ptr<ChoiceDataItem> self = Share(this);
  if (question->clickCallBack(self)) question->clickItem = self;
}

void ChoiceData::setData(int id_, const std::string& name_, const std::string& content_, const Any& data_, int index_) {
  id = id_;
  name = name_;
  content = content_;
  data = data_;
  index = index_;
}

void ChoiceData::onAdd(ChoiceDataItem& item) { item.parent = this; }

void ChoiceData::reset() {
  choices.Clear();
  clickCallBack = {};
  realCallBack = {};
  clickItem = nullptr;
  useABC = true;
  yesChoiceIndex = -1;
  setData(0, {}, {}, {}, 0);
}

bool ChoiceData::isYes(const ChoiceDataItem& item) const { return item.index == yesChoiceIndex; }

bool ChoiceData::getChoices(int id, int answerId, ChoiceData& target) {
  const Row<AnswerAnswerConfig> row = ConfigMgr::GetAnswerAnswerCfg(answerId);
  if (!row) {
    // Id 0 fails without a log entry. In both failing cases the target keeps its old content,
    // because the reset comes only after the row is found.
    if (answerId != 0) Log::Error("No answer row {0}", answerId);
    return false;
  }
  return getChoices(id, row, target);
}

bool ChoiceData::getChoices(int id, const Row<AnswerAnswerConfig>& row, ChoiceData& target) {
  target.reset();
  target.setData(id, row->name, row->content, Any(row), 0);
  // Empty options keep their place, so that the right answer's position still counts them.
  for (int p = 1; p <= row->option.Count(); ++p) {
    const std::string& text = row->option[p - 1];
    if (text.empty()) continue;
    const auto item = New<ChoiceDataItem>();
    item->SetData(id, text, p, {}, Any(row));
    target.onAdd(*item);
    target.choices.Add(item);
  }
  // Shuffling moves the items but leaves their index alone, so isYes still finds the right one. If
  // option 1 is empty and the right answer is 2, the first item added has index 2 and stays the
  // right one wherever it lands.
  Utility::Shuffle(target.choices);
  // A blank cell reads as 0, which no position has.
  const int right = row->corectAnswer.IsEmpty() ? 0 : row->corectAnswer[0];
  target.yesChoiceIndex = right != 0 ? right : -1;
  return true;
}

void ChoiceData::getTaskCond(const TaskComplex& condition, ChoiceData& target) {
  const Ref<TaskItemData> task = condition.task;
  target.reset();
  target.useABC = false;
  // Without a task or its config the target keeps the blank header from reset, with id 0, but the
  // branches are still added.
  if (task && task->config) {
    target.setData(task->dynamicId, task->config->name, task->config->desc, Any(Share(task.Get())), 0);
  }
  _addChoiceItem(target, target.choices,
                 {condition.id_1, condition.finValue_2, condition.param1_3, condition.param2_4, condition.param3_5});
  target.yesChoiceIndex = -1;
  if (task) TaskNet::id2Server(task->dynamicId);
}

void ChoiceData::_addChoiceItem(ChoiceData& target, List<Ptr<ChoiceDataItem>>& list, const List<int>& ids) {
  const auto player = GameData::playerProperty();
  // Without a player the camp is 0, so only branches whose next task has campID 0 pass the test
  // below.
  const int camp = player ? static_cast<int>(player->campID()) : 0;
  for (int p = 1; p <= ids.Count(); ++p) {
    const int choiceId = ids[p - 1];
    // An unused slot is skipped but still counted: ids {11, 0, 12} give choices with index 1 and
    // 3.
    if (choiceId == 0) continue;
    const Row<ChoiceChoiceConfig> choice = ConfigMgr::GetChoiceChoiceCfg(choiceId);
    if (!choice) {
      Log::Error("No choice row {0}", choiceId);
      continue;
    }
    const Row<TaskDataConfig> next = ConfigMgr::Inst().Task.GetData(choice->nexttask);
    if (!next) {
      Log::Error("No task row {0}", choice->nexttask);
      continue;
    }
    if (next->campID() != 0 && next->campID() != camp) continue;
    const auto item = New<ChoiceDataItem>();
    item->SetData(choiceId, choice->desc, p, {}, Any(choice));
    target.onAdd(*item);
    list.Add(item);
  }
  if (list.IsEmpty()) Log::Error("Branching task {0} has no choice for this role: check the choices' camps", target.id);
}

}  // namespace kelm
