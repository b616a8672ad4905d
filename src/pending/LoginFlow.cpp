#include "login/LoginMgr.h"
#include "login/LoginProcessor.h"
#include "net/GameNetWork.h"

namespace kelm {

void LoginMgr::AccountLogin(const std::string&, const std::string&, ExtentParamRetn, bool) {}
std::string LoginMgr::CurSrvName() const { return ""; }
void LoginMgr::ReGoToLoginScene(bool) {}
void LoginMgr::RequestDelAccount() {}
void LoginMgr::RequestLoginEnter(LoginEnterRetn) {}
LoginProcessor::LoginProcessor() : m_connection(GameNetWork::Inst().GetLoginServerConnection()) {}
bool LoginProcessor::Init() { return true; }
void LoginProcessor::Update() {}
void LoginProcessor::Login() {}

}  // namespace kelm
