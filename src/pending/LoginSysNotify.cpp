#include "features/welfare/LoginSysNotify.h"

#include "base/Format.h"
#include "base/Text.h"

namespace kelm {

void LoginSysNotify::SysNotifyReq() {}
void LoginSysNotify::SysNotifyRsp(const ProtoBuf::PlayerGetHasSignRep&) {}

// A pure conversion, which the festival pages need before the notices are built.
std::string LoginSysNotify::ParseToDefault(std::string_view text) {
  const auto parts = Split(text, '/');
  if (parts.size() != 4) return std::string(text);
  const auto month = ParseInt(parts[1]);
  const auto day = ParseInt(parts[2]);
  if (!month || !day) return std::string(text);
  return Format("{0}-{1:D2}-{2:D2} {3}:00", parts[0], *month, *day, parts[3]);
}

}  // namespace kelm
