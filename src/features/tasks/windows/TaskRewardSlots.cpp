// How the task windows fill their reward slots: the value rewards as an icon and an amount, the item rewards as bag
// items, from a task's own rewards or its chapter's.
#include "base/Format.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "config/quests/TaskchapterConfig.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskTypeInfo.h"
#include "features/tasks/windows/IconAndText.h"
#include "ui/framework/items/BaseItemUi.h"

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

List<Ptr<TaskComplex>> TaskTypeInfo::renderValue(const TaskItemData& task, const List<Ref<IconAndText>>& slots,
                                                 float y, bool move, bool chapter) {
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

List<Ptr<TaskComplex>> TaskTypeInfo::renderItem(const TaskItemData& task, const List<Ref<BaseItemUi>>& slots,
                                                bool& option, int profession, bool chapter) {
  static const List<Ptr<TaskComplex>> kNone;
  const List<Ptr<TaskComplex>>* source;
  if (chapter) {
    source = ChapterRewards(task);
    if (!source) source = &kNone;
    option = false;
  } else {
    option = !task.config->m_subOptional.IsEmpty();
    source = option ? &task.config->m_subOptional : &task.config->m_sub;
  }
  List<Ptr<TaskComplex>> shown;
  for (const Ptr<TaskComplex>& reward : *source) {
    if (shown.Count() >= slots.Count()) break;
    const bool forAll = reward->type_0 == Task_item;
    const bool forThisCalling =
        reward->type_0 == Task_profItem && (reward->param3_5 == 0 || reward->param3_5 == profession);
    if (forAll || forThisCalling) shown.Add(reward);
  }
  // Rewards for the player's calling come before those for everyone.
  shown.Sort([](const Ptr<TaskComplex>& a, const Ptr<TaskComplex>& b) { return a->type_0 > b->type_0; });
  for (int i = 0; i < slots.Count(); ++i) {
    const Ref<BaseItemUi>& slot = slots[i];
    slot->GetNode()->SetActive(i < shown.Count());
    if (i >= shown.Count()) continue;
    const Ptr<BagItem> item = BagMgr::Inst().NewBagItemFromId(shown[i]->id_1, 0, ItemBindType::OutBind);
    if (item && shown[i]->finValue_2 > 1) item->num = shown[i]->finValue_2;
    slot->BindData(item);
  }
  return shown;
}

}  // namespace kelm
