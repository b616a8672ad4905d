// One page of the server list: the player's own servers, or a group of the channel.
#pragma once

#include <string>
#include <string_view>

#include "login/LoginSrvData.h"

namespace kelm {

class LoginAreaData : public Object {
 public:
  bool isContainSrv(std::string_view name) const;
  std::string areaIndexName() const { return {}; }

  Ptr<LoginSrvLibaray> m_lib = New<LoginSrvLibaray>();
  int id = 0;  // The group's; 0 for the first area.
  std::string areaName;
};

class LoginAreaLibaray : public BaseCacheLibrary<LoginAreaData> {
 public:
  Ptr<LoginSrvData> GetSrvData(int srvid) const;
};

}  // namespace kelm
