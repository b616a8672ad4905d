/*
 * Guards a confirm button behind a typed word: the input is compared with inputString on Show and
 * again every frame, and the button is restyled when the result changes. Either button closes the
 * window and passes its answer to the stored callback.
 */
#include "ui/framework/alerts/AlertRoleDelUi.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(AlertRoleDelUi, Component, FIELDS(titleObj, contentObj, closeBtn, confirmBtn, inputObj, inputString));

void AlertRoleDelUi::OnCreated() {
  closeBtn->clicked += {this, [this] { Answer(AlertReturnType::CANCEL); }};
  confirmBtn->clicked += {this, [this] { Answer(AlertReturnType::OK); }};
}

void AlertRoleDelUi::Show(std::string_view title, std::string_view content, std::string_view rolename,
                          AlertCallback callback) {
  mRoleName = rolename;
  mCallback = std::move(callback);
  SetActive(true);
  titleObj->SetText(title);
  contentObj->SetText(content);
  inputObj->SetText("");
  CheckWord();
}

void AlertRoleDelUi::Update() { CheckWord(); }

void AlertRoleDelUi::CheckWord() {
  const bool wrong = inputObj->GetText() != inputString;
  // isGray holds the last result, so the button is touched only when right turns to wrong or back,
  // not on each frame.
  if (std::exchange(isGray, wrong) != wrong) UIUtility::SetUIItemState(confirmBtn, wrong, !wrong);
}

void AlertRoleDelUi::Answer(AlertReturnType answer) {
  // Closing comes before the callback, so an alert that the callback opens is not closed by this
  // line. The exchange likewise empties mCallback first, leaving it free to be set anew.
  UIMgr::Inst().Close(WinID::Alert);
  std::exchange(mCallback, nullptr)(answer);
}

}  // namespace kelm
