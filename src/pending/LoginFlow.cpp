/*
 * Ties the login and logic processors to their server connections, and leaves the login steps
 * themselves without effect.
 */
#include "login/LogicProcessor.h"
#include "login/LoginMgr.h"
#include "login/LoginProcessor.h"
#include "login/RoleData.h"
#include "net/GameNetWork.h"

namespace kelm {

void LoginMgr::AccountLogin(const std::string&, const std::string&, ExtentParamRetn, bool) {}
std::string LoginMgr::CurSrvName() const { return ""; }
void LoginMgr::ReGoToLoginScene(bool) {}
void LoginMgr::RequestDelAccount() {}
void LoginMgr::RequestLoginEnter(LoginEnterRetn) {}
// Takes the login server's connection, while LogicProcessor takes the logic server's; the two
// names are easy to swap.
LoginProcessor::LoginProcessor() : m_connection(GameNetWork::Inst().GetLoginServerConnection()) {}
bool LoginProcessor::Init() { return true; }
void LoginProcessor::Update() {}
void LoginProcessor::Login() {}
LogicProcessor::LogicProcessor() : m_connection(GameNetWork::Inst().GetLogicServerConnection()) {}
bool LogicProcessor::Init() { return true; }
void LogicProcessor::Update() {}
void LoginMgr::EnterWorldRetn() {}
// Null for each id, so test it before reading a role.
Ptr<RoleData> RoleLibaray::GetRoleData(uint64_t) const { return nullptr; }

}  // namespace kelm
