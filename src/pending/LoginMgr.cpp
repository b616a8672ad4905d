/*
 * SetSrvChg stores nothing, so SrvChg answers false even after a call with true.
 */
#include "login/LoginMgr.h"

namespace kelm {

LoginMgr::LoginMgr() = default;
void LoginMgr::ToLoginScene() {}
bool LoginMgr::AppResume() { return false; }
bool LoginMgr::SrvChg() const { return false; }
void LoginMgr::SetSrvChg(bool) {}

}  // namespace kelm
