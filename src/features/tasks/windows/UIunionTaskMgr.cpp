/*
 * Shows the state of the union task in a strip of the NPC window. UpdateShow asks UnionTaskState,
 * which weighs the Union counter against whether a task is held or can be taken, and picks the
 * text and button from the answer. The texts are cut from the m_msg label when the component is
 * created, so creation has to come before the first UpdateShow.
 */
#include "features/tasks/windows/UIunionTaskMgr.h"

#include "base/Text.h"
#include "engine/scene/Registration.h"
#include "features/tasks/TaskDynamic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/npc/NpcLogic.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(UIunionTaskMgr, NpcLoaderbase, FIELDS(m_content, m_schedule, m_goBtn, m_okBtn, m_msg),
          HANDLERS(OnGoBtn, OnOKBtn));

namespace {

bool IsUnionTask(const Ptr<TaskItemData>& task) { return task->taskType() == 5 || task->taskType() == 104; }

Ptr<TaskDynamicByType> Union() { return TaskMgr::Inst().dynamic.getDynamicType(enumTaskDynamic::Union); }

}  // namespace

void UIunionTaskMgr::OnCreated() {
  NpcLoaderbase::OnCreated();
  // The label packs four texts separated by '|', in fixed order: not taken, doing, complete, then
  // the prefix of the count. Reordering them in the label changes which state shows which text.
  const List<std::string> parts(Split(m_msg->GetText(), '|'));
  msg0 = parts.GetOr(0);
  msg1 = parts.GetOr(1);
  msg2 = parts.GetOr(2);
  msg3 = parts.GetOr(3);
}

Ptr<TaskItemData> UIunionTaskMgr::GetCurrentUnionTask() {
  TaskMgr& tasks = TaskMgr::Inst();
  if (const auto held = tasks.GetList(true, false).Find(IsUnionTask)) return held;
  return tasks.GetListCan().Find(IsUnionTask);
}

UIunionTaskMgr::enumUnionTaskState UIunionTaskMgr::UnionTaskState() const {
  const auto category = Union();
  const int current = category ? category->current : 0;
  const int max = category ? category->max : 0;
  const bool hasTask = bool(GetCurrentUnionTask());
  // At 10/10 with no task this is complete; at 3/10 it is doing with a task and noget without one.
  // A missing category counts as 0/0, so with no task it also reads as complete.
  if (current == max && !hasTask) return enumUnionTaskState::complete;
  if ((current != 0 || hasTask) && current < max && hasTask) return enumUnionTaskState::doing;
  return enumUnionTaskState::noget;
}

void UIunionTaskMgr::UpdateShow(bool needShow) {
  GetNode()->SetActive(needShow);
  if (!needShow) return;
  // Both buttons go off first, so each case below only has to turn on its own.
  m_goBtn->SetActive(false);
  m_okBtn->SetActive(false);
  switch (UnionTaskState()) {
    case enumUnionTaskState::complete:
      m_okBtn->SetActive(true);
      m_content->SetText(msg2);
      break;
    case enumUnionTaskState::doing:
      m_goBtn->SetActive(true);
      m_content->SetText(msg1);
      break;
    default:
      m_goBtn->SetActive(true);
      m_content->SetText(msg0);
      break;
  }
  const auto category = Union();
  m_schedule->SetText(msg3 + std::to_string(category ? category->current : 0) + "/" +
                      std::to_string(category ? category->max : 0));
}

void UIunionTaskMgr::OnGoBtn() { NpcLogic::Inst().SetUI(false, WinID::NPC); }

void UIunionTaskMgr::OnOKBtn() { NpcLogic::Inst().SetUI(false, WinID::NPC); }

}  // namespace kelm
