// The network module: the one way that requests leave the client, and the place where frames become handler calls.
//
//   GameNetWork::Inst().SendDataToLogicServer(request);
//
// A send says whether the connection took the bytes; they may reach the socket only in the next poll. The command
// needs naming only for a message that several commands carry.
#pragma once

#include <optional>
#include <string>

#include "core/IModule.h"
#include "core/ISingleton.h"
#include "net/NetPackHandle.h"
#include "net/transport/Connection.h"
#include "net/transport/NetCallback.h"
#include "net/transport/NetFrame.h"

namespace kelm {

class GameNetWork : public ISingleton<GameNetWork>, public IModule, public NetCallback {
 public:
  GameNetWork();

  bool Init() override;
  bool UnInit() override;
  void Update() override;

  // To the game server. "Logic" and "center" are two services behind the one connection.
  bool SendDataToLogicServer(ClientToServerCmd command, const Message& pack);
  bool SendDataToCenterServer(ClientToServerCmd command, const Message& pack);
  template <std::derived_from<Message> T>
  bool SendDataToLogicServer(const T& pack) {
    return SendDataToLogicServer(T::kRequest, pack);
  }
  template <std::derived_from<Message> T>
  bool SendDataToCenterServer(const T& pack) {
    return SendDataToCenterServer(T::kRequest, pack);
  }
  // A header with no body.
  bool SendDataToLogicServer(ClientToServerCmd command);
  bool SendCmdToCenterServer(ClientToServerCmd command);
  // While the connection is down the request waits in the cache, and leaves ahead of the next one.
  bool SendDataToLogicServer_CacheOnDisconnect(ClientToServerCmd command, const Message& pack);
  // Flushes the cache.
  bool SendDataToLogicServer();
  bool CanSendToLogic() const;

  bool SendDataToLoginServer(ClientToServerCmd command, const Message& pack);
  bool SendDataToZoneServer(ClientToServerCmd command, const Message& pack);
  // Past the cache, and so ahead of whatever waits in it.
  bool SendData(Connection& connection, ClientToServerCmd command, const Message& pack);
  bool SendData(Connection& connection, std::string_view frames);
  // The frame that a request would travel in, or nothing if it is too long.
  std::optional<std::string> serialize2buff(ClientToServerCmd command, const Message& pack);

  Connection& GetLoginServerConnection() { return m_con_login_server; }
  Connection& GetLogicServerConnection() { return m_con_logic_server; }
  Connection& GetZoneServerConnection() { return m_con_zone_server; }
  NetPackHandle& Handlers() { return m_net_pack_handle; }
  int SocketCount() const { return m_net_frame.SocketCount(); }
  // Bytes sent, with their headers; and bytes received, without.
  uint64_t UpNetWorkFlow() const { return m_upNetWorkFlow; }
  uint64_t DownNetWorkFlow() const { return m_downNetWorkFlow; }

  void OnRecv(const NetPack& pack, std::string_view body, NetSession& session) override;
  void OnConnect(const Ptr<NetSession>& session, NetConnectType flag) override;
  void OnClose(NetSession& session, SessionCloseFlag flag) override;
  bool IsDispatchHeld() const override;

  // For the scene handler, which creates a batch of creatures over several frames: no reply may be handled before the
  // creatures that it concerns exist.
  Delegate<bool()> holdsDispatch;
  Delegate<void()> afterPoll;

 private:
  // These append one frame to `buff`, unless that would fill it.
  bool MakeSendData(ClientToServerCmd command, const Message& pack, std::string& buff);
  bool AppendFrame(ClientToServerCmd command, std::string_view body, std::string& buff);
  std::optional<std::string_view> Decompress(std::string_view body);

  NetFrame m_net_frame;
  NetPackHandle m_net_pack_handle;
  Connection m_con_login_server;
  Connection m_con_logic_server;
  Connection m_con_zone_server;

  std::string m_send_cache_buf;  // frames for the game server that its connection has not taken
  std::string m_serialize_buf;   // the frame of a direct send
  std::string m_encodedBody;
  std::string m_decompressedBody;
  uint64_t m_upNetWorkFlow = 0;
  uint64_t m_downNetWorkFlow = 0;
};

}  // namespace kelm
