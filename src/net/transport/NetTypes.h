// The small enumerations that the whole network layer and its users share.
#pragma once

namespace kelm {

enum class NetConnectType { NET_CONNECT_LOGIN_SERVER = 1, NET_CONNECT_GAME_SERVER = 2, NET_CONNECT_ZONE_SERVER = 3 };

// Why a connection ended. The socket layer never times out; the processors that ping do.
enum class SessionCloseFlag { CLOSE_FLAG_ERROR = 1, CLOSE_FLAG_TIMEOUT = 2, CLOSE_FLAG_PEER_CLOSE = 3 };

}  // namespace kelm
