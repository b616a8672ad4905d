/*
 * SetEnterLogin ignores its arguments and leaves the login window unchanged.
 */
#include "login/windows/LoginUI.h"

namespace kelm {

void LoginUI::SetEnterLogin(int, bool) {}

}  // namespace kelm
