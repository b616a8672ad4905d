/*
 * Fills a dialog with a title, a text and up to two buttons, and passes the player's answer to a
 * callback. ShowEx or Show stores the callback and builds the buttons; a click closes the dialog
 * and then answers with the type of its slot. A REFUSE button runs a countdown, which closes the
 * dialog and answers NONE when it ends.
 */
#include "ui/framework/alerts/AlertCommonUi.h"

#include "config/lookups/Texts.h"
#include "config/tables/Ui.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/alerts/AlertParam.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/utility/Formats.h"
#include "update/SubPackageMgr.h"

namespace kelm {

COMPONENT(AlertCommonUi, Component, FIELDS(titleObj, contentObj, timeRefuseBtn, templateBtn, grid, closeBtn, reshowTip),
          HANDLERS(closeBtnClick, OnReshowFlipped));

constexpr int kMsgRefuseCountdown = 100415;
constexpr int kRefuseSeconds = 15;
constexpr float kButtonDistance = 200;

void AlertCommonUi::OnCreated() {
  // Both are patterns that AddButton copies, so they stay hidden themselves.
  timeRefuseBtn->SetActive(false);
  templateBtn->SetActive(false);
}

// A countdown that went on would close and answer a dialog that is no longer shown.
void AlertCommonUi::OnHidden() { CancelAllCalls(); }

void AlertCommonUi::ShowEx(const AlertParam& p) {
  Show(p.alertType1, p.alertType2, p.isShowClose, p.title, p.content, p.callback);
  reshowTip->SetActive(p.reshowTip);
  reshowTip->SetOn(false);
  m_onReshowFlipped = p.reshowcallback;
}

void AlertCommonUi::Show(AlertReturnType alertType1, AlertReturnType alertType2, bool isShowClose,
                         std::string_view title, std::string_view sContent, AlertCallback callback) {
  mCallback = std::move(callback);
  Show(title, sContent, alertType1, alertType2, isShowClose);
}

void AlertCommonUi::Show(std::string_view title, std::string_view content, AlertReturnType type1, AlertReturnType type2,
                         bool isShowClose) {
  SetActive(true);
  contentObj->SetText(content);
  titleObj->SetActive(!title.empty());
  titleObj->SetText(title);
  mTypes = {type1, type2};
  // Without a first type no buttons are built: the ones there, the close button and a running
  // countdown stay as they were.
  if (type1 == AlertReturnType::NONE) return;

  // Comes before the old buttons go, because the countdown writes to a label on one of them.
  CancelAllCalls();
  for (const Ref<Node>& button : grid->Children()) button->Destroy();
  if (type2 == AlertReturnType::NONE) {
    AddButton(0, 0);
  } else {
    // Two buttons stand at -100 and 100, a single one at 0.
    AddButton(0, -kButtonDistance / 2);
    AddButton(1, kButtonDistance / 2);
  }
  closeBtn->SetActive(isShowClose);
}

void AlertCommonUi::AddButton(int slot, float x) {
  const AlertReturnType kind = mTypes[slot];
  const bool countsDown = kind == AlertReturnType::REFUSE;
  const Ref<Node> button = (countsDown ? timeRefuseBtn : templateBtn)->Instantiate(grid);
  button->SetName(Format("item{0}", slot));
  button->SetLocalPosition({x, 0, 0});
  button->SetActive(true);
  button->GetComponent<Sprite>()->SetSprite(slot == 0 ? "common_ann1" : "common_ann11");
  // A payment is answered once: the second tap of a double tap on Pay does not fall through to what the closed
  // question uncovers.
  button->GetComponent<Button>()->spends = kind == AlertReturnType::PAY;
  // The click carries the slot and not the type; btnClick looks the type up in mTypes when it
  // happens.
  button->GetComponent<Button>()->clicked += {this, [this, slot] { btnClick(slot); }};

  const Ref<sp2dUILabel> caption = button->GetComponentInChildren<sp2dUILabel>();
  if (countsDown) {
    ShowTimer(caption);
  } else {
    caption->SetText(ConfigMgr::GetUiAlertUICfg(static_cast<int>(kind))->notesContent);
  }
}

void AlertCommonUi::btnClick(int slot) {
  // The download window has a panel of its own, whose buttons are not the dialog's. The dialog's always close it.
  const Ref<IWin> dialog = UIMgr::Inst().GetWin(WinID::Alert);
  const bool inDialog = dialog && GetNode()->IsWithin(dialog->GetNode());
  if (inDialog || !SubPackageMgr::Inst().IsOpenPackage()) UIMgr::Inst().Close(WinID::Alert);
  btnCallback(mTypes[slot]);
}

// The callback is taken out before it is called. An answer that shows this dialog again can
// therefore store a new callback, which is not wiped afterwards.
void AlertCommonUi::btnCallback(AlertReturnType btnindex) { std::exchange(mCallback, nullptr)(btnindex); }

// Closes without calling btnCallback, so this way out gives no answer.
void AlertCommonUi::closeBtnClick() {
  if (closeBtn->IsActiveSelf()) UIMgr::Inst().Close(WinID::Alert);
}

void AlertCommonUi::OnReshowFlipped() { m_onReshowFlipped(reshowTip->IsOn()); }

void AlertCommonUi::ShowTimer(const Ref<sp2dUILabel>& caption) {
  timeLabel = caption;
  timeNum = kRefuseSeconds;
  CallRepeating(1, 1, {this, &AlertCommonUi::timeCallBack});
}

void AlertCommonUi::timeCallBack() {
  // The first tick comes after one second and shows 14, so until then the caption keeps the
  // pattern's text. The fifteenth brings the number to 0 and falls through to the end.
  if (--timeNum > 0) {
    timeLabel->SetText(UIUtility::changeEnterString(Utility::getMsgContentFromId(kMsgRefuseCountdown, timeNum)));
    return;
  }
  CancelAllCalls();
  // Closed first, so that a dialog which the answer opens stays.
  UIMgr::Inst().Close(WinID::Alert);
  btnCallback(AlertReturnType::NONE);
}

}  // namespace kelm
