// Gathers the reply handlers that the features declare (see net/Replies.h) and enters them in the table.
#pragma once

#include <string_view>

#include "protocol/Forward.h"

namespace kelm {

class NetPackHandle;
class NetSession;

class NetPackHandleRegist {
 public:
  using Handler = void (*)(std::string_view body, NetSession& session);
  using HandlerSet = void (*)(NetPackHandle& handle);

  // For the initialisers of static variables, hence the result.
  static bool Declare(ServerToClientCmd command, Handler handler);
  static bool Declare(HandlerSet set);

  static void Init(NetPackHandle& handle);
};

}  // namespace kelm
