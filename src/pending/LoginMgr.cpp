#include "login/LoginMgr.h"

namespace kelm {

void LoginMgr::ToLoginScene() {}
bool LoginMgr::AppResume() { return false; }
bool LoginMgr::SrvChg() const { return false; }
void LoginMgr::SetSrvChg(bool) {}

}  // namespace kelm
