/*
 * Runs the question panel around two statics: choiceData, the question to show, and script, the
 * live panel that the static calls forward to. SetShowData has to come before UpdateView, which
 * does nothing without data. A clicked cell links itself to its item and passes the click on;
 * clickAnswer then shows the result and starts a timer whose end, cbTween, asks again or reports,
 * while clickSelect reports at once. canClick blocks further clicks in between.
 */
#include "features/tasks/windows/npc/UInpcQuestionMgr.h"

#include <algorithm>

#include "config/tables/Answer.h"
#include "core/time/GameTimer.h"
#include "core/utility/Collections.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/activities/ChoiceData.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/npc/NpcLogic.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/views/sp2dUIGridView.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

COMPONENT(answerUIItem, BaseItem, FIELDS(m_info, m_effectRight, m_effectWrong), HANDLERS(OnClickBtn));
COMPONENT(UInpcQuestionMgr, NpcLoaderbase, FIELDS(m_questionName, m_questionContent, m_answesContainer, m_answers));

// An answer cell.

void answerUIItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto item = As<ChoiceDataItem>(data);
  if (!item) return;
  m_info->SetText(item->getTextStartA());
  resetResult();
}

void answerUIItem::resetResult() {
  m_effectRight->SetActive(false);
  m_effectWrong->SetActive(false);
}

void answerUIItem::showResult(bool isright) {
  m_effectRight->SetActive(isright);
  m_effectWrong->SetActive(!isright);
}

void answerUIItem::OnClickBtn() {
  ClickSelItem();
  const auto item = As<ChoiceDataItem>(m_Data);
  if (!item) return;
  // The item must know its cell before the click goes out, because clickAnswer reaches the cell
  // through view to show right or wrong.
  item->view = this;
  item->click();
}

void answerUIItem::SetUnSelected() {
  if (const auto item = As<ChoiceDataItem>(m_Data)) item->view = nullptr;
  BaseItem::SetUnSelected();
}

// The panel.

void UInpcQuestionMgr::OnCreated() {
  NpcLoaderbase::OnCreated();
  if (!script) script = this;
}

void UInpcQuestionMgr::OnDestroyed() {
  // The timer callback is bound to this object, so it is cancelled before the object goes.
  TweenDisplay(-1);
  if (choiceData) choiceData->clickCallBack = {};
  script = nullptr;
  NpcLoaderbase::OnDestroyed();
}

void UInpcQuestionMgr::OnHidden() {
  NpcLoaderbase::OnHidden();
  // A question that goes unanswered no longer waits for the server.
  if (choiceData) TaskNet::id2Server0(choiceData->id);
}

void UInpcQuestionMgr::SetShowData(const Ptr<ChoiceData>& data) { choiceData = data; }

void UInpcQuestionMgr::CloseUI() {
  if (script) script->Close();
}

bool UInpcQuestionMgr::clickTaskAnswer(const Ptr<ChoiceDataItem>& data) { return script && script->clickAnswer(data); }

bool UInpcQuestionMgr::clickTaskSelect(const Ptr<ChoiceDataItem>& data) { return script && script->clickSelect(data); }

void UInpcQuestionMgr::UpdateView() {
  TweenDisplay(-1);
  if (!choiceData) return;
  m_questionName->SetText(choiceData->name);
  m_questionContent->SetText(choiceData->content);
  // Only questions backed by an AnswerAnswerConfig are shuffled, in place, so a retry reorders
  // them too. Correctness is judged by item and not by position.
  if (As<AnswerAnswerConfig>(choiceData->data)) Utility::Shuffle(choiceData->choices);
  m_answesContainer->BindData(choiceData->choices);
  if (!choiceData->choices.IsEmpty()) {
    const Ref<sp2dUIGridView> grid = m_answesContainer->GetNode()->GetComponent<sp2dUIGridView>();
    const float row = static_cast<float>(grid->spacing) + grid->cellSize.y;
    // The answers are raised by one row height per choice, up to kMaxRowsPlaced. With spacing 10
    // and cells 60 high, 3 choices give 210, and 5 or more give 350.
    m_answers->SetLocalY(row * static_cast<float>(std::min(choiceData->choices.Count(), kMaxRowsPlaced)));
  }
  m_answesContainer->Show();
  if (!GetNode()->IsActiveSelf()) {
    GetNode()->SetActive(true);
    canClick = true;
  }
}

bool UInpcQuestionMgr::clickAnswer(const Ptr<ChoiceDataItem>& data) {
  if (!canClick || !choiceData) return false;
  canClick = false;
  if (const auto cell = As<answerUIItem>(Any(data->view))) cell->showResult(choiceData->isYes(*data));
  TweenDisplay(kResultSeconds);
  return true;
}

void UInpcQuestionMgr::TweenDisplay(float r) {
  // The pending callback is removed first, so at most one delay runs; a value of 0 or below, such
  // as -1, only cancels.
  GameTimer::Inst().DelCallBack({this, &UInpcQuestionMgr::cbTween});
  if (r > 0) GameTimer::Inst().AddCallBack({this, &UInpcQuestionMgr::cbTween}, r);
}

void UInpcQuestionMgr::cbTween() {
  if (!choiceData) {
    Close();
    return;
  }
  const Ptr<ChoiceDataItem> clicked = choiceData->clickItem;
  // With onlyYesSend, a wrong or missing answer is not reported and the question is shown again.
  // Without it, a wrong answer is reported like a right one.
  if (choiceData->onlyYesSend && !(clicked && choiceData->isYes(*clicked))) {
    UpdateView();
    // The panel is still active on a retry, so UpdateView does not restore clicking and it has to
    // be done here.
    canClick = true;
    return;
  }
  if (choiceData->realCallBack) choiceData->realCallBack(clicked);
  Close();
}

bool UInpcQuestionMgr::clickSelect(const Ptr<ChoiceDataItem>& data) {
  if (!canClick || !choiceData) return false;
  canClick = false;
  if (choiceData->realCallBack) choiceData->realCallBack(data);
  NpcLogic::Inst().SetUI(false);
  PlayerAction::setAutoAciveStatus(false, 0);
  return true;
}

void UInpcQuestionMgr::Close() {
  // Cleared before the node is deactivated, so that OnHidden finds no question and does not treat
  // this one as unanswered.
  choiceData = nullptr;
  TweenDisplay(-1);
  GetNode()->SetActive(false);
  NpcLogic::Inst().SetUI(false);
  PlayerAction::setAutoAciveStatus(false, 0);
}

}  // namespace kelm
