#include "features/welfare/LoginSysNotify.h"

namespace kelm {

void LoginSysNotify::SysNotifyReq() {}

}  // namespace kelm
