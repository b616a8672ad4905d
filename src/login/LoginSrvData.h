// A server as the login screen lists it.
#pragma once

#include <cstdint>
#include <string>

#include "core/collections/BaseCacheLibrary.h"
#include "protocol/Forward.h"

namespace kelm {

class LoginSrvData : public Object {
 public:
  // The zone states that the client sets itself. The others come from the login server.
  static constexpr int kStateSmooth = 1;
  static constexpr int kStateClosed = 4;

  // The account's character on this server. Without one, the next three are 0.
  Ptr<AccountCharacter> account() const;
  int lv() const;
  int vocation() const;
  int sex() const;
  // The server's number.
  std::string areaName() const;

  int m_srvId = 0;
  std::string m_srvName;
  int m_state = kStateSmooth;
  bool m_isNew = false;  // Recommended.
  std::string ip;
  int port = 0;
  int recommendindex = 0;
  uint32_t openTime = 0;  // Only of a server that opens soon.
};

struct SrvCmp {
  int operator()(const Ptr<LoginSrvData>& a, const Ptr<LoginSrvData>& b) const;
};

class LoginSrvLibaray : public BaseCacheLibrary<LoginSrvData> {
 public:
  // In the order of their recommendation.
  void Sort();
};

// A summary of each character that the account has on the listed servers.
class LoginLastAccountLib : public BaseCacheLibrary<AccountCharacter> {
 public:
  Ptr<AccountCharacter> GetAccountID(int srvId) const;
};

}  // namespace kelm
