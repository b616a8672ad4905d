/*
 * Shows one choice and reports its selection to the ChoiceDataItem bound to it. Selecting stores
 * the cell in the choice's view and then clicks the choice; when the server has judged,
 * QuestionMgr finds the cell again through that view and calls showResult.
 */
#include "features/activities/quiz/windows/AnswerUIItem.h"

#include "config/ConfigMgr.h"
#include "config/tables/Msg.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/activities/ChoiceData.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(AnswerUIItem, BaseItem, FIELDS(m_info, m_effectRight, m_effectWrong));
COMPONENT(DailyAnswerUIItem, AnswerUIItem);
COMPONENT(WorldAnswerUIItem, AnswerUIItem);

namespace {

constexpr int kMsgRight = 100646;
constexpr int kMsgWrong = 100647;

std::string MessageText(int id) {
  const auto row = ConfigMgr::GetMsgMsgCfg(id);
  return row ? row->content : std::string();
}

}  // namespace

void AnswerUIItem::OnCreated() {
  BaseItem::OnCreated();
  rightString = MessageText(kMsgRight);
  wrongString = MessageText(kMsgWrong);
}

void AnswerUIItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto choice = As<ChoiceDataItem>(data);
  if (!choice) return;
  m_info->SetText(choice->getTextStartA());
  // A cell can be bound again for the next question, so the marks of the last answer are cleared.
  m_effectRight->SetActive(false);
  m_effectWrong->SetActive(false);
}

void AnswerUIItem::SetSelected() {
  BaseItem::SetSelected();
  const auto choice = As<ChoiceDataItem>(m_Data);
  if (!choice) return;
  // Set before the click, so that the cell can already be found when the click is handled.
  choice->view = this;
  choice->click();
}

void AnswerUIItem::SetUnSelected() {
  BaseItem::SetUnSelected();
  // The link is cut so that a later result is not painted on a cell that is no longer selected.
  if (const auto choice = As<ChoiceDataItem>(m_Data)) choice->view = nullptr;
}

void AnswerUIItem::showResult(bool right) {
  m_effectRight->SetActive(right);
  m_effectWrong->SetActive(!right);
  AlertMgr::Inst().Show(AlertType::MSG, right ? rightString : wrongString);
}

}  // namespace kelm
