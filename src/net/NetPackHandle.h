// The table from reply command to handler, shared by all connections. The first to register a command keeps it.
#pragma once

#include <string_view>
#include <type_traits>

#include "base/Delegate.h"
#include "base/List.h"
#include "protocol/Commands.h"

namespace kelm {

class NetSession;

// The body is decompressed already, and valid during the call.
using NetPackHandleFunc = Delegate<void(std::string_view body, NetSession& session)>;

class NetPackHandle {
 public:
  void Init(int commandMaxCount);
  void Shutdown();

  bool RegistNetPackHandle(ServerToClientCmd command, NetPackHandleFunc func);
  // Empty if nobody registered the command.
  NetPackHandleFunc GetNetPackHandle(ServerToClientCmd command) const;

  // Registers a method that takes the decoded message, by reference or, to keep it, by value.
  template <class Owner, class Parameter>
  bool Regist(ServerToClientCmd command, Owner* owner, void (Owner::*method)(Parameter)) {
    const auto receive = [owner, method](std::string_view body, NetSession&) {
      (owner->*method)(Decode<std::remove_cvref_t<Parameter>>(body));
    };
    return RegistNetPackHandle(command, {owner, receive});
  }

  // The same for a message that only one command carries.
  template <class Owner, class Parameter>
  bool Regist(Owner* owner, void (Owner::*method)(Parameter)) {
    return Regist(std::remove_cvref_t<Parameter>::kReply, owner, method);
  }

 private:
  bool CheckRange(int command) const;

  List<NetPackHandleFunc> m_handle_func;
};

}  // namespace kelm
