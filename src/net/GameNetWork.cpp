/*
 * Carries requests and replies for three server connections over one m_net_frame. A request is
 * encoded into m_encodedBody, framed by AppendFrame and handed to a Connection; the
 * SendDataToLogicServer family goes through m_send_cache_buf, which keeps its frames in order. An
 * incoming frame reaches OnRecv, which finds the handler, decompresses the body if needed and
 * makes the call. Init must run before replies can find their handlers, and Update must keep
 * running to drive the poll.
 */
#include "net/GameNetWork.h"

#include <lzf.h>

#include "core/Log.h"
#include "net/NetPackHandleRegist.h"
#include "net/transport/NetCmdModuleMap.h"
#include "net/transport/NetPack.h"
#include "net/transport/NetSession.h"

namespace kelm {

using enum NetConnectType;

// The connections hold a reference to m_net_frame, so it has to be declared ahead of them.
// m_decompressedBody gets its full size here, because Decompress writes into it without growing
// it.
GameNetWork::GameNetWork()
    : m_net_frame(*this),
      m_con_login_server(m_net_frame, NET_CONNECT_LOGIN_SERVER),
      m_con_logic_server(m_net_frame, NET_CONNECT_GAME_SERVER),
      m_con_zone_server(m_net_frame, NET_CONNECT_ZONE_SERVER),
      m_decompressedBody(MAX_NET_PACK_LENGTH, '\0') {}

bool GameNetWork::Init() {
  m_send_cache_buf.clear();
  // The slots must exist before the handlers are entered, since a command outside the table is
  // refused.
  m_net_pack_handle.Init(static_cast<int>(ServerToClientCmd::LOGIC_TO_CLIENT_PROTOCOL_COUNT));
  if (!Guarded("GameNetWork Init Failed...", [&] { NetPackHandleRegist::Init(m_net_pack_handle); })) return false;
  Log::Info("network initial success");
  return true;
}

bool GameNetWork::UnInit() {
  m_send_cache_buf.clear();
  // The connections close through m_net_frame, so it is shut down after them.
  m_con_login_server.Close();
  m_con_logic_server.Close();
  m_con_zone_server.Close();
  m_net_pack_handle.Shutdown();
  m_net_frame.Shutdown();
  return true;
}

void GameNetWork::Update() {
  m_net_frame.Loop();
  afterPoll();
}

bool GameNetWork::SendDataToLogicServer(ClientToServerCmd command, const Message& pack) {
  // The check comes first, so a request made while the connection is down is dropped rather than
  // cached.
  return CanSendToLogic() && SendDataToLogicServer_CacheOnDisconnect(command, pack);
}

bool GameNetWork::SendDataToCenterServer(ClientToServerCmd command, const Message& pack) {
  return SendDataToLogicServer(command, pack);
}

bool GameNetWork::SendDataToLogicServer(ClientToServerCmd command) {
  return CanSendToLogic() && AppendFrame(command, "", m_send_cache_buf) && SendDataToLogicServer();
}

bool GameNetWork::SendCmdToCenterServer(ClientToServerCmd command) { return SendDataToLogicServer(command); }

// While the connection is down this returns false although the frame has been queued, so a caller
// that tries again queues it twice.
bool GameNetWork::SendDataToLogicServer_CacheOnDisconnect(ClientToServerCmd command, const Message& pack) {
  return MakeSendData(command, pack, m_send_cache_buf) && SendDataToLogicServer();
}

bool GameNetWork::SendDataToLogicServer() {
  // Nothing to flush counts as success, even without a connection.
  if (m_send_cache_buf.empty()) return true;
  if (!m_con_logic_server.IsConnected()) return false;
  // The session keeps the bytes even if its socket fails, so they must not be offered a second time.
  const bool sent = SendData(m_con_logic_server, m_send_cache_buf);
  m_send_cache_buf.clear();
  return sent;
}

bool GameNetWork::CanSendToLogic() const { return m_con_logic_server.IsConnected(); }

bool GameNetWork::SendDataToLoginServer(ClientToServerCmd command, const Message& pack) {
  return SendData(m_con_login_server, command, pack);
}

bool GameNetWork::SendDataToZoneServer(ClientToServerCmd command, const Message& pack) {
  return SendData(m_con_zone_server, command, pack);
}

bool GameNetWork::SendData(Connection& connection, ClientToServerCmd command, const Message& pack) {
  // Emptied first, so that the frame travels alone; if the connection refuses it, it is not kept
  // for later.
  m_serialize_buf.clear();
  return MakeSendData(command, pack, m_serialize_buf) && SendData(connection, m_serialize_buf);
}

bool GameNetWork::SendData(Connection& connection, std::string_view frames) {
  if (!connection.SendData(frames)) return false;
  // Counted only once the connection has taken the bytes.
  m_upNetWorkFlow += frames.size();
  return true;
}

std::optional<std::string> GameNetWork::serialize2buff(ClientToServerCmd command, const Message& pack) {
  std::string frame;
  if (!MakeSendData(command, pack, frame)) return std::nullopt;
  return frame;
}

bool GameNetWork::MakeSendData(ClientToServerCmd command, const Message& pack, std::string& buff) {
  pack.EncodeInto(m_encodedBody);
  if (AppendFrame(command, m_encodedBody, buff)) return true;
  Log::Error("MakeSendData Failed For Command{3}, offset:{0}, writeSize:{1}, buffSize:{2}", buff.size(),
             NetPack::kSize + m_encodedBody.size(), int{MAX_NET_PACK_LENGTH}, static_cast<int>(command));
  return false;
}

bool GameNetWork::AppendFrame(ClientToServerCmd command, std::string_view body, std::string& buff) {
  const size_t length = NetPack::kSize + body.size();
  // The limit is on the whole buffer, not on this frame alone. With 60 bytes waiting, a frame of
  // MAX_NET_PACK_LENGTH - 60 is refused and one a byte shorter fits. A refusal leaves the buffer
  // as it was.
  if (buff.size() + length >= MAX_NET_PACK_LENGTH) return false;

  NetPack header;
  header.SetModule(static_cast<uint16_t>(NetCmdModuleMap::ToModuleId(command)));
  header.SetCmd(static_cast<uint16_t>(command));
  header.SetLength(length);
  header.AppendTo(buff);
  buff += body;
  return true;
}

void GameNetWork::OnRecv(const NetPack& pack, std::string_view body, NetSession& session) {
  // Counted before the lookup and at the size received, so compressed bodies count as compressed
  // and unhandled ones count too.
  m_downNetWorkFlow += body.size();
  const int command = pack.GetCmd();
  const NetPackHandleFunc handler = m_net_pack_handle.GetNetPackHandle(static_cast<ServerToClientCmd>(command));
  if (!handler) {
    Log::Error("handle net pack command:{0} out off range", command);
    return;
  }

  // The view points into the received body or into m_decompressedBody, so a handler must copy what
  // it wants to keep.
  const std::optional<std::string_view> plain = pack.IsCompressed() ? Decompress(body) : body;
  if (!plain) {
    Log::Error("handle net pack command:{0} decompress error", command);
    return;
  }

  // A std::exception from a handler ends here, so it costs that one reply and does not unwind into
  // the code that delivered the frame.
  try {
    handler(*plain, session);
  } catch (const std::exception& error) {
    session.CountFailedReply();
    // An exception carries no stack; the command's name is the best pointer to the code.
    Log::Error("handle net pack command:{0} Error:{1},Trace:{2}", command, error.what(),
               static_cast<ServerToClientCmd>(command));
  }
}

std::optional<std::string_view> GameNetWork::Decompress(std::string_view body) {
  // liblzf reads the first byte before it looks at the length.
  if (body.empty()) return std::nullopt;
  const size_t size = lzf_decompress(body.data(), body.size(), m_decompressedBody.data(), m_decompressedBody.size());
  // liblzf returns 0 for corrupt data and for output larger than the buffer, so a body may unpack
  // to MAX_NET_PACK_LENGTH bytes at most.
  if (size == 0) return std::nullopt;
  return std::string_view(m_decompressedBody).substr(0, size);
}

void GameNetWork::OnConnect(const Ptr<NetSession>& session, NetConnectType flag) {
  // The type comes as an argument because a failed connect has no session to ask.
  switch (flag) {
    case NET_CONNECT_LOGIN_SERVER:
      return m_con_login_server.OnConnect(session);
    case NET_CONNECT_GAME_SERVER:
      return m_con_logic_server.OnConnect(session);
    case NET_CONNECT_ZONE_SERVER:
      return m_con_zone_server.OnConnect(session);
  }
}

void GameNetWork::OnClose(NetSession& session, SessionCloseFlag flag) {
  // Connection::OnConnect stored the type in the session, which leads the close back to its
  // connection.
  switch (session.GetUserData()) {
    case NET_CONNECT_LOGIN_SERVER:
      Log::Info("login socket OnClose");
      return m_con_login_server.OnClose(session, flag);
    case NET_CONNECT_GAME_SERVER:
      Log::Info("logic socket OnClose");
      return m_con_logic_server.OnClose(session, flag);
    case NET_CONNECT_ZONE_SERVER:
      Log::Info("zone socket OnClose");
      return m_con_zone_server.OnClose(session, flag);
  }
}

bool GameNetWork::IsDispatchHeld() const { return holdsDispatch(); }

}  // namespace kelm
