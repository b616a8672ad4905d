// How the sandbox answers. A feature adds one file to replies/; each script in it registers itself.
//
//   ANSWER(PackageSortReq) {
//     server.State<Bag>().items.Sort(ById);
//     client.Send(PackageSortRet());
//   }
//
// A script sees `server`, `client` (the connection that asked) and the decoded `request`.
#pragma once

#include "sandbox/server/SandboxServer.h"

namespace kelm::Script {

enum class Turn { Answer, After };
using Step = void (*)(SandboxServer& server, SandboxPeer& client, std::string_view body);

// For the initialisers of static variables, hence the result.
bool Declare(ClientToServerCmd command, Turn turn, Step step);

// False if the request has no script. A step that throws is logged, and the rest still run.
bool Run(SandboxServer& server, const SandboxRequest& request);

}  // namespace kelm::Script

// A command has one answer.
#define ANSWER(Type) KELM_SCRIPT(Answer##Type, Answer, ProtoBuf::Type::kRequest, Type)

// For a message that several commands carry. A command with no body takes EmptyMessage.
#define ANSWER_TO(command, Type) KELM_SCRIPT(Answer##command, Answer, ClientToServerCmd::command, Type)

// Any number of features may add to another's answer, in no fixed order: AFTER(EnterGame) pushes a feature's data.
#define AFTER(Type) KELM_SCRIPT(After##Type, After, ProtoBuf::Type::kRequest, Type)
#define AFTER_COMMAND(command, Type) KELM_SCRIPT(After##command, After, ClientToServerCmd::command, Type)

#define KELM_SCRIPT(Name, turn, command, Type)                                                                        \
  static void Name(::kelm::SandboxServer&, ::kelm::SandboxPeer&, const ProtoBuf::Type&);                              \
  static const bool kDeclares##Name =                                                                                 \
      ::kelm::Script::Declare(command, ::kelm::Script::Turn::turn,                                                    \
                              [](::kelm::SandboxServer& server, ::kelm::SandboxPeer& client, std::string_view body) { \
                                Name(server, client, Decode<ProtoBuf::Type>(body));                                   \
                              });                                                                                     \
  static void Name([[maybe_unused]] ::kelm::SandboxServer& server, [[maybe_unused]] ::kelm::SandboxPeer& client,      \
                   [[maybe_unused]] const ProtoBuf::Type& request)
