// The right half of the task window: the selected task with its chapter, description, targets and rewards, and up to
// two buttons that run, accept, submit, give up or skip it for a payment. It has a face for accepted tasks and one for
// acceptable ones.
#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"
#include "features/tasks/enumTaskStatus.h"

namespace kelm {

class BaseItemUi;
class Button;
class IconAndText;
class RichText;
class SlicedSprite;
class TaskItemData;
class TaskUIMgr;
class sp2dUILabel;
struct RichTextCallBack;

// The widgets of the accepted face.
class TaskRightSideHasGetTask : public Component {
 public:
  Ref<sp2dUILabel> m_title_hasget;
  Ref<sp2dUILabel> m_taskDesc_hasget;
  List<Ref<RichText>> m_taskTargets_hasget;
  Ref<Node> m_taskRewardObj_hasget;
  List<Ref<IconAndText>> m_taskValues_hasget;
  Ref<sp2dUILabel> m_taskRewardTip_hasget;
  List<Ref<BaseItemUi>> m_taskBaseItemUI_hasget;
  Ref<sp2dUILabel> m_mapName_hasget;
  Ref<Node> m_chapterRewardObj_hasget;
  List<Ref<IconAndText>> m_chapterValues_hasget;
  Ref<sp2dUILabel> m_chapterRewardTip_hasget;
  List<Ref<BaseItemUi>> m_chapterBaseItemUI_hasget;
  Ref<SlicedSprite> m_taskContentBg_hasget;
  Ref<Node> m_taskAwardT_hasget;
  Ref<Node> m_chapterAwardT_hasget;
  Ref<Node> m_chapterT_hasget;
};

// The widgets of the acceptable face.
class TaskRightSideCanGetTask : public Component {
 public:
  Ref<sp2dUILabel> m_title_canget;
  Ref<sp2dUILabel> m_chapterDesc_canget;
  Ref<sp2dUILabel> m_mapName_canget;
  Ref<Node> m_chapterRewardObj_canget;
  List<Ref<IconAndText>> m_chapterValues_canget;
  List<Ref<BaseItemUi>> m_chapterBaseItemUi_canget;
};

class TaskRightSideUILogic : public Component {
 public:
  // What the buttons do; each is also the task message of the button's text.
  enum Action {
    kNone = 0,
    kRun = 4001,
    kGiveUpAsking = 4002,
    kGiveUpAtOnce = 4003,
    kAccept = 4004,
    kSubmit = 4005,
    kNothing = 4006,
    kPaidSkip = 4007,
  };

  void UpdatePanel();
  void UpdateAwards(const Ptr<TaskItemData>& task);
  void UpdateBtn(enumTaskStatus status, const Ptr<TaskItemData>& task);
  void ShowContent();
  void HideContent();
  void leftClick();
  void rightClick();
  void onClick(int code);
  void onTask(const Any& link);

  static void setText(const Ref<sp2dUILabel>& label, int id);
  static void setText(const Ref<Button>& button, int id);

  int taskStatusLeft = 0;
  int taskStatusRight = 0;

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnDestroyed() override;
  void AskForPaidSkip(const Ptr<TaskItemData>& task);

  Ref<TaskUIMgr> m_taskUIMgr;
  Ref<Node> m_content;
  Ref<TaskRightSideHasGetTask> m_hasgetTaskRightPanel;
  Ref<TaskRightSideCanGetTask> m_cangetTaskRightPanel;
  Ref<Button> left;
  Ref<Button> right;
  float y_value = 0;
};

}  // namespace kelm
