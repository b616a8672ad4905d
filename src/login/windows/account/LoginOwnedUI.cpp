/*
 * Takes a name and a password, has LoginDetailUI check the name, and passes both to LoginMgr.
 * While shown, it also gives its position to a keyboard mover, which OnHidden releases.
 */
#include "login/windows/account/LoginOwnedUI.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "login/LoginMgr.h"
#include "login/windows/account/LoginDetailUI.h"
#include "ui/framework/WhileShown.h"

namespace kelm {
namespace {

constexpr float kSettleSeconds = 0.1f;  // Until the panel is where it will stay.
constexpr Vec3 kKeepAboveKeyboard{0, -10, 0};

}  // namespace

COMPONENT(LoginOwnedUI, Component, FIELDS(accountObj, pwdObj, retnBtn, loginBtn));

void LoginOwnedUI::OnStarted() {
  loginBtn->clicked += {this, &LoginOwnedUI::loginBtn_OnClick};
  retnBtn->clicked += {this, &LoginOwnedUI::retnBtn_OnClick};
  // A name that LoginMgr already holds is filled in; the password is left to the player.
  if (LoginMgr::Inst().isOwnUser()) accountObj->SetText(LoginMgr::Inst().GetOwnUser());
}

// InitMove reads the position of the panel, so it waits until the panel has settled.
void LoginOwnedUI::OnShown() { WhileShown::Of(this).After(kSettleSeconds, {this, &LoginOwnedUI::InitMove}); }

void LoginOwnedUI::OnHidden() { move.Uninit(); }

void LoginOwnedUI::InitMove() { move.Init(GetNode(), GetNode()->Position() + kKeepAboveKeyboard); }

void LoginOwnedUI::loginBtn_OnClick() {
  const std::string account = accountObj->GetText();
  // Only the name is checked here; the password goes on as typed.
  if (LoginDetailUI::AcceptAccount(account)) LoginMgr::Inst().RequestLogin(account, pwdObj->GetText());
}

void LoginOwnedUI::retnBtn_OnClick() { ownedRetn(); }

std::string LoginOwnedUI::Account() const { return accountObj->GetText(); }

void LoginOwnedUI::Clear() {
  accountObj->SetText("");
  pwdObj->SetText("");
}

}  // namespace kelm
