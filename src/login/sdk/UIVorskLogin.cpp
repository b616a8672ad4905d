/*
 * Connects the account window's buttons and input fields to VorskSDKManager, which does the
 * network work and reports the results. The window itself checks little: it fills in the
 * remembered name and password, switches between its three panels and passes on what was typed.
 * The login buttons hide the window before they hand over to the manager.
 */
#include "login/sdk/UIVorskLogin.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/text/TextMesh.h"
#include "login/sdk/VorskSDKManager.h"

namespace kelm {

// help is the one optional field, hence the null check in helpbtn.
COMPONENT(UIVorskLogin, Component,
          FIELDS(panels, googlebtn, iosbtn, l_uid, l_pwd, r_uid, r_email, r_phone, r_pwd, r_rpwd, f_email),
          OPTIONAL(help),
          HANDLERS(OnClickLogin, OnClickFB, OnClickGoogle, OnClickIOS, OnClickRegister, OnClickForgot, ClickCloseLogin,
                   ClickRegister, ClickCloseRegister, ClickSend, ClickCloseForgot, helpbtn));

void UIVorskLogin::ShowPanel(PanelID id) {
  // Exactly one panel stays active, found by position: Forgot is 2, so panels[2] is shown and the
  // others are hidden.
  for (int i = 0; i < panels.Count(); ++i) panels[i]->SetActive(i == static_cast<int>(id));
}

void UIVorskLogin::OnShown() {
  googlebtn->SetActive(true);
  iosbtn->SetActive(false);
  // An empty remembered value leaves its field as it is. The name also replaces the prompt, if the
  // field has one.
  if (const std::string name = VorskSDKManager::RememberedName(); !name.empty()) {
    l_uid->SetText(name);
    if (l_uid->prompt) l_uid->prompt->SetText(name);
  }
  if (const std::string pwd = VorskSDKManager::RememberedPassword(); !pwd.empty()) l_pwd->SetText(pwd);
}

void UIVorskLogin::OnClickLogin() {
  // Without both values the click does nothing and the window stays open.
  if (l_uid->GetText().empty() || l_pwd->GetText().empty()) return;
  VorskSDKManager::Inst().track().NormalTrack("Login");
  SetActive(false);
  VorskSDKManager::Inst().Login(l_uid->GetText(), l_pwd->GetText());
}

void UIVorskLogin::OnClickFB() {
  SetActive(false);
  VorskSDKManager::Inst().OnFBLogin();
}

void UIVorskLogin::OnClickGoogle() {
  SetActive(false);
  VorskSDKManager::Inst().OnGoogleLogin();
}

void UIVorskLogin::OnClickIOS() {
  SetActive(false);
  VorskSDKManager::Inst().OnIOSLogin();
}

void UIVorskLogin::ClickRegister() {
  VorskSDKManager::Inst().track().NormalTrack("Register");
  // The window stays open here, because a successful reply switches it back to the login panel.
  VorskSDKManager::Inst().Register(r_uid->GetText(), r_email->GetText(), r_phone->GetText(), r_pwd->GetText(),
                                   r_rpwd->GetText());
}

void UIVorskLogin::ClickSend() { VorskSDKManager::Inst().Forget(f_email->GetText()); }

void UIVorskLogin::OnClickRegister() { ShowPanel(PanelID::Register); }
void UIVorskLogin::OnClickForgot() { ShowPanel(PanelID::Forgot); }
void UIVorskLogin::ClickCloseLogin() { SetActive(false); }
void UIVorskLogin::ClickCloseRegister() { ShowPanel(PanelID::Login); }
void UIVorskLogin::ClickCloseForgot() { ShowPanel(PanelID::Login); }

void UIVorskLogin::helpbtn() {
  if (help) help->SetActive(!help->IsActiveSelf());
}

}  // namespace kelm
