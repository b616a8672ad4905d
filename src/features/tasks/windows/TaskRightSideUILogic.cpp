/*
 * Fills the detail half of the task window for the task that TaskUIMgr holds as selected, and
 * carries out its two buttons. UpdatePanel shows one of two faces by the current tab, writes the
 * texts, then has UpdateAwards lay out the rewards and UpdateBtn choose the buttons. UpdateBtn
 * leaves an action code per button in taskStatusLeft and taskStatusRight; a click passes that code
 * to onClick, which reads the selected task afresh. OnCreated has to run before the first
 * UpdatePanel, since it records the height at which value slots are placed.
 */
#include "features/tasks/windows/TaskRightSideUILogic.h"

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskDataConfig.h"
#include "config/quests/TaskchapterConfig.h"
#include "config/tables/Tasktype.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/categories/TaskDynamicByType.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/kinds/TaskTypeInfo.h"
#include "features/tasks/tracker/MainTrackerData.h"
#include "features/tasks/windows/IconAndText.h"
#include "features/tasks/windows/TaskUIMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Missions.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/richtext/RichTextManager.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

COMPONENT(TaskRightSideHasGetTask, Component,
          FIELDS(m_title_hasget, m_taskDesc_hasget, m_taskTargets_hasget, m_taskRewardObj_hasget, m_taskValues_hasget,
                 m_taskRewardTip_hasget, m_taskBaseItemUI_hasget, m_mapName_hasget, m_chapterRewardObj_hasget,
                 m_chapterValues_hasget, m_chapterRewardTip_hasget, m_chapterBaseItemUI_hasget, m_taskContentBg_hasget,
                 m_taskAwardT_hasget, m_chapterAwardT_hasget, m_chapterT_hasget));
COMPONENT(TaskRightSideCanGetTask, Component,
          FIELDS(m_title_canget, m_chapterDesc_canget, m_mapName_canget, m_chapterRewardObj_canget,
                 m_chapterValues_canget, m_chapterBaseItemUi_canget));
COMPONENT(TaskRightSideUILogic, Component,
          FIELDS(m_taskUIMgr, m_content, m_hasgetTaskRightPanel, m_cangetTaskRightPanel, left, right),
          HANDLERS(leftClick, rightClick));

namespace {

// The dynamic task type whose accepted tasks get the paid skip on the left button, provided they
// can't be given up.
constexpr int kLoopCategory = 101;
// Ids for TaskStatic::getTaskmsg, down to kTaskMsgSkipsLeft; kMsgNoSkipPrice goes to
// AlertMgr::ShowMsg instead.
constexpr int kTaskMsgTaskRewards = 5001;
constexpr int kTaskMsgOptionalRewards = 5002;
constexpr int kTaskMsgChapterRewards = 5003;
constexpr int kTaskMsgSkipPrice = 4008;
constexpr int kTaskMsgSkipsLeft = 4009;
constexpr int kMsgNoSkipPrice = 100979;

// The layout of the accepted face, with the chapter's rewards shown and without.
constexpr float kChapterRewardsWithItems = -104;
constexpr float kChapterRewardsWithoutItems = -124;
constexpr float kContentHeightWithChapter = 254;
constexpr float kContentHeightAlone = 405;
constexpr float kMapNameWithChapter = -42;
constexpr float kMapNameAlone = -184;
constexpr float kTaskRewardsBelowChapter = 0;
constexpr float kTaskRewardsAlone = -20;

void SetLocalY(const Ref<Node>& node, float y) {
  Vec3 at = node->LocalPosition();
  at.y = y;
  node->SetLocalPosition(at);
}

// An empty text hides the label's node and a later one brings it back, so callers may pass a
// missing description as "".
void ShowLabel(const Ref<sp2dUILabel>& label, const std::string& text) {
  label->SetText(text);
  label->GetNode()->SetActive(!text.empty());
}

// Gives 0 while there is no player property, so rewards can be rendered before a player exists.
int Profession() {
  const auto self = GameData::playerProperty();
  return self ? static_cast<int>(self->prof()) : 0;
}

}  // namespace

void TaskRightSideUILogic::OnCreated() {
  Component::OnCreated();
  if (!m_hasgetTaskRightPanel->m_taskValues_hasget.IsEmpty()) {
    // The first slot's height as laid out in the scene serves all value slots: UpdateAwards hands
    // it to renderValue, which moves each slot it fills to it. Without slots it stays 0.
    y_value = m_hasgetTaskRightPanel->m_taskValues_hasget[0]->GetNode()->LocalPosition().y;
  }
  left->clicked += {this, &TaskRightSideUILogic::leftClick};
  right->clicked += {this, &TaskRightSideUILogic::rightClick};
}

void TaskRightSideUILogic::OnDestroyed() {
  if (left) left->clicked -= {this, &TaskRightSideUILogic::leftClick};
  if (right) right->clicked -= {this, &TaskRightSideUILogic::rightClick};
  Component::OnDestroyed();
}

void TaskRightSideUILogic::OnShown() {
  // Clicked tracker links arrive at onTask, which acts only on a link that carries the config id
  // of the selected task.
  WhileShown::Of(this).Listen(RichTextManager::Inst(), enumRichTextLinkType::TaskTracker,
                              {this, &TaskRightSideUILogic::onTask});
}

void TaskRightSideUILogic::ShowContent() { m_content->SetActive(true); }

void TaskRightSideUILogic::HideContent() { m_content->SetActive(false); }

void TaskRightSideUILogic::setText(const Ref<sp2dUILabel>& label, int id) {
  if (id == 0) {
    label->GetNode()->SetActive(false);
    return;
  }
  label->SetText(TaskStatic::getTaskmsg(id, std::to_string(id)));
  label->GetNode()->SetActive(true);
}

// The action code doubles as the message id of the button's text: kRun looks up message 4001,
// while kNone, being 0, hides the button.
void TaskRightSideUILogic::setText(const Ref<Button>& button, int id) {
  button->GetNode()->SetActive(id != 0);
  if (id == 0) return;
  const Ref<sp2dUILabel> label = button->GetNode()->GetComponentInChildren<sp2dUILabel>();
  if (label) label->SetText(TaskStatic::getTaskmsg(id, std::to_string(id)));
}

void TaskRightSideUILogic::UpdatePanel() {
  const Ptr<TaskItemData> task = m_taskUIMgr->CurSelectTaskData();
  // Without a selected task the whole content goes dark and the faces keep their old texts;
  // nothing below may run on a null task.
  m_content->SetActive(bool(task));
  if (!task) return;
  const bool accepted = m_taskUIMgr->TaskUICurStatus() == TaskUIMgr::EnumTaskUIStatus::accepted;
  m_hasgetTaskRightPanel->GetNode()->SetActive(accepted);
  m_cangetTaskRightPanel->GetNode()->SetActive(!accepted);

  const std::string chapter = task->configChapter ? task->configChapter->name : "";
  const std::string trackerMap = task->mainTracker ? task->mainTracker->map : "";
  const std::string map = trackerMap.empty() ? "" : "(" + trackerMap + ")";

  if (!accepted) {
    TaskRightSideCanGetTask& face = *m_cangetTaskRightPanel;
    face.m_title_canget->SetText("[f0ebbc]" + chapter + "[-]");
    ShowLabel(face.m_chapterDesc_canget,
              task->configChapter ? Utility::changeEnterString(task->configChapter->desc) : std::string());
    face.m_mapName_canget->SetText(map);
  } else {
    TaskRightSideHasGetTask& face = *m_hasgetTaskRightPanel;
    // A task "Hunt" in chapter "Woods" reads "Woods: Hunt" in the title colour, followed by its
    // count outside the colour tags; without a chapter the colon goes too.
    face.m_title_hasget->SetText("[f0ebbc]" + (chapter.empty() ? "" : chapter + ": ") + task->config->name + "[-] " +
                                 TaskTypeInfo::getCount(*task));
    ShowLabel(face.m_taskDesc_hasget, Utility::changeEnterString(task->config->desc));
    face.m_mapName_hasget->SetText(map);
    const auto& tracker = task->mainTracker;
    for (int k = 0; k < face.m_taskTargets_hasget.Count(); ++k) {
      const Ref<RichText>& line = face.m_taskTargets_hasget[k];
      // The scene has a fixed number of target lines: those beyond the tracker's entries are
      // hidden, and entries beyond the lines are not shown.
      if (!tracker || k >= tracker->tracker.Count()) {
        line->GetNode()->SetActive(false);
        continue;
      }
      line->m_NormalFontType = FontType::DescSmall;
      line->Refresh();
      const std::string state = tracker->trackerState.GetOr(k);
      // The slash of a count is swapped for a rich text code, over the whole line: "Wolves" with
      // state "3/5" becomes "Wolves 3|sprit5".
      line->SetText(ReplaceAll(tracker->tracker[k] + " " + state, "/", "|sprit"));
      line->GetNode()->SetActive(true);
      // Done after SetText, so that it covers the children the line has with its new text.
      for (const Ref<Node>& child : line->GetNode()->Children()) SetLocalY(child, 0);
    }
  }
  UpdateAwards(task);
  UpdateBtn(task->status(), task);
}

// Renders the chapter's rewards before the task's own, because whether the chapter block is
// visible decides the background height, the place of the map name and that of the task's rewards.
// The acceptable face shows chapter rewards only.
void TaskRightSideUILogic::UpdateAwards(const Ptr<TaskItemData>& task) {
  const int profession = Profession();
  bool option = false;
  if (m_taskUIMgr->TaskUICurStatus() == TaskUIMgr::EnumTaskUIStatus::unreceived) {
    TaskRightSideCanGetTask& face = *m_cangetTaskRightPanel;
    const auto items = TaskTypeInfo::renderItem(*task, face.m_chapterBaseItemUi_canget, option, profession, true);
    const auto values = TaskTypeInfo::renderValue(*task, face.m_chapterValues_canget, y_value, true, true);
    face.m_chapterRewardObj_canget->SetActive(!items.IsEmpty() || !values.IsEmpty());
    return;
  }

  TaskRightSideHasGetTask& face = *m_hasgetTaskRightPanel;
  bool chapterShown = false;
  // Dynamic tasks show no chapter rewards; hiding the parent node is enough, so their slots are
  // left as they were.
  if (!task->dynamic) {
    const auto items = TaskTypeInfo::renderItem(*task, face.m_chapterBaseItemUI_hasget, option, profession, true);
    const auto values = TaskTypeInfo::renderValue(*task, face.m_chapterValues_hasget, y_value, true, true);
    setText(face.m_chapterRewardTip_hasget, kTaskMsgChapterRewards);
    chapterShown = !items.IsEmpty() || !values.IsEmpty();
    face.m_chapterRewardObj_hasget->SetActive(chapterShown);
    SetLocalY(face.m_chapterAwardT_hasget, items.IsEmpty() ? kChapterRewardsWithoutItems : kChapterRewardsWithItems);
  } else {
    face.m_chapterRewardObj_hasget->SetActive(false);
  }
  face.m_chapterT_hasget->SetActive(chapterShown);
  const Vec2 size = face.m_taskContentBg_hasget->Dimensions();
  // With the chapter block shown the background shrinks from 405 to 254 and the map name sits at
  // -42 instead of -184. The width is kept as it is.
  face.m_taskContentBg_hasget->SetDimensions({size.x, chapterShown ? kContentHeightWithChapter : kContentHeightAlone});
  SetLocalY(face.m_mapName_hasget->GetNode(), chapterShown ? kMapNameWithChapter : kMapNameAlone);

  const auto items = TaskTypeInfo::renderItem(*task, face.m_taskBaseItemUI_hasget, option, profession, false);
  const auto values = TaskTypeInfo::renderValue(*task, face.m_taskValues_hasget, y_value, true, false);
  // The tip belongs to the items: with value rewards alone it gets id 0 and disappears, although
  // the reward block itself stays visible.
  setText(face.m_taskRewardTip_hasget, items.IsEmpty() ? 0 : option ? kTaskMsgOptionalRewards : kTaskMsgTaskRewards);
  face.m_taskRewardObj_hasget->SetActive(!items.IsEmpty() || !values.IsEmpty());
  // The upper position 0 needs both a visible chapter block and items of the task's own; in the
  // other cases the block sits at -20.
  SetLocalY(face.m_taskAwardT_hasget, chapterShown && !items.IsEmpty() ? kTaskRewardsBelowChapter : kTaskRewardsAlone);
}

// Both codes start at kNone, so a status that sets neither hides both buttons and leaves no action
// from the task shown before.
void TaskRightSideUILogic::UpdateBtn(enumTaskStatus status, const Ptr<TaskItemData>& task) {
  taskStatusLeft = kNone;
  taskStatusRight = kNone;
  switch (status) {
    case enumTaskStatus::CanGet:
      // Only recetype 2 is accepted straight from the window; other tasks run to where the tracker
      // leads. A task for which CanNot holds gets no right button.
      if (!task->CanNot()) taskStatusRight = task->config->recetype == 2 ? kAccept : kRun;
      break;
    case enumTaskStatus::HasGet:
      // Giving up takes precedence over the paid skip, as both use the left button.
      if (task->_canGiveUp()) {
        taskStatusLeft = kGiveUpAsking;
      } else if (task->progressData && task->progressData->taskType == kLoopCategory) {
        taskStatusLeft = kPaidSkip;
      }
      if (!task->CanNot()) taskStatusRight = kRun;
      break;
    case enumTaskStatus::Complete:
      // Subtype 2 is submitted from the window. Otherwise the player is sent on his way, which
      // needs a submit NPC; with subnpcId 0 there is no right button.
      if (task->config->subtype == 2) {
        taskStatusRight = kSubmit;
      } else if (task->subnpcId() != 0) {
        taskStatusRight = kRun;
      }
      if (task->_canGiveUp()) taskStatusLeft = kGiveUpAsking;
      break;
    case enumTaskStatus::Fail:
      // The config picks the way to drop a failed task: failexec 1 gives it up at once from the
      // right button, 0 asks first from the left, and other values offer neither.
      if (task->config->failexec == 1) taskStatusRight = kGiveUpAtOnce;
      if (task->config->failexec == 0) taskStatusLeft = kGiveUpAsking;
      break;
    default:
      break;
  }
  setText(left, taskStatusLeft);
  setText(right, taskStatusRight);
}

void TaskRightSideUILogic::leftClick() { onClick(taskStatusLeft); }

void TaskRightSideUILogic::rightClick() { onClick(taskStatusRight); }

void TaskRightSideUILogic::onClick(int code) {
  // The selection is read at the time of the click, and TaskUIMgr::ReSet may have cleared it since
  // the buttons were set.
  const Ptr<TaskItemData> task = m_taskUIMgr->CurSelectTaskData();
  if (!task) return;
  // Resets the player's current action before the new one starts, so it has to stay ahead of
  // DoTracker.
  PlayerAction::Reset(true);
  switch (code) {
    case kRun:
      UIMgr::Inst().Close(WinID::Task);
      task->DoTracker(-1);
      break;
    case kGiveUpAsking:
      TaskNet::TryGiveUpTips(task);
      break;
    case kGiveUpAtOnce:
      TaskNet::TryGiveUp(task->dynamicId);
      break;
    case kAccept:
      TaskNet::TryGet(task);
      break;
    case kSubmit:
      TaskNet::TrySubmit(task->dynamicId, 0);
      break;
    case kPaidSkip:
      AskForPaidSkip(task);
      break;
    default:
      break;
  }
}

void TaskRightSideUILogic::AskForPaidSkip(const Ptr<TaskItemData>& task) {
  const Ptr<TaskDynamicByType> category = task->progressData;
  if (!category) return;
  // Prices are looked up by the number of the skip about to be bought: after 2 skips it is entry
  // 3. No entry means no further skip is for sale, and the player gets a message instead of the
  // question.
  const auto price = ConfigMgr::GetTasktypeCompletionCfg(category->skipCompleteTimes + 1);
  if (!price) {
    AlertMgr::Inst().ShowMsg(kMsgNoSkipPrice);
    return;
  }
  // "/n" stays as it is: the alert's text is rich text, in which it breaks the line.
  const std::string text = TaskStatic::getTaskmsg(kTaskMsgSkipPrice, std::to_string(kTaskMsgSkipPrice)) + "/n" +
                           TaskStatic::getTaskmsg(kTaskMsgSkipsLeft, std::to_string(kTaskMsgSkipsLeft));
  // One price entry per skip, so 5 entries and 2 skips used leave 3. This local hides the button
  // member of the same name.
  const int left = ConfigMgr::Inst().TasktypeCompletion.configs().Count() - category->skipCompleteTimes;
  const int type = category->taskType;
  AlertMgr::Inst().Show(
      AlertType::CANCELANDOK, text,
      [type](AlertReturnType answer) {
        if (answer != AlertReturnType::OK) return;
        // Stored before the request goes out, which is sent here without any fields filled in, so
        // the type is remembered only on this side.
        TaskDynamicByType::lastSkipDynamicTaskType = type;
        GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::CGMissionRechargeSkipReq());
        TaskUIMgr::logLastType = true;
      },
      price->cost, left);
}

void TaskRightSideUILogic::onTask(const Any& link) {
  const Ptr<TaskItemData> task = m_taskUIMgr ? m_taskUIMgr->CurSelectTaskData() : nullptr;
  const auto callback = As<RichTextCallBack>(link);
  // The link's parameter is text, hence the comparison with the config id as a string. Links to
  // other tasks, or of another payload type, are ignored.
  if (!task || !callback || callback->param != std::to_string(task->config->id)) return;
  UIMgr::Inst().Close(WinID::Task);
  task->DoTracker(-1);
}

}  // namespace kelm
