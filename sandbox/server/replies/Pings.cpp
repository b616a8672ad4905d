// Keeps connections alive and tells the time. The zone server's ping has no reply.
#include "engine/scene/Clock.h"
#include "protocol/Login.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

PingRsp Pong() {
  PingRsp reply;
  reply.set_currentmsTime(Clock::UtcNow().UnixMilliseconds());
  return reply;
}

ANSWER_TO(CLIENT_TO_LOGIN_PING, PingLogicServer) { client.Send(ServerToClientCmd::LOGIN_TO_CLIENT_PING, Pong()); }

ANSWER_TO(CLIENT_TO_LOGIC_PING, PingLogicServer) { client.Send(ServerToClientCmd::SERVER_TO_CLIENT_PING, Pong()); }

}  // namespace
}  // namespace kelm
