// Keeps a few requests from being sent too often. Ask canSend, then call send and send the request.
#pragma once

#include "protocol/Commands.h"

namespace kelm {

// The gate of one command. Its times are real seconds, whatever the game's time scale.
struct NetX_cmd {
  bool canSend() const;
  void send();
  void send_cb();

  ClientToServerCmd cmd;
  double timeout;
  double nextTime = 0;
};

namespace NetX {

inline constexpr auto c_rocker_move = ClientToServerCmd::CLIENT_TO_LOGIC_CHARACTER_ROCKER_MOVE;
inline constexpr auto c_escort_getinfo = ClientToServerCmd::CLIENT_TO_SERVER_ESCORT_GET_INFO;
inline constexpr auto c_mapmove = ClientToServerCmd::CLIENT_TO_LOGIC_CHARACTER_MOVE;
inline constexpr auto c_npcaction = ClientToServerCmd::CLIENT_TO_LOGIC_OPERATELIMIT_ACTION;
inline constexpr auto c_mapchange = ClientToServerCmd::CLIENT_TO_LOGIC_SCENE_TRANS;

// Null for a command without a gate, which may always be sent.
NetX_cmd* getcmd(ClientToServerCmd c);

bool canSend(ClientToServerCmd c);
// Shuts the gate for its time.
void send(ClientToServerCmd c);
// Opens it at once: the answer has come.
void send_cb(ClientToServerCmd c);

}  // namespace NetX
}  // namespace kelm
