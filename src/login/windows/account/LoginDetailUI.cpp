/*
 * Holds the login and register pages, shows one of them at a time, and checks the account names
 * that both submit. The chosen server lives in GlobalSettings::LoginIndex, which counts from 1,
 * while BtnRetn and the menu count from 0. ContainCmd is static and reaches the panel on screen
 * through mInst, which OnCreated sets.
 */
#include "login/windows/account/LoginDetailUI.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/tables/Login.h"
#include "core/GlobalSettings.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "login/LoginMgr.h"
#include "login/LoginProcessor.h"
#include "login/LoginServer.h"
#include "login/windows/account/LoginOwnedUI.h"
#include "login/windows/account/LoginRegisterUI.h"
#include "login/wwwLoad.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/tips/BtnTipsUi.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/NameRule.h"

namespace kelm {
namespace {

constexpr int kMsgAccountRule = 100005;
constexpr int kMsgNoAccount = 100020;
constexpr int kLongestAccount = 64;
constexpr int kLoginPage = 0;
constexpr int kRegisterPage = 1;
constexpr Vec3 kMenuOffset{-70, 28, 0};

std::string Describe(const LoginIpConfig& server) {
  // A server without a description is listed by its address and port.
  return server.des.empty() ? Format("{0}:{1}", server.ip, server.port) : server.des;
}

}  // namespace

COMPONENT(LoginDetailUI, Component, FIELDS(registerObj, registerBtn, ownedObj), OPTIONAL(localBtn, BtnTxtObj));

void LoginDetailUI::OnCreated() {
  mInst = this;
  registerObj->registerRetn = {this, &LoginDetailUI::RegisterRetn};
  ownedObj->ownedRetn = {this, &LoginDetailUI::OwnedRetn};
  registerBtn->clicked += {this, &LoginDetailUI::registerBtn_OnClick};
  if (localBtn) localBtn->clicked += {this, &LoginDetailUI::localBtn_OnClick};

  // A switch turned on earlier is brought back, starting from the first server.
  if (LoginMgr::Inst().SrvChg()) {
    GlobalSettings::LoginIndex = 1;
    GlobalSettings::ShowLoginChange = true;
  }
  ShowSwitch();
}

// Each showing begins on the login page, even if the panel was hidden while registering.
void LoginDetailUI::OnShown() { btnGroup_OnChange(kLoginPage); }

bool LoginDetailUI::AcceptAccount(std::string_view text) {
  if (Trim(text).empty()) {
    AlertMgr::Inst().ShowMsg(kMsgNoAccount);
    return false;
  }
  // Comes before the rule of names, so "srvchg=0" is obeyed whatever that rule says about its
  // characters.
  if (ContainCmd(text)) return false;
  // An account is found again by its name as typed: a name that the keys could not give again, or that the field
  // would have cut, is refused with the rule rather than kept.
  if (Utf16Length(text) <= kLongestAccount && UIUtility::IsWritableName(text)) return true;
  // The length is counted in UTF-16 units of the untrimmed text: 64 pass and 65 are refused.
  AlertMgr::Inst().ShowMsg(kMsgAccountRule);
  return false;
}

bool LoginDetailUI::ContainCmd(std::string_view text) {
  const std::string& word = GlobalSettings::serverSwitchWord;
  const std::string typed = ToLower(text);
  // The word may stand anywhere in the text. Only the typed text is lowered, so the word itself
  // must be in lower case. An empty word would be found in every name, hence the test for it.
  if (word.empty() || typed.find(word) == std::string::npos) return false;

  const bool on = typed.find(word + "=0") == std::string::npos;
  LoginMgr::Inst().SetSrvChg(on);
  GlobalSettings::ShowLoginChange = on;
  // Turning the switch on or off both return to the first server.
  GlobalSettings::LoginIndex = 1;
  if (mInst) mInst->ShowSwitch();
  return true;
}

void LoginDetailUI::ForgetAccount() {
  ownedObj->Clear();
  registerObj->Clear();
}

void LoginDetailUI::ShowSwitch() {
  BtnRetn(GlobalSettings::LoginIndex - 1);
  if (localBtn) localBtn->SetActive(GlobalSettings::ShowLoginChange);
}

void LoginDetailUI::BtnRetn(int index) {
  // The old connection is closed before the index changes, so the next one is made to the server
  // chosen here. An index of 2 is stored as 3.
  LoginProcessor::Inst().CloseLoginServer();
  GlobalSettings::LoginIndex = index + 1;
  const Row<LoginIpConfig> server = GlobalSettings::loginConfig();
  if (BtnTxtObj) BtnTxtObj->SetText(server ? Describe(*server) : "");
}

void LoginDetailUI::localBtn_OnClick() {
  const Ptr<BtnTipsParam> menu = New<BtnTipsParam>();
  menu->opRetn = {this, &LoginDetailUI::BtnRetn};
  // The entries keep the order of the table, because BtnRetn takes a place in that table.
  for (const auto& server : wwwLoad::Addresses().configs()) menu->opList.Add(Describe(*server));
  TipsMgr::Inst().ShowTips(enumTipsType::BtnTips, localBtn->GetNode()->Position(), kMenuOffset, ETipsShowAlign::Auto,
                           localBtn, menu);
}

// A name typed on the login panel goes with the player to the registration.
void LoginDetailUI::registerBtn_OnClick() {
  registerObj->CarryAccount(ownedObj->Account());
  btnGroup_OnChange(kRegisterPage);
}

void LoginDetailUI::btnGroup_OnChange(int selected) {
  ownedObj->SetActive(selected == kLoginPage);
  registerObj->SetActive(selected != kLoginPage);
}

void LoginDetailUI::RegisterRetn() { btnGroup_OnChange(kLoginPage); }

void LoginDetailUI::OwnedRetn() { SetActive(false); }

}  // namespace kelm
