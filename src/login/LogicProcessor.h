// The connection to the game server: its first request, its pings, and the news of its loss. It never reopens the
// connection by itself; LoginMgr decides that.
#pragma once

#include <cstdint>
#include <string>

#include "core/IModule.h"
#include "core/ISingleton.h"
#include "net/transport/NetTypes.h"

namespace kelm {

class Connection;

class LogicProcessor : public ISingleton<LogicProcessor>, public IModule {
 public:
  LogicProcessor();

  bool Init() override;
  void Update() override;

  // False if no connect could be started.
  bool ConnectGameServer(const std::string& ip, uint16_t port, bool isReset);
  // To the last address. Outside the login scene this resumes the session.
  void AutoReConnectGameServer();
  void CloseGameServer();

  // Whether all the data of the last login or reconnect has arrived. Setting it ends the wait for that.
  bool isRecvAllInfo() const { return mIsRecvAllInfo; }
  void SetIsRecvAllInfo(bool value);

  bool ApplyPingServer();
  // Times are real ones. A successful connect counts as a ping and its reply.
  double LastSendPingTime() const { return m_lastSendPingTime; }

  double m_lastRecvPingTime = 0;
  float m_maxOutTime = 30;
  uint64_t cid = 0;  // The character that a reconnect resumes.

 private:
  void OnConnectedLogicServer(Connection& connection, bool success);
  void OnClosedLogicServer(Connection& connection, SessionCloseFlag flag);
  bool ApplyLoginLogicServer();
  bool ApplyReconnect();
  void ReconnectTimeOutCalback();
  void CancelReconnectTimeOut();
  void ProcessPingServer();

  Connection& m_connection;
  std::string m_ip;
  uint16_t m_port = 0;
  double m_lastSendPingTime = 0;
  bool isOutTime = false;  // This connection's silence has been reported.
  bool isAutoConnect = false;
  bool mIsRecvAllInfo = false;
};

}  // namespace kelm
