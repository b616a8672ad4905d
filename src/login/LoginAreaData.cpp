/*
 * Finds servers by linear search: a name within one area, an id across every area, where the first
 * match wins and null means none.
 */
#include "login/LoginAreaData.h"

namespace kelm {

bool LoginAreaData::isContainSrv(std::string_view name) const {
  return m_lib->mList.Exists([&](const auto& server) { return server->m_srvName == name; });
}

Ptr<LoginSrvData> LoginAreaLibaray::GetSrvData(int srvid) const {
  for (const Ptr<LoginAreaData>& area : mList) {
    for (const Ptr<LoginSrvData>& server : *area->m_lib) {
      if (server->m_srvId == srvid) return server;
    }
  }
  return nullptr;
}

}  // namespace kelm
