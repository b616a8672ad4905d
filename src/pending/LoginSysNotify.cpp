#include "features/welfare/LoginSysNotify.h"

namespace kelm {

void LoginSysNotify::SysNotifyReq() {}
void LoginSysNotify::SysNotifyRsp(const ProtoBuf::PlayerGetHasSignRep&) {}

}  // namespace kelm
