/*
 * Takes a name and a password for a new account and sends them to LoginMgr once LoginDetailUI has
 * accepted the name.
 */
#include "login/windows/account/LoginRegisterUI.h"

#include "base/Text.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/controls/Toggle.h"
#include "login/LoginMgr.h"
#include "login/windows/account/LoginDetailUI.h"

namespace kelm {

COMPONENT(LoginRegisterUI, Component, FIELDS(accountObj, pwdObj, toggleBtn, retnBtn, registerBtn));

void LoginRegisterUI::OnStarted() {
  registerBtn->clicked += {this, &LoginRegisterUI::registerBtn_OnClick};
  retnBtn->clicked += {this, &LoginRegisterUI::retnBtn_OnClick};
  toggleBtn->SetOn(true);
}

void LoginRegisterUI::registerBtn_OnClick() {
  const std::string account = accountObj->GetText();
  if (LoginDetailUI::AcceptAccount(account)) LoginMgr::Inst().RequestRegister(account, pwdObj->GetText());
}

// LoginDetailUI sets this delegate when it is created, and answers it by showing the login page.
void LoginRegisterUI::retnBtn_OnClick() { registerRetn(); }

void LoginRegisterUI::CarryAccount(std::string_view account) {
  // A blank name leaves the field as it was. Any other is copied as typed, with its outer spaces.
  if (!Trim(account).empty()) accountObj->SetText(std::string(account));
}

void LoginRegisterUI::Clear() {
  accountObj->SetText("");
  pwdObj->SetText("");
}

}  // namespace kelm
