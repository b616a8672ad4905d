// How the task windows fill their value reward slots: an icon and an amount each, from a task's own rewards or its
// chapter's.
#include "base/Format.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "config/quests/TaskchapterConfig.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/kinds/TaskTypeInfo.h"
#include "features/tasks/windows/IconAndText.h"

namespace kelm {
namespace {

// The chapter's rewards: those it offers while the task is still to take, and those it gives once it is taken.
const List<Ptr<TaskComplex>>* ChapterRewards(const TaskItemData& task) {
  if (!task.configChapter) return nullptr;
  return task.status() == enumTaskStatus::CanGet ? &task.configChapter->m_award : &task.configChapter->m_comAward;
}

void SetLocalY(const Ref<Node>& node, float y) {
  Vec3 at = node->LocalPosition();
  at.y = y;
  node->SetLocalPosition(at);
}

}  // namespace

List<Ptr<TaskComplex>> TaskTypeInfo::renderValue(const TaskItemData& task, const List<Ref<IconAndText>>& slots, float y,
                                                 bool move, bool chapter) {
  static const List<Ptr<TaskComplex>> kNone;
  const List<Ptr<TaskComplex>>* source = &task.config->m_sub;
  if (chapter) {
    source = ChapterRewards(task);
    if (!source) source = &kNone;
  }
  List<Ptr<TaskComplex>> shown;
  for (const Ptr<TaskComplex>& reward : *source) {
    if (shown.Count() >= slots.Count()) break;
    if (reward->type_0 == Task_value && !GetAwardType(reward->id_1).empty() && reward->finValue_2 != 0) {
      shown.Add(reward);
    }
  }
  const bool plain = task.status() == enumTaskStatus::CanGet && task.configChapter;
  for (int i = 0; i < slots.Count(); ++i) {
    const Ref<IconAndText>& slot = slots[i];
    if (i >= shown.Count()) {
      slot->GetNode()->SetActive(false);
      continue;
    }
    if (move) SetLocalY(slot->GetNode(), y);
    const int amount = shown[i]->finValue_2;
    slot->SetData(GetAwardType(shown[i]->id_1),
                  plain ? std::to_string(amount) : ToText(static_cast<float>(amount) * task.awardRatio));
    slot->GetNode()->SetActive(true);
  }
  return shown;
}

}  // namespace kelm
