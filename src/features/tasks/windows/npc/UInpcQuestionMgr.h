// The question panel of the NPC window: a question and its answers. For an answer condition the clicked answer's
// result shows for a moment before it is sent (a wrong one may have to be tried again); a branch choice is sent at
// once. What is shown, and where clicks and answers go, is the ChoiceData that the task logic hands it.
#pragma once

#include "base/Ptr.h"
#include "features/tasks/windows/npc/NpcLoaderbase.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class ChoiceData;
class ChoiceDataItem;
class ItemContainer;
class sp2dUILabel;

class answerUIItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void resetResult();
  void showResult(bool isright);
  void OnClickBtn();
  void SetUnSelected() override;

  Ref<sp2dUILabel> m_info;
  Ref<Node> m_effectRight;
  Ref<Node> m_effectWrong;
};

class UInpcQuestionMgr : public NpcLoaderbase {
 public:
  static constexpr int kMaxRowsPlaced = 5;
  static constexpr float kResultSeconds = 2;

  static void SetShowData(const Ptr<ChoiceData>& data);
  static void CloseUI();
  // The click callbacks of answer questions and of branch choices.
  static bool clickTaskAnswer(const Ptr<ChoiceDataItem>& data);
  static bool clickTaskSelect(const Ptr<ChoiceDataItem>& data);

  void UpdateView();
  void Close();
  // Cancels a pending result delay, and with r above 0 starts one of r seconds.
  void TweenDisplay(float r);
  void cbTween();
  bool clickAnswer(const Ptr<ChoiceDataItem>& data);
  bool clickSelect(const Ptr<ChoiceDataItem>& data);

  static inline Ref<UInpcQuestionMgr> script;
  static inline Ptr<ChoiceData> choiceData;

  Ref<sp2dUILabel> m_questionName;
  Ref<sp2dUILabel> m_questionContent;
  Ref<ItemContainer> m_answesContainer;
  Ref<Node> m_answers;
  bool canClick = true;

 private:
  void OnCreated() override;
  void OnHidden() override;
  void OnDestroyed() override;
};

}  // namespace kelm
