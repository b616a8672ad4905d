// The connection to the login server, which stands only until the account login has been answered.
#pragma once

#include <cstdint>
#include <string>

#include "core/IModule.h"
#include "core/ISingleton.h"
#include "net/transport/NetTypes.h"

namespace kelm {

class Connection;

enum class LOGIN_STATE {
  LOGIN_STATE_NULL,
  LOGIN_STATE_CONNECT_SERVER,
  LOGIN_STATE_SERVER_LOGIN,
  LOGIN_STATE_SUCESS,
  LOGIN_STATE_FAIL,
};

class LoginProcessor : public ISingleton<LoginProcessor>, public IModule {
 public:
  LoginProcessor();

  bool Init() override;
  void Update() override;

  // Starts over, with the account that GlobalSettings holds.
  void Login();
  void CloseLoginServer();
  LOGIN_STATE GetLoginState() const { return m_loginState; }

  // From the account login reply. The token is a secret.
  uint32_t m_accountUID = 0;
  std::string m_logicToken;
  uint64_t m_loginTokenTime = 0;

 private:
  void ConnectLoginServer();
  void AccountLogin();
  void OnConnectedLoginServer(Connection& connection, bool success);
  void OnClosedLoginServer(Connection& connection, SessionCloseFlag flag);

  Connection& m_connection;
  LOGIN_STATE m_loginState = LOGIN_STATE::LOGIN_STATE_NULL;
  double lastSendData = 0;  // The real time at which the connection was made.
};

}  // namespace kelm
